/*
 * Collects column values for one STOK row and writes them with a single INSERT. The setters store
 * into m_columns by way of column() and return the object so that calls chain; nothing reaches the
 * database until add(). Setting a column again replaces its earlier value, which is how the zero
 * defaults from the constructor give way.
 */
#include "StockItems.h"

#include "common/database/Database.h"

#include <QStringList>

NewStockItem::NewStockItem(const QString& barcode, const QString& name)
{
    m_columns = {{QStringLiteral("STOK_BARKOD"), barcode},
                 {QStringLiteral("STK_ADI"), name},
                 {QStringLiteral("KDV"), 0.0},
                 {QStringLiteral("STK_ALIS"), 0.0},
                 {QStringLiteral("STK_SATIS"), 0.0}};
}

NewStockItem& NewStockItem::id(int key)
{
    m_id = key;
    return *this;
}

NewStockItem& NewStockItem::type(const QString& saleType)
{
    return column(QStringLiteral("SATISTURU"), saleType);
}

NewStockItem& NewStockItem::vat(double rate)
{
    return column(QStringLiteral("KDV"), rate);
}

NewStockItem& NewStockItem::prices(double purchase, double sale, std::optional<double> sale2)
{
    column(QStringLiteral("STK_ALIS"), purchase);
    column(QStringLiteral("STK_SATIS"), sale);
    // Without a second price, STKSATIS2 stays out of the INSERT altogether.
    return sale2 ? column(QStringLiteral("STKSATIS2"), *sale2) : *this;
}

NewStockItem& NewStockItem::stock(double onHand)
{
    return column(QStringLiteral("STOK_MEVCUTU"), onHand);
}

NewStockItem& NewStockItem::group(const QString& group)
{
    return column(QStringLiteral("STK_GRUBU"), group);
}

NewStockItem& NewStockItem::number(int stokNum)
{
    return column(QStringLiteral("STOK_NUM"), stokNum);
}

NewStockItem& NewStockItem::column(const QString& name, const QVariant& value)
{
    m_columns.insert(name, value);
    return *this;
}

int NewStockItem::add(Database& db) const
{
    // An id of 0 counts as unset. add() leaves the object unchanged, so calling it twice without
    // an id draws a new key for each row.
    const int key = m_id ? m_id : db.nextKey(QStringLiteral("STOK_STK_IDN_GEN"));
    QStringList names{QStringLiteral("STK_IDN")};
    QVariantList values{key};
    // Names and values are appended together so that each placeholder meets its own value. The
    // five default columns plus STK_IDN give six marks. Set the key through id(), since column()
    // would name STK_IDN twice.
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        names << it.key();
        values << it.value();
    }
    const QString marks = QStringList(qsizetype(names.size()), QStringLiteral("?")).join(u", ");
    db.execute(QStringLiteral("INSERT INTO STOK (%1) VALUES (%2)").arg(names.join(u", "), marks), values);
    return key;
}

void allowSharedCodes(Database& db)
{
    db.execute(QStringLiteral("DROP INDEX IX_STOK_STOK_BARKOD"));
    // The drop is committed first so that the same index name is free again; the new index is
    // created without UNIQUE.
    db.commit();
    db.execute(QStringLiteral("CREATE INDEX IX_STOK_STOK_BARKOD ON STOK (STOK_BARKOD)"));
    db.commit();
}
