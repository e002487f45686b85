/*
 * Turns what is typed, scanned or pressed into changes of m_state, calls to the parts and signals
 * for the window. An entered code goes to m_entry, a lone command letter to m_letters and a
 * completion key to m_completion; the parts report back through the ScreenEvents overrides here.
 * Database work runs inside guarded(), which shows a failure and, when work was undone, rereads
 * the lines so that the display matches the database. show() comes first, as it sets the receipt
 * number and opens the lines.
 */
#include "SaleScreen.h"

#include "Logging.h"

#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/TurkishText.h"

#include <algorithm>

// Members are built in the order the header declares them, not the order here: m_receipt takes the
// m_profile member because the parameter has been moved from, and m_context refers to the stores
// declared before it. Without a separate lines database the open lines are kept on db.
SaleScreen::SaleScreen(Services s, SignedInUser user, SaleProfile profile, QObject* parent)
    : QObject(parent), m_db(s.db), m_dialogs(s.dialogs), m_devices(s.devices), m_sounds(s.sounds),
      m_receipts(s.receipts), m_clock(s.clock), m_user(std::move(user)), m_profile(std::move(profile)),
      m_receipt(s.db, s.lines ? *s.lines : s.db, m_profile), m_stock(s.db), m_cash(s.db, s.clock)
{
    connect(&m_lines, &LineStore::lineAdded, this, &SaleScreen::lineAdded);
    connect(&m_lines, &LineStore::lineChanged, this, &SaleScreen::lineChanged);
    connect(&m_lines, &LineStore::lineRemoved, this, &SaleScreen::lineRemoved);
    connect(&m_lines, &LineStore::linesCleared, this, &SaleScreen::linesCleared);
    connect(&m_lines, &LineStore::linesReset, this, &SaleScreen::linesReset);
}

// nullopt tells a failed read from an empty receipt, which gives an empty list; callers must not
// treat both alike.
std::optional<QList<OpenLine>> SaleScreen::readLines()
{
    std::optional<QList<OpenLine>> lines;
    guarded([&] { lines = m_lines.lines(); });
    return lines;
}

// ---- state of the screen -------------------------------------------------------------------------------

void SaleScreen::show()
{
    // Both steps share one guard: when the number cannot be read, this open() is skipped, but the
    // rest of show() still runs with the state as it is.
    guarded([&] {
        m_state.receiptNo = m_receipt.startingNo();
        m_lines.open();
    });
    emit receiptNoChanged(m_state.receiptNo);
    // Lines left open go on in the mode they were entered in: their undo,
    // their repeat scans and their completion key all follow it.
    if (const auto mode = m_lines.openedMode(); mode && *mode != m_state.mode) {
        // Set directly, since setMode() refuses a change while lines are open or when mode changes
        // are not allowed.
        m_state.mode = *mode;
        emit modeChanged(m_state.mode);
    }
    m_state.repeat.reset();
    refreshTotals();
    standOnLastLine();
    clearQuantity();
    clearBarcode();
}

void SaleScreen::numberFromOne()
{
    guarded([&] {
        m_receipt.numberFromOne(m_clock.now());
        m_db.commit();
    });
}

void SaleScreen::activated()
{
    guarded([&] { m_db.commit(); });
    clearItemDisplay();
}

QString SaleScreen::modeText() const
{
    return m_state.modeText();
}

bool SaleScreen::canChangeMode() const
{
    return m_modeChangeAllowed;
}

void SaleScreen::setMode(Mode mode)
{
    if (mode == m_state.mode)
        return;
    if (!canChangeMode()) {
        // Sends the unchanged mode, so that a control already showing the new choice can go back
        // to the old one; the refusal below does the same.
        emit modeChanged(m_state.mode);
        return;
    }
    if (m_state.hasLines()) {
        message(QStringLiteral("Acik Fisi Kapatin islem Gecersiz "));
        emit modeChanged(m_state.mode);
        emit focusBarcode();
        return;
    }
    m_state.mode = mode;
    emit modeChanged(m_state.mode);
    emit focusBarcode();
}

