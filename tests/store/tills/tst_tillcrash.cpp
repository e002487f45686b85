#include "ServerUser.h"
#include "TillFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <csignal>
#include <functional>
#include <sys/prctl.h>

namespace {

// The processes a test starts end with it, however it ends (a failed check, the watchdog's
// abort, a kill): none of them is left running on the machine.
void endsWithTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

int crashKills()
{
    return qEnvironmentVariableIsSet("TEZVAN_CRASH_KILLS")
               ? qEnvironmentVariableIntValue("TEZVAN_CRASH_KILLS")
               : 25;
}

} // namespace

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

// What the crash runs do with a till, whichever program it is.
class KilledTill {
public:
    virtual ~KilledTill() = default;
    // What the screen shows once it is up; nullopt if it never came up (why: failure()).
    virtual std::optional<OpenReceipt> ready() = 0;
    virtual QString failure() const = 0;
    // Sends the commands in order without waiting for them.
    virtual void send(const QStringList& commands) = 0;
    // What the till showed in a box since it came up.
    virtual QStringList boxes() = 0;
    // Whether some of what was sent is still to be done (asked just before a kill).
    virtual bool busy() = 0;
    // Waits until the till has completed as many receipts since it came up (within 20 s).
    virtual bool completed(int receipts) = 0;
    // Ends as the program ends; killed if it does not.
    virtual void close() = 0;
    virtual void kill() = 0;
};

QProcessEnvironment tillEnvironment(const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, folder);
    env.insert(u"XDG_CONFIG_HOME"_s, folder);
    // The engine's shared files of each start apart from the machine's: a till killed while it
    // holds one of their mutexes (the trace store's is not robust) would leave every later
    // embedded attach on the machine waiting, the other tests of the run included. The test
    // itself opens the files only while no till runs.
    static int starts = 0;
    const QString lock = QDir(folder).filePath(u"lock-%1"_s.arg(++starts));
    QDir().mkpath(lock);
    env.insert(u"FIREBIRD_LOCK"_s, lock);
    return env;
}

// The till program of the tests: the store program's sales hand-over, fed on standard input.
class TillProcess : public KilledTill {
public:
    TillProcess(const QString& folder, const QString& dataPath, const DatabaseLogin& login)
    {
        QProcessEnvironment env = tillEnvironment(folder);
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"TEZVAN_DB_USER"_s, login.user);
        env.insert(u"TEZVAN_DB_PASSWORD"_s, login.password);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endsWithTest(m_process);
        m_process.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + u"/till_process"_s,
                        {folder, dataPath, u"KASA1"_s});
    }
    ~TillProcess() override { kill(); }

    std::optional<OpenReceipt> ready() override
    {
        const QString line = readLine();
        m_lastLine = line;
        const QStringList words = line.split(u' ');
        if (words.size() != 3 || words[0] != u"ready"_s)
            return std::nullopt;
        return OpenReceipt{words[1].toInt(), words[2].toLongLong()};
    }
    QString failure() const override { return m_lastLine; }
    void send(const QStringList& commands) override
    {
        for (const QString& c : commands)
            m_process.write((c + u'\n').toUtf8());
        m_sent += commands;
    }
    // Each command is answered in order: the receipts are done once their "cash" is.
    bool completed(int receipts) override
    {
        int cash = 0, answered = 0;
        while (cash < receipts && answered < m_sent.size()) {
            if (readLine() != u"done"_s)
                return false;
            cash += m_sent[answered++] == u"cash"_s;
        }
        return cash >= receipts;
    }
    // The lines it printed besides "done": what a box would have shown.
    QStringList boxes() override
    {
        QStringList out;
        m_process.waitForReadyRead(0);
        for (const QString& l : QString::fromUtf8(m_process.readAllStandardOutput()).split(u'\n'))
            if (l.startsWith(u"box "_s))
                out << l;
            else if (l == u"done"_s)
                ++m_done;
        return out;
    }
    bool busy() override
    {
        boxes();
        return m_done < m_sent.size();
    }
    QString readLine()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(10000))
                return {};
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // End of input: the till ends as the program does.
    void close() override
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }
    void kill() override
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill(); // SIGKILL
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
    QString m_lastLine;
    QStringList m_sent;
    qsizetype m_done = 0;
};

// An X server of its own for the store program's windows, and the keyboard
// the cashier types on (xdotool).
class VirtualDisplay {
public:
    static VirtualDisplay& shared()
    {
        static VirtualDisplay display;
        return display;
    }
    ~VirtualDisplay()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    const QString& name() const { return m_name; }
    const QString& failure() const { return m_failure; }

