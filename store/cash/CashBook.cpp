/*
 * Keeps a running ledger in KASA, where the newest row holds the current balances. A movement is
 * either appended as a new row that carries the balances forward or worked into the newest row in
 * place. Each writing path starts with lockNewest, computes from what it read under that lock and
 * then writes. Nothing here commits, so the lock and the changes last or fall with the surrounding
 * transaction.
 */
#include "CashBook.h"

#include "common/database/ConflictRetry.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"

#include <cmath>

namespace {

// An amount that is not given is stored as NULL, while a given zero stays 0.
QVariant orNull(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

} // namespace

// lockNewest adds WITH LOCK to the end of this text, so nothing may follow the ORDER BY clause
// that would not allow it.
QString CashBook::newestSql()
{
    // ORDER BY KASID DESC walks the descending key index from its newest end;
    // the ascending primary key would make the engine sort the whole book.
    return QStringLiteral("SELECT FIRST 1 KASID, BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, "
                          "EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM "
                          "FROM KASA ORDER BY KASID DESC");
}

namespace {

// Reads the columns newestSql selects; a new balance has to be added in both places, and in the
// INSERT and UPDATE too.
CashBalances balancesOf(const Row& row)
{
    CashBalances b;
    b.kasid = row.integer(QStringLiteral("KASID"));
    b.cashBalance = row.number(QStringLiteral("BAKIYE"));
    b.cardBalance = row.number(QStringLiteral("KBAKIYE"));
    b.accountBalance = row.number(QStringLiteral("CBAKIYE"));
    b.returns = row.number(QStringLiteral("IBAKIYE"));
    b.ownUse = row.number(QStringLiteral("EBAKIYE"));
    b.collections = row.number(QStringLiteral("TAHTOP"));
    b.payments = row.number(QStringLiteral("ODTOP"));
    b.dayStart = row.number(QStringLiteral("GUNBASI"));
    b.profit = row.number(QStringLiteral("KAR"));
    b.total = row.number(QStringLiteral("TOPLAM"));
    return b;
}

// The book holds money: a sum of doubles is kept to the kuruş.
double kurus(double v)
{
    // 0.1 + 0.2 gives 0.30000000000000004 and is kept as 0.3. Adding 0.0 turns a negative zero,
    // such as -0.004 rounds to, into a plain 0.
    return std::round(v * 100) / 100 + 0.0;
}

} // namespace

// Reads without a lock, so another till may move the book on at once; the methods that write use
// lockNewest instead.
CashBalances CashBook::newest()
{
    const auto row = m_db.queryOne(newestSql());
    return row ? balancesOf(*row) : CashBalances{};
}

CashBalances CashBook::lockNewest()
{
    // Every writer of the book waits here for the till that holds the newest row.
    return retryingConflicts(
        [&]() -> CashBalances {
            for (;;) {
                const auto row = m_db.queryOne(newestSql() + QStringLiteral(" WITH LOCK"));
                if (!row) {
                    // An empty book has no row to lock: its first writers meet
                    // on the data path's receipt-counter row instead.
                    m_db.queryOne(QStringLiteral("SELECT FIRST 1 FISNO FROM FIS WITH LOCK"));
                    // Another till may have written the first row while this one waited, so the
                    // book is checked again and that row is then locked. If it is still empty, the
                    // result has kasid 0, which callers take as no row.
                    if (m_db.queryOne(newestSql()))
                        continue;
                    return {};
                }
                const CashBalances b = balancesOf(*row);
                // Another till may have committed a newer row between our read and our lock.
                const auto latest =
                    m_db.queryOne(QStringLiteral("SELECT FIRST 1 KASID FROM KASA ORDER BY KASID DESC"));
                // If row 41 was locked but 42 has been committed meanwhile, the keys differ and
                // the loop goes round to lock 42.
                if (latest && latest->integer(QStringLiteral("KASID")) == b.kasid)
                    return b;
            }
        },
        QStringLiteral("Kasa defteri başka bir kasada yazılıyor; işlem kaydedilmedi, hiçbir "
                       "şey kaybolmadı. Birkaç saniye sonra yeniden deneyin."));
}

// Adds a row and leaves the earlier ones as they are: a cash balance of 150.00 and a movement of
// 20.50 give a new row with 170.50. Collections, payments and dayStart are carried over unchanged.
CashBalances CashBook::append(const CashMovement& m)
{
    CashBalances b = lockNewest();
    b.cashBalance = kurus(b.cashBalance + m.cashBalance);
    b.cardBalance = kurus(b.cardBalance + m.cardBalance);
    b.accountBalance = kurus(b.accountBalance + m.accountBalance);
    b.returns = kurus(b.returns + m.returns);
    b.ownUse = kurus(b.ownUse + m.ownUse);
    b.profit = kurus(b.profit + m.profit);
    // The total is taken from the balances after they have been updated and rounded, so this must
    // stay below them.
    b.total = kurus(b.sum());
    // The key is drawn while the lock is held, so keys rise in the order of writing; the newest
    // row is found by its highest KASID.
    b.kasid = m_db.nextKey(QStringLiteral("KASA_KASID_GEN1"));
    m_db.execute(
        QStringLiteral("INSERT INTO KASA (KASID, TARIH, ISLEMTUR, ISLEMSEK, FISNO, NAKIT, KREDIKARTI, CARI, "
                       "BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {b.kasid, m_clock.workingDate(), m.kind, m.subKind, m.receiptNo, orNull(m.cash), orNull(m.card),
         orNull(m.account), b.cashBalance, b.cardBalance, b.accountBalance, b.returns, b.ownUse,
         b.collections, b.payments, b.dayStart, b.profit, b.total});
    return b;
}

CashBalances CashBook::change(const InPlaceChange& c, const CashDetail& detail)
{
    // The savepoint ties the detail row to the balance update; release() is reached when every
    // step before it has succeeded.
    Savepoint together(m_db);
    CashBalances b = lockNewest();
    // The reason is stored when the change names no kind of its own. A customer or supplier number
    // of 0 and an empty supplier name become NULL.
    m_db.execute(
        QStringLiteral("INSERT INTO KASASETAY (KASDID, TARIH, ISLEMSEK, ISLEMTUR, TUTAR, MUSNO, KASIYER, "
                       "MUSADI, FIRMAID, FIRADI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {m_db.nextKey(QStringLiteral("KASASETAY_KASDID_GEN")), m_clock.workingDate(), c.detailDirection,
         c.detailKind.isEmpty() ? detail.reason : c.detailKind, detail.amount,
         detail.customerNo ? QVariant(detail.customerNo) : QVariant(), detail.cashier, detail.payerName,
         detail.supplierNo ? QVariant(detail.supplierNo) : QVariant(),
         detail.supplier.isEmpty() ? QVariant() : QVariant(detail.supplier)});
    // With kasid 0 the UPDATE would match no row and the amounts would be lost, so a marker row is
    // appended first to receive them.
    if (b.kasid == 0) {
        b = append(CashMovement::marker(0));
    }
    b.cashBalance = kurus(b.cashBalance + c.cashBalance);
    b.cardBalance = kurus(b.cardBalance + c.cardBalance);
    b.collections = kurus(b.collections + c.collections);
    b.payments = kurus(b.payments + c.payments);
    b.dayStart = kurus(b.dayStart + c.dayStart);
    b.total = kurus(b.sum());
    writeRunning(b);
    together.release();
    return b;
}

// Clears the running balances of the newest row but keeps the row and its key, and returns the
// values from before. An empty book is left untouched.
CashBalances CashBook::zeroNewest()
{
    const CashBalances before = lockNewest();
    if (before.kasid != 0) {
        CashBalances zero;
        zero.kasid = before.kasid;
        writeRunning(zero);
    }
    return before;
}

// Overwrites all ten running columns, so b must be a complete set based on lockNewest, with its
// kasid. The row's own movement amounts, NAKIT, KREDIKARTI and CARI, are not changed.
void CashBook::writeRunning(const CashBalances& b)
{
    m_db.execute(
        QStringLiteral("UPDATE KASA SET BAKIYE = ?, KBAKIYE = ?, CBAKIYE = ?, IBAKIYE = ?, EBAKIYE = ?, "
                       "TAHTOP = ?, ODTOP = ?, GUNBASI = ?, KAR = ?, TOPLAM = ? WHERE KASID = ?"),
        {b.cashBalance, b.cardBalance, b.accountBalance, b.returns, b.ownUse, b.collections, b.payments,
         b.dayStart, b.profit, b.total, b.kasid});
}
