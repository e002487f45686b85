#include "SaleScreen.h"

#include "common/platform/Sounds.h"
#include "common/ui/Numbers.h"
#include "common/ui/TurkishText.h"

#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "store/devices/Devices.h"

#include <algorithm>
#include <cmath>

namespace {

const QString tooShortText = QStringLiteral(" 25, 26, 27, 28, 29 ile başlayan sayılar barkodlu teraziler "
                                            "tarafından kullanılmaktadır BU RAKAMLARI VE BU "
                                            "RAKAMLARLA  BAŞLAYAN BARKOD NUMARASI VEREMEZSİNİZ !!!!");
const QString weighedOnlyText = QStringLiteral("bu fonksiyonu yanlızca tartılan ürünlerde kullanabilirsiniz");
const QString nothingToDeleteText = QStringLiteral("Silinecek Kayıt YOK ");

bool startsWithMeat(const QString& name, QString* carcassCode)
{
    static const QList<std::pair<QString, QString>> kinds = {
        {QStringLiteral("DANA"), QStringLiteral("91000")},
        {QStringLiteral("KUZU"), QStringLiteral("92000")},
        {QStringLiteral("TAVU"), QStringLiteral("93000")}};
    for (const auto& [prefix, code] : kinds) {
        if (name.startsWith(prefix)) {
            *carcassCode = code;
            return true;
        }
    }
    return false;
}

} // namespace

SaleScreen::SaleScreen(Services s, SignedInUser user, SaleProfile profile, QObject* parent)
    : QObject(parent), m_db(s.db), m_dialogs(s.dialogs), m_devices(s.devices), m_sounds(s.sounds),
      m_receipts(s.receipts), m_clock(s.clock), m_user(std::move(user)), m_lines(s.db, std::move(profile)),
      m_cash(s.db, s.clock)
{
}

// ---- state of the screen -------------------------------------------------------------------------------

void SaleScreen::show()
{
    guarded([&] {
        const auto fis = m_db.queryOne(QStringLiteral("SELECT FIRST 1 FISNO FROM FIS"));
        // Lines left open by an earlier run carry the number they were entered
        // under; a stored number behind them would hand it out a second time.
        const auto open =
            m_db.queryOne(QStringLiteral("SELECT MAX(GCC_FIS) FROM %1").arg(m_lines.profile().linesTable));
        m_receiptNo =
            std::max({1, fis ? fis->integer(QStringLiteral("FISNO")) : 0, open ? open->at(0).toInt() : 0});
        m_lines.open();
    });
    emit receiptNoChanged(m_receiptNo);
    m_repeat.reset();
    refreshTotals();
    standOnLastLine();
    emit linesChanged();
    clearQuantity();
    clearBarcode();
}

void SaleScreen::activated()
{
    guarded([&] { m_db.commit(); });
    clearItemDisplay();
}

QString SaleScreen::modeText() const
{
    return m_mode == Mode::Sale ? QStringLiteral("satis") : QStringLiteral("giris");
}

QString SaleScreen::direction() const
{
    return m_mode == Mode::Sale ? QStringLiteral("cikis") : QStringLiteral("giris");
}

bool SaleScreen::canChangeMode() const
{
    return m_user.can(QStringLiteral("ALIS"));
}

void SaleScreen::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    if (!canChangeMode()) {
        emit modeChanged(m_mode);
        return;
    }
    if (hasLines()) {
        message(QStringLiteral("Acik Fisi Kapatin islem Gecersiz "));
        emit modeChanged(m_mode);
        emit focusBarcode();
        return;
    }
    m_mode = mode;
    emit modeChanged(m_mode);
    emit focusBarcode();
}

