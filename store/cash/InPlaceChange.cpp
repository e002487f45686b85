/*
 * Turns an operation and a positive amount into the signed changes for the newest cash-book row
 * and the texts of its detail row. The table holds a factor per running column, and of multiplies
 * them out.
 */
#include "InPlaceChange.h"

namespace {

// One row per operation. A Payment of 50 gives BAKIYE -50 and ODTOP +50, with the other columns at
// 0.
struct Rule {
    InPlaceOperation operation;
    const char16_t* direction;
    const char16_t* kind;
    // Factors of the amount for BAKIYE, TAHTOP, ODTOP, GUNBASI; the card part goes to KBAKIYE.
    double cash, collections, payments, dayStart;
};

// clang-format off
constexpr Rule rules[] = {
    {InPlaceOperation::Collection,         u"giris", u"tahsilat",             1, 1, 0, 0},
    {InPlaceOperation::Payment,            u"cıkıs", u"",                    -1, 0, 1, 0},
    {InPlaceOperation::CashPutIn,          u"giris", u"Nakit Koyulan",        1, 1, 0, 1},
    {InPlaceOperation::CustomerCollection, u"Giris", u"Müsteriden  Tahsilat", 1, 1, 0, 0},
    {InPlaceOperation::AccountClosing,     u"Giris", u"Hesap Kapama",         1, 1, 0, 0},
    {InPlaceOperation::DealerLoan,         u"Cıkıs", u"Borc verilen ",       -1, 0, 1, 0},
    {InPlaceOperation::SupplierPayment,    u"Cıkıs", u"Ödeme",               -1, 0, 1, 0},
    {InPlaceOperation::DepositRefund,      u"cıkıs", u"depozito alımı",      -1, 0, 1, 0},
};
// clang-format on

} // namespace

InPlaceChange InPlaceChange::of(InPlaceOperation operation, double amount, double card)
{
    for (const Rule& r : rules) {
        if (r.operation != operation)
            continue;
        InPlaceChange c;
        c.detailDirection = QString::fromUtf16(r.direction);
        c.detailKind = QString::fromUtf16(r.kind);
        c.cashBalance = r.cash * amount;
        // Passed on without a factor and on top of the amount: 100 with card 40 gives BAKIYE +100
        // and KBAKIYE +40.
        c.cardBalance = card;
        c.collections = r.collections * amount;
        c.payments = r.payments * amount;
        c.dayStart = r.dayStart * amount;
        return c;
    }
    // Reaching this is undefined behaviour, so a new InPlaceOperation needs its row in the table.
    Q_UNREACHABLE();
}
