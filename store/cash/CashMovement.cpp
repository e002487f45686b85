/*
 * Describes the rows that sales, returns and the opening marker append to the cash book. Each
 * factory starts from kindOf, where the movement columns are unset and the running amounts are 0,
 * and sets just what its kind changes. CashBook::append then adds those amounts to the newest
 * row's balances.
 */
#include "CashMovement.h"

namespace {

CashMovement kindOf(const char16_t* kind, const char16_t* subKind, int receiptNo)
{
    CashMovement m;
    m.kind = QString::fromUtf16(kind);
    m.subKind = QString::fromUtf16(subKind);
    m.receiptNo = receiptNo;
    return m;
}

} // namespace

CashMovement CashMovement::marker(int receiptNo)
{
    CashMovement m = kindOf(u"anamenu", u"anamenu", receiptNo);
    // A written 0 differs from an unset column: NAKIT gets 0, while KREDIKARTI and CARI stay
    // empty.
    m.cash = 0;
    return m;
}

CashMovement CashMovement::cashSale(int receiptNo, double total, double profit)
{
    CashMovement m = kindOf(u"Giris", u"Pesinsatis", receiptNo);
    m.cash = total;
    m.cashBalance = total;
    m.profit = profit;
    return m;
}

CashMovement CashMovement::cardSale(int receiptNo, double total, double profit)
{
    CashMovement m = kindOf(u"Giris", u"Kredikarti", receiptNo);
    m.card = total;
    m.cardBalance = total;
    m.profit = profit;
    return m;
}

CashMovement CashMovement::mixedSale(int receiptNo, double cashPart, double cardPart, double profit)
{
    CashMovement m = kindOf(u"Giris", u"Karışık Tahsilat", receiptNo);
    m.cash = cashPart;
    m.cashBalance = cashPart;
    m.cardBalance = cardPart;
    m.profit = profit;
    return m;
}

CashMovement CashMovement::ownConsumption(int receiptNo, double total)
{
    CashMovement m = kindOf(u"Notr", u"Promasyon/Tüketimim", receiptNo);
    m.ownUse = total;
    return m;
}

CashMovement CashMovement::counterReturn(int receiptNo, double total, double profit)
{
    // The money goes back out of the till; no movement column names it.
    CashMovement m = kindOf(u"cikis", u"iade", receiptNo);
    // Profit comes in positive and is negated below: a return of 40 with profit 10 gives BAKIYE
    // -40, IBAKIYE +40 and KAR -10.
    m.cashBalance = -total;
    m.returns = total;
    m.profit = -profit;
    return m;
}

CashMovement CashMovement::accountSale(int receiptNo, double total, double profit)
{
    CashMovement m = kindOf(u"Cari satıs", u"cari", receiptNo);
    m.account = total;
    // Counts towards TOPLAM through CBAKIYE although no money reached the till.
    m.accountBalance = total;
    m.profit = profit;
    return m;
}

CashMovement CashMovement::customerReturn(int receiptNo, double total, double profit)
{
    CashMovement m = kindOf(u"cıkıs", u"musteriden iade", receiptNo);
    // Fills the NAKIT column alone; with cashBalance left at 0, BAKIYE is carried unchanged.
    m.cash = total;
    m.profit = -profit;
    return m;
}