void SaleScreen::setPriceList(int list)
{
    if (list == m_priceList || (list != 1 && list != 2))
        return;
    if (hasLines()) {
        message(QStringLiteral("SATIŞ FİŞLERİNİ KAPATMADAN SATIŞ ") + QLatin1Char('\r') +
                QStringLiteral(" FİYATINDA DEGİŞİKLİK YAPAMAZSINIZ"));
    } else if (m_dialogs.confirm(QStringLiteral("Ürün satış fiyatı degiştirme"),
                                 QStringLiteral("Satış fiyatı degişikligi"), Dialogs::Icon::Warning)) {
        m_priceList = list;
    }
    emit priceListChanged(m_priceList);
    emit focusBarcode();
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
    m_quantity = QString::number(n);
    emit quantityTextChanged(m_quantity);
    clearBarcode();
}

void SaleScreen::addOneToQuantity()
{
    const int next = parseInteger(m_quantity).value_or(1) + 1;
    if (!withinTypedRange(next, TypedNumber::WholePieces)) {
        refuseNumber(TypedNumber::WholePieces);
        return;
    }
    m_quantity = QString::number(next);
    emit quantityTextChanged(m_quantity);
    emit focusBarcode();
}

void SaleScreen::askQuantity()
{
    if (const auto answer = m_dialogs.input(QStringLiteral("Ürün Adedi"), QStringLiteral("Adet"))) {
        if (answer->trimmed().isEmpty()) {
            m_quantity.clear();
        } else if (const auto n = readTyped(*answer, TypedNumber::Pieces)) {
            m_quantity = formatNumber(*n);
        } else {
            refuseNumber(TypedNumber::Pieces);
            return;
        }
        emit quantityTextChanged(m_quantity);
    }
    emit focusBarcode();
}

void SaleScreen::refuseNumber(TypedNumber kind)
{
    message(typedNumberRule(kind));
    clearBarcode();
}

void SaleScreen::clearBarcode()
{
    m_barcode.clear();
    emit barcodeTextChanged(m_barcode);
    emit focusBarcode();
}

void SaleScreen::clearQuantity()
{
    m_quantity.clear();
    emit quantityTextChanged(m_quantity);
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

void SaleScreen::setCurrent(std::optional<Current> current)
{
    m_current = std::move(current);
    emit currentLineChanged(m_current ? m_current->id : 0);
}

void SaleScreen::standOnLastLine()
{
    std::optional<Current> last;
    guarded([&] {
        const QList<OpenLine> lines = m_lines.lines();
        if (!lines.isEmpty())
            last = Current{lines.last().id, lines.last().barcode, lines.last().quantity};
    });
    setCurrent(last);
}

void SaleScreen::refreshTotals()
{
    guarded([&] {
        m_totals = m_lines.totals();
        m_db.commit();
    });
    emit totalsChanged(m_totals);
}

void SaleScreen::afterLinesChanged(std::optional<Current> current)
{
    refreshTotals();
    emit linesChanged();
    setCurrent(std::move(current));
}

bool SaleScreen::guarded(const std::function<void()>& f, const QString& errorText)
{
    try {
        f();
        return true;
    } catch (const DatabaseError& e) {
        m_dialogs.error(errorText.isEmpty() ? e.text() : errorText);
        return false;
    }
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
        const QChar first = text.front();
        if (QStringLiteral("SYTFGL").contains(first)) {
            m_barcode.clear();
            emit barcodeTextChanged(m_barcode);
            letterCommand(first);
            return;
        }
        if (text.endsWith(QLatin1Char('*'))) {
            const QString typedQuantity = text.chopped(1);
            std::optional<double> n = 1;
            if (!typedQuantity.trimmed().isEmpty())
                n = readTyped(typedQuantity, TypedNumber::WholePieces);
            if (!n) {
                refuseNumber(TypedNumber::WholePieces);
                return;
            }
            m_quantity = formatNumber(*n);
            emit quantityTextChanged(m_quantity);
            clearBarcode();
            return;
        }
    }
    if (text != typed || text != m_barcode) {
        m_barcode = text;
        emit barcodeTextChanged(m_barcode);
    }
}

