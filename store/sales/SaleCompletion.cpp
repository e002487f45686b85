/*
 * Books the open receipt as a finished sale and moves the screen on to the next number. The sales
 * keys enter through complete and the account panels through completeWith or completeOnAccount;
 * they meet in finish, which runs a callback for the rows between reading the sums and emptying
 * the lines. Totals read in complete serve its checks and the change shown, while the booked sums
 * are read again inside the unit. The shared ScreenState gets its new receipt number in tail,
 * after the commit, so the rows are written under the number still held there.
 */
#include "SaleCompletion.h"

#include "Logging.h"
#include "OpenReceipt.h"
#include "ReceiptSwitch.h"
#include "SaleProfile.h"

#include "SalesBook.h"
#include "store/cash/CashBook.h"
#include "store/stock/StockStore.h"
#include "store/users/SignedInUser.h"

#include "common/database/ConflictRetry.h"
#include "common/platform/Clock.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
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
    // Written as a negated test so that a NaN becomes 0 too. 50 received for 37.50 shows 12.50; 20
    // received for 37.50 shows 0.
    if (!(change > 0))
        change = 0;
    m_screen.message(QStringLiteral("Para Ustu  ") + formatMoney(change) + QStringLiteral("  ") +
                     QStringLiteral("TL Dir"));
}