    // xdotool's output, or nullopt where it failed.
    std::optional<QString> xdotool(const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(u"xdotool"_s, args);
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        // "search" ends with 1 when nothing matched: an answer, not a failure.
        if (p.exitCode() != 0 && args.value(0) != u"search"_s)
            return std::nullopt;
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // A till killed after its sales screen switched Caps Lock on leaves it on (the program puts the
    // keyboard back as it found it only when it ends); the next one's password must not be
    // typed in capitals.
    bool capsLockOff() const
    {
        Display* display = XOpenDisplay(m_name.toLatin1().constData());
        if (!display)
            return false;
        const bool done = XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
        XCloseDisplay(display);
        return done;
    }
    // xdotool reading its commands from standard input, started.
    std::unique_ptr<QProcess> typist() const
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment());
        endsWithTest(*p);
        p->start(u"xdotool"_s, {u"-"_s});
        p->waitForStarted(10000);
        return p;
    }

private:
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, m_name);
        return env;
    }
    VirtualDisplay()
    {
        // The server picks a free display and writes its number. It must not start afresh
        // when its last client goes (a killed till may be the only one): meanwhile it refuses
        // the next till.
        endsWithTest(m_server);
        m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-screen"_s, u"0"_s,
                                   u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
        if (!m_server.waitForStarted(10000)) {
            m_failure = u"Xvfb does not start (scripts/install-deps.sh installs it)"_s;
            return;
        }
        while (!m_server.canReadLine())
            if (!m_server.waitForReadyRead(10000)) {
                m_failure =
                    u"Xvfb gave no display number: "_s + QString::fromUtf8(m_server.readAllStandardError());
                return;
            }
        m_name = u":"_s + QString::fromUtf8(m_server.readLine()).trimmed();
        if (!xdotool({u"version"_s}))
            m_failure = u"xdotool does not run (scripts/install-deps.sh installs it)"_s;
    }
    QProcess m_server;
    QString m_name;
    QString m_failure;
};

// The store program itself, driven through its windows: the password, Enter
// on the main menu (its default button opens the sales screen), then the
// scanner's keys into the barcode box.
class StoreProgramTill : public KilledTill {
public:
    static constexpr auto password = "ad123"; // the first user's, in the test stores

    StoreProgramTill(const QString& folder, VirtualDisplay& display, const DatabaseLogin& login)
        : m_display(display)
    {
        QProcessEnvironment env = tillEnvironment(folder);
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"DISPLAY"_s, display.name());
        env.insert(u"TEZVAN_HOME"_s, folder);
        env.insert(u"TEZVAN_SETTINGS"_s, QDir(folder).filePath(u"Tezvan.ini"_s));
        env.insert(u"TEZVAN_DB_USER"_s, login.user);
        env.insert(u"TEZVAN_DB_PASSWORD"_s, login.password);
        // Its log on standard error, not in the system's journal.
        env.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
        env.insert(u"TEZVAN_PDF_DIR"_s, QDir(folder).filePath(u"pdf"_s));
        const QString runtime = QDir(folder).filePath(u"run"_s);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        endsWithTest(m_process);
        m_process.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + u"/Tezvan"_s);
    }
    ~StoreProgramTill() override { kill(); }

    std::optional<OpenReceipt> ready() override
    {
        if (!m_process.waitForStarted(10000))
            return fail(u"the store program did not start"_s);
        // Without a window manager, a window has the keyboard only when it is given it: the focus
        // of a killed till's window went nowhere.
        const auto login = window({u"Kullanıcı Şifre Girişi"_s});
        if (!login || !focus(*login))
            return fail(u"no login window"_s);
        if (!m_display.capsLockOff())
            return fail(u"Caps Lock cannot be switched off"_s);
        if (!keys({u"type"_s, u"--delay"_s, u"1"_s, QString::fromLatin1(password)}) ||
            !keys({u"key"_s, u"Return"_s}))
            return fail(u"xdotool did not type the password"_s);
        const auto menu = window({u"TEZVAN YAZILIM"_s});
        if (!menu || !focus(*menu))
            return fail(u"no main menu after the password"_s);
        if (!keys({u"key"_s, u"Return"_s}))
            return fail(u"xdotool did not press Enter"_s);
        // Its title is the key reminder, running along: one of two words far apart is whole.
        m_sales = window({u"Kısayol"_s, u"anasatış"_s});
        if (!m_sales || !focus(*m_sales))
            return fail(u"no sales screen"_s);
        // The screen logs what it took up once it shows.
        static const QRegularExpression taken(u"sales screen open on .*: (\\d+) open lines, ([0-9.]+) TL"_s);
        QRegularExpressionMatch m;
        QDeadlineTimer deadline(20000);
        while (!(m = taken.match(m_log)).hasMatch()) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                return fail(u"the sales screen logged nothing"_s);
            m_process.waitForReadyRead(100);
            m_log += QString::fromUtf8(m_process.readAllStandardError());
        }
        return OpenReceipt{m.captured(1).toInt(), kurus(m.captured(2).toDouble())};
    }
    QString failure() const override { return m_failure; }
    // A scan is the scanner's keys: the code, then Enter. They are typed while the test goes on,
    // so a kill can come in the middle of them.
    void send(const QStringList& commands) override
    {
        QByteArray script;
        for (const QString& c : commands)
            script +=
                c == u"cash"_s ? "key F8\n" : "type --delay 1 " + c.mid(5).toLatin1() + "\nkey Return\n";
        m_typist = m_display.typist();
        m_typist->write(script);
        // Handed over now: the test may wait without an event loop.
        m_typist->waitForBytesWritten(10000);
        m_typist->closeWriteChannel();
    }
    // Still typing: a kill now comes in the middle of the cashier's keys.
    bool busy() override { return m_typist && m_typist->state() != QProcess::NotRunning; }
    // Every window of the program's but the sales screen is a box.
    QStringList boxes() override
    {
        QStringList out;
        for (const QString& id : visibleWindows())
            if (id != *m_sales)
                out << m_display.xdotool({u"getwindowname"_s, id}).value_or(id).trimmed();
        return out;
    }
    // The sales screen logs each receipt it completes.
    bool completed(int receipts) override
    {
        QDeadlineTimer deadline(20000);
        while (m_log.count(u" completed"_s) < receipts) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running) {
                fail(u"no completed receipt logged; windows shown besides the screen: "_s +
                     boxes().join(u'|'));
                return false;
            }
            m_process.waitForReadyRead(100);
            m_log += QString::fromUtf8(m_process.readAllStandardError());
        }
        return true;
    }
    // SIGTERM: the program's own orderly end.
    void close() override
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            kill();
    }
    void kill() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
        // What it had still to type goes nowhere. It is let finish: killed in the middle of a
        // key, it would leave the key held down on the X server, repeating into the next till.
        if (m_typist)
            m_typist->waitForFinished(10000);
    }