void SaleScreen::setPriceList(int list)
{
    if (list == m_state.priceList || (list != 1 && list != 2))
        return;
    if (m_state.hasLines()) {
        message(QStringLiteral("SATIŞ FİŞLERİNİ KAPATMADAN SATIŞ ") + QLatin1Char('\r') +
                QStringLiteral(" FİYATINDA DEGİŞİKLİK YAPAMAZSINIZ"));
    } else if (m_dialogs.confirm(QStringLiteral("Ürün satış fiyatı degiştirme"),
                                 QStringLiteral("Satış fiyatı degişikligi"), Dialogs::Icon::Warning)) {
        m_state.priceList = list;
    }
    // Sent after a refusal and a declined question too, which lets the window return to the list
    // in force.
    emit priceListChanged(m_state.priceList);
    emit focusBarcode();
}

void SaleScreen::followPriceList(int list)
{
    if (list == m_state.priceList || (list != 1 && list != 2) || m_state.hasLines())
        return;
    m_state.priceList = list;
    emit priceListChanged(m_state.priceList);
}

QString SaleScreen::changeSettingText() const
{
    return m_state.changeSettingText();
}

void SaleScreen::keepReceiptAbove(int other)
{
    // Lines already entered keep their receipt number. On an empty receipt with other at 41, a
    // number of 40 or 41 becomes 42, and 45 stays.
    if (m_state.hasLines() || m_state.receiptNo > other)
        return;
    m_state.receiptNo = other + 1;
    emit receiptNoChanged(m_state.receiptNo);
}

bool SaleScreen::writeMarkerRow()
{
    // True needs both the row and the commit: a database error in either makes the guard return
    // false, and a failed append never reaches the commit.
    return guarded([&] {
        m_lines.atomically([&] { m_cash.append(CashMovement::marker(m_state.receiptNo)); });
        m_db.commit();
    });
}

bool SaleScreen::storeReceiptNo()
{
    return guarded([&] {
        m_lines.atomically([&] { m_completion.storeClosingNo(); });
        m_db.commit();
    });
}

QString SaleScreen::dateText() const
{
    return formatDate(m_clock.today());
}

QString SaleScreen::clockText() const
{
    return m_clock.now().time().toString(QStringLiteral("hh:mm:ss"));
}

void SaleScreen::setQuantity(int n)
{
    if (!withinTypedRange(n, TypedNumber::WholePieces)) {
        refuseNumber(TypedNumber::WholePieces);
        return;
    }
    m_state.quantity = QString::number(n);
    emit quantityTextChanged(m_state.quantity);
    clearBarcode();
}

void SaleScreen::addOneToQuantity()
{
    // Text that does not read as an integer counts as one piece, so the first press then gives 2;
    // a box holding 3 gives 4.
    const int next = parseInteger(m_state.quantity).value_or(1) + 1;
    if (!withinTypedRange(next, TypedNumber::WholePieces)) {
        refuseNumber(TypedNumber::WholePieces);
        return;
    }
    m_state.quantity = QString::number(next);
    emit quantityTextChanged(m_state.quantity);
    emit focusBarcode();
}

void SaleScreen::askQuantity()
{
    // A cancelled prompt changes nothing, a blank answer empties the box, and a number is written
    // back through formatNumber(). Unlike the quantity keys and "*", this prompt reads by the
    // Pieces rule, not WholePieces.
    if (const auto answer = m_dialogs.input(QStringLiteral("Ürün Adedi"), QStringLiteral("Adet"))) {
        if (answer->trimmed().isEmpty()) {
            m_state.quantity.clear();
        } else if (const auto n = readTyped(*answer, TypedNumber::Pieces)) {
            m_state.quantity = formatNumber(*n);
        } else {
            refuseNumber(TypedNumber::Pieces);
            return;
        }
        emit quantityTextChanged(m_state.quantity);
    }
    emit focusBarcode();
}

void SaleScreen::refuseNumber(TypedNumber kind)
{
    message(typedNumberRule(kind));
    clearBarcode();
}

void SaleScreen::showBarcode(const QString& text)
{
    m_state.barcode = text;
    emit barcodeTextChanged(m_state.barcode);
}

void SaleScreen::clearBarcode()
{
    m_state.barcode.clear();
    emit barcodeTextChanged(m_state.barcode);
    emit focusBarcode();
}

void SaleScreen::clearQuantity()
{
    m_state.quantity.clear();
    emit quantityTextChanged(m_state.quantity);
}

void SaleScreen::clearItemDisplay()
{
    m_item = {};
    emit itemDisplayChanged();
}

void SaleScreen::showItem(const StockItem& item, std::optional<double> stock)
{
    m_item.name = item.name;
    m_item.barcode = item.barcode;
    m_item.stock = formatNumber(stock.value_or(item.stock));
    emit itemDisplayChanged();
}

