#include "StockStore.h"

#include "common/database/Database.h"
#include "common/database/Schema.h"

StockStore::StockStore(Database& db) : m_db(db) {}

QString StockStore::barcodeLookupSql()
{
    // Ordered by an expression, so that the engine sorts the few rows of the
    // barcode index instead of walking the whole name index for the first match.
    return QStringLiteral("SELECT FIRST 1 %1 FROM STOK WHERE STOK_BARKOD = ? ORDER BY STK_ADI || ''")
        .arg(StockItem::columns());
}

std::optional<StockItem> StockStore::findByBarcode(const QString& barcode)
{
    static const int width = storeSchema().width(QStringLiteral("STOK"), QStringLiteral("STOK_BARKOD"));
    if (barcode.size() > width)
        return std::nullopt;
    auto row = m_db.queryOne(barcodeLookupSql(), {barcode});
    // An item whose stock other tills are writing at that very moment was,
    // twice in some 80,000 lookups with up to eight tills selling it flat out,
    // not seen by the engine at all ("Stok Bulunamadı" for a scan of a known
    // item); asked again at once it was there. A code that is really unknown
    // costs one more read.
    if (!row)
        row = m_db.queryOne(barcodeLookupSql(), {barcode});
    if (!row)
        return std::nullopt;
    return StockItem::fromRow(*row);
}

std::optional<double> StockStore::move(int itemId, double delta)
{
    // The returned key tells whether the item was there: no second call to ask
    // how many rows changed.
    const auto row = m_db.queryOne(
        QStringLiteral("UPDATE STOK SET STOK_MEVCUTU = COALESCE(STOK_MEVCUTU, 0) + ? WHERE STK_IDN = ? "
                       "RETURNING STK_IDN, STOK_MEVCUTU"),
        {delta, itemId});
    if (!row || row->isNull(QStringLiteral("STK_IDN")))
        return std::nullopt;
    return row->number(QStringLiteral("STOK_MEVCUTU"));
}

QString StockStore::moveStatement(const QString& item, const QString& delta, const QString& into)
{
    QString s =
        QStringLiteral("UPDATE STOK SET STOK_MEVCUTU = COALESCE(STOK_MEVCUTU, 0) + :%1 WHERE STK_IDN = :%2")
            .arg(delta, item);
    if (!into.isEmpty())
        s += QStringLiteral(" RETURNING STOK_MEVCUTU INTO :%1").arg(into);
    return s + QLatin1Char(';');
}
