#include "SaleCompletion.h"

#include "Logging.h"
#include "SaleScreen.h"
#include "SalesBook.h"

#include "common/database/ConflictRetry.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Numbers.h"
#include "store/devices/Devices.h"

#include <cmath>

namespace {

bool sameCents(double a, double b)
{
    return std::llround(a * 100) == std::llround(b * 100);
}

} // namespace

void SaleCompletion::showChange(double received, double total)
{
    double change = received - total;
    if (!(change > 0))
        change = 0;
    m_screen.message(QStringLiteral("Para Ustu  ") + formatMoney(change) + QStringLiteral("  ") +
                     QStringLiteral("TL Dir"));
}

void SaleCompletion::complete(Kind kind)
{
    SaleScreen& s = m_screen;
    const SaleRecord& record = s.m_profile.record(kind);
    if (!record.questionText.isEmpty() && !s.m_dialogs.confirm(record.questionText, record.questionCaption)) {
        emit s.focusBarcode();
        return;
    }

    const QString failureText =
        kind == Kind::Mixed ? QStringLiteral("SİSTEMSEL HATA LÜTFEN BU TUU KULLANMAYIN") : QString();
    // The amounts are read from the lines as they stand, in the transaction
    // that books them; no commit comes between this read and the completion's.
    SaleTotals amounts;
    try {
        amounts = s.m_lines.totals();
    } catch (const DatabaseError& e) {
        s.m_dialogs.error(failureText.isEmpty()
                              ? QStringLiteral("Fişin toplamı okunamadı, satış kaydedilmedi.\n") + e.text()
                              : failureText);
        s.clearBarcode();
        return;
    }
    if (amounts.lines == 0) {
        s.clearBarcode();
        return;
    }

    double cashPart = 0;
    double cardPart = 0;
    if (kind == Kind::Mixed) {
        // A part left empty is 0: the other part pays the whole receipt.
        auto askPart = [&](const QString& caption, const QString& prompt) -> std::optional<double> {
            const QString answer = s.m_dialogs.input(caption, prompt).value_or(QString());
            if (answer.trimmed().isEmpty())
                return 0.0;
            const auto part = readTyped(answer, TypedNumber::Money);
            if (!part)
                s.refuseNumber(TypedNumber::Money);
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
        if (!sameCents(cashPart + cardPart, amounts.amount)) {
            s.message(QStringLiteral(
                " İşlem geçersiz tahsilat toplamı fiş tutarı ile uyumsuz işlem iptal edilecek"));
            s.clearBarcode();
            return;
        }
    }

    const bool scaleDropped = prologue();
    if (kind == Kind::Cash || kind == Kind::Mixed) {
        if (s.m_calculateChange) {
            const auto answer = s.m_dialogs.input(QStringLiteral("Alinan Para"), QStringLiteral("Ucret"));
            showChange(readTyped(answer.value_or(QString()), TypedNumber::Money).value_or(0), amounts.amount);
        }
        if (kind == Kind::Cash && s.m_moneyReceived) {
            showChange(*s.m_moneyReceived, amounts.amount);
            s.m_moneyReceived.reset();
        }
    }
    finish(nextReceiptNo(kind == Kind::Cash || kind == Kind::Mixed), scaleDropped, failureText,
           [&](const SaleTotals& sums) { return write(kind, sums, cashPart, cardPart); });
}

bool SaleCompletion::prologue()
{
    SaleScreen& s = m_screen;
    bool scaleDropped = false;
    if (s.printsReceipts() && s.m_profile.hasDevices && s.m_devices.scaleConnected()) {
        s.m_devices.disconnectScale();
        scaleDropped = true;
    }
    s.clearItemDisplay();
    return scaleDropped;
}

bool SaleCompletion::finish(int next, bool scaleDropped, const QString& failureText, const PanelRows& rows)
{
    SaleScreen& s = m_screen;
    ReceiptPort::PrintJob receipt;
    bool hadLines = false;
    const bool written = s.guarded(
        [&] {
            // Another till holding the cash book or an item's stock is waited for.
            retryingConflicts([&] {
                s.m_lines.atomically([&] {
                    const SaleTotals sums = s.m_lines.totals();
                    hadLines = sums.lines > 0;
                    if (!hadLines)
                        return;
                    const int satisId = rows(sums);
                    // Read once every row of the sale is written, while the
                    // lines are still there, from where the till keeps them;
                    // printed when the sale has landed.
                    if (satisId != 0 && s.m_profile.printsReceipts && s.printsReceipts())
                        receipt = s.m_receipts.readReceipt(s.m_receipt, satisId, s.m_user.id);
                    s.m_lines.clear();
                    storeReceiptNo(next);
                });
            });
            s.m_db.commit();
        },
        failureText);
    if (!written || !hadLines) {
        if (scaleDropped)
            s.m_devices.reconnectScale();
        s.clearBarcode();
        return false;
    }
    // The sale stands: now the paper. A printer that fails or takes its time
    // cannot touch it any more.
    if (receipt) {
        try {
            receipt();
        } catch (const std::exception& e) {
            s.m_dialogs.error(QString::fromLocal8Bit(e.what()));
        }
    }
    tail(next);
    return true;
}

int SaleCompletion::writeSatis(Kind kind, const SaleTotals& amounts)
{
    const SaleRecord& r = m_screen.m_profile.record(kind);
    return insertSatis(amounts, r.saleKind, r.to, r.vatSign * amounts.vat,
                       r.namesCashier ? QVariant(m_screen.m_user.userName) : QVariant());
}

int SaleCompletion::insertSatis(const SaleTotals& amounts, const QString& saleKind, const QString& to,
                                const QVariant& vat, const QVariant& cashier)
{
    SaleScreen& s = m_screen;
    return SalesBook(s.m_db).write({.receiptNo = s.m_receiptNo,
                                    .date = s.m_clock.workingDate(),
                                    .time = s.m_clock.now(),
                                    .amount = amounts.amount,
                                    .kind = saleKind,
                                    .to = to,
                                    .vat = vat,
                                    .cashier = cashier});
}

void SaleCompletion::completeOnAccount(const AccountFinish& finish)
{
    completeWith([&](const SaleTotals& amounts) {
        if (!finish.rows)
            return 0;
        const int satisId =
            insertSatis(amounts, finish.saleKind, finish.to,
                        finish.withVat ? QVariant(amounts.vat) : QVariant(), m_screen.m_user.userName);
        finish.rows(amounts, m_screen.m_receipt.receiptLines());
        return satisId;
    });
}

int SaleCompletion::write(Kind kind, const SaleTotals& amounts, double cashPart, double cardPart)
{
    SaleScreen& s = m_screen;
    const int receiptNo = s.m_receiptNo;
    const double total = amounts.amount;
    const double profit = amounts.profit;
    const int satisId = writeSatis(kind, amounts);
    // Both screens keep one running cash book: each completion appends its row
    // on top of the newest one, whichever screen wrote that.
    std::optional<CashMovement> movement;
    switch (kind) {
    case Kind::Cash:
        movement = CashMovement::cashSale(receiptNo, total, profit);
        break;
    case Kind::Card:
        movement = CashMovement::cardSale(receiptNo, total, profit);
        break;
    case Kind::Mixed:
        movement = CashMovement::mixedSale(receiptNo, cashPart, cardPart, profit);
        break;
    case Kind::OwnUse:
        movement = CashMovement::ownConsumption(receiptNo, total);
        break;
    case Kind::Return:
        movement = CashMovement::counterReturn(receiptNo, total, profit);
        break;
    case Kind::GoodsIn:
        break;
    }
    if (movement) {
        if (const QString& subKind = s.m_profile.record(kind).cashSubKind; !subKind.isEmpty())
            movement->subKind = subKind;
        s.m_cash.append(*movement);
    }
    if (kind == Kind::Return)
        bookReturnedLines();
    return satisId;
}

void SaleCompletion::bookReturnedLines()
{
    SaleScreen& s = m_screen;
    for (const OpenLine& line : s.m_lines.lines()) {
        const QDateTime now = s.m_clock.now();
        const auto item = s.m_stock.findByBarcode(line.barcode);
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
        s.m_lines.addJournal(j, item ? QVariant(item->stock) : QVariant());
        s.m_db.execute(QStringLiteral("INSERT INTO KASASETAY (KASDID, TARIH, TUTAR, ISLEMSEK, ISLEMTUR) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {s.m_db.nextKey(QStringLiteral("KASASETAY_KASDID_GEN")), now, line.amount,
                        QStringLiteral("CIKIS"), QStringLiteral("MAL İADE")});
        if (item)
            s.m_stock.move(item->id, 2 * line.quantity);
    }
}

int SaleCompletion::nextReceiptNo(bool strictlyAboveOther) const
{
    const SaleScreen& s = m_screen;
    int next = std::max(s.m_receiptNo, 1) + 1;
    if (s.m_other.hasLines || strictlyAboveOther || s.m_profile.receiptAlwaysAboveOther) {
        while (next <= s.m_other.receiptNo)
            ++next;
    } else {
        while (next < s.m_other.receiptNo)
            ++next;
    }
    return next;
}

// With the completion's own rows: whatever ends the program after the commit,
// the next start does not hand this receipt's number out again.
void SaleCompletion::storeReceiptNo(int receiptNo)
{
    m_screen.m_receipt.storeNo(receiptNo, m_screen.m_clock.now());
}

void SaleCompletion::tail(int nextReceipt)
{
    SaleScreen& s = m_screen;
    qCInfo(lcSales, "receipt %d completed", s.m_receiptNo);
    s.clearQuantity();
    s.m_receiptNo = nextReceipt;
    emit s.receiptNoChanged(s.m_receiptNo);
    s.m_repeat.reset();
    s.afterLinesChanged(std::nullopt);
    s.clearBarcode();
    if (s.m_profile.hasDevices && s.m_devices.scaleReconnectWanted() && !s.m_devices.scaleConnected())
        s.m_devices.reconnectScale();
}

bool SaleCompletion::completeWith(const PanelRows& rows)
{
    const bool scaleDropped = prologue();
    return finish(nextReceiptNo(false), scaleDropped, {}, rows);
}

void SaleCompletion::writeClosing()
{
    SaleScreen& s = m_screen;
    s.m_db.commit();
    s.m_lines.atomically([&] {
        storeClosingNo();
        s.m_cash.append(CashMovement::marker(s.m_receiptNo));
    });
    s.m_db.commit();
}

void SaleCompletion::storeClosingNo()
{
    m_screen.m_receipt.storeClosingNo(m_screen.m_receiptNo, m_screen.m_clock.now());
}
