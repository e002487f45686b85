/*
 * Compares an item's two sale prices before and after an edit and writes a history row for each
 * that differs, leaving the commit to the caller.
 */
#include "PriceHistory.h"

#include "common/database/Database.h"

using namespace Qt::StringLiterals;

namespace {

bool samePrice(const QVariant& a, const QVariant& b)
{
    // Null equals only null: a first price of 0 where none was stored is a change, while null to
    // null is not.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toDouble() == b.toDouble();
}

} // namespace

void PriceHistory::record(Database& db, int item, const SalePrices& before, const SalePrices& after,
                          const StockEdit& change)
{
    const std::pair<const QVariant&, const QVariant&> lists[] = {{before.first, after.first},
                                                                 {before.second, after.second}};
    for (int list = 1; list <= 2; ++list) {
        const auto& [was, now] = lists[list - 1];
        if (samePrice(was, now))
            continue;
        db.execute(u"INSERT INTO FIYATGECMISI (FGID, STK_IDN, LISTE, ESKIFIYAT, YENIFIYAT, TARIH, KASIYER) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                   {db.nextKey(u"FIYATGECMISI_FGID_GEN"_s), item, list, was, now, change.at,
                    change.by.isEmpty() ? QVariant() : QVariant(change.by)});
    }
}
