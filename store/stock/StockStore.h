#pragma once

#include "StockItem.h"

#include <optional>

class Database;

// Stock items found by their code and their stock moved where it is stored,
// never written back from a figure read earlier.
class StockStore {
public:
    explicit StockStore(Database& db);

    // Exact match on STOK_BARKOD, the first in item-name order. A code longer
    // than the column can match no item.
    std::optional<StockItem> findByBarcode(const QString& barcode);
    static QString barcodeLookupSql();

    // Adds delta to the item's stock: the new stock, nullopt when the item no
    // longer exists.
    std::optional<double> move(int itemId, double delta);
    // The same move as a PSQL statement, for a block that writes other rows
    // in the same statement: item and delta name its variables, the new stock
    // goes into `into` (none when empty).
    static QString moveStatement(const QString& item, const QString& delta, const QString& into = {});

private:
    Database& m_db;
};