// Asks and checks before anything is touched: each early return lies ahead of prologue, so the
// scale is still connected and no row has been written.
void SaleCompletion::complete(Kind kind)
{
    const SaleRecord& record = m_ctx.profile.record(kind);
    if (!record.questionText.isEmpty() &&
        !m_ctx.dialogs.confirm(record.questionText, record.questionCaption)) {
        m_screen.focusBarcodeBox();
        return;
    }

    // An empty text leaves the wording of a failure to the error display; the mixed key brings its
    // own, used both here and in finish.
    const QString failureText =
        kind == Kind::Mixed ? QStringLiteral("SİSTEMSEL HATA LÜTFEN BU TUU KULLANMAYIN") : QString();
    // The amounts are read from the lines as they stand, in the transaction
    // that books them; no commit comes between this read and the completion's.
    SaleTotals amounts;
    try {
        amounts = m_ctx.lines.totals();
    } catch (const DatabaseError& e) {
        if (failureText.isEmpty()) {
            showDatabaseError(m_ctx.dialogs, lcSales, "reading the receipt's total", e,
                              QStringLiteral("Fişin toplamı okunamadı, satış kaydedilmedi.\n"));
        } else {
            logDatabaseError(lcSales, "reading the receipt's total", e);
            m_ctx.dialogs.error(failureText);
        }
        m_screen.clearBarcode();
        return;
    }
    // An empty receipt ends quietly. finish tests for lines again, inside the unit.
    if (amounts.lines == 0) {
        m_screen.clearBarcode();
        return;
    }

    double cashPart = 0;
    double cardPart = 0;
    if (kind == Kind::Mixed) {
        // A part left empty is 0: the other part pays the whole receipt.
        auto askPart = [&](const QString& caption, const QString& prompt) -> std::optional<double> {
            // A cancelled dialog counts as an empty answer, thus as 0. Text that can't be read as
            // money gives nullopt instead and ends the completion.
            const QString answer = m_ctx.dialogs.input(caption, prompt).value_or(QString());
            if (answer.trimmed().isEmpty())
                return 0.0;
            const auto part = readTyped(answer, TypedNumber::Money);
            if (!part)
                m_screen.refuseNumber(TypedNumber::Money);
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
        // For a receipt of 100.00, 60 in cash and 40 by card pass, and so do an empty cash part
        // and 100 by card; 60 and 30 are refused.
        if (!sameCents(cashPart + cardPart, amounts.amount)) {
            m_screen.message(QStringLiteral(
                " İşlem geçersiz tahsilat toplamı fiş tutarı ile uyumsuz işlem iptal edilecek"));
            m_screen.clearBarcode();
            return;
        }
    }

    const bool scaleDropped = prologue();
    if (kind == Kind::Cash || kind == Kind::Mixed) {
        if (m_state.calculateChange) {
            const auto answer = m_ctx.dialogs.input(QStringLiteral("Alinan Para"), QStringLiteral("Ucret"));
            // A cancelled or unreadable answer counts as 0 received and shows a change of 0. The
            // sale goes on, since this amount is for display and isn't booked.
            showChange(readTyped(answer.value_or(QString()), TypedNumber::Money).value_or(0), amounts.amount);
        }
        if (kind == Kind::Cash && m_state.moneyReceived) {
            showChange(*m_state.moneyReceived, amounts.amount);
            // Cleared once shown, so that the amount isn't used again for the next customer.
            m_state.moneyReceived.reset();
        }
    }
    // The next number is fixed before the unit starts, and cash and mixed sales ask for one
    // strictly above the other screen's. The callback takes the sums finish reads, not the amounts
    // read above.
    finish(nextReceiptNo(kind == Kind::Cash || kind == Kind::Mixed), scaleDropped, failureText,
           [&](const SaleTotals& sums) { return write(kind, sums, cashPart, cardPart); });
}

// The result must be passed on to finish, which reconnects the scale if the sale doesn't go
// through.
bool SaleCompletion::prologue()
{
    bool scaleDropped = false;
    if (m_ctx.receiptSwitch.isOn() && m_ctx.profile.hasDevices && m_ctx.devices.scaleConnected()) {
        m_ctx.devices.disconnectScale();
        scaleDropped = true;
    }
    m_screen.clearItemDisplay();
    return scaleDropped;
}

// Writes, empties and numbers in one unit, then prints, then runs the tail. The order inside the
// unit matters: the rows and the printed receipt are both read from the lines, so clearing comes
// after them.
bool SaleCompletion::finish(int next, bool scaleDropped, const QString& failureText, const PanelRows& rows)
{
    // Declared outside the unit because they are needed after it. The unit can run more than once
    // on a conflict, so hadLines is set anew in each run.
    ReceiptPort::PrintJob receipt;
    bool hadLines = false;
    const bool written = m_screen.guarded(
        [&] {
            // Another till holding the cash book or an item's stock is waited for.
            retryingConflicts([&] {
                m_ctx.lines.atomically([&] {
                    const SaleTotals sums = m_ctx.lines.totals();
                    hadLines = sums.lines > 0;
                    if (!hadLines)
                        return;
                    // The callback may run again after a conflict, so it should do nothing that a
                    // rollback can't take back, such as showing a dialog.
                    const int satisId = rows(sums);
                    // Read once every row of the sale is written, while the
                    // lines are still there, from where the till keeps them;
                    // printed when the sale has landed.
                    if (satisId != 0 && m_ctx.profile.printsReceipts && m_ctx.receiptSwitch.isOn())
                        receipt = m_ctx.receipts.readReceipt(m_ctx.receipt, satisId, m_ctx.user.id);
                    m_ctx.lines.clear();
                    storeReceiptNo(next);
                });
            });
            m_ctx.db.commit();
        },
        failureText);
    // The tail is skipped here, so the screen keeps its receipt number and the sale can be tried
    // again.
    if (!written || !hadLines) {
        if (scaleDropped)
            m_ctx.devices.reconnectScale();
        m_screen.clearBarcode();
        return false;
    }
    // The sale stands: now the paper. A printer that fails or takes its time
    // cannot touch it any more.
    if (receipt) {
        // A printing error is caught here because the sale is already committed: the tail must
        // still run and the caller must still get true.
        try {
            receipt();
        } catch (const DatabaseError& e) {
            showDatabaseError(m_ctx.dialogs, lcSales, "printing the receipt", e);
        } catch (const std::exception& e) {
            qCWarning(lcSales, "printing the receipt failed: %s", e.what());
            m_ctx.dialogs.error(
                QStringLiteral("Satış kaydedildi, ama fiş basılamadı. Yazıcıyı denetleyin.\n") +
                QString::fromLocal8Bit(e.what()));
        }
    }
    tail(next);
    return true;
}

int SaleCompletion::writeSatis(Kind kind, const SaleTotals& amounts)
{
    // The record of the key decides how the row looks. With a vatSign of -1, a VAT of 18.00 is
    // stored as -18.00; without namesCashier the cashier stays null.
    const SaleRecord& r = m_ctx.profile.record(kind);
    return insertSatis(amounts, r.saleKind, r.to, r.vatSign * amounts.vat,
                       r.namesCashier ? QVariant(m_ctx.user.userName) : QVariant());
}

int SaleCompletion::insertSatis(const SaleTotals& amounts, const QString& saleKind, const QString& to,
                                const QVariant& vat, const QVariant& cashier)
{
    // The date is the clock's working date while the time is its present moment, so the two need
    // not fall on the same day.
    return SalesBook(m_ctx.db).write({.receiptNo = m_state.receiptNo,
                                      .date = m_ctx.clock.workingDate(),
                                      .time = m_ctx.clock.now(),
                                      .amount = amounts.amount,
                                      .kind = saleKind,
                                      .to = to,
                                      .vat = vat,
                                      .cashier = cashier});
}

void SaleCompletion::completeOnAccount(const AccountFinish& finish)
{
    completeWith([&](const SaleTotals& amounts) {
        // Without a callback there is no SATIS row either, and the 0 tells finish not to print.
        if (!finish.rows)
            return 0;
        const int satisId =
            insertSatis(amounts, finish.saleKind, finish.to,
                        finish.withVat ? QVariant(amounts.vat) : QVariant(), m_ctx.user.userName);
        // The lines are read inside the unit, before finish clears them, so the panel posts the
        // same lines that the sums were taken from.
        finish.rows(amounts, m_ctx.receipt.receiptLines());
        return satisId;
    });
}

// Writes the SATIS row first, then the cash-book row, then a return's line rows. It runs inside
// the unit of finish, so an exception from any of them must pass through for the whole sale to be
// undone.
int SaleCompletion::write(Kind kind, const SaleTotals& amounts, double cashPart, double cardPart)
{
    const int receiptNo = m_state.receiptNo;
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
        // The two parts go in as typed; complete has checked that they add up to the receipt's
        // total to the cent.
        movement = CashMovement::mixedSale(receiptNo, cashPart, cardPart, profit);
        break;
    case Kind::OwnUse:
        movement = CashMovement::ownConsumption(receiptNo, total);
        break;
    case Kind::Return:
        movement = CashMovement::counterReturn(receiptNo, total, profit);
        break;
    // Goods coming in get a SATIS row but no cash movement, so movement stays empty and the cash
    // book is left alone.
    case Kind::GoodsIn:
        break;
    }
    if (movement) {
        // A sub-kind in the profile replaces the one the movement was built with; an empty one
        // leaves it as it is.
        if (const QString& subKind = m_ctx.profile.record(kind).cashSubKind; !subKind.isEmpty())
            movement->subKind = subKind;
        m_ctx.cash.append(*movement);
    }
    if (kind == Kind::Return)
        bookReturnedLines();
    return satisId;
}

