#include "BackupRuns.h"
#include "StockItems.h"
#include "StoreContents.h"
#include "TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    // The tool's own code, or -1 if it did not finish in time and -2 if it crashed, so neither can
    // pass for one of the codes the tests expect.
    int exitCode;
    QString out;
};

// Runs the tool to its end with the given arguments. The database password goes in through the
// environment, and standard output and error come back as one text, so a test need not know which
// of them carries a message.
Run tool(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"TEZVAN_DB_PASSWORD"_s, testdb::password());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + u"/tezvan-db"_s, args);
    if (!p.waitForFinished(120000))
        return {-1, u"timed out"_s};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromUtf8(p.readAll())};
}

// Fingerprint of a file's bytes, for telling whether the tool touched it. A file that can't be
// opened gives an empty array.
QByteArray digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The loopback server runs as user firebird: what it is to read or write is handed to it.
void handToServer(const QString& path)
{
    if (const passwd* pw = getpwnam("firebird"))
        if (chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) != 0)
            qWarning("cannot hand %s to user firebird", qPrintable(path));
}

QString serverFolder()
{
    const QString dir = testdb::tempFolder();
    handToServer(dir);
    return dir;
}

} // namespace

// The backup and restore verbs of the store-database tool, through the
// engine's services: a demo store backed up and restored holds the same
// rows, and every refusal says why and leaves nothing behind.
class TestDatabaseBackup : public QObject {
    Q_OBJECT

private slots:
    void roundTripOfADemoStore()
    {
        const QString store = testdb::freshCopy(testdb::Template::Demo);
        {
            // A few rows beyond the demo's own, with Turkish letters and nulls.
            Database db;
            db.open(store, testdb::password());
            stockItem(u"2700001"_s, u"ŞİŞ KÖFTE ĞÜÇ"_s).type(u"KİLO"_s).prices(200.125, 260.5).add(db);
            db.execute(
                u"INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME, SAT_SEKLI) VALUES (?, ?, ?, ?, ?, ?)"_s,
                {db.nextKey(u"GEN_SATIS_ID"_s), 7, QDateTime(QDate(2026, 12, 20), QTime(0, 0)), 99.95,
                 u"Perakende Müşteri"_s, u"Pesin"_s});
            db.commit();
        }
        const QString folder = testdb::tempFolder();
        const QString fbk = folder + u"/yedek.fbk"_s;
        const QString restored = folder + u"/geri yüklenen.fdb"_s;
        const Run b = tool({u"backup"_s, store, fbk});
        QVERIFY2(b.exitCode == 0, qPrintable(b.out));
        QVERIFY(b.out.contains(fbk));
        // It holds every password of the store: its owner's alone.
        QCOMPARE(QFileInfo(fbk).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        const Run r = tool({u"restore"_s, fbk, restored});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out));