void SaleScreen::setCurrent(std::optional<CurrentLine> current)
{
    m_state.current = std::move(current);
    emit currentLineChanged(m_state.current ? m_state.current->id : 0);
}

void SaleScreen::standOnLastLine()
{
    std::optional<CurrentLine> last;
    guarded([&] {
        if (const auto line = m_lines.lastLine())
            last = CurrentLine{line->id, line->barcode, line->quantity};
    });
    setCurrent(last);
}

void SaleScreen::refreshTotals()
{
    guarded([&] {
        m_state.totals = m_lines.totals();
        m_db.commit();
    });
    emit totalsChanged(m_state.totals);
}

void SaleScreen::afterLinesChanged(std::optional<CurrentLine> current)
{
    // Counted before the refresh: if refreshTotals() fails and work is undone, reread() has
    // already picked the current line, and the caller's one may no longer exist.
    const quint64 undone = undoneUnits();
    refreshTotals();
    if (undoneUnits() == undone)
        setCurrent(std::move(current));
}

// True means the search ran, not that it found something: the caller still has to look at item. On
// failure the box is emptied for the next code.
bool SaleScreen::lookUp(const QString& code, std::optional<StockItem>& item)
{
    if (guarded([&] { item = m_stock.findByBarcode(code); }))
        return true;
    clearBarcode();
    return false;
}

bool SaleScreen::guarded(const std::function<void()>& f, const QString& errorText)
{
    // Taken before f runs, so that work undone inside it shows up as a difference afterwards.
    // Database errors alone are caught; other exceptions go on to the caller.
    const quint64 undone = undoneUnits();
    try {
        f();
        return true;
    } catch (const DatabaseError& e) {
        if (errorText.isEmpty()) {
            showDatabaseError(m_dialogs, lcSales, "a step of the sale", e);
        } else {
            logDatabaseError(lcSales, "a step of the sale", e);
            m_dialogs.error(errorText);
        }
        // What the screen shows must be what the books hold.
        if (undoneUnits() != undone)
            reread();
        return false;
    }
}

quint64 SaleScreen::undoneUnits()
{
    return m_receipt.undoneUnits();
}

void SaleScreen::reread()
{
    // The store's signals are passed on to the window, so a listener that reads lines during
    // open() and fails could come back here through guarded(); the flag ends that loop.
    if (m_rereading)
        return;
    m_rereading = true;
    std::optional<CurrentLine> last;
    // Shown once already; what cannot be read now the next action reports.
    try {
        m_lines.open(); // pairs the lines with their journal rows, forgets the sums of the undone write
    } catch (const DatabaseError&) {
    }
    try {
        // The till's own lines may be readable while the data path is not.
        m_state.totals = m_lines.totals();
        if (const auto line = m_lines.lastLine())
            last = CurrentLine{line->id, line->barcode, line->quantity};
    } catch (const DatabaseError&) {
    }
    m_rereading = false;
    // The counter may come from the write that was undone, so the next scan must not add to it.
    m_state.repeat.reset();
    clearItemDisplay();
    emit totalsChanged(m_state.totals);
    setCurrent(last);
}

void SaleScreen::message(const QString& text, const QString& caption)
{
    m_dialogs.message(text, caption);
}

// ---- the barcode box -----------------------------------------------------------------------------------

void SaleScreen::setBarcodeText(const QString& typed)
{
    const QString text = upperTurkish(typed);
    if (isActive() && !text.isEmpty()) {
        if (text.endsWith(QLatin1Char('*'))) {
            // "3*" sets the quantity to 3 and empties the box; "*" alone sets the preset 1. An
            // entry that does not read as whole pieces keeps the old quantity.
            const QString typedQuantity = text.chopped(1);
            std::optional<double> n = 1;
            if (!typedQuantity.trimmed().isEmpty())
                n = readTyped(typedQuantity, TypedNumber::WholePieces);
            if (!n) {
                refuseNumber(TypedNumber::WholePieces);
                return;
            }
            m_state.quantity = formatNumber(*n);
            emit quantityTextChanged(m_state.quantity);
            clearBarcode();
            return;
        }
    }
    // Signals when the box must be rewritten or the state is behind: typing "a" stores and sends
    // "A", and when the window reports that "A" back nothing is sent, which stops the echo.
    if (text != typed || text != m_state.barcode)
        showBarcode(text);
}

