#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class Database;

// An item's two sale prices (STK_SATIS, STKSATIS2); null where none is stored.
struct SalePrices {
    QVariant first, second;
};

// Who changed the stock and when: kept with every price change.
struct StockEdit {
    QDateTime at;
    QString by; // the signed-in user's name
};

// The price history that the shelf labels follow. Every path that changes a
// sale price calls record() in the unit of work of the change itself, so that a
// price is never changed without its row, nor a row left for a change undone.
namespace PriceHistory {

// One FIYATGECMISI row for each price list whose price differs; nothing where
// both stayed. A new item passes null prices as `before`.
void record(Database& db, int item, const SalePrices& before, const SalePrices& after,
            const StockEdit& change);

} // namespace PriceHistory
