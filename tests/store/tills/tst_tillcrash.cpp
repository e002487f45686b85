#include "TillFixture.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

struct Item {
    QString barcode;
    double price;
};
const QList<Item> items = {{u"8690000000011"_s, 2.5}, {u"8690000000028"_s, 5}, {u"55555"_s, 0.75}};
constexpr double openingStock = 1000;

qint64 kurus(double v)
{
    return std::llround(v * 100);
}

// The till's open receipt as its own file holds it.
struct OpenReceipt {
    int lines = 0;
    qint64 amount = 0;
};

// A till process that is killed, never asked to close.
class TillProcess {
public:
    TillProcess(const QString& folder, const QString& dataPath)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, folder);
        env.insert(u"XDG_CONFIG_HOME"_s, folder);
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // The engine's shared files of each start apart from the machine's: a till killed while it
        // holds one of their mutexes (the trace store's is not robust) would leave every later
        // embedded attach on the machine waiting, the other tests of the run included. The test
        // itself opens the files only while no till runs.
        static int starts = 0;
        const QString lock = QDir(folder).filePath(u"lock-%1"_s.arg(++starts));
        QDir().mkpath(lock);
        env.insert(u"FIREBIRD_LOCK"_s, lock);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + u"/till_process"_s,
                        {folder, dataPath, testdb::password(), u"KASA1"_s});
    }
    ~TillProcess() { kill(); }

    // What the screen shows once it is up; nullopt if it never came up.
    std::optional<OpenReceipt> ready()
    {
        const QString line = readLine();
        lastLine = line;
        const QStringList words = line.split(u' ');
        if (words.size() != 3 || words[0] != u"ready"_s)
            return std::nullopt;
        return OpenReceipt{words[1].toInt(), words[2].toLongLong()};
    }
    QString lastLine; // what came instead of "ready"
    void send(const QString& command) { m_process.write((command + u'\n').toUtf8()); }
    // The lines it printed besides "done": what a box would have shown.
    QStringList boxes()
    {
        QStringList out;
        m_process.waitForReadyRead(0);
        for (const QString& l : QString::fromUtf8(m_process.readAllStandardOutput()).split(u'\n'))
            if (l.startsWith(u"box "_s))
                out << l;
        return out;
    }
    QString readLine()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(10000))
                return {};
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // End of input: the till ends as the program does.
    void close()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill(); // SIGKILL
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

// The five conditions after a restart; each broken one is named.
QStringList inconsistencies(const QString& localPath, const QString& dataPath, OpenReceipt& open)
{
    QStringList broken;
    Database data, local;
    data.open(dataPath, testdb::password());
    local.open(localPath, testdb::password());
    const double satis = number(data, u"SELECT COALESCE(SUM(TUTAR), 0) FROM SATIS"_s);
    if (number(data, u"SELECT COUNT(*) FROM SATIS"_s) != number(data, u"SELECT COUNT(*) FROM KASA"_s) ||
        kurus(satis) != kurus(number(data, u"SELECT COALESCE(SUM(NAKIT), 0) FROM KASA"_s)))
        broken << u"a sale without its cash-book row, or the reverse"_s;
    for (const Item& i : items) {
        const double sold = number(
            data, u"SELECT COALESCE(SUM(SATIS_ADEDI), 0) FROM GUNLUKSATIS WHERE BARKODNO = ?"_s, {i.barcode});
        if (number(data, u"SELECT STOK_MEVCUTU FROM STOK WHERE STOK_BARKOD = ?"_s, {i.barcode}) !=
            openingStock - sold)
            broken << u"stock of %1 is not the opening stock less the journal"_s.arg(i.barcode);
    }
    qint64 balance = 0;
    for (const Row& r : data.query(u"SELECT NAKIT, BAKIYE FROM KASA ORDER BY KASID"_s)) {
        balance += kurus(r.number(u"NAKIT"_s));
        if (kurus(r.number(u"BAKIYE"_s)) != balance)
            broken << u"the cash book's running balance is not the sum of its movements"_s;
    }
    // The open lines and the journal land together: every journal row is a
    // completed sale's or an open line's.
    open.lines = int(number(local, u"SELECT COUNT(*) FROM GECICI"_s));
    open.amount = kurus(number(local, u"SELECT COALESCE(SUM(GCC_TUTARI), 0) FROM GECICI"_s));
    const qint64 journal = kurus(number(data, u"SELECT COALESCE(SUM(SATISTUTARI), 0) FROM GUNLUKSATIS"_s));
    if (journal != kurus(satis) + open.amount)
        broken << u"the journal (%1 kuruş) does not match the sales (%2) and the open receipt (%3)"_s
                      .arg(journal)
                      .arg(kurus(satis))
                      .arg(open.amount);
    // No lock outlives the process: every row a till writes reads and takes
    // a write within the lock timeout; a record left in limbo would refuse both.
    try {
        data.queryOne(CashBook::newestSql() + u" WITH LOCK"_s);
        data.execute(u"UPDATE STOK SET STOK_MEVCUTU = STOK_MEVCUTU + 0"_s);
        data.execute(u"UPDATE FIS SET FISNO = FISNO"_s);
        local.execute(u"UPDATE FIS SET FISNO = FISNO"_s);
        local.execute(u"UPDATE GECICI SET GCC_ADEDI = GCC_ADEDI"_s);
    } catch (const DatabaseError& e) {
        broken << u"a stale lock: "_s + e.text();
    }
    return broken;
}

} // namespace