// Writes a journal row and a cash-detail row for each returned line, and moves stock where the
// barcode finds an item. It needs the lines still open, so it has to run before finish clears
// them.
void SaleCompletion::bookReturnedLines()
{
    for (const OpenLine& line : m_ctx.lines.lines()) {
        const QDateTime now = m_ctx.clock.now();
        const auto item = m_ctx.stock.findByBarcode(line.barcode);
        JournalLine j;
        j.date = now;
        j.receiptNo = 0;
        j.quantity = line.quantity;
        j.amount = line.amount;
        // The leading space is part of the stored value; code that compares this column has to
        // match it.
        j.direction = QStringLiteral(" Giris");
        // An undefined item has no stock row: the line itself names it.
        j.name = (item ? item->name : line.name) + QStringLiteral(" ") + QStringLiteral("İade");
        j.barcode = item ? item->barcode : line.barcode;
        j.price = item ? item->salePrice1 : line.price;
        // The stock figure handed over is the one read before the move below; a line without an
        // item passes null.
        m_ctx.lines.addJournal(j, item ? QVariant(item->stock) : QVariant());
        m_ctx.db.execute(QStringLiteral("INSERT INTO KASASETAY (KASDID, TARIH, TUTAR, ISLEMSEK, ISLEMTUR) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {m_ctx.db.nextKey(QStringLiteral("KASASETAY_KASDID_GEN")), now, line.amount,
                          QStringLiteral("CIKIS"), QStringLiteral("MAL İADE")});
        if (item)
            m_ctx.stock.move(item->id, 2 * line.quantity);
    }
}

