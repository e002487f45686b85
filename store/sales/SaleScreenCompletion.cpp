// The completion keys of the sales screen and its closing.
#include "ReceiptPort.h"
#include "SaleScreen.h"
#include "common/ui/Numbers.h"
#include "common/ui/TurkishText.h"

#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "store/devices/Devices.h"

#include <cmath>

namespace {

const QString saleOnlyText = QStringLiteral("bu tusu yanlızca satista kullanabilirsiniz");

// Sums of doubles seldom match exactly: 0.1 + 0.2 is not equal to 0.3, yet both round to 30 cents.
bool sameCents(double a, double b)
{
    return std::llround(a * 100) == std::llround(b * 100);
}

} // namespace

void SaleScreen::functionKey(int key)
{
    if (!isActive())
        return;
    // Ends the transaction left from earlier work, so the completion reads its totals and books
    // them in one of its own.
    guarded([&] { m_db.commit(); });
    if (key == Qt::Key_F2) {
        emit otherScreenRequested();
        return;
    }
    if (!hasLines() || !m_current || m_current->barcode.isEmpty())
        return;

    const bool sale = m_mode == Mode::Sale;
    // A key pressed in the wrong mode explains itself and empties the barcode box; the lines stay
    // as they are.
    auto refuse = [&](const QString& text) {
        message(text);
        clearBarcode();
    };
    switch (key) {
    case Qt::Key_F8:
        sale ? complete(Completion::Cash) : refuse(saleOnlyText);
        break;
    case Qt::Key_F7:
        sale ? complete(Completion::Card) : refuse(saleOnlyText);
        break;
    case Qt::Key_F11:
        sale ? complete(Completion::Mixed) : refuse(saleOnlyText);
        break;
    case Qt::Key_F5:
        sale ? complete(Completion::OwnUse) : refuse(saleOnlyText);
        break;
    case Qt::Key_F4:
        sale ? complete(Completion::Return) : refuse(saleOnlyText);
        break;
    // F9 and F10 are the reverse of the keys above them: they need goods-in mode and are refused
    // in a sale.
    case Qt::Key_F9:
        !sale ? complete(Completion::GoodsIn)
              : refuse(QStringLiteral("bu tusu yanlızca mal girişinde kullanabilirsiniz"));
        break;
    case Qt::Key_F6:
        sale ? panelKey(Panel::AccountSale) : refuse(saleOnlyText);
        break;
    case Qt::Key_F3:
        sale ? panelKey(Panel::AccountReturn) : refuse(saleOnlyText);
        break;
    case Qt::Key_F10:
        !sale ? panelKey(Panel::SupplierPurchase)
              : refuse(QStringLiteral(
                    "bu tusu yanlızca  mal giriste kullanabilirsiniz  islem sekli giris olmalı"));
        break;
    default:
        break;
    }
}

void SaleScreen::panelKey(Panel panel)
{
    if (panel == Panel::AccountReturn && !m_dialogs.confirm(QStringLiteral("Yeni FiS Acılacak, Eminmisiniz"),
                                                            QStringLiteral("Müşteriden İade "))) {
        emit focusBarcode();
        return;
    }
    // Declining either question leaves the item display and the open lines untouched and returns
    // the focus to the barcode box.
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
    m_moneyReceived = QString::number(amount);
    functionKey(Qt::Key_F8);
}

void SaleScreen::askMoneyReceived()
{
    const auto answer = m_dialogs.input(QStringLiteral("Alınan üçret"), QStringLiteral("Üçret"));
    // A cancelled or empty answer does not stop the sale: F8 follows with the amount already held.
    // Only an unreadable amount ends the step here.
    if (answer && !answer->trimmed().isEmpty()) {
        const auto received = readTyped(*answer, TypedNumber::Money);
        if (!received) {
            refuseNumber(TypedNumber::Money);
            return;
        }
        m_moneyReceived = QString::number(*received);
    }
    functionKey(Qt::Key_F8);
}

void SaleScreen::showChange(double received, double total)
{
    double change = received - total;
    // Too little money shows as no change: 50 against 42.50 gives 7.50, while 40 gives 0. Written
    // as a negated test, it also turns a NaN into 0.
    if (!(change > 0))
        change = 0;
    message(QStringLiteral("Para Ustu  ") + formatMoney(change) + QStringLiteral("  ") +
            QStringLiteral("TL Dir"));
}

