#pragma once

#include "LineStore.h"
#include "SaleProfile.h"
#include "SaleTotals.h"

#include "common/database/Row.h"
#include "store/cash/VatByRate.h"

#include <QDateTime>
#include <QList>
#include <optional>

class Database;

// An open line with its VAT, as an account panel books it.
struct ReceiptLine {
    OpenLine line;
    QVariant vat; // GCC_KDVS
};

// The open receipt of one sales screen: its lines, wherever the till keeps
// them (its own file beside a shared data path, or the data path itself), the
// totals of those lines and the receipt counter FIS kept beside them. Nothing
// else reads or writes the line tables or the counter: a panel, the printer
// and the day end ask it, and none of them can pick the wrong database.
class OpenReceipt {
public:
    OpenReceipt(Database& db, SaleProfile profile) : OpenReceipt(db, db, std::move(profile)) {}
    OpenReceipt(Database& db, Database& lines, SaleProfile profile);
    OpenReceipt(const OpenReceipt&) = delete;
    OpenReceipt& operator=(const OpenReceipt&) = delete;

    LineStore& lines() { return m_store; }
    const SaleProfile& profile() const { return m_store.profile(); }

    // Runs f so that its rows land together or not at all, in both databases.
    template <class F> void atomically(F&& f) { m_store.atomically(std::forward<F>(f)); }
    SaleTotals totals() { return m_store.totals(); }
    bool hasLines();
    // The open lines with their VAT, in key order.
    QList<ReceiptLine> receiptLines();
    // Units of work either database has undone since the start.
    quint64 undoneUnits();

    // The number a screen starts with: the stored one, or past the lines an
    // earlier run left open under theirs, so that no number is handed out twice.
    int startingNo();
    // With a completion's rows: the next start does not hand `receiptNo` out again.
    void storeNo(int receiptNo, const QDateTime& at);
    // Closing the screen: never below what is stored, which the other screen may have written.
    void storeClosingNo(int receiptNo, const QDateTime& at);
    // After a day end: the next receipt is 1.
    void numberFromOne(const QDateTime& at) { restartCounter(m_lines, at); }
    // The counter of a database restarted, inside the caller's unit.
    static void restartCounter(Database& db, const QDateTime& at);
    // Whether the lines of `profile` in `lines` hold any line.
    static bool anyLines(Database& lines, const SaleProfile& profile);

    // What a printed receipt reads, while its lines are still open: every
    // column of the lines, their VAT per rate, the SATIS row `satisId` on the
    // data path and the signed-in user's SIFRE row `userId` where the till keeps its users.
    QList<Row> printedLines();
    QList<RateVat> vatByRate();
    std::optional<Row> sale(int satisId);
    std::optional<Row> user(int userId);

private:
    QString sql(const char* text) const;

    Database& m_db;
    Database& m_lines;
    LineStore m_store;
};