void SaleScreen::enter()
{
    if (!isActive())
        return;
    if (m_lines.profile().hasDevices && m_devices.cashRegisterOpen()) {
        if (m_barcode.isEmpty()) {
            emit focusBarcode();
            return;
        }
        if (m_barcode.size() != 5)
            m_devices.sendToCashRegister(m_barcode);
    }
    m_sounds.beep();
    if (m_barcode.isEmpty())
        return;
    const QString code = m_barcode;
    const QString prefix = code.left(2);
    if (prefix == QStringLiteral("27") || prefix == QStringLiteral("28") || prefix == QStringLiteral("29"))
        scaleCode(code);
    else if (prefix == QStringLiteral("25"))
        prefix25(code);
    else
        ordinaryCode(code);
}

void SaleScreen::scaleCode(const QString& label)
{
    if (label.size() < 8) {
        message(tooShortText);
        clearBarcode();
        return;
    }
    const double grams = parseInteger(label.mid(7, 5)).value_or(0);
    const QString code = label.mid(2, 5);
    m_barcode = code;
    emit barcodeTextChanged(m_barcode);

    std::optional<StockItem> item;
    if (!guarded([&] { item = m_lines.findItem(code); })) {
        clearBarcode();
        return;
    }
    if (!item) {
        ordinaryCode(code);
        return;
    }
    if (item->saleType == QStringLiteral("ADET")) {
        message(weighedOnlyText);
        clearBarcode();
        return;
    }
    weighedLine(*item, code, grams, Vat::Extracted, Route::Scale);
}

void SaleScreen::prefix25(const QString& label)
{
    if (label.size() < 8) {
        message(tooShortText);
        clearBarcode();
        return;
    }
    const int fromBox = parseInteger(m_quantity).value_or(0);
    const double quantity = fromBox == 0 ? 1 : fromBox;
    const QString code = label.mid(2, 5);
    m_barcode = code;
    emit barcodeTextChanged(m_barcode);

    std::optional<StockItem> item;
    if (!guarded([&] { item = m_lines.findItem(code); })) {
        clearBarcode();
        return;
    }
    if (!item) {
        ordinaryCode(code);
        return;
    }
    if (item->weighed()) {
        message(QStringLiteral("bu fonksiyonu yanlızca ADETLİ ürünlerde kullanabilirsiniz"));
        clearBarcode();
        return;
    }
    pieceLine(*item, code, quantity);
}

void SaleScreen::ordinaryCode(const QString& code)
{
    const bool repeat = hasLines() && m_current && code == m_current->barcode;
    if (hasLines() && !repeat)
        m_repeat.reset();
    if (!hasLines() && code.startsWith(QLatin1Char('T')))
        return;

    std::optional<StockItem> item;
    if (!guarded([&] { item = m_lines.findItem(code); })) {
        clearBarcode();
        return;
    }
    if (!item) {
        notFoundCode();
        return;
    }
    if (!item->weighed()) {
        if (repeat) {
            mergeLine(*item, code);
            return;
        }
        const double quantity = m_quantity.isEmpty() ? 1 : parseNumber(m_quantity).value_or(0);
        pieceLine(*item, code, quantity);
        return;
    }

    const auto grams =
        m_lines.profile().hasDevices && m_devices.scaleConnected() ? scaleWeight() : askWeight();
    if (!grams) {
        clearBarcode();
        return;
    }
    // A second weighing of the same goods coming in takes the VAT out of the amount.
    const Vat vat = repeat && m_mode == Mode::GoodsIn ? Vat::Extracted : Vat::OnTop;
    weighedLine(*item, code, *grams, vat, Route::Weighed);
    if (m_lines.profile().hasDevices && m_devices.cashRegisterOpen() && code.size() == 5)
        m_devices.sendToCashRegister(QStringLiteral("27") + code +
                                     QStringLiteral("%1").arg(qint64(*grams), 5, 10, QLatin1Char('0')) +
                                     QLatin1Char('0'));
}