// A till killed at any moment of its scans and completions comes back whole.
class TestTillCrash : public QObject {
    Q_OBJECT

private slots:
    void killedTillComesBackWhole_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("embedded") << false;
        QTest::newRow("server") << true;
    }
    void killedTillComesBackWhole()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        // A longer run: TEZVAN_CRASH_KILLS kills, TEZVAN_CRASH_SEED other moments.
        const int kills = qEnvironmentVariableIsSet("TEZVAN_CRASH_KILLS")
                              ? qEnvironmentVariableIntValue("TEZVAN_CRASH_KILLS")
                              : 25;
        const QString folder =
            QDir(testdb::tempFolder()).filePath(server ? u"till-server"_s : u"till-embedded"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString localPath = QDir(folder).filePath(u"TezvanPro.gdb"_s);
        QVERIFY(QFile::copy(testdb::freshCopy(), localPath));
        const QString dataPath = server ? testdb::freshServerCopy() : testdb::freshCopy();
        {
            Database setup;
            setup.open(dataPath, testdb::password());
            for (const Item& i : items)
                stockItem(i.barcode, i.barcode)
                    .type(u"ADET"_s)
                    .prices(1, i.price)
                    .stock(openingStock)
                    .add(setup);
            setup.commit();
        }

        // The same moments on every run.
        QRandomGenerator random((server ? 19 : 91) + qEnvironmentVariableIntValue("TEZVAN_CRASH_SEED"));
        OpenReceipt open;
        int inconsistent = 0;
        for (int kill = 0; kill < kills; ++kill) {
            {
                TillProcess till(folder, dataPath);
                QVERIFY2(till.ready(), "the till did not come up");
                for (int c = 0, n = random.bounded(3, 12); c < n; ++c)
                    till.send(random.bounded(4) == 0
                                  ? u"cash"_s
                                  : u"scan "_s + items[random.bounded(items.size())].barcode);
                // Killed while it works through them: after 0 to 40 ms of work.
                QTest::qWait(random.bounded(41));
                const QStringList boxes = till.boxes();
                till.kill();
                QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'|')));
            }
            // Started again, the till settles what the kill left half done, and shows its receipt.
            std::optional<OpenReceipt> shown;
            {
                TillProcess again(folder, dataPath);
                shown = again.ready();
                QVERIFY2(shown, qPrintable(u"the till did not come up again: "_s + again.lastLine));
                again.close();
            }
            QStringList broken;
            try {
                broken = inconsistencies(localPath, dataPath, open);
            } catch (const DatabaseError& e) {
                broken << e.text();
            }
            if (shown->lines != open.lines || shown->amount != open.amount)
                broken << u"the screen shows %1 lines, %2 kuruş; the till's file holds %3 lines, %4 kuruş"_s
                              .arg(shown->lines)
                              .arg(shown->amount)
                              .arg(open.lines)
                              .arg(open.amount);
            inconsistent += int(broken.size());
            QVERIFY2(broken.isEmpty(),
                     qPrintable(u"after kill %1: %2"_s.arg(kill + 1).arg(broken.join(u"; "_s))));
        }
        qInfo("%d kills, %d inconsistencies", kills, inconsistent);
        QCOMPARE(inconsistent, 0);
        // The till still sells after the last restart.
        TillProcess till(folder, dataPath);
        QVERIFY(till.ready());
        till.send(u"scan "_s + items[0].barcode);
        QCOMPARE(till.readLine(), u"done"_s);
        till.send(u"cash"_s);
        QCOMPARE(till.readLine(), u"done"_s);
    }
};

QTEST_GUILESS_MAIN(TestTillCrash)
#include "tst_tillcrash.moc"
