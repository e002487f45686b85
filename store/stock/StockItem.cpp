/*
 * Turns a STOK row into a StockItem: columns() gives the SELECT list and fromRow() reads those
 * columns by name, so a column read there must be listed here too.
 */
#include "StockItem.h"

#include "common/database/Row.h"

QString StockItem::columns()
{
    return QStringLiteral(
        "STK_IDN, STOK_BARKOD, STK_ADI, STK_GRUBU, SATISTURU, STOK_NUM, KDV, STK_ALIS, STK_SATIS, "
        "STKSATIS2, STOK_MEVCUTU");
}

StockItem StockItem::fromRow(const Row& row)
{
    StockItem s;
    s.id = row.integer(QStringLiteral("STK_IDN"));
    s.barcode = row.text(QStringLiteral("STOK_BARKOD"));
    s.name = row.text(QStringLiteral("STK_ADI"));
    s.group = row.text(QStringLiteral("STK_GRUBU"));
    // weighed() compares the whole text, so trailing blanks would make a KİLO item count as not
    // weighed.
    s.saleType = row.text(QStringLiteral("SATISTURU")).trimmed();
    s.number = row.integer(QStringLiteral("STOK_NUM"));
    s.vatRate = row.number(QStringLiteral("KDV"));
    s.purchasePrice = row.number(QStringLiteral("STK_ALIS"));
    s.salePrice1 = row.number(QStringLiteral("STK_SATIS"));
    s.salePrice2 = row.number(QStringLiteral("STKSATIS2"));
    s.stock = row.number(QStringLiteral("STOK_MEVCUTU"));
    return s;
}