// Counts up from this screen's number and past the other screen's where needed. With 5 here and 9
// there, the strict case gives 10 and the other gives 9; with 12 here and 9 there, both give 13.
int SaleCompletion::nextReceiptNo(bool strictlyAboveOther) const
{
    // A number below 1 counts as 1, so the result is at least 2.
    int next = std::max(m_state.receiptNo, 1) + 1;
    if (m_state.other.hasLines || strictlyAboveOther || m_ctx.profile.receiptAlwaysAboveOther) {
        while (next <= m_state.other.receiptNo)
            ++next;
    } else {
        while (next < m_state.other.receiptNo)
            ++next;
    }
    return next;
}

// With the completion's own rows: whatever ends the program after the commit,
// the next start does not hand this receipt's number out again.
void SaleCompletion::storeReceiptNo(int receiptNo)
{
    m_ctx.receipt.storeNo(receiptNo, m_ctx.clock.now());
}

// Runs once the sale has landed. The log line comes first, while the state still holds the
// completed number, and the new number is set before the screen is told to show it.
void SaleCompletion::tail(int nextReceipt)
{
    qCInfo(lcSales, "receipt %d completed", m_state.receiptNo);
    m_screen.clearQuantity();
    m_state.receiptNo = nextReceipt;
    m_screen.receiptNoShown();
    m_state.repeat.reset();
    m_screen.afterLinesChanged(std::nullopt);
    m_screen.clearBarcode();
    // Covers the scale that prologue disconnected as well as one lost earlier, provided the
    // devices still want it back.
    if (m_ctx.profile.hasDevices && m_ctx.devices.scaleReconnectWanted() && !m_ctx.devices.scaleConnected())
        m_ctx.devices.reconnectScale();
}

bool SaleCompletion::completeWith(const PanelRows& rows)
{
    const bool scaleDropped = prologue();
    // Account completions don't ask for a number strictly above the other screen's, though
    // nextReceiptNo still does so if that screen has open lines or the profile demands it.
    return finish(nextReceiptNo(false), scaleDropped, {}, rows);
}

void SaleCompletion::writeClosing()
{
    // Pending work is committed first, so that a failure in the closing unit can't undo it.
    // Nothing is caught here: a database error goes to the caller.
    m_ctx.db.commit();
    m_ctx.lines.atomically([&] {
        storeClosingNo();
        m_ctx.cash.append(CashMovement::marker(m_state.receiptNo));
    });
    m_ctx.db.commit();
}

void SaleCompletion::storeClosingNo()
{
    // The number of the receipt still open is stored, not the one after it, as it hasn't been
    // used. If 12 is already stored and this screen stands at 9, the 12 stays.
    m_ctx.receipt.storeClosingNo(m_state.receiptNo, m_ctx.clock.now());
}
