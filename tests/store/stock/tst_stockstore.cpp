#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "store/stock/StockStore.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Items found by their code and stock moved where it is stored, on a real store.
class TestStockStore : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> db;
    int water = 0;

private slots:
    void init()
    {
        db = std::make_unique<Database>();
        db->open(testdb::freshCopy(), testdb::password());
        water = stockItem(u"8690000000011"_s, u"SU 0,5 LT"_s)
                    .type(u"ADET"_s)
                    .prices(1.5, 2.5, 3)
                    .stock(100)
                    .add(*db);
        allowSharedCodes(*db);
        stockItem(u"1111"_s, u"ZEYTIN"_s).prices(2, 9).add(*db);
        stockItem(u"1111"_s, u"AYRAN"_s).prices(1, 4).add(*db);
        stockItem(u"1234567890123456789012"_s, u"UZUN KOD"_s).add(*db);
        db->commit();
    }
    void cleanup() { db.reset(); }

    // The schema check tells a store whose codes may repeat from a new one.
    void sharedCodesAreAFaultOfTheSchema()
    {
        const QStringList diffs = compareSchema(*db, storeSchema());
        QCOMPARE(diffs.size(), 1);
        QVERIFY2(diffs.first().startsWith(u"farklı dizin: IX_STOK_STOK_BARKOD"_s), qPrintable(diffs.first()));
        QVERIFY2(diffs.first().endsWith(u" tekil"_s), qPrintable(diffs.first()));
    }

    // The first match in name order, found through the barcode index alone:
    // walking the name index would cost a pass over every item per scan.
    void lookupUsesTheBarcodeIndex()
    {
        const QString plan = db->plan(StockStore::barcodeLookupSql());
        QVERIFY2(plan.contains(u"STOK_BARKOD"_s), qPrintable(plan));
        QVERIFY2(!plan.contains(u"ORDER"_s) && !plan.contains(u"NATURAL"_s), qPrintable(plan));
    }

    void findByBarcode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name"); // empty: not found
        QTest::newRow("exact") << u"8690000000011"_s << u"SU 0,5 LT"_s;
        QTest::newRow("shared code: first in name order") << u"1111"_s << u"AYRAN"_s;
        QTest::newRow("a prefix is no match") << u"869000000001"_s << QString();
        QTest::newRow("as wide as the column") << u"1234567890123456789012"_s << u"UZUN KOD"_s;
        QTest::newRow("one longer than the column") << u"12345678901234567890123"_s << QString();
        QTest::newRow("30 characters") << u"869000000001186900000000118690"_s << QString();
    }
    void findByBarcode()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        StockStore stock(*db);
        const auto item = stock.findByBarcode(code);
        QCOMPARE(item ? item->name : QString(), name);
    }

    void itemColumns()
    {
        const auto item = StockStore(*db).findByBarcode(u"8690000000011"_s);
        QVERIFY(item);
        QCOMPARE(item->id, water);
        QCOMPARE(item->saleType, u"ADET"_s);
        QCOMPARE(item->salePrice2, 3.0);
        QCOMPARE(item->stock, 100.0);
        QVERIFY(!item->weighed());
    }

    // A move adds to what is stored now, also what another till wrote
    // after this one read the item.
    void moveAddsToTheStoredStock()
    {
        StockStore stock(*db);
        const auto read = stock.findByBarcode(u"8690000000011"_s);
        {
            Database other;
            other.open(db->path(), testdb::password());
            other.execute(u"UPDATE STOK SET STOK_MEVCUTU = STOK_MEVCUTU + 5 WHERE STK_IDN = ?"_s, {water});
            other.commit();
        }
        QCOMPARE(stock.move(read->id, -3), std::optional<double>(102));
        QCOMPARE(stock.move(water + 1000, -3), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestStockStore)
#include "tst_stockstore.moc"
