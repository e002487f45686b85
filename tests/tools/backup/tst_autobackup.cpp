/*
 * Runs AutoBackup against throwaway stores, with the clock, the dialogs, the question whether the
 * store program has ended and the pause between questions all handed in. A run therefore does not
 * sleep between questions, and the name of its file is known beforehand. It takes a plan of store,
 * folder, number to keep and password, and gives back the path written or nothing. The tests hold
 * that result against the messages, the folder's files and a restored store. The dialogs are
 * shared by the test methods and replaced before each one.
 */
#include "BackupRuns.h"
#include "ScriptedDialogs.h"
#include "StoreContents.h"
#include "TestDatabase.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "tools/backup/AutoBackup.h"
#include "tools/backup/DatabaseBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// The backup program: it waits for the store program to end, backs the data
// path up to a dated file, keeps the newest few and says where it wrote.
class TestAutoBackup : public QObject {
    Q_OBJECT

    ScriptedDialogs dialogs;
    // Names the file a run writes: this moment gives "_2026-12-20_22-15-30.fbk" after the store's
    // base name. Older backups laid out by the tests need earlier dates to count as older.
    FixedClock clock{QDateTime(QDate(2026, 12, 20), QTime(22, 15, 30))};

    // One byte is enough for an older backup: the rotation is expected to list such a file by its
    // name.
    static void touch(const QString& path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

private slots:
    // Runs before each data row too, so counts such as the single error in refusals start from
    // zero.
    void init() { dialogs = ScriptedDialogs(); }
    void cleanup() { QCOMPARE(dialogs.unexpected(), 0); }

    // The data path is read where the main menu reads it: from VERI of the
    // store database in the installation folder.
    void planFollowsTheDataPath_data()
    {
        QTest::addColumn<QString>("dataPath"); // written to VERI; "<other>" stands for a second store
        QTest::addColumn<bool>("other");
        // A Windows path to the installation's own store: the plan must come out at the
        // TezvanPro.gdb of the folder under test, as it must for the empty path.
        QTest::newRow("the installation's own store") << u"C:\\Tezvan\\TezvanPro.gdb"_s << false;
        QTest::newRow("a store elsewhere") << u"<other>"_s << true;
        QTest::newRow("empty path") << QString() << false;
    }
    void planFollowsTheDataPath()
    {
        QFETCH(QString, dataPath);
        QFETCH(bool, other);
        // A value left in the caller's environment must not compete with the folder set in the
        // settings below.
        qunsetenv("TEZVAN_HOME");
        const QString home = testdb::tempFolder();
        QVERIFY(QFile::copy(testdb::freshCopy(), home + u"/TezvanPro.gdb"_s));
        const QString elsewhere = testdb::freshCopy();
        {
            // The scope ends the connection before planFrom reads the store, and the commit makes
            // the new YOL visible to it.
            Database db;
            db.open(home + u"/TezvanPro.gdb"_s, testdb::password());
            db.execute(u"UPDATE VERI SET YOL = ?"_s, {other ? elsewhere : dataPath});
            db.commit();
        }
        Settings settings(testdb::tempFolder() + u"/Tezvan.ini"_s);
        QVERIFY(settings.setInstallFolder(home));
        QVERIFY(settings.setValue(AutoBackup::keepSetting(), 3));
        const AutoBackup::Plan plan = AutoBackup::planFrom(settings);
        QCOMPARE(QFileInfo(plan.database).absoluteFilePath(),
                 QFileInfo(other ? elsewhere : home + u"/TezvanPro.gdb"_s).absoluteFilePath());
        // The backups stay under the installation folder even when the store lies elsewhere.
        QCOMPARE(QDir::cleanPath(plan.folder), home + u"/yedek"_s);
        QCOMPARE(plan.keep, 3);
    }

    // Asked until the store program has gone, then backed up; the newest
    // backups are kept and the file restores to the same store.
    void waitsBacksUpAndKeepsTheNewest()
    {
        const QString store = testdb::freshCopy(testdb::Template::Demo);
        const QString folder = testdb::tempFolder() + u"/yedek"_s;
        QVERIFY(QDir().mkpath(folder));
        const QString base = QFileInfo(store).completeBaseName();
        // With the new one that makes four dated files; keeping 2 leaves the 19th and the 20th,
        // and the 17th and 18th go.
        for (const char* day : {"2026-12-17", "2026-12-18", "2026-12-19"})
            touch(folder + u"/%1_%2_22-00-00.fbk"_s.arg(base, QLatin1String(day)));
        // Has the suffix but neither the store's name nor a date, so the rotation must neither
        // count nor delete it.
        touch(folder + u"/notlar.fbk"_s);

        int asked = 0;
        QList<int> pauses;
        // Answers no, no, yes: three questions with a pause after each no, hence two pauses.
        AutoBackup backup(
            dialogs, clock, [&asked] { return ++asked > 2; }, [&pauses](int ms) { pauses << ms; });
        const std::optional<QString> written = backup.run({store, folder, 2, testdb::password()});
        QVERIFY2(written, qPrintable(dialogs.messages().join(u"|"_s)));
        QCOMPARE(asked, 3);
        QCOMPARE(pauses.size(), 2);
        QCOMPARE(QFileInfo(*written).fileName(), u"%1_2026-12-20_22-15-30.fbk"_s.arg(base));
        QCOMPARE(dialogs.messages(), QStringList{u"Yedekleme tamamlandı. Yedek dosyası: %1"_s.arg(
                                         QDir::toNativeSeparators(*written))});
        QCOMPARE(AutoBackup::backups(folder, store),
                 (QStringList{folder + u"/%1_2026-12-19_22-00-00.fbk"_s.arg(base), *written}));
        QVERIFY(QFileInfo::exists(folder + u"/notlar.fbk"_s));

        const QString restored = testdb::tempFolder() + u"/geri.fdb"_s;
        backup::restoreDatabase(*written, restored, testdb::password());
        // Rows are compared sorted, so the order in which the restore laid them down does not
        // matter.
        QCOMPARE(storeContents(restored, testdb::password()), storeContents(store, testdb::password()));
    }

    // The engine writes a local store's backup itself and says table by
    // table how far it has come: every table of the store once, in step, the
    // last word the whole file.
    void progressTableByTable()
    {
        const QString store = largeStore(50000);
        const QString folder = testdb::tempFolder() + u"/yedek"_s;
        // Declared before the backup, whose callback holds a reference to it, so it outlives that
        // callback.
        QList<backup::Progress> said;
        AutoBackup backup(
            dialogs, clock, [] { return true; }, [](int) {});
        backup.setProgress([&said](const backup::Progress& p) { said << p; });
        const std::optional<QString> written = backup.run({store, folder, 2, testdb::password()});
        QVERIFY2(written, qPrintable(dialogs.messages().join(u"|"_s)));
        QVERIFY(said.size() > 1);
        QStringList tables;
        for (const TableDef& t : storeSchema().tables)
            tables << t.name;
        QStringList named;
        for (int i = 0; i < said.size(); ++i) {
            const backup::Progress& p = said.at(i);
            QCOMPARE(p.tables, int(tables.size()));
            if (i > 0) {
                QVERIFY(p.tablesDone >= said.at(i - 1).tablesDone);
                QVERIFY(p.bytes >= said.at(i - 1).bytes);
            }
            // The last report stands for the whole file, so its table name is not checked, only
            // its totals further down.
            if (i < said.size() - 1) {
                QVERIFY2(tables.contains(p.table), qPrintable(p.table));
                named << p.table;
            }
        }
        // A large table may be reported many times in a row, and the engine's order need not be
        // the schema's: A, A, B must equal B, A.
        named.removeDuplicates();
        std::sort(named.begin(), named.end());
        std::sort(tables.begin(), tables.end());
        QCOMPARE(named, tables);
        QCOMPARE(said.last().tablesDone, int(tables.size()));
        QCOMPARE(said.last().bytes, QFileInfo(*written).size());
        // Qt's User bits repeat what the current user may do, so they are masked out; what is left
        // must be owner read and write, with nothing for group or others.
        QCOMPARE(QFileInfo(*written).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }

    // A backup killed the evening before counts for nothing: the rotation
    // keeps the whole backups and clears what the killed one left.
    void killedBackupIsNoBackup()
    {
        const QString store = largeStore();
        const QString folder = testdb::tempFolder() + u"/yedek"_s;
        QVERIFY(QDir().mkpath(folder));
        const QString base = QFileInfo(store).completeBaseName();
        const QString older = folder + u"/%1_2026-12-18_22-00-00.fbk"_s.arg(base);
        backup::backupDatabase(store, older, testdb::password());
        // Dated after the whole backup: if its remains counted among the 2 to keep, the backup of
        // the 18th would be pushed out.
        QVERIFY(killBackupMidway(store, folder + u"/%1_2026-12-19_22-00-00.fbk"_s.arg(base)));

        AutoBackup backup(
            dialogs, clock, [] { return true; }, [](int) {});
        const std::optional<QString> written = backup.run({store, folder, 2, testdb::password()});
        QVERIFY2(written, qPrintable(dialogs.messages().join(u"|"_s)));
        QCOMPARE(AutoBackup::backups(folder, store), (QStringList{older, *written}));
        // The whole listing is compared, sorted by name, so leftovers under another name fail the
        // test too.
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{QFileInfo(older).fileName(), QFileInfo(*written).fileName()}));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("storeEnds");
        QTest::addColumn<bool>("storeExists");
        QTest::addColumn<QString>("message");
        QTest::newRow("store program never ends") << false << true << u"Tezvan programı hâlâ açık"_s;
        QTest::newRow("no store database")
            << true << false << u"Yedekleme yapılamadı: Veritabanı bulunamadı"_s;
    }
    void refusals()
    {
        QFETCH(bool, storeEnds);
        QFETCH(bool, storeExists);
        QFETCH(QString, message);
        const QString store = storeExists ? testdb::freshCopy() : testdb::tempFolder() + u"/yok.gdb"_s;
        const QString folder = testdb::tempFolder() + u"/yedek"_s;
        // When the store program never ends, the answer stays no and the pause returns at once, so
        // the run has to give up by itself.
        AutoBackup backup(
            dialogs, clock, [storeEnds] { return storeEnds; }, [](int) {}, 1000);
        QVERIFY(!backup.run({store, folder, 10, testdb::password()}));
        QCOMPARE(dialogs.errors().size(), 1);
        QVERIFY2(dialogs.errors().at(0).startsWith(message), qPrintable(dialogs.errors().at(0)));
        // Holds as well when the folder was never made, since a missing folder lists no files.
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAutoBackup)
#include "tst_autobackup.moc"