private:
    std::nullopt_t fail(const QString& why)
    {
        m_failure = why + u"; its log: "_s + m_log + QString::fromUtf8(m_process.readAllStandardError());
        return std::nullopt;
    }
    bool keys(const QStringList& args) { return m_display.xdotool(args).has_value(); }
    bool focus(const QString& window) { return keys({u"windowfocus"_s, u"--sync"_s, window}); }
    QStringList visibleWindows() const
    {
        const auto out = m_display.xdotool({u"search"_s, u"--onlyvisible"_s, u"--pid"_s,
                                            QString::number(m_process.processId()), u"--name"_s, u"."_s});
        return out ? out->split(u'\n', Qt::SkipEmptyParts) : QStringList{};
    }
    // The program's visible window whose title holds one of the texts, once it shows (within 20 s).
    std::optional<QString> window(const QStringList& titles)
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            for (const QString& id : visibleWindows()) {
                const QString name = m_display.xdotool({u"getwindowname"_s, id}).value_or(QString());
                for (const QString& t : titles)
                    if (name.contains(t))
                        return id;
            }
            m_process.waitForFinished(50);
        }
        return std::nullopt;
    }

    VirtualDisplay& m_display;
    std::unique_ptr<QProcess> m_typist;
    QProcess m_process;
    std::optional<QString> m_sales;
    QString m_log;
    QString m_failure;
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

using TillStart = std::function<std::unique_ptr<KilledTill>()>;

// The store for a crash run: the till's own file in its installation folder, the data path
// (a file or a database on the server) with the items at their opening stock.
struct CrashStore {
    QString folder;
    QString localPath;
    QString dataPath;
    // On a server the tills sign in as a store user, as the server's set-up makes them: what
    // a kill leaves half done is settled without the administrator.
    std::shared_ptr<ServerUser> user;
    DatabaseLogin login() const { return user ? user->login() : DatabaseLogin(testdb::password()); }
};