// Runs in a fixed order: question, fresh totals, split of a mixed payment, change, booking, paper,
// reset. Each return before the booking leaves the open lines and the receipt number as they were,
// so the user can press the key again.
void SaleScreen::complete(Completion kind)
{
    struct Question {
        const char16_t* text;
        const char16_t* caption;
    };
    // Cash is the one kind that leaves this empty and so goes ahead without a question.
    std::optional<Question> question;
    switch (kind) {
    case Completion::Card:
        question = Question{u"Yeni Fiş Acılacak, Eminmisiniz", u"Kredi Karti ile Satis"};
        break;
    case Completion::Mixed:
        question = Question{u"Yeni Fis Acilacak Eminmisiniz", u"Karisik tahsilat"};
        break;
    case Completion::OwnUse:
        question = Question{u"Yeni Fis Acılacak, Eminmisiniz", u"Kendi Tüketimim"};
        break;
    case Completion::Return:
        question = Question{u"Yeni Fis Acılacak, Eminmisiniz", u"İade"};
        break;
    case Completion::GoodsIn:
        question = Question{u"Yeni Fis Acilacak Eminmisiniz", u"stok mal girisi"};
        break;
    case Completion::Cash:
        break;
    }
    if (question &&
        !m_dialogs.confirm(QString::fromUtf16(question->text), QString::fromUtf16(question->caption))) {
        emit focusBarcode();
        return;
    }

    // Mixed payment replaces the database's own text with this one, both when reading the totals
    // and when booking. An empty text lets guarded show the database's message.
    const QString failureText =
        kind == Completion::Mixed ? QStringLiteral("SİSTEMSEL HATA LÜTFEN BU TUU KULLANMAYIN") : QString();
    // The amounts are read from the lines as they stand, in the transaction
    // that books them; no commit comes between this read and the completion's.
    SaleTotals amounts;
    // Caught here instead of through guarded, because the message has to add that the sale was not
    // recorded.
    try {
        amounts = m_lines.totals();
    } catch (const DatabaseError& e) {
        m_dialogs.error(failureText.isEmpty()
                            ? QStringLiteral("Fişin toplamı okunamadı, satış kaydedilmedi.\n") + e.text()
                            : failureText);
        clearBarcode();
        return;
    }
    // Judged from the totals just read, not from those on display, so a receipt emptied in the
    // meantime is not booked.
    if (amounts.lines == 0) {
        clearBarcode();
        return;
    }

    double cashPart = 0;
    double cardPart = 0;
    if (kind == Completion::Mixed) {
        // A part left empty is 0: the other part pays the whole receipt.
        auto askPart = [&](const QString& caption, const QString& prompt) -> std::optional<double> {
            // A cancelled dialog counts like an empty answer. Nullopt is kept for an unreadable
            // amount, which has already been refused on screen, so the caller only has to leave.
            const QString answer = m_dialogs.input(caption, prompt).value_or(QString());
            if (answer.trimmed().isEmpty())
                return 0.0;
            const auto part = readTyped(answer, TypedNumber::Money);
            if (!part)
                refuseNumber(TypedNumber::Money);
            return part;
        };
        const auto cash = askPart(QStringLiteral("Nakit Tahsilat"), QStringLiteral("nakit tahsil edilen"));
        if (!cash)
            return;
        const auto card = askPart(QStringLiteral("Kredikartı ile tahsilat"),
                                  QStringLiteral("kredi kartı ile tahsil edilen"));
        if (!card)
            return;
        cashPart = *cash;
        cardPart = *card;
        // The parts must meet the receipt to the cent: for 100, parts of 60 and 40 pass, 60 and
        // 39.99 do not. Nothing has been written yet at this point.
        if (!sameCents(cashPart + cardPart, amounts.amount)) {
            message(QStringLiteral(
                " İşlem geçersiz tahsilat toplamı fiş tutarı ile uyumsuz işlem iptal edilecek"));
            clearBarcode();
            return;
        }
    }

    // Prologue.
    bool scaleDropped = false;
    // The scale is let go only when a receipt will print on a screen with devices and the scale is
    // connected. The flag lets the failure path restore just what was dropped here.
    if (printsReceipts() && m_lines.profile().hasDevices && m_devices.scaleConnected()) {
        m_devices.disconnectScale();
        scaleDropped = true;
    }
    clearItemDisplay();

    if (kind == Completion::Cash || kind == Completion::Mixed) {
        if (m_calculateChange) {
            const auto answer = m_dialogs.input(QStringLiteral("Alinan Para"), QStringLiteral("Ucret"));
            // A cancelled or unreadable answer counts as 0 and shows no change; it does not hold
            // up the sale.
            showChange(readTyped(answer.value_or(QString()), TypedNumber::Money).value_or(0), amounts.amount);
        }
        if (kind == Completion::Cash && m_moneyReceived != QStringLiteral("0")) {
            showChange(parseNumber(m_moneyReceived).value_or(0), amounts.amount);
            // An amount serves one sale; left standing, it would show change again on the next
            // one.
            m_moneyReceived = QStringLiteral("0");
        }
    }

    const bool aboveOther = kind == Completion::Cash || kind == Completion::Mixed;
    // Worked out before the booking because the counter is stored with the sale's rows. Those rows
    // still carry m_receiptNo, which moves on in tail, after the commit.
    const int next = nextReceiptNo(aboveOther);
    ReceiptPort::PrintJob receipt;
    const bool written = guarded(
        [&] {
            // The sale's rows, the clearing of the lines and the new counter land together or not
            // at all. At this stage the receipt is only a job that has its data; nothing is
            // printed inside the transaction.
            m_lines.atomically([&] {
                receipt = writeCompletion(kind, amounts, cashPart, cardPart);
                storeReceiptNo(next);
            });
            m_db.commit();
        },
        failureText);
    // The number and the quantity are not advanced, so the same receipt can be completed again.
    if (!written) {
        if (scaleDropped)
            m_devices.reconnectScale();
        clearBarcode();
        return;
    }
    // The sale stands: now the paper. A printer that fails or takes its time
    // cannot touch it any more.
    if (receipt) {
        // Wider than the database errors caught elsewhere, since a printer may throw other kinds.
        // It has to end here so that tail still runs; otherwise the screen would go on under a
        // number already used.
        try {
            receipt();
        } catch (const std::exception& e) {
            m_dialogs.error(QString::fromLocal8Bit(e.what()));
        }
    }
    tail(next);
}