void SaleScreen::notFoundCode()
{
    if (m_lines.profile().flashesRed)
        emit notFound();
    m_sounds.errorSound();
    message(hasLines() ? m_lines.profile().notFoundText : m_lines.profile().notFoundEmptyText);
    m_sounds.beep();
    clearQuantity();
    clearBarcode();
}

std::optional<double> SaleScreen::askWeight()
{
    const QString answer =
        m_dialogs.input(QStringLiteral("Agirlik girisi "), QStringLiteral("Gram Olarak Agirlik "))
            .value_or(QString());
    // Nothing, 0 or a text that is no number cancels without a word.
    if (numberOrZero(answer) == 0)
        return std::nullopt;
    const auto grams = readTyped(answer, TypedNumber::Grams);
    if (!grams)
        message(typedNumberRule(TypedNumber::Grams));
    return grams;
}

std::optional<double> SaleScreen::scaleWeight()
{
    const auto reading = m_devices.scaleReading();
    if (!reading)
        return std::nullopt;
    QString text = reading->trimmed();
    for (int pos = 1; pos <= 3 && pos < text.size(); ++pos) {
        if (text.at(pos) == QLatin1Char('.') || text.at(pos) == QLatin1Char(',')) {
            text.remove(pos, 1);
            break;
        }
    }
    const int grams = parseInteger(text).value_or(0);
    if (grams == 0)
        return std::nullopt;
    return grams;
}

// ---- writing lines -------------------------------------------------------------------------------------

double SaleScreen::piecePrice(const StockItem& item) const
{
    if (m_mode == Mode::GoodsIn)
        return item.purchasePrice;
    return m_priceList == 2 && item.salePrice2 != 0 ? item.salePrice2 : item.salePrice1;
}

double SaleScreen::labelPrice(const StockItem& item) const
{
    if (m_mode == Mode::GoodsIn)
        return item.purchasePrice;
    return m_priceList == 2 ? item.salePrice2 : item.salePrice1;
}

SaleLine SaleScreen::lineFor(const StockItem& item, const QString& code, double price, double quantity,
                             bool weighed, Vat vat, bool profit) const
{
    SaleLine l;
    l.date = m_clock.workingDate();
    l.receiptNo = m_receiptNo;
    l.barcode = code;
    l.stockNo = item.number;
    l.name = item.name;
    l.price = price;
    l.quantity = quantity;
    const double units = weighed ? quantity / 1000 : quantity;
    l.amount = price * units;
    double vatAmount = 0;
    double net = 0;
    if (vat == Vat::OnTop) {
        vatAmount = item.vatRate * l.amount / 100;
        net = l.amount - vatAmount;
    } else {
        net = l.amount / (1 + item.vatRate / 100);
        vatAmount = l.amount - net;
    }
    l.vat = vatAmount;
    l.net = net;
    l.carriedVat = vatAmount;
    if (profit && m_mode == Mode::Sale)
        l.profit = l.amount - item.purchasePrice * units;
    return l;
}

JournalLine SaleScreen::journalFor(const SaleLine& l) const
{
    JournalLine j;
    j.date = l.date;
    j.receiptNo = l.receiptNo;
    j.barcode = l.barcode;
    j.name = l.name;
    j.price = l.price;
    j.quantity = l.quantity;
    j.amount = l.amount;
    j.vat = l.vat;
    j.net = l.net;
    j.direction = direction();
    return j;
}

void SaleScreen::pieceLine(const StockItem& item, const QString& code, double quantity)
{
    const SaleLine line = lineFor(item, code, piecePrice(item), quantity, false, Vat::OnTop, true);
    JournalLine journal = journalFor(line);
    journal.group = item.group;
    journal.user = m_user.userName;
    journal.mode = modeText();
    if (writeLine(&item, line, journal, stockSign() * quantity))
        m_repeat.reset();
    clearQuantity();
}