void SaleScreen::enter()
{
    if (!isActive()) {
        if (!m_state.barcode.trimmed().isEmpty())
            refuseAway();
        return;
    }
    // A letter is a command only when it is the whole entry: a scanner types
    // a code one character at a time, and a code may begin with one.
    if (m_state.barcode.size() == 1 && LetterCommands::isCommand(m_state.barcode.front())) {
        runLetter(m_state.barcode.front());
        return;
    }
    m_entry.enter();
}

void SaleScreen::runLetter(QChar letter)
{
    // Emptied before the command runs, so that text the command itself puts in the box stays. The
    // letter is a copy and survives the clearing.
    m_state.barcode.clear();
    emit barcodeTextChanged(m_state.barcode);
    m_letters.run(letter);
}

void SaleScreen::refuseAway()
{
    message(m_profile.awayText);
    clearBarcode();
    emit awayInputRefused();
}

void SaleScreen::letterButton(QChar letter)
{
    if (!isActive()) {
        refuseAway();
        return;
    }
    runLetter(letter);
    // A command may have left text in the box; after a typed letter it stays, after a button it
    // goes.
    if (!m_state.barcode.isEmpty())
        clearBarcode();
    emit focusBarcode();
}

void SaleScreen::keypadKey(const QString& key)
{
    if (key == u"C") {
        clearBarcode();
    } else if (key == u"Sil") {
        // chopped() must not be asked for more characters than the text has, so an empty box takes
        // off 0.
        setBarcodeText(m_state.barcode.chopped(std::min<qsizetype>(1, m_state.barcode.size())));
    } else if (key == u"Enter") {
        emit focusBarcode();
        enter();
    } else if (key.size() == 1 && (key.front().isDigit() || key.front() == u',')) {
        setBarcodeText(m_state.barcode + key);
    }
    emit focusBarcode();
}

void SaleScreen::pictureKey(const QString& barcode)
{
    if (!isActive()) {
        refuseAway();
        return;
    }
    // With "27" in the box and a key barcode of "15", the quick sale enters "2715" and the sales
    // screen "15".
    setBarcodeText(m_profile.pictureKeyAppends ? m_state.barcode + barcode : barcode);
    emit focusBarcode();
    enter();
}

// ---- line buttons --------------------------------------------------------------------------------------

void SaleScreen::selectLine(int lineId)
{
    std::optional<OpenLine> line;
    guarded([&] { line = m_lines.line(lineId); });
    if (!line)
        return;
    // A repeat scan counts on from the chosen line, so choosing a line of 3 sets the counter to 3.
    // An id that is not found leaves the former choice.
    m_state.repeat = line->quantity;
    setCurrent(CurrentLine{line->id, line->barcode, line->quantity});
}

void SaleScreen::deleteSelectedLine()
{
    m_letters.deleteCurrentLine(QStringLiteral("ürün Silinecek"), QStringLiteral("satış Silme"), true);
}

void SaleScreen::editSelectedLine(const QString& quantity, const QString& price)
{
    if (!m_state.hasLines() || !m_state.current)
        return;
    editLine(m_state.current->id, quantity, price);
}

bool SaleScreen::editLine(int lineId, const QString& quantity, const QString& price)
{
    if (!m_entry.changeLine(lineId, quantity, price))
        return false;
    // Changing another line must leave the current line and its repeat counter as they were. When
    // the ids match, both take the stored quantity, read back from the line rather than parsed
    // again from the typed text.
    std::optional<CurrentLine> current = m_state.current;
    if (current && current->id == lineId) {
        std::optional<OpenLine> line;
        guarded([&] { line = m_lines.line(lineId); });
        if (line) {
            current->quantity = line->quantity;
            // The next repeat scan adds to what the line holds now.
            m_state.repeat = line->quantity;
        }
    }
    afterLinesChanged(current);
    clearBarcode();
    return true;
}

void SaleScreen::increaseSelectedLine()
{
    if (!m_state.current)
        return;
    // Enters the line's barcode as if it were scanned again, so the increase follows the rules of
    // line entry; showBarcode() skips the "*" handling of setBarcodeText().
    showBarcode(m_state.current->barcode);
    enter();
}

// ---- function keys -------------------------------------------------------------------------------------

