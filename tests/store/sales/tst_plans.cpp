#include "TestDatabase.h"
#include "common/database/Database.h"
#include "store/cash/CashBook.h"
#include "store/sales/LineStore.h"
#include "store/stock/StockStore.h"

#include <QTest>

// The queries of a scan and a completion that touch tables which grow all
// year must reach their rows through an index: a walk over the whole table
// makes every sale slower than the one before.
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
        QTest::newRow("journal row of a reopened line")
            << LineStore::journalPairingSql() << u"IX_GUNLUKSATIS_SATISNO_BARKODNO"_qs << true;
        QTest::newRow("item by barcode")
            << StockStore::barcodeLookupSql() << u"IX_STOK_STOK_BARKOD"_qs << true;
    }
    void growingTablesAreReachedByIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        QFETCH(bool, mayFinishWithASort);
        const QString plan = db.plan(sql);
        QVERIFY2(plan.contains(index), qPrintable(plan));
        QVERIFY2(!plan.contains(QLatin1String("NATURAL")), qPrintable(plan));
        if (!mayFinishWithASort)
            QVERIFY2(!plan.contains(QLatin1String("SORT")), qPrintable(plan));
    }
};

QTEST_GUILESS_MAIN(TestPlans)
#include "tst_plans.moc"