void SaleScreen::weighedLine(const StockItem& item, const QString& code, double grams, Vat vat, Route route)
{
    const bool label = route == Route::Scale || route == Route::Command;
    SaleLine line = lineFor(item, code, label ? labelPrice(item) : piecePrice(item), grams, true, vat,
                            route != Route::Command);
    if (route == Route::Scale)
        line.carriedVat = QVariant();
    JournalLine journal = journalFor(line);
    if (route == Route::Scale) {
        journal.group = item.group;
        journal.user = m_user.userName;
    } else if (route == Route::Weighed && !hasLines()) {
        journal.user = m_user.userName;
    }

    QList<StockChange> also;
    QString carcassCode;
    if (route == Route::Scale && startsWithMeat(item.name, &carcassCode)) {
        std::optional<StockItem> carcass;
        if (!guarded([&] { carcass = m_lines.findItem(carcassCode); })) {
            clearBarcode();
            return;
        }
        if (carcass)
            also.append({carcass->id, stockSign() * grams});
    }
    writeLine(&item, line, journal, stockSign() * grams, std::nullopt, also);
}

void SaleScreen::mergeLine(const StockItem& item, const QString& code)
{
    const double added = parseNumber(m_quantity).value_or(1);
    clearQuantity();
    const Current replacing = *m_current;
    const double quantity = m_repeat.value_or(replacing.quantity) + added;
    const SaleLine line = lineFor(item, code, piecePrice(item), quantity, false, Vat::OnTop, true);
    JournalLine journal = journalFor(line);
    journal.group = item.group;
    journal.user = m_user.userName;
    journal.mode = modeText();
    if (writeLine(&item, line, journal, stockSign() * added, replacing))
        m_repeat = quantity;
}

bool SaleScreen::writeLine(const StockItem* item, const SaleLine& line, const JournalLine& journal,
                           double stockDelta, const std::optional<Current>& replacing,
                           const QList<StockChange>& also)
{
    AddedLine added;
    const bool written = guarded([&] {
        m_lines.atomically([&] {
            if (replacing)
                m_lines.removeLine(replacing->id);
            std::optional<StockChange> change;
            if (item)
                change = StockChange{item->id, stockDelta};
            added = m_lines.addLine(line, journal, change);
            for (const StockChange& c : also)
                m_lines.changeStock(c.itemId, c.delta);
        });
    });
    if (written) {
        if (item)
            showItem(*item, added.stock); // what the database holds now, not what the lookup read
        afterLinesChanged(Current{added.id, line.barcode, line.quantity});
    }
    clearBarcode();
    return written;
}

// ---- letter commands -----------------------------------------------------------------------------------

void SaleScreen::letterCommand(QChar letter)
{
    switch (letter.unicode()) {
    case 'S':
        deleteCurrentLine(m_lines.profile().deleteLineText, m_lines.profile().deleteLineCaption, false);
        break;
    case 'Y':
        deleteReceipt();
        break;
    case 'T':
        undefinedItem();
        break;
    case 'G':
        weighedByGrams();
        break;
    case 'F':
        weighedByPrice();
        break;
    case 'L':
        guarded([&] { m_db.commit(); });
        clearBarcode();
        emit productPickerRequested();
        break;
    default:
        break;
    }
}

void SaleScreen::deleteCurrentLine(const QString& text, const QString& caption, bool announce)
{
    if (!hasLines() || !m_current) {
        message(nothingToDeleteText);
        clearBarcode();
        return;
    }
    if (!m_dialogs.confirm(text, caption, Dialogs::Icon::Warning)) {
        clearBarcode();
        return;
    }
    const int id = m_current->id;
    const bool done = guarded([&] {
        m_lines.atomically([&] {
            const auto line = m_lines.line(id);
            if (!line)
                return;
            giveStockBack(*line);
            m_lines.removeLine(id);
        });
    });
    if (done) {
        m_repeat.reset();
        clearItemDisplay();
        refreshTotals();
        emit linesChanged();
        standOnLastLine();
        if (announce)
            message(QStringLiteral("ürün silindi"));
    }
    clearBarcode();
}