int SaleScreen::writeSatis(Completion kind, const SaleTotals& amounts)
{
    struct Kind {
        const char16_t* saleKind;
        const char16_t* to;
        // Multiplies the VAT alone. The amount keeps its sign for every kind, so a return with VAT
        // of 18 is stored with its full amount and -18.
        double vatSign;
    };
    Kind k{};
    switch (kind) {
    case Completion::Cash:
        k = {u"Pesin", u"Perakende Müşteri", 1};
        break;
    case Completion::Card:
        k = {u"Kredikarti", u"Parekende Müşteri", 1};
        break;
    case Completion::Mixed:
        k = {u"Pesin", u"Karışık Tahsilat", 1};
        break;
    case Completion::OwnUse:
        k = {u"Promasyon/Tüketimim", u"Parekende Müşteri", -1};
        break;
    case Completion::Return:
        k = {u"iade", u"Parekende Müşteri", -1};
        break;
    case Completion::GoodsIn:
        k = {u"stok giris", u"Depodan Mal Girişi", -1};
        break;
    }
    // The key is drawn first because the caller needs it to read the receipt back.
    const int id = m_db.nextKey(QStringLiteral("GEN_SATIS_ID"));
    m_db.execute(
        QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KASIYER, SAT_SEKLI, KIME, "
                       "SATIS_TKDV) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, m_receiptNo, m_clock.workingDate(), amounts.amount, m_user.userName,
         QString::fromUtf16(k.saleKind), QString::fromUtf16(k.to), k.vatSign * amounts.vat});
    return id;
}

ReceiptPort::PrintJob SaleScreen::writeCompletion(Completion kind, const SaleTotals& amounts, double cashPart,
                                                  double cardPart)
{
    const double total = amounts.amount;
    const double profit = amounts.profit;
    // Comes first, as its key is needed below to find the sale for printing.
    const int satisId = writeSatis(kind, amounts);
    switch (kind) {
    case Completion::Cash:
        m_cash.append(CashMovement::cashSale(m_receiptNo, total, profit));
        break;
    case Completion::Card:
        m_cash.append(CashMovement::cardSale(m_receiptNo, total, profit));
        break;
    case Completion::Mixed:
        m_cash.append(CashMovement::mixedSale(m_receiptNo, cashPart, cardPart, profit));
        break;
    case Completion::OwnUse:
        m_cash.append(CashMovement::ownConsumption(m_receiptNo, total));
        break;
    case Completion::Return:
        m_cash.append(CashMovement::counterReturn(m_receiptNo, total, profit));
        // Has to run before the lines are cleared, since it walks through them.
        bookReturnedLines();
        break;
    // Goods-in adds no cash row here; the SATIS row above is its only booking in this function.
    case Completion::GoodsIn:
        break;
    }
    // Read once every row of the sale is written, while the lines are still
    // there; printed by the caller when the sale has landed.
    ReceiptPort::PrintJob receipt;
    // With printing off the job stays empty, and the caller takes that as nothing to print.
    if (printsReceipts())
        receipt = m_receipts.readReceipt(m_db, m_lines.profile().linesTable, satisId, m_user.id);
    // Last, because both the booking of returned lines and the receipt read the open lines.
    m_lines.clear();
    return receipt;
}

