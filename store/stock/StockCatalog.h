#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "PriceHistory.h"
#include "common/database/NamePages.h"
#include "common/database/Row.h"

class Database;

// What the stock window writes into a STOK row. Null members are stored as NULL.
struct StockItemFields {
    QString barcode;
    QString name;
    double purchasePrice = 0;
    double salePrice1 = 0;
    QVariant salePrice2;
    QString saleType;
    QVariant minStock, maxStock, perCase, onHand; // whole numbers
    int vat = 0;
    QString group;
    QString origin;     // MENSEI
    QVariant netAmount; // NETMIKTAR, null with netUnit empty
    QString netUnit;    // NETBIRIM
};

// The whole stock as one table: items written and removed, the operations on
// every row, the value and the searches. Every write runs in one savepoint and
// ends with a commit, so that a refused row leaves the stock as it was and the
// other tills see the result at once.
class StockCatalog {
public:
    // Called between slices of a long operation: rows done so far of all.
    using Progress = std::function<void(int done, int total)>;

    explicit StockCatalog(Database& db);

    int count();
    // Exact match on STOK_BARKOD.
    std::optional<int> idByBarcode(const QString& barcode);
    // The item whose code matches ignoring letter case: the exact code first,
    // then the code as a Turkish keyboard and as a plain one upper-cases it.
    std::optional<int> idByBarcodeAnyCase(const QString& barcode);

    // A new row keyed from STOK_STK_IDN_GEN; its STK_IDN. A code that is already
    // stored is refused by the engine's unique index (DatabaseError, SQLSTATE 23000,
    // or an update conflict while the other till's row is not yet committed).
    // SONGIRISTAR takes the change's date; the prices go into the price history.
    int insert(const StockItemFields& f, const StockEdit& change);
    // False when the item is no longer stored (another till deleted it).
    // `onHandRead` is the level the edited fields started from: the stored level
    // moves by the difference, so that other tills' sales meanwhile are kept.
    // A changed sale price is kept in the price history with the change.
    bool update(int id, const StockItemFields& f, const QVariant& onHandRead, const StockEdit& change);
    void remove(int id);
    void removeAll(const Progress& progress = {});

    void resetLevels(const Progress& progress = {});
    // In list order: negative levels become 0 up to and including the first item
    // sold below cost, which is returned; the items after it are left alone.
    std::optional<int> resetNegativesUntilBelowCost();

    // Sum of STK_ALIS times the level (grams / 1000 for "KİLO", pieces for
    // "ADET", nothing for other types) over the items with a level above 0.
    double value();

    // Receiving and waste: the level moved where it is stored; the new level.
    std::optional<double> moveLevel(int id, int delta);
    void zeroLevel(int id);

    // Where an item stands in the list: STK_ADI in the Turkish alphabet's order, then STK_IDN.
    using ListKey = NamePages::Key;
    // The first item in list order whose name begins with the text, in either of the
    // spellings a store holds.
    std::optional<ListKey> firstWithNamePrefix(const QString& prefix);
    // The item with the lowest code that begins with the text.
    std::optional<ListKey> firstWithBarcodePrefix(const QString& prefix);
    static QString barcodePrefixSql();
    // Up to `rows` rows of the list (listColumns) from `start` on, itself included;
    // from the first item without one. Each page is read through the index of the
    // list's order, whatever the size of the stock.
    QList<Row> rowsFrom(const std::optional<ListKey>& start, int rows);
    // Up to `rows` rows of the list just before `end`, in list order; the last
    // rows of the list without one.
    QList<Row> rowsBefore(const std::optional<ListKey>& end, int rows);
    static ListKey keyOf(const Row& row);
    // The record buttons: the first or last item, or the one before or after `at`.
    enum class Step { First, Prior, Next, Last };
    std::optional<int> step(Step step, const std::optional<ListKey>& at);

    static QString listColumns();
    const NamePages& pages() const { return m_pages; }

private:
    void sliced(const QString& sql, const Progress& progress);
    template <typename F> void inTransaction(F&& work);
    Database& m_db;
    NamePages m_pages;
};

// The stock value as the window shows it: "###.##" (no leading zero, up to two
// decimals, decimal comma; nothing at all for 0).
QString formatStockValue(double value);
