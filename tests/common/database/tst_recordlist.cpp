/*
 * Runs RecordList and DataPathStore against a real database. Qt Test calls init() and cleanup()
 * around each test function and each data row, so every run starts from its own opened copy. A
 * typical test seeds the table with addGroups(), opens a list through groups(), works on it and
 * compares the list's view with stored(), which queries the table separately. A change goes from
 * the edited row to the pending changes by post(), from there to the table by applyUpdates(), and
 * is made permanent by a commit on the Database.
 */
#include "TestDatabase.h"
#include "common/database/DataPathStore.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"

#include <QSignalSpy>
#include <QTest>

// The dataset behaviour the data-entry windows rely on: states, pending
// changes, applying them, and locating rows.
class TestRecordList : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> db;

    // Keys are handed out in list order from 101 upwards, because the counter is raised before it
    // is used. failedApplyKeepsChangesAndWritesNothing() depends on the first name getting 101.
    void addGroups(const QStringList& names)
    {
        int key = 100;
        for (const QString& n : names)
            db->execute(QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (?, ?)"), {++key, n});
        db->commit();
    }

    // The sort order fixes the row positions that tests use, such as moveTo(1). The list works on
    // *db, and as a local of the test it is gone before cleanup() resets the database.
    std::unique_ptr<RecordList> groups()
    {
        auto list = std::make_unique<RecordList>(*db, QStringLiteral("select * from GRUB order by GRUP_ADI"),
                                                 QStringLiteral("GRUB"), QStringLiteral("GRUBIDN"),
                                                 QStringLiteral("GRUB_GRUBIDN_GEN"));
        list->open();
        return list;
    }

    // Asks the same connection with a query of its own, so the list's pending changes do not show,
    // while rows that were applied but not yet committed do.
    QStringList stored()
    {
        QStringList out;
        for (const Row& r : db->query(QStringLiteral("select GRUP_ADI from GRUB order by GRUP_ADI")))
            out << r.text(QStringLiteral("GRUP_ADI"));
        return out;
    }

private slots:
    void init()
    {
        db = std::make_unique<Database>();
        db->open(testdb::freshCopy(), testdb::password());
    }
    void cleanup() { db.reset(); }

    void locate_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("match");
        QTest::addColumn<QString>("found"); // empty: no row
        using M = RecordList::Match;
        QTest::newRow("exact") << QStringLiteral("IŞIK") << int(M::Exact) << QStringLiteral("IŞIK");
        QTest::newRow("exact is case-sensitive") << QStringLiteral("ışık") << int(M::Exact) << QString();
        QTest::newRow("turkish fold ı/I")
            << QStringLiteral("ışık") << int(M::CaseInsensitive) << QStringLiteral("IŞIK");
        QTest::newRow("turkish fold i/İ")
            << QStringLiteral("incir") << int(M::CaseInsensitive) << QStringLiteral("İNCİR");
        QTest::newRow("prefix") << QStringLiteral("İN") << int(M::Prefix) << QStringLiteral("İNCİR");
        QTest::newRow("folded prefix")
            << QStringLiteral("ış") << int(M::CaseInsensitivePrefix) << QStringLiteral("IŞIK");
        QTest::newRow("none") << QStringLiteral("ZZZ") << int(M::CaseInsensitivePrefix) << QString();
    }
    void locate()
    {
        QFETCH(QString, value);
        QFETCH(int, match);
        QFETCH(QString, found);
        addGroups({QStringLiteral("ARMUT"), QStringLiteral("IŞIK"), QStringLiteral("İNCİR")});
        auto list = groups();
        // Starts on the last of three rows, index 2. A search that only went forward from the
        // current row would miss an earlier match, and a failed one must still leave index 2.
        list->last();
        const bool ok = list->locate(QStringLiteral("GRUP_ADI"), value, RecordList::Match(match));
        QCOMPARE(ok, !found.isEmpty());
        if (ok)
            QCOMPARE(list->text(QStringLiteral("GRUP_ADI")), found);
        else
            QCOMPARE(list->currentIndex(), 2); // a failed locate does not move
    }

    // Follows one edit, one insert and one delete to the table. ARMUT becomes AYVA in the list and
    // is then removed, KİRAZ is added, and the table still reads ARMUT, ELMA until applyUpdates()
    // turns it into ELMA, KİRAZ.
    void postedChangesWaitUntilApplied()
    {
        addGroups({QStringLiteral("ARMUT"), QStringLiteral("ELMA")});
        auto list = groups();
        QSignalSpy states(list.get(), &RecordList::stateChanged);
        // No edit() comes first: setting a value while browsing opens the current row for editing
        // by itself.
        list->setValue(QStringLiteral("GRUP_ADI"), QStringLiteral("AYVA"));
        QCOMPARE(list->state(), RecordList::State::Edit);
        list->post();
        QCOMPARE(list->state(), RecordList::State::Browse);
        // One signal for Browse to Edit and one for the way back.
        QCOMPARE(states.count(), 2);
        list->append();
        QCOMPARE(list->state(), RecordList::State::Insert);
        list->setValue(QStringLiteral("GRUP_ADI"), QStringLiteral("KİRAZ"));
        list->next(); // moving posts the new row
        QCOMPARE(list->state(), RecordList::State::Browse);
        QVERIFY(list->value(QStringLiteral("GRUBIDN")).toInt() > 0); // key drawn when posted
        list->first();
        list->remove();
        QVERIFY(list->hasPendingChanges());
        QCOMPARE(stored(), (QStringList{QStringLiteral("ARMUT"), QStringLiteral("ELMA")}));
        list->applyUpdates();
        db->commit();
        QVERIFY(!list->hasPendingChanges());
        QCOMPARE(stored(), (QStringList{QStringLiteral("ELMA"), QStringLiteral("KİRAZ")}));
    }

    // Cancelling an edit brings the old value back, while cancelling an insert takes the new row
    // out again, so the count goes from 2 to 1. Neither leaves anything pending.
    void cancelRestoresTheRow()
    {
        addGroups({QStringLiteral("ARMUT")});
        auto list = groups();
        list->edit();
        list->setValue(QStringLiteral("GRUP_ADI"), QStringLiteral("AYVA"));
        list->cancel();
        QCOMPARE(list->text(QStringLiteral("GRUP_ADI")), QStringLiteral("ARMUT"));
        list->insert();
        QCOMPARE(list->count(), 2);
        list->cancel();
        QCOMPARE(list->count(), 1);
        QVERIFY(!list->hasPendingChanges());
    }

    void insertedThenEditedRowIsOneInsert()
    {
        auto list = groups();
        QVERIFY(list->isEmpty());
        list->append();
        list->setValue(QStringLiteral("GRUP_ADI"), QStringLiteral("İLK"));
        list->post();
        // The row exists only as a pending insert here, so this second edit has to be merged into
        // it; the table must end up with one row that carries the later name.
        list->setValue(QStringLiteral("GRUP_ADI"), QStringLiteral("İKİNCİ"));
        list->post();
        list->applyUpdates();
        QCOMPARE(stored(), QStringList{QStringLiteral("İKİNCİ")});
        // Deleting a row that was never applied leaves nothing to write.
        list->append();
        list->setValue(QStringLiteral("GRUP_ADI"), QStringLiteral("GEÇİCİ"));
        list->post();
        list->remove();
        list->applyUpdates();
        QCOMPARE(stored(), QStringList{QStringLiteral("İKİNCİ")});
    }

    void refreshKeepsTheCurrentRow()
    {
        addGroups({QStringLiteral("ARMUT"), QStringLiteral("ELMA"), QStringLiteral("KİRAZ")});
        auto list = groups();
        list->moveTo(1);
        // AYVA sorts between ARMUT and ELMA, so ELMA moves from index 1 to 2. A refresh that kept
        // the index instead of the row would end up on AYVA. Key 1 stays clear of the seeded 101
        // to 103.
        db->execute(QStringLiteral("INSERT INTO GRUB (GRUBIDN, GRUP_ADI) VALUES (1, ?)"),
                    {QStringLiteral("AYVA")});
        list->refresh();
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->text(QStringLiteral("GRUP_ADI")), QStringLiteral("ELMA"));
    }

    // The valid row YENİ is posted before the one with the duplicate key. Finding only ARMUT
    // afterwards shows that the failure also took back what had been written ahead of it.
    void failedApplyKeepsChangesAndWritesNothing()
    {
        addGroups({QStringLiteral("ARMUT")});
        auto list = groups();
        list->append();
        list->setValue(QStringLiteral("GRUP_ADI"), QStringLiteral("YENİ"));
        list->post();
        list->append();
        list->setValue(QStringLiteral("GRUBIDN"), 101); // the key of ARMUT
        list->post();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, list->applyUpdates());
        QVERIFY(list->hasPendingChanges());
        QCOMPARE(stored(), QStringList{QStringLiteral("ARMUT")});
    }

    void dataPathIsStored()
    {
        DataPathStore paths(*db);
        paths.open();
        QCOMPARE(paths.count(), 1);
        paths.storePath(QStringLiteral("127.0.0.1/3050:/srv/tezvan/TezvanPro.gdb"));
        db->commit();
        // A second store has to read the path from the database, so the value cannot come from the
        // memory of the first.
        DataPathStore again(*db);
        again.open();
        QCOMPARE(again.currentPath(), QStringLiteral("127.0.0.1/3050:/srv/tezvan/TezvanPro.gdb"));
    }
};

QTEST_GUILESS_MAIN(TestRecordList)
#include "tst_recordlist.moc"