        const auto before = storeContents(store, testdb::password());
        const auto after = storeContents(restored, testdb::password());
        QVERIFY(before.value(u"STOK"_s).size() > 30);
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(after.keys(), before.keys());
        const Run check = tool({u"check"_s, restored});
        QVERIFY2(check.exitCode == 0, qPrintable(check.out));
    }

    // A store on the server: the backup streams to a file on this machine,
    // the restore makes a new database on the server from a file there.
    void roundTripThroughTheServer()
    {
        TEZVAN_REQUIRE_SERVER();
        const QString store = testdb::freshServerCopy(testdb::Template::Demo);
        const QString local = testdb::tempFolder() + u"/sunucu.fbk"_s;
        const Run b = tool({u"backup"_s, store, local});
        QVERIFY2(b.exitCode == 0, qPrintable(b.out));
        QVERIFY(QFileInfo(local).size() > 0);

        const QString onServer = serverFolder();
        QVERIFY(QFile::copy(local, onServer + u"/sunucu.fbk"_s));
        const QString target = testdb::serverAddress() + u":"_s + onServer + u"/geri.fdb"_s;
        // The backup is its owner's alone: the server's user cannot read it
        // until it is handed over, and the tool says what to do.
        const Run unreadable = tool({u"restore"_s, onServer + u"/sunucu.fbk"_s, target});
        QCOMPARE(unreadable.exitCode, 1);
        QVERIFY2(unreadable.out.startsWith(u"Geri yüklenemedi: Sunucu yedek dosyasını açamadı."_s),
                 qPrintable(unreadable.out));
        QVERIFY2(unreadable.out.contains(u"chown firebird"_s), qPrintable(unreadable.out));
        handToServer(onServer + u"/sunucu.fbk"_s);
        const Run r = tool({u"restore"_s, onServer + u"/sunucu.fbk"_s, target});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out));
        QCOMPARE(storeContents(target, testdb::password()), storeContents(store, testdb::password()));

        // The server refuses to restore over the database it now holds.
        const Run again = tool({u"restore"_s, onServer + u"/sunucu.fbk"_s, target});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.out.startsWith(u"Geri yüklenemedi: "_s), qPrintable(again.out));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("from"); // "store", "backup", "missing", "junk"
        QTest::addColumn<QString>("to");   // "new", "existing"
        QTest::addColumn<QString>("message");
        QTest::newRow("backup over an existing file")
            << u"backup"_s << u"store"_s << u"existing"_s << u"zaten var; üzerine yazılmaz."_s;
        QTest::newRow("backup of a missing database")
            << u"backup"_s << u"missing"_s << u"new"_s << u"Veritabanı bulunamadı: "_s;
        QTest::newRow("backup of a file that is no database")
            << u"backup"_s << u"junk"_s << u"new"_s << u"Yedek alınamadı: "_s;
        QTest::newRow("restore over an existing database")
            << u"restore"_s << u"backup"_s << u"existing"_s << u"zaten var; üzerine yazılmaz."_s;
        QTest::newRow("restore from a missing file")
            << u"restore"_s << u"missing"_s << u"new"_s << u"Yedek dosyası bulunamadı: "_s;
        QTest::newRow("restore from a file that is no backup")
            << u"restore"_s << u"junk"_s << u"new"_s << u"Geri yüklenemedi: "_s;
    }
    void refusals()
    {
        QFETCH(QString, verb);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        const QString folder = testdb::tempFolder();
        const QString store = testdb::freshCopy();
        // Never created, so it serves as it stands for the rows whose source is missing.
        QString source = folder + u"/yok.fdb"_s;
        if (from == u"store"_s) {
            source = store;
        } else if (from == u"backup"_s) {
            source = folder + u"/yedek.fbk"_s;
            QCOMPARE(tool({u"backup"_s, store, source}).exitCode, 0);
        } else if (from == u"junk"_s) {
            source = folder + u"/bozuk.dosya"_s;
            QFile junk(source);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            // Large enough to be read as a file with content, but with no valid header of a
            // database or a backup.
            junk.write(QByteArray(40000, 'x'));
        }
        QString target = folder + (verb == u"backup"_s ? u"/yeni.fbk"_s : u"/yeni.fdb"_s);
        // A backup gets a second store as its target, so source and target differ; a restore is
        // aimed at the very store its backup came from.
        if (to == u"existing"_s)
            target = verb == u"backup"_s ? testdb::freshCopy() : store;
        // Taken after the source is prepared and just before the run, so that only the run under
        // test can change it. It is empty for a new target, where it is not used.
        const QByteArray targetBefore = digest(target);

        const Run run = tool({verb, source, target});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains(message), qPrintable(run.out));
        if (to == u"existing"_s)
            QCOMPARE(digest(target), targetBefore);
        else
            QVERIFY2(!QFileInfo::exists(target), qPrintable(target));
    }

    // A backup killed while it writes leaves no file under the name asked
    // for: what is there under that name is a whole backup.
    void killedBackupLeavesNoBackup()
    {
        const QString store = largeStore();
        const QString folder = testdb::tempFolder();
        const QString fbk = folder + u"/yedek.fbk"_s;
        QVERIFY(killBackupMidway(store, fbk));
        QVERIFY2(!QFileInfo::exists(fbk), qPrintable(QString::number(QFileInfo(fbk).size())));

        // Run again, the backup is whole and restores.
        const Run again = tool({u"backup"_s, store, fbk});
        QVERIFY2(again.exitCode == 0, qPrintable(again.out));
        const QString restored = folder + u"/geri.fdb"_s;
        const Run r = tool({u"restore"_s, fbk, restored});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out));
        QCOMPARE(storeContents(restored, testdb::password()).value(u"GUNLUKSATIS"_s).size(), 300000);
    }

    // A backup cut short (a full disk, a copy broken off) restores to no
    // store: the tool says so and leaves nothing under the target name.
    void truncatedBackupIsNotRestored_data()
    {
        QTest::addColumn<double>("kept"); // the part of the file left
        QTest::addColumn<bool>("server");
        QTest::newRow("first tenth") << 0.1 << false;
        QTest::newRow("half") << 0.5 << false;
        QTest::newRow("all but the end") << 0.97 << false;
        QTest::newRow("half, restored on the server") << 0.5 << true;
    }
    void truncatedBackupIsNotRestored()
    {
        QFETCH(double, kept);
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        const QString store = testdb::freshCopy(testdb::Template::Demo);
        const QString folder = testdb::tempFolder();
        const QString fbk = folder + u"/yedek.fbk"_s;
        const Run b = tool({u"backup"_s, store, fbk});
        QVERIFY2(b.exitCode == 0, qPrintable(b.out));
        QVERIFY(QFile::resize(fbk, qint64(QFileInfo(fbk).size() * kept)));
        if (server) {
            handToServer(fbk);
            handToServer(folder);
        }

        const QString restored = folder + u"/geri.fdb"_s;
        const Run r =
            tool({u"restore"_s, fbk, server ? testdb::serverAddress() + u":"_s + restored : restored});
        QVERIFY2(r.exitCode == 1, qPrintable(r.out));
        QVERIFY2(r.out.startsWith(u"Geri yüklenemedi: "_s), qPrintable(r.out));
        QVERIFY2(!r.out.contains(u"geri yüklendi"_s), qPrintable(r.out));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"yedek.fbk"_s});
    }

    void wrongNumberOfPaths()
    {
        const Run run = tool({u"backup"_s, testdb::freshCopy()});
        // A wrong call ends with 2, whereas a well-formed request that is refused ends with 1.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.contains(u"backup iki yol alır."_s));
    }
};

// The guiless main needs no display. The moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestDatabaseBackup)
#include "tst_databasebackup.moc"