void SaleScreen::functionKey(int key)
{
    if (!isActive()) {
        refuseAway();
        return;
    }
    // A key whose commit point fails (a lost link) does nothing more: one message, not one per step.
    if (!guarded([&] { m_db.commit(); }))
        return;
    const SaleKey* rule = m_profile.key(key);
    if (!rule)
        return;
    if (rule->does == SaleKey::Does::OtherScreen) {
        emit otherScreenRequested();
        return;
    }
    // With no open lines, or a current line without a barcode, the key ends here without a
    // message, even one that would be refused below.
    if (!m_state.hasLines() || !m_state.current || m_state.current->barcode.isEmpty())
        return;
    if (rule->does == SaleKey::Does::Refuse || (rule->mode && *rule->mode != m_state.mode)) {
        message(rule->refusal);
        clearBarcode();
        return;
    }
    if (rule->does == SaleKey::Does::Complete)
        m_completion.complete(rule->kind);
    else
        panelKey(rule->panel);
}

void SaleScreen::panelKey(Panel panel)
{
    // The return and the purchase ask first; the account sale opens its panel at once. Declining
    // gives the focus back and leaves the item display as it is.
    if (panel == Panel::AccountReturn && !m_dialogs.confirm(QStringLiteral("Yeni FiS Acılacak, Eminmisiniz"),
                                                            QStringLiteral("Müşteriden İade "))) {
        emit focusBarcode();
        return;
    }
    if (panel == Panel::SupplierPurchase &&
        !m_dialogs.confirm(QStringLiteral("Yeni FiS Acılacak, Eminmisiniz"), QStringLiteral("mal alıs"))) {
        emit focusBarcode();
        return;
    }
    clearItemDisplay();
    emit panelRequested(panel);
}

void SaleScreen::banknote(int amount)
{
    m_state.moneyReceived = amount;
    functionKey(Qt::Key_F8);
}

void SaleScreen::askMoneyReceived()
{
    const auto answer = m_dialogs.input(QStringLiteral("Alınan üçret"), QStringLiteral("Üçret"));
    // A cancelled or blank answer still goes on to F8, with the amount held before; an unreadable
    // one stops before it.
    if (answer && !answer->trimmed().isEmpty()) {
        const auto received = readTyped(*answer, TypedNumber::Money);
        if (!received) {
            refuseNumber(TypedNumber::Money);
            return;
        }
        // 0 is no money received: no change is shown.
        m_state.moneyReceived = *received != 0 ? received : std::nullopt;
    }
    functionKey(Qt::Key_F8);
}

bool SaleScreen::close()
{
    // Open lines here, then open lines on the other screen, block the closing before the question
    // is asked. The closing is written after consent, and a database error there returns false, so
    // the program does not end.
    if (m_state.hasLines()) {
        message(QStringLiteral("Açuk satış fişini kapatın veya iptal edin "));
        clearBarcode();
        return false;
    }
    if (m_state.other.hasLines) {
        message(QStringLiteral(
            "hızlı satış ekranında açık satış hızlı satış ekranına yönlendiriliyorsunuz açık satış "
            "fişini kapatın veya iptal edin "));
        emit otherScreenRequested();
        return false;
    }
    if (!m_dialogs.confirm(QStringLiteral("PROGRAMI KAPATMAKMI İSTİYORSUNUZ"), QStringLiteral("Dikkat"))) {
        emit focusBarcode();
        return false;
    }
    return guarded([&] { m_completion.writeClosing(); });
}

void SaleScreen::addPickedItem(const StockItem& item)
{
    double quantity = 1;
    if (!m_state.quantity.trimmed().isEmpty()) {
        const auto typed = readTyped(m_state.quantity, TypedNumber::Pieces);
        if (!typed) {
            refuseNumber(TypedNumber::Pieces);
            return;
        }
        quantity = *typed;
    }
    const SaleLine line =
        m_entry.lineFor(item, item.barcode, item.salePrice1, quantity, false, m_state.mode == Mode::Sale);
    // The stock change is the quantity with the sign of the mode, so 3 pieces move the stock by 3,
    // down for a sale and up for goods in. The repeat counter is dropped once the line is written,
    // so a later scan does not count on from an earlier line.
    if (m_entry.writeLine(&item, line, m_entry.journalFor(line), m_state.stockSign() * quantity))
        m_state.repeat.reset();
    // Goods in keeps the quantity, so the next picked item takes the same number.
    if (m_state.mode == Mode::Sale)
        clearQuantity();
}
