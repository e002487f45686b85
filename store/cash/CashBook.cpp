#include "CashBook.h"

#include "common/database/Database.h"
#include "common/platform/Clock.h"

namespace {

QVariant orNull(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

} // namespace

CashBalances CashBook::newest()
{
    CashBalances b;
    const auto row = m_db.queryOne(QStringLiteral("SELECT FIRST 1 KASID, BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, "
                                                  "EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM "
                                                  "FROM KASA ORDER BY KASID DESC"));
    if (!row)
        return b;
    b.kasid = row->integer(QStringLiteral("KASID"));
    b.cashBalance = row->number(QStringLiteral("BAKIYE"));
    b.cardBalance = row->number(QStringLiteral("KBAKIYE"));
    b.accountBalance = row->number(QStringLiteral("CBAKIYE"));
    b.returns = row->number(QStringLiteral("IBAKIYE"));
    b.ownUse = row->number(QStringLiteral("EBAKIYE"));
    b.collections = row->number(QStringLiteral("TAHTOP"));
    b.payments = row->number(QStringLiteral("ODTOP"));
    b.dayStart = row->number(QStringLiteral("GUNBASI"));
    b.profit = row->number(QStringLiteral("KAR"));
    b.total = row->number(QStringLiteral("TOPLAM"));
    return b;
}

CashBalances CashBook::append(const CashMovement& m)
{
    CashBalances b = newest();
    b.cashBalance += m.cashBalance;
    b.cardBalance += m.cardBalance;
    b.accountBalance += m.accountBalance;
    b.returns += m.returns;
    b.ownUse += m.ownUse;
    b.profit += m.profit;
    b.total = b.sum();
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
