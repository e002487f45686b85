#include "SalesFixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A small disk of its own (tmpfs) for the store file, unmounted however the test ends.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
        m_mounted = m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                                               0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // Writes a filler file until the disk takes no byte more.
    void fill()
    {
        const int fd =
            ::open(QFile::encodeName(file(u"filler"_s)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        QVERIFY(fd >= 0);
        const QByteArray block(65536, 'x');
        for (qsizetype size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.constData(), size_t(size)) == size) {
            }
        QCOMPARE(errno, ENOSPC);
        ::close(fd);
    }
    void free() { QVERIFY(QFile::remove(file(u"filler"_s))); }
    // Gives back the last `bytes` of the filler.
    void leave(qint64 bytes)
    {
        QFile filler(file(u"filler"_s));
        QVERIFY(filler.resize(filler.size() - bytes));
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace

// The store file on a disk that runs full: what the cashier is told is what
// the books hold, and the till goes on once there is room again.
class TestFullDisk : public QObject {
    Q_OBJECT

    // Committed rows, as another till or the next start would find them.
    int committed(const QString& path, const QString& sql)
    {
        Database books;
        books.open(path, testdb::password());
        return books.queryOne(sql)->at(0).toInt();
    }

    // The file's own free pages taken too, so that the next rows need the disk.
    void useUpFreePages(const QString& path)
    {
        Database filler;
        filler.open(path, testdb::password());
        filler.execute(u"CREATE TABLE TZ_FILL (T VARCHAR(4000))"_s);
        filler.commit();
        QRandomGenerator random(7);
        QString text(4000, u' ');
        try {
            for (int i = 0; i < 100000; ++i) {
                for (QChar& c : text)
                    c = QChar(u'A' + random.bounded(26));
                filler.execute(u"INSERT INTO TZ_FILL (T) VALUES (?)"_s, {text});
                if (i % 20 == 19)
                    filler.commit();
            }
            QFAIL("the disk took 400 MB on a small tmpfs");
        } catch (const DatabaseError&) {
        }
    }

private slots:
    // A unit the full disk refused is not written out by a later commit, and
    // the connection works again once there is room, without a reconnect.
    void refusedUnitStaysOut_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("embedded") << false;
        QTest::newRow("server") << true;
    }
    void refusedUnitStaysOut()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        QFile templateFile(qEnvironmentVariable("TEZVAN_TEST_TEMPLATE"));
        SmallDisk disk(templateFile.size() + 2 * 1024 * 1024);
        if (!disk.mounted())
            QSKIP("cannot mount a tmpfs here (the test needs to run as root)");
        QString path = testdb::freshCopyTo(disk.file(u"store.fdb"_s));
        if (server) {
            const passwd* pw = getpwnam("firebird");
            QVERIFY(pw);
            QCOMPARE(chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid), 0);
            path = testdb::serverAddress() + u':' + path;
        }
        Database db;
        db.open(path, testdb::password());
        db.execute(u"CREATE TABLE TZ_NOTE (N INTEGER, T VARCHAR(3000))"_s);
        db.commit();
        // Room for a few pages: the engine takes the rows, and the commit that writes them fails.
        disk.fill();
        disk.leave(65536);
        QRandomGenerator random(11);
        QString text(3000, u' ');
        int landed = 0, refused = 0;
        for (int n = 0; n < 5000 && refused < 5; ++n) {
            for (QChar& c : text)
                c = QChar(u'A' + random.bounded(26));
            try {
                Savepoint unit(db);
                db.execute(u"INSERT INTO TZ_NOTE (N, T) VALUES (?, ?)"_s, {n, text});
                unit.release();
                db.commit();
                ++landed;
            } catch (const DatabaseError& e) {
                ++refused;
                QVERIFY2(e.text().startsWith(u"Disk dolu"_s), qPrintable(e.text()));
            }
        }
        QVERIFY2(refused > 0, "the full disk refused nothing");
        QCOMPARE(committed(path, u"SELECT COUNT(*) FROM TZ_NOTE"_s), landed);
        disk.free();
        db.execute(u"INSERT INTO TZ_NOTE (N) VALUES (-1)"_s);
        db.commit();
        QCOMPARE(committed(path, u"SELECT COUNT(*) FROM TZ_NOTE"_s), landed + 1);
    }

    void saleOnAFullDisk_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("embedded") << false;
        QTest::newRow("server") << true;
    }
    void saleOnAFullDisk()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        QFile templateFile(qEnvironmentVariable("TEZVAN_TEST_TEMPLATE"));
        SmallDisk disk(templateFile.size() + 3 * 1024 * 1024);
        if (!disk.mounted())
            QSKIP("cannot mount a tmpfs here (the test needs to run as root)");
        QString path = testdb::freshCopyTo(disk.file(u"store.fdb"_s));
        if (server) {
            const passwd* pw = getpwnam("firebird");
            QVERIFY(pw);
            QCOMPARE(chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid), 0);
            path = testdb::serverAddress() + u':' + path;
        }

        auto f = std::make_unique<SalesFixture>();
        if (server)
            f->keepLinesApart();
        f->open(SalesFixture::cashier(), path);
        const QString linesPath = server ? f->local.path() : path;
        const auto sales = [&] { return committed(path, u"SELECT COUNT(*) FROM SATIS"_s); };
        // Stock and journal move together, and with the lines.
        const auto eggsBooked = [&] {
            return committed(path, u"SELECT CAST(300 - STOK_MEVCUTU - (SELECT COALESCE(SUM(SATIS_ADEDI), 0) "
                                   "FROM GUNLUKSATIS WHERE ADI = 'YUMURTA') AS INTEGER) FROM STOK "
                                   "WHERE STK_ADI = 'YUMURTA'"_s);
        };

        // A receipt open when the disk runs full.
        f->scan(u"8690000000028"_s);
        f->scan(u"55555"_s);
        QCOMPARE(f->dialogs.messages(), QStringList());
        disk.fill();
        useUpFreePages(path);
        disk.leave(65536);
        // Each round: scan two items, and every third round (and each round once the disk
        // refuses scans) press F8, until the disk has refused scans for a while.
        int completed = 0, refusedScans = 0, refusedSales = 0;
        QStringList told;
        for (int round = 0; round < 600 && refusedScans < 10; ++round) {
            for (const QString& code : {u"8690000000011"_s, u"55555"_s}) {
                f->dialogs.clear();
                f->scan(code);
                if (!f->dialogs.errors().isEmpty()) {
                    ++refusedScans;
                    told << f->dialogs.errors();
                }
                QCOMPARE(committed(linesPath, u"SELECT COUNT(*) FROM GECICI"_s), f->screen->totals().lines);
            }
            if (f->screen->totals().lines == 0 || (round % 3 != 2 && refusedScans == 0))
                continue;
            const int before = f->screen->receiptNo();
            f->dialogs.clear();
            f->screen->functionKey(Qt::Key_F8);
            if (f->dialogs.errors().isEmpty()) {
                QCOMPARE(f->screen->receiptNo(), before + 1);
                ++completed;
            } else {
                ++refusedSales;
                QCOMPARE(f->screen->receiptNo(), before);
                told << f->dialogs.errors();
            }
            // Killed now, the till would leave exactly what it told.
            QCOMPARE(sales(), completed);
            QCOMPARE(committed(linesPath, u"SELECT COUNT(*) FROM GECICI"_s), f->screen->totals().lines);
            QCOMPARE(eggsBooked(), 0);
        }
        // The sale itself meets the full disk too. A sale can still fit in room its tables'
        // pages have (which of them do depends on the file's layout): so its line is scanned
        // while there is room and F8 pressed on a disk with none, receipt after receipt,
        // until the tables' pages are full and the disk refuses one.
        for (int cycle = 0; cycle < 400 && refusedSales == 0; ++cycle) {
            disk.free();
            f->dialogs.clear();
            f->scan(u"55555"_s);
            QCOMPARE(f->dialogs.errors(), QStringList());
            disk.fill();
            const int before = f->screen->receiptNo();
            f->screen->functionKey(Qt::Key_F8);
            if (f->dialogs.errors().isEmpty()) {
                QCOMPARE(f->screen->receiptNo(), before + 1);
                ++completed;
            } else {
                ++refusedSales;
                QCOMPARE(f->screen->receiptNo(), before);
                told << f->dialogs.errors();
            }
            QCOMPARE(sales(), completed);
            QCOMPARE(committed(linesPath, u"SELECT COUNT(*) FROM GECICI"_s), f->screen->totals().lines);
            QCOMPARE(eggsBooked(), 0);
        }
        QVERIFY2(refusedScans > 0 && refusedSales > 0, "the full disk refused nothing");
        QCOMPARE(committed(path, u"SELECT COUNT(*) - COUNT(DISTINCT FIS_NO) FROM SATIS"_s), 0);
        for (const QString& text : std::as_const(told))
            QVERIFY2(text.startsWith(u"Disk dolu"_s), qPrintable(text));

        // Room again: the till goes on without a restart.
        disk.free();
        f->dialogs.clear();
        f->scan(u"55555"_s);
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->dialogs.messages(), QStringList());
        QCOMPARE(sales(), completed + 1);
        QCOMPARE(committed(linesPath, u"SELECT COUNT(*) FROM GECICI"_s), 0);
        QCOMPARE(eggsBooked(), 0);
        QCOMPARE(committed(path, u"SELECT COUNT(*) - COUNT(DISTINCT FIS_NO) FROM SATIS"_s), 0);
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