void SaleScreen::bookReturnedLines()
{
    // Each returned line gets a journal row and a cash-out row of its own, and a known item also
    // gets its stock corrected. This works inside the caller's transaction, so an error on one
    // line undoes the lines before it too.
    for (const OpenLine& line : m_lines.lines()) {
        const QDateTime now = m_clock.now();
        const auto item = m_lines.findItem(line.barcode);
        JournalLine j;
        j.date = now;
        j.receiptNo = 0;
        j.quantity = line.quantity;
        j.amount = line.amount;
        j.direction = QStringLiteral(" Giris");
        // An undefined item has no stock row: the line itself names it.
        j.name = (item ? item->name : line.name) + QStringLiteral(" ") + QStringLiteral("İade");
        j.barcode = item ? item->barcode : line.barcode;
        j.price = item ? item->salePrice1 : line.price;
        // A null stock value goes with an undefined item, since there is no figure to record.
        m_lines.addJournal(j, item ? QVariant(item->stock) : QVariant());
        m_db.execute(QStringLiteral("INSERT INTO KASASETAY (KASDID, TARIH, TUTAR, ISLEMSEK, ISLEMTUR) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {m_db.nextKey(QStringLiteral("KASASETAY_KASDID_GEN")), now, line.amount,
                      QStringLiteral("CIKIS"), QStringLiteral("MAL İADE")});
        // Twice the quantity, because entering the line in sale mode already took it out of stock.
        // From a stock of 10, a line of 3 left 7; adding 6 gives 13, which is the 10 plus the 3
        // brought back.
        if (item)
            m_lines.changeStock(item->id, 2 * line.quantity);
    }
}

// Keeps the two screens' numbers apart. From 5 with the other at 9, the strict case gives 10 and
// the loose one 9; with the other at 3 both give 6. A number below 1 is treated as 1, so the
// result is at least 2.
int SaleScreen::nextReceiptNo(bool strictlyAboveOther) const
{
    int next = std::max(m_receiptNo, 1) + 1;
    if (m_other.hasLines || strictlyAboveOther) {
        while (next <= m_other.receiptNo)
            ++next;
    } else {
        // With the other receipt empty and no strict request, landing on the very same number is
        // allowed.
        while (next < m_other.receiptNo)
            ++next;
    }
    return next;
}

// With the completion's own rows: whatever ends the program after the commit,
// the next start does not hand this receipt's number out again.
void SaleScreen::storeReceiptNo(int receiptNo)
{
    // The update has no condition and expects a single counter row; the insert covers a table that
    // is still empty. Committing is left to the caller.
    if (m_db.execute(QStringLiteral("UPDATE FIS SET FISNO = ?"), {receiptNo}) == 0)
        m_db.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (?, ?)"),
                     {m_clock.now(), receiptNo});
}

void SaleScreen::tail(int nextReceipt)
{
    clearQuantity();
    // The number moves on before the totals are refreshed, so listeners to the totals already find
    // the new receipt's number.
    m_receiptNo = nextReceipt;
    emit receiptNoChanged(m_receiptNo);
    m_repeat.reset();
    // The lines are gone by now, so no line is current, and the fresh totals make the screen count
    // as empty again.
    afterLinesChanged(std::nullopt);
    clearBarcode();
    // Covers the scale dropped for printing as well as one lost earlier, provided a reconnection
    // is wanted.
    if (m_lines.profile().hasDevices && m_devices.scaleReconnectWanted() && !m_devices.scaleConnected())
        m_devices.reconnectScale();
}

bool SaleScreen::close()
{
    if (hasLines()) {
        message(QStringLiteral("Açuk satış fişini kapatın veya iptal edin "));
        clearBarcode();
        return false;
    }
    if (m_other.hasLines) {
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
    return guarded([&] {
        // Closes earlier work first, so the closing rows stand in a transaction of their own.
        m_db.commit();
        m_lines.atomically([&] {
            const QDateTime now = m_clock.now();
            // The current number is stored, not the next one: no lines are open, so it is still
            // unused. A stored 8 lets the next start go on with 8.
            if (m_db.execute(QStringLiteral("UPDATE FIS SET TARIH = ?, FISNO = ?"), {now, m_receiptNo}) == 0)
                m_db.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (?, ?)"),
                             {now, m_receiptNo});
            // Written together with the counter, so the cash book marker and the stored number
            // cannot differ.
            m_cash.append(CashMovement::marker(m_receiptNo));
        });
        m_db.commit();
    });
}
