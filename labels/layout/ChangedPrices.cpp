/*
 * Finds the items whose shelf label is out of date and records the labels that were printed.
 * ETIKETBASIM holds the state between the two: for an item, the price change and the price its
 * label last covered. items() compares that record with the newest change and the current price,
 * and printed() overwrites it.
 */
#include "ChangedPrices.h"

#include "common/database/Database.h"

using namespace Qt::StringLiterals;

QList<ChangedItem> ChangedPrices::items(const QString& saleType)
{
    // An item without a price change in list 1 drops out through the inner joins, while one
    // without a print record is listed. IS DISTINCT FROM also counts a NULL label price against a
    // set price as different.
    const QList<Row> rows = m_db.query(
        u"SELECT S.STK_IDN, S.STOK_BARKOD, S.STK_ADI, S.STOK_NUM, S.STK_SATIS, S.SATISTURU, S.MENSEI, "
        "S.NETMIKTAR, S.NETBIRIM, F.FGID, F.ESKIFIYAT, F.YENIFIYAT, F.TARIH "
        "FROM STOK S "
        "JOIN (SELECT STK_IDN, MAX(FGID) SON FROM FIYATGECMISI WHERE LISTE = 1 GROUP BY STK_IDN) H "
        "ON H.STK_IDN = S.STK_IDN "
        "JOIN FIYATGECMISI F ON F.FGID = H.SON "
        "LEFT JOIN ETIKETBASIM B ON B.STK_IDN = S.STK_IDN "
        "WHERE S.SATISTURU = ? AND (B.STK_IDN IS NULL OR "
        "(H.SON > COALESCE(B.FGID, 0) AND B.FIYAT IS DISTINCT FROM S.STK_SATIS)) "
        "ORDER BY S.STK_ADI COLLATE PXW_TURK, S.STK_IDN"_s,
        {saleType});
    QList<ChangedItem> out;
    out.reserve(rows.size());
    for (const Row& r : rows) {
        ChangedItem i;
        i.id = r.integer(u"STK_IDN"_s);
        i.change = r.integer(u"FGID"_s);
        i.barcode = r.text(u"STOK_BARKOD"_s);
        i.name = r.text(u"STK_ADI"_s);
        i.stockCode = r.text(u"STOK_NUM"_s);
        i.price = r.value(u"STK_SATIS"_s);
        i.oldPrice = r.value(u"ESKIFIYAT"_s);
        i.changedAt = r.dateTime(u"TARIH"_s);
        i.newPrice = r.value(u"YENIFIYAT"_s);
        i.saleType = r.text(u"SATISTURU"_s).trimmed();
        i.origin = r.text(u"MENSEI"_s);
        i.netAmount = r.value(u"NETMIKTAR"_s);
        i.netUnit = r.text(u"NETBIRIM"_s);
        out << i;
    }
    return out;
}

void ChangedPrices::printed(const QList<ChangedItem>& items, const QDateTime& at)
{
    Savepoint guard(m_db);
    // The change number stored is the one the caller read, so a price change made since then has a
    // higher FGID and can still list the item.
    for (const ChangedItem& i : items)
        m_db.execute(u"UPDATE OR INSERT INTO ETIKETBASIM (STK_IDN, FGID, FIYAT, TARIH) VALUES (?, ?, ?, ?) "
                     "MATCHING (STK_IDN)"_s,
                     {i.id, i.change, i.price, at});
    guard.release();
    m_db.commit();
}

void ChangedPrices::printedOne(int item, const QVariant& price, const QDateTime& at)
{
    const auto newest =
        m_db.queryOne(u"SELECT MAX(FGID) SON FROM FIYATGECMISI WHERE STK_IDN = ? AND LISTE = 1"_s, {item});
    ChangedItem i;
    i.id = item;
    // MAX over no rows gives one row holding NULL, so an item without changes is recorded with 0.
    i.change = newest && !newest->isNull(u"SON"_s) ? newest->integer(u"SON"_s) : 0;
    i.price = price;
    printed({i}, at);
}