void SaleScreen::giveStockBack(const OpenLine& line)
{
    const auto item = m_lines.findItem(line.barcode);
    if (!item)
        return;
    const double back = -stockSign() * line.quantity;
    m_lines.changeStock(item->id, back);
    QString carcassCode;
    if (!startsWithMeat(item->name, &carcassCode))
        return;
    // Of the lines of a found item only scale labels leave GECICI_TKDV empty,
    // and only they moved the carcass; the mark survives a restart.
    const auto marked = m_db.queryOne(
        QStringLiteral("SELECT GECICI_TKDV FROM %1 WHERE GSC_IDN = ?").arg(m_lines.profile().linesTable),
        {line.id});
    if (!marked || !marked->at(0).isNull())
        return;
    if (const auto carcass = m_lines.findItem(carcassCode))
        m_lines.changeStock(carcass->id, back);
}

void SaleScreen::deleteSelectedLine()
{
    deleteCurrentLine(QStringLiteral("ürün Silinecek"), QStringLiteral("satış Silme"), true);
}

void SaleScreen::deleteReceipt()
{
    if (!hasLines()) {
        message(nothingToDeleteText);
        clearBarcode();
        return;
    }
    if (!m_dialogs.confirm(m_lines.profile().deleteReceiptText, m_lines.profile().deleteReceiptCaption,
                           Dialogs::Icon::Warning)) {
        clearBarcode();
        return;
    }
    const bool done = guarded([&] {
        m_lines.atomically([&] {
            const double total = m_lines.totals().amount;
            for (const OpenLine& line : m_lines.lines()) {
                giveStockBack(line);
                m_lines.removeLine(line.id);
            }
            m_lines.clear();
            m_db.execute(
                QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, SAT_SEKLI, KASIYER, TUTAR, KIME) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {m_db.nextKey(QStringLiteral("GEN_SATIS_ID")), m_receiptNo, m_clock.workingDate(),
                 QStringLiteral("iptal"), m_user.userName, total, QStringLiteral(" ")});
        });
    });
    if (done) {
        clearQuantity();
        m_repeat.reset();
        clearItemDisplay();
        afterLinesChanged(std::nullopt);
    }
    clearBarcode();
}

void SaleScreen::undefinedItem()
{
    if (m_mode == Mode::GoodsIn) {
        message(QStringLiteral("Tanımlanmamıs urun fonksiyonunu giriste kullanamassınız"));
        clearBarcode();
        return;
    }
    const QString typed =
        m_dialogs.input(QStringLiteral("Urun fiyati "), QStringLiteral("Lutfen Fiyat Giriniz"))
            .value_or(QString());
    if (typed.isEmpty()) {
        message(QStringLiteral("sıfır tl lik ürün satamazsınız"));
        clearBarcode();
        return;
    }
    const auto typedPrice = readTyped(typed, TypedNumber::Money);
    if (!typedPrice) {
        refuseNumber(TypedNumber::Money);
        return;
    }
    const double price = *typedPrice;
    if (price == 0) {
        message(QStringLiteral("ürün fiyatını boş geçemezsiniz"));
        clearBarcode();
        return;
    }
    SaleLine line;
    line.date = m_clock.workingDate();
    line.receiptNo = m_receiptNo;
    line.barcode = QStringLiteral("Tanımlanmamıs");
    line.name = typed + QStringLiteral(" ") + QStringLiteral("TL lik ürün");
    line.price = price;
    line.quantity = parseInteger(m_quantity).value_or(1);
    line.amount = price * line.quantity;

    JournalLine journal;
    journal.date = line.date;
    journal.receiptNo = line.receiptNo;
    journal.name = QStringLiteral("Tanimlanmamis");
    journal.price = line.price;
    journal.quantity = line.quantity;
    journal.amount = line.amount;
    journal.direction = QStringLiteral("cıkıs");
    journal.stock = JournalLine::Stock::None;
    writeLine(nullptr, line, journal, 0);
    clearQuantity();
}

