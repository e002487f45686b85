#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "store/accounts/customers/CustomerBook.h"
#include "store/cash/CashBook.h"
#include "store/cash/DayEnd.h"
#include "store/cash/VatByRate.h"
#include "store/cash/records/SalesRecords.h"
#include "store/cash/records/SoldLines.h"
#include "store/sales/LineStore.h"
#include "store/stock/StockCatalog.h"
#include "store/stock/StockStore.h"

#include <QTest>

// The queries of a scan and a completion, and those of the windows that show a day or a
// week, that touch tables which grow all year must reach their rows through an index: a walk
// over the whole table (or over a whole index in key order) makes every sale, and every look
// at the records, slower than the one before.
class TestPlans : public QObject {
    Q_OBJECT

    Database db;

private slots:
    void initTestCase() { db.open(testdb::freshCopy(), testdb::password()); }
    void cleanupTestCase() { db.close(); }

    void growingTablesAreReachedByIndex_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");
        // A sort of the few rows the index gives is cheap; a sort of the table is not.
        QTest::addColumn<bool>("mayFinishWithASort");

        QTest::newRow("newest cash-book row") << CashBook::newestSql() << u"IX_KASA_KASID_DESC"_qs << false;
        QTest::newRow("newest sale's day, before a day end")
            << DayEnd::newestSaleSql() << u"IX_SATIS_TARIH_DESC"_qs << false;
        QTest::newRow("journal row of a reopened line")
            << LineStore::journalPairingSql() << u"IX_GUNLUKSATIS_SATISNO_BARKODNO"_qs << true;
        QTest::newRow("item by barcode")
            << StockStore::barcodeLookupSql() << u"IX_STOK_STOK_BARKOD"_qs << true;
        // A week's page is read in the order of (date, key), as many rows as it shows: no sort of
        // the week, whose rows grow with the trade; the next page walks on from its anchor
        // without gathering the keys of other days.
        QTest::newRow("sales of some days")
            << SalesRecords::byDateSql() << u"IX_SATIS_TARIH_SATIS_ID"_qs << false;
        QTest::newRow("sales of some days, the next page")
            << SalesRecords::byDateSql(RecordBrowser::Page::After)
            << u"(SATIS ORDER IX_SATIS_TARIH_SATIS_ID)"_qs << false;
        QTest::newRow("sold lines of some days")
            << SoldLines::linesSql() << u"IX_GUNLUKSATIS_TARIH_KAY_IDN"_qs << false;
        QTest::newRow("sold lines of some days, the next page")
            << SoldLines::linesSql(RecordBrowser::Page::After)
            << u"(GUNLUKSATIS ORDER IX_GUNLUKSATIS_TARIH_KAY_IDN)"_qs << false;
        QTest::newRow("VAT by rate of some days")
            << VatByRate::daysSql() << u"IX_GUNLUKSATIS_TARIH"_qs << true;
        QTest::newRow("rate of a sold line") << VatByRate::daysSql() << u"IX_STOK_STOK_BARKOD"_qs << true;
        // The stock list in the Turkish alphabet's order, a page at a time, either way.
        const StockCatalog catalog(db);
        const NamePages& stock = catalog.pages();
        QTest::newRow("stock list, first page")
            << stock.firstPageSql(60) << u"IX_STOK_STK_ADI_TR"_qs << false;
        QTest::newRow("stock list, next page") << stock.afterSql(60) << u"IX_STOK_STK_ADI_TR"_qs << false;
        QTest::newRow("stock list, page before")
            << stock.beforeSql(60) << u"IX_STOK_STK_ADI_TR_DESC"_qs << false;
        QTest::newRow("stock list, the items of one name")
            << stock.namedSql() << u"IX_STOK_STK_ADI_TR"_qs << false;
        QTest::newRow("stock list, from the start of a name")
            << stock.fromNameSql(1) << u"IX_STOK_STK_ADI_TR"_qs << false;
        QTest::newRow("stock list, by the start of a code")
            << StockCatalog::barcodePrefixSql() << u"IX_STOK_STOK_BARKOD"_qs << false;
        // The customers window the same way.
        const FixedClock clock(QDateTime(QDate(2026, 12, 20), QTime(12, 0)));
        CustomerAccounts accounts(db, clock);
        const NamePages& customers = accounts.pages();
        QTest::newRow("customers window, first page")
            << customers.firstPageSql(CustomerBook::pageRows) << u"IX_CARILER_MUS_ADI_TR"_qs << false;
        QTest::newRow("customers window, next page")
            << customers.afterSql(CustomerBook::pageRows) << u"IX_CARILER_MUS_ADI_TR"_qs << false;
        QTest::newRow("customers window, page before")
            << customers.beforeSql(CustomerBook::pageRows) << u"IX_CARILER_MUS_ADI_TR_DESC"_qs << false;
        QTest::newRow("customers window, the customers of one name")
            << customers.namedSql() << u"IX_CARILER_MUS_ADI_TR"_qs << false;
        QTest::newRow("customers window, from the start of a name")
            << customers.fromNameSql(1) << u"IX_CARILER_MUS_ADI_TR"_qs << false;
    }
    void growingTablesAreReachedByIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        QFETCH(bool, mayFinishWithASort);
        const QString plan = db.plan(sql);
        QVERIFY2(plan.contains(index), qPrintable(plan));
        QVERIFY2(!plan.contains(QLatin1String("NATURAL")), qPrintable(plan));
        // Walking the key's index in order reads the whole table's keys to give a few rows.
        QVERIFY2(!plan.contains(QLatin1String(" ORDER PK_")), qPrintable(plan));
        if (!mayFinishWithASort)
            QVERIFY2(!plan.contains(QLatin1String("SORT")), qPrintable(plan));
    }
};

QTEST_GUILESS_MAIN(TestPlans)
#include "tst_plans.moc"