CrashStore crashStore(const QString& name, bool server)
{
    CrashStore store;
    store.folder = QDir(testdb::tempFolder()).filePath(name);
    QDir().mkpath(store.folder);
    store.localPath = QDir(store.folder).filePath(u"TezvanPro.gdb"_s);
    QFile::copy(testdb::freshCopy(), store.localPath);
    store.dataPath = server ? testdb::freshServerCopy() : testdb::freshCopy();
    Database setup;
    setup.open(store.dataPath, testdb::password());
    for (const Item& i : items)
        stockItem(i.barcode, i.barcode).type(u"ADET"_s).prices(1, i.price).stock(openingStock).add(setup);
    setup.commit();
    // The main menu opens the sales screen on the first data path.
    Database local;
    local.open(store.localPath, testdb::password());
    local.execute(u"DELETE FROM VERI"_s);
    local.execute(u"INSERT INTO VERI (VERID, YOL) VALUES (1, ?)"_s, {store.dataPath});
    local.commit();
    if (server) {
        store.user = std::make_shared<ServerUser>(store.dataPath);
        bool made = false;
        const QString said = store.user->make(made);
        if (!made)
            qFatal("no store user: %s", qPrintable(said));
    }
    return store;
}

// Kills the till at random moments of its work, starts it again and checks the store after
// every start. The same moments on every run; TEZVAN_CRASH_KILLS kills, TEZVAN_CRASH_SEED
// other moments. waitMs: how long the till works before the kill, at most.
void crashRun(const CrashStore& store, const TillStart& start, quint32 seed, int waitMs)
{
    const int kills = crashKills();
    QRandomGenerator random(seed + quint32(qEnvironmentVariableIntValue("TEZVAN_CRASH_SEED")));
    OpenReceipt open;
    int inconsistent = 0, busyKills = 0;
    for (int kill = 0; kill < kills; ++kill) {
        {
            const std::unique_ptr<KilledTill> till = start();
            QVERIFY2(till->ready(),
                     qPrintable(u"the till did not come up after kill %1: "_s.arg(kill) + till->failure()));
            QStringList commands;
            for (int c = 0, n = random.bounded(3, 12); c < n; ++c)
                commands << (random.bounded(4) == 0
                                 ? u"cash"_s
                                 : u"scan "_s + items[random.bounded(items.size())].barcode);
            till->send(commands);
            // Killed while it works through them.
            QTest::qWait(random.bounded(waitMs + 1));
            const QStringList boxes = till->boxes();
            busyKills += till->busy();
            till->kill();
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'|')));
        }
        // Started again, the till settles what the kill left half done, and shows its receipt.
        std::optional<OpenReceipt> shown;
        {
            const std::unique_ptr<KilledTill> again = start();
            shown = again->ready();
            QVERIFY2(shown, qPrintable(u"the till did not come up again: "_s + again->failure()));
            again->close();
        }
        QStringList broken;
        try {
            broken = inconsistencies(store.localPath, store.dataPath, open);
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
    qInfo("%d kills (%d with work still to do), %d inconsistencies", kills, busyKills, inconsistent);
    QCOMPARE(inconsistent, 0);
    // The till still sells after the last restart.
    const std::unique_ptr<KilledTill> till = start();
    const auto shown = till->ready();
    QVERIFY2(shown, qPrintable(till->failure()));
    till->send({u"scan "_s + items[0].barcode, u"cash"_s});
    QVERIFY2(till->completed(1), qPrintable(till->failure()));
    till->close();
    Database data;
    data.open(store.dataPath, testdb::password());
    QCOMPARE(kurus(number(data, u"SELECT FIRST 1 TUTAR FROM SATIS ORDER BY SATIS_ID DESC"_s)),
             shown->amount + kurus(items[0].price));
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
    // The sales hand-over in a process of its own, fed on standard input: many kills, fast.
    void killedTillComesBackWhole()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        const CrashStore store = crashStore(server ? u"till-server"_s : u"till-embedded"_s, server);
        crashRun(
            store, [&] { return std::make_unique<TillProcess>(store.folder, store.dataPath, store.login()); },
            server ? 19 : 91, 40);
    }

    void killedStoreProgramComesBackWhole_data() { killedTillComesBackWhole_data(); }
    // The store program itself on an X server of its own, its keys typed as a cashier does.
    void killedStoreProgramComesBackWhole()
    {
        QFETCH(bool, server);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        VirtualDisplay& display = VirtualDisplay::shared();
        QVERIFY2(display.failure().isEmpty(), qPrintable(display.failure()));
        const CrashStore store = crashStore(server ? u"store-server"_s : u"store-embedded"_s, server);
        crashRun(
            store, [&] { return std::make_unique<StoreProgramTill>(store.folder, display, store.login()); },
            server ? 23 : 37, 300);
    }
};

int main(int argc, char** argv)
{
    // A long run (TEZVAN_CRASH_KILLS) runs to its end instead of stopping at the test
    // library's watchdog of 300 s: a start, some work and a check of the store take a few
    // seconds a kill, far less than this allows.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max(300, 120 + 30 * crashKills()) * 1000));
    QCoreApplication app(argc, argv);
    TestTillCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tillcrash.moc"