std::optional<SaleScreen::WeighedRequest> SaleScreen::askWeighedItem(const QString& caption,
                                                                     const QString& prompt, TypedNumber kind)
{
    const QString code =
        m_dialogs.input(QStringLiteral("Barkod Girisi "), QStringLiteral("Barkod No")).value_or(QString());
    const QString answer = m_dialogs.input(caption, prompt).value_or(QString());
    if (code.isEmpty() || answer.isEmpty()) {
        message(QStringLiteral(" barkod ve agırlık bos gecilemez"));
        clearBarcode();
        return std::nullopt;
    }
    const auto number = readTyped(answer, kind);
    if (!number) {
        refuseNumber(kind);
        return std::nullopt;
    }
    std::optional<StockItem> item;
    if (!guarded([&] { item = m_lines.findItem(code); }) || !item) {
        clearBarcode();
        return std::nullopt;
    }
    if (item->saleType == QStringLiteral("ADET")) {
        message(weighedOnlyText);
        clearBarcode();
        return std::nullopt;
    }
    return WeighedRequest{*item, code, *number};
}

void SaleScreen::weighedByGrams()
{
    const auto r = askWeighedItem(QStringLiteral("Agirlik girisi "), QStringLiteral("Gram Olarak Agirlik "),
                                  TypedNumber::Grams);
    if (r)
        weighedLine(r->item, r->code, r->number, Vat::Extracted, Route::Command);
}

void SaleScreen::weighedByPrice()
{
    auto r = askWeighedItem(QStringLiteral("Tutar "), QStringLiteral("URUN TUTARI  "), TypedNumber::Money);
    if (!r)
        return;
    std::optional<StockItem> item = std::move(r->item);
    const QString code = r->code;
    const double amount = r->number;
    if (!item->weighed()) {
        clearBarcode();
        return;
    }
    const double price = labelPrice(*item);
    // Rounded half to even, the default rounding mode.
    const double grams = price == 0 ? 0 : std::nearbyint(amount / (price / 1000));
    if (grams != 0 && !withinTypedRange(grams, TypedNumber::Grams)) {
        refuseNumber(TypedNumber::Grams);
        return;
    }

    SaleLine line = lineFor(*item, code, price, grams, true, Vat::Extracted, false);
    JournalLine journal = journalFor(line);
    journal.stock = JournalLine::Stock::Before;
    writeLine(&*item, line, journal, stockSign() * grams);
}

// ---- line buttons --------------------------------------------------------------------------------------

void SaleScreen::selectLine(int lineId)
{
    std::optional<OpenLine> line;
    guarded([&] { line = m_lines.line(lineId); });
    if (!line)
        return;
    m_repeat = line->quantity;
    setCurrent(Current{line->id, line->barcode, line->quantity});
}

void SaleScreen::editSelectedLine(const QString& quantity, const QString& price)
{
    if (!hasLines() || !m_current)
        return;
    const int id = m_current->id;
    std::optional<StockItem> item;
    if (!guarded([&] { item = m_lines.findItem(m_current->barcode); })) {
        clearBarcode();
        return;
    }
    const TypedNumber quantityKind = item && item->weighed() ? TypedNumber::Grams : TypedNumber::WholePieces;
    const auto q = readTyped(quantity, quantityKind);
    if (!q) {
        refuseNumber(quantityKind);
        return;
    }
    const auto p = readTyped(price, TypedNumber::Money);
    if (!p) {
        refuseNumber(TypedNumber::Money);
        return;
    }
    if (guarded([&] { m_lines.editLine(id, *q, *p); })) {
        Current c = *m_current;
        c.quantity = *q;
        afterLinesChanged(c);
    }
    clearBarcode();
}

void SaleScreen::increaseSelectedLine()
{
    if (!m_current)
        return;
    m_barcode = m_current->barcode;
    emit barcodeTextChanged(m_barcode);
    enter();
}
