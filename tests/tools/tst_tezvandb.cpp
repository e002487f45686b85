/*
 * Runs the built tezvan-db program as a child process and judges it by its exit code, by the text
 * it prints and by what a direct connection then finds in the store file. The usual path is to
 * take a fresh store from the testdb helpers, change it through Database and commit, let that
 * connection go, run the tool, and open the store again to read the result. The connection has to
 * be gone before the tool starts on a plain file, because a store held open elsewhere is refused,
 * which is itself one of the cases. The cases about a store user work on a server copy and begin
 * with TEZVAN_REQUIRE_SERVER. Of the environment they need TEZVAN_BIN_DIR, the folder of the
 * program.
 */
#include "ServerUser.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/database/Schema.h"
#include "common/database/StoreSettings.h"
#include "common/platform/Keyboard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <unistd.h>

// The store-database tool: what a new store gets, the demo store, refusals,
// and the comparison of a supplied database with the expected tables.
class TestTezvanDb : public QObject {
    Q_OBJECT

    struct Run {
        // Also -1 when the tool did not end within a minute. A case that accepts any nonzero code
        // therefore looks at the text as well, to tell a refusal from a hang.
        int exitCode;
        // Standard output and standard error in one text, in the order they arrived, so a case
        // cannot tell on which of the two a message came.
        QString out;
    };

    // Gives the tool a pipe as its standard input, so through this method it is never on a
    // terminal; createOnTerminal is there for the password prompts.
    Run tool(const QStringList& args, const QByteArray& input = {},
             const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + QStringLiteral("/tezvan-db"), args);
        // The bytes are only queued here; they go out while waitForFinished runs.
        p.write(input);
        // The end of input has to follow, or a tool that reads to the end would sit there until
        // the minute is over. With the default empty input it meets the end at once. Queued bytes
        // are still sent before the channel closes.
        p.closeWriteChannel();
        // waitForFinished is false for a program that could not be started too, so a wrong
        // TEZVAN_BIN_DIR also ends up here.
        if (!p.waitForFinished(60000))
            return {-1, QStringLiteral("timed out")};
        // The messages are Turkish and are compared as text, so the bytes are read as UTF-8
        // whatever the locale of the test run.
        return {p.exitCode(), QString::fromUtf8(p.readAll())};
    }

    // For SELECT COUNT(*) statements: these give one row even over an empty table, which is why
    // the row is used without asking whether there is one. Values go in through params, in the
    // order of the question marks.
    int count(Database& db, const QString& sql, const QVariantList& params = {})
    {
        return db.queryOne(sql, params)->at(0).toInt();
    }

    // True when the thirteenth digit is the check digit of the twelve before it. For 8690000000005
    // the sum is 8 + 6*3 + 9 = 35, and 10 - 5 gives the final 5.
    static bool validEan13(const QString& code)
    {
        // The size is tested apart from the pattern because $ also matches before a closing line
        // feed. After this line each character is a digit, so digitValue below cannot give -1.
        if (code.size() != 13 || !QRegularExpression(QStringLiteral("^\\d{13}$")).match(code).hasMatch())
            return false;
        int sum = 0;
        // Counted from 0, even places weigh 1 and odd places weigh 3; the check digit at place 12
        // stays out of the sum.
        for (int i = 0; i < 12; ++i)
            sum += code.at(i).digitValue() * (i % 2 ? 3 : 1);
        // The outer remainder is for sums that are a multiple of ten: with 40 the inner part gives
        // 10, and the check digit has to be 0.
        return (10 - sum % 10) % 10 == code.at(12).digitValue();
    }

    // "create" with its standard input on a pseudo-terminal, answering the
    // two password prompts once each is out (by then echo is off); atPrompt
    // runs as each prompt waits. Returns what the tool said; master is the
    // terminal's other end, left open.
    QByteArray createOnTerminal(const QString& path, const QProcessEnvironment& env, int& master,
                                const std::function<void()>& atPrompt = {})
    {
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // The other end can be opened by its name only after both grantpt and unlockpt have
        // succeeded.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return "no pseudo-terminal";
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Only the standard input is the terminal. The output stays on a pipe, so the prompts
        // arrive in said, while anything the terminal echoes can be read from master alone.
        p.setStandardInputFile(QString::fromLocal8Bit(ptsname(master)));
        p.start(qEnvironmentVariable("TEZVAN_BIN_DIR") + QStringLiteral("/tezvan-db"),
                {QStringLiteral("create"), path, QStringLiteral("--admin-user"), QStringLiteral("KASA")});
        QByteArray said;
        // The order is fixed: the user's password is asked for first, the manager's second. Each
        // answer ends in a line feed because a terminal hands its input over by whole lines. The
        // two answers differ, so a mix-up shows in the store.
        for (const auto& [prompt, typed] :
             {std::pair{QByteArrayLiteral("KASA kullanıcısının şifresi: "), QByteArrayLiteral("gizli-1\n")},
              std::pair{QByteArrayLiteral("Yönetici şifresi: "), QByteArrayLiteral("gizli-2\n")}}) {
            // A prompt may arrive in pieces, so the search runs over all that has been collected.
            // The ten seconds count from the last output and not from the start.
            while (!said.contains(prompt) && p.waitForReadyRead(10000))
                said += p.readAll();
            // The tool ended or went silent before this prompt; what it said so far is returned
            // for the caller's failure message.
            if (!said.contains(prompt))
                return said;
            // Called between prompt and answer, when the tool cannot go on by itself, so what
            // atPrompt sees is the state during the wait.
            if (atPrompt)
                atPrompt();
            // A partial write would leave the tool waiting for the rest of the line, so it ends
            // the attempt.
            if (::write(master, typed.constData(), size_t(typed.size())) != typed.size())
                return said + "\nnot typed";
        }
        p.waitForFinished(60000);
        said += p.readAll();
        // Callers learn of a failed run only from the words "exit code" in the returned text; on
        // success nothing is added.
        if (p.exitCode() != 0)
            said += "\nexit code " + QByteArray::number(p.exitCode());
        return said;
    }

    // Reads the password from the store itself, so a case can prove which of the two typed lines
    // went into USERS. The tool has to have ended by then.
    QString managerPass(const QString& path)
    {
        Database db;
        db.open(path, testdb::password());
        return db.queryOne(QStringLiteral("SELECT PASS FROM USERS"))->text(QStringLiteral("PASS"));
    }

private slots:
    // Looks at a fresh copy directly, without running the tool. The other cases start from the
    // same kind of copy and rely on these rows.
    void newStoreHasItsSeedRows()
    {
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        // Together the two counts say that FIS holds a single row and that its number is 1.
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM FIS WHERE FISNO = 1")), 1);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM FIS")), 1);
        QCOMPARE(db.queryOne(QStringLiteral("select ADSOYAD, PASS, K_ADI from USERS"))
                     ->text(QStringLiteral("PASS")),
                 testdb::managerPassword);
        // SIFRE is the name of the table and also of the password column in it. The same row
        // carries the user's rights, one column for each.
        const auto user = db.queryOne(QStringLiteral("SELECT * FROM SIFRE"));
        QCOMPARE(user->text(QStringLiteral("KULLANICIADI")), testdb::adminUser);
        QCOMPARE(user->text(QStringLiteral("SIFRE")), testdb::adminPassword);
        // A right is stored as the text True and not as a boolean, so the comparison depends on
        // the exact spelling.
        for (const char* right :
             {"SATIS", "ALIS", "AYARLAR", "KASASILME", "TANIMLAMA", "GUNCELLEME", "SATISRAPORU"})
            QCOMPARE(user->text(QString::fromLatin1(right)), QStringLiteral("True"));
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM VERI WHERE YOL <> ''")), 1);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM HTUS WHERE TUSNO BETWEEN 1 AND 43")), 43);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBL_TABLO1")), 1);
        const auto scale =
            db.queryOne(QStringLiteral("select ADI, BARKODNO, GRUBU, KASIYER, TOPTANCI from TAKAS"));
        // In TAKAS the port name is found in TOPTANCI and 9600 in KASIYER, both as text. Go by
        // these values and not by the column names.
        QCOMPARE(scale->text(QStringLiteral("TOPTANCI")), QStringLiteral("COM1"));
        QCOMPARE(scale->text(QStringLiteral("KASIYER")), QStringLiteral("9600"));
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM STOK")), 0);
        // A new store asks for the manager password before a sale on account goes over a limit.
        QVERIFY(StoreSettings::isOn(db, StoreSettings::limitNeedsPassword));
        QCOMPARE(StoreSettings::number(db, StoreSettings::reorderLevel, -1), 5.0);
    }

    // Judges the demo stock by rules that each item has to meet and by lower limits, so items and
    // groups can be added without touching this case. CARILER and FIRMA are counted exactly.
    void demoStoreIsBelievable()
    {
        Database db;
        db.open(testdb::freshCopy(testdb::Template::Demo), testdb::password());
        // Unquoted names are not case-sensitive in SQL, so stk_adi here and STK_ADI below are the
        // same column.
        const QList<Row> items = db.query(QStringLiteral("Select * from STOK  order by stk_adi"));
        QVERIFY(items.size() >= 30);
        int weighed = 0;
        QStringList meat;
        for (const Row& it : items) {
            const QString code = it.text(QStringLiteral("STOK_BARKOD"));
            // The kind of sale decides the form of the code: an item sold by KİLO has five digits,
            // any other one has to be a full EAN-13 with the right check digit.
            if (it.text(QStringLiteral("SATISTURU")) == QStringLiteral("KİLO")) {
                QVERIFY2(QRegularExpression(QStringLiteral("^\\d{5}$")).match(code).hasMatch(),
                         qPrintable(code));
                ++weighed;
                // Four letters are kept, which is why TAVU stands in the list below: a name that
                // begins with TAVUK leaves TAVU. Only weighed items are gathered, so each of the
                // three kinds has to be among them.
                meat << it.text(QStringLiteral("STK_ADI")).left(4);
            } else {
                QVERIFY2(validEan13(code), qPrintable(code));
            }
        }
        QVERIFY(weighed >= 3);
        for (const char* kind : {"DANA", "KUZU", "TAVU"})
            QVERIFY(meat.contains(QString::fromLatin1(kind)));
        // Exactly one item each. With five digits these codes can have passed the loop above only
        // as items sold by KİLO.
        for (const char* carcass : {"91000", "92000", "93000"})
            QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM STOK WHERE STOK_BARKOD = ?"),
                           {QString::fromLatin1(carcass)}),
                     1);
        QVERIFY(count(db, QStringLiteral("SELECT COUNT(*) FROM GRUB")) >= 2);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM CARILER")), 2);
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM FIRMA")), 2);
        QVERIFY(!db.queryOne(QStringLiteral("SELECT ADI FROM TBL_TABLO1"))
                     ->text(QStringLiteral("ADI"))
                     .isEmpty());
        // Keys continue from the generators, so the programs' next key is free.
        const int next = db.nextKey(QStringLiteral("STOK_STK_IDN_GEN"));
        // A generator that lagged behind the demo rows would hand out a key that one of them
        // already has, and the first item added to the demo store would be turned down.
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM STOK WHERE STK_IDN = ?"), {next}), 0);
    }

    // args follow "create" and the path, input goes to the standard input, and says is a piece of
    // text the tool has to print. Each row should hold one reason for refusal only, or the text no
    // longer proves which rule was applied.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QByteArray>("input");
        // A complete and acceptable set of options; a row built on it fails because of what it
        // adds.
        const QStringList ok = {QStringLiteral("--admin-user"),       QStringLiteral("KASA"),
                                QStringLiteral("--admin-password"),   QStringLiteral("1"),
                                QStringLiteral("--manager-password"), QStringLiteral("2")};
        // Eleven characters, one more than the 10 that the message has to name.
        QTest::newRow("manager password too long")
            << QStringList{QStringLiteral("--admin-user"),       QStringLiteral("KASA"),
                           QStringLiteral("--admin-password"),   QStringLiteral("1"),
                           QStringLiteral("--manager-password"), QStringLiteral("12345678901")}
            << QStringLiteral("10") << QByteArray();
        // Twenty-one letters, one more than the 20 that the message has to name.
        QTest::newRow("user name too long")
            << QStringList{QStringLiteral("--admin-user"),       QString(21, QLatin1Char('K')),
                           QStringLiteral("--admin-password"),   QStringLiteral("1"),
                           QStringLiteral("--manager-password"), QStringLiteral("2")}
            << QStringLiteral("20") << QByteArray();
        // The standard input is a closed pipe here, so the tool cannot ask and has to name the
        // option that is lacking.
        QTest::newRow("no manager password, no terminal to ask on")
            << QStringList{QStringLiteral("--admin-user"), QStringLiteral("KASA"),
                           QStringLiteral("--admin-password"), QStringLiteral("1")}
            << QStringLiteral("--manager-password") << QByteArray();
        QTest::newRow("unknown option")
            << (ok + QStringList{QStringLiteral("--force")}) << QStringLiteral("kullanım") << QByteArray();
        const QStringList fromStdin = {QStringLiteral("--admin-user"), QStringLiteral("KASA"),
                                       QStringLiteral("--passwords-from-stdin")};
        // Two lines are needed, the admin user's password first and the manager's after it; one is
        // not taken for both.
        QTest::newRow("one line on stdin") << fromStdin << QStringLiteral("iki satır") << QByteArray("1\n");
        // The limit of 10 holds on this way too: the first line is fine, the second has eleven
        // characters.
        QTest::newRow("manager password too long on stdin")
            << fromStdin << QStringLiteral("10") << QByteArray("1\n12345678901\n");
        // The input holds two good lines, so mixing the two ways is the only thing left to refuse.
        QTest::newRow("two ways at once")
            << (fromStdin + QStringList{QStringLiteral("--admin-password"), QStringLiteral("1")})
            << QStringLiteral("tek bir yoldan") << QByteArray("1\n2\n");
        // The message has to repeat the path, so that the user sees which file was looked for.
        QTest::newRow("password file missing")
            << QStringList{QStringLiteral("--admin-user"), QStringLiteral("KASA"),
                           QStringLiteral("--password-file"), QStringLiteral("/yok/sifreler")}
            << QStringLiteral("/yok/sifreler") << QByteArray();
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        QFETCH(QByteArray, input);
        const QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("yeni.fdb"));
        const Run r = tool(QStringList{QStringLiteral("create"), path} + args, input);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.out.contains(says), qPrintable(r.out));
        QVERIFY(!QFile::exists(path)); // nothing half-made is left
    }

    // The passwords reach the new store whichever way they are handed over;
    // the ways that keep them off the command line are the ones scripts use.
    void passwordWays_data()
    {
        // The passwords contain Turkish letters and one has a space, so the rows also test that
        // the bytes are read as UTF-8 and that a line is not cut at a blank.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input"); // on stdin, or in the file "@"
        QTest::newRow("stdin") << QStringList{QStringLiteral("--passwords-from-stdin")}
                               << QByteArray("Şifre 1\nyön-2\n");
        // The carriage return belongs to the line end: kept, it would be stored as the last
        // character of the first password. The second line counts although nothing ends it.
        QTest::newRow("stdin, Windows line ends, no last line end")
            << QStringList{QStringLiteral("--passwords-from-stdin")} << QByteArray("Şifre 1\r\nyön-2");
        // "@" is a placeholder, since the folder is known only once the case runs; passwordWays
        // puts the real path in its place.
        QTest::newRow("file") << QStringList{QStringLiteral("--password-file"), QStringLiteral("@")}
                              << QByteArray("Şifre 1\nyön-2\n");
        QTest::newRow("flags, as before")
            << QStringList{QStringLiteral("--admin-password"), QStringLiteral("Şifre 1"),
                           QStringLiteral("--manager-password"), QStringLiteral("yön-2")}
            << QByteArray();
    }
    void passwordWays()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        const QString folder = testdb::tempFolder();
        const QString path = QDir(folder).filePath(QStringLiteral("yeni.fdb"));
        // -1 for the rows without a placeholder; their input goes to the standard input unchanged.
        const qsizetype file = args.indexOf(QStringLiteral("@"));
        if (file >= 0) {
            // Replaced within args, so the list handed to the tool holds the real path.
            args[file] = QDir(folder).filePath(QStringLiteral("sifreler"));
            // f goes out of scope with this block, which writes out and closes the file before the
            // tool reads it.
            QFile f(args[file]);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(input);
            // With nothing left for the standard input, the passwords can come from the file
            // alone.
            input.clear();
        }
        const Run r = tool(QStringList{QStringLiteral("create"), path, QStringLiteral("--admin-user"),
                                       QStringLiteral("KASA")} +
                               args,
                           input);
        QVERIFY2(r.exitCode == 0, qPrintable(r.out));
        // Not even a successful run may print a password, because the output of scripts tends to
        // be kept.
        QVERIFY2(!r.out.contains(QStringLiteral("Şifre 1")) && !r.out.contains(QStringLiteral("yön-2")),
                 qPrintable(r.out));
        Database db;
        db.open(path, testdb::password());
        // The two passwords differ, so this pair of comparisons would also catch them being stored
        // the wrong way round.
        QCOMPARE(db.queryOne(QStringLiteral("SELECT SIFRE FROM SIFRE WHERE KULLANICIADI = 'KASA'"))
                     ->text(QStringLiteral("SIFRE")),
                 QStringLiteral("Şifre 1"));
        QCOMPARE(db.queryOne(QStringLiteral("SELECT PASS FROM USERS"))->text(QStringLiteral("PASS")),
                 QStringLiteral("yön-2"));
    }

    // On a terminal the passwords are asked for, and what is typed is not echoed.
    void asksOnTheTerminalWithoutEcho()
    {
        const QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("yeni.fdb"));
        int master = -1;
        const QByteArray said = createOnTerminal(path, QProcessEnvironment::systemEnvironment(), master);
        // The second prompt is reached only after the first one was answered, and a missing "exit
        // code" means that the tool ended with 0.
        QVERIFY2(said.contains("Yönetici şifresi: ") && !said.contains("exit code"), said.constData());
        char echoed[256] = {};
        // Without this the read could wait without end when the terminal has nothing to give back,
        // which is the result hoped for.
        fcntl(master, F_SETFL, O_NONBLOCK);
        // One byte is left over as the closing zero, since echoed is also printed as a C string
        // when the check fails.
        const ssize_t n = ::read(master, echoed, sizeof echoed - 1);
        ::close(master);
        // A result of 0 or less means that nothing came back and counts as no echo. Other bytes,
        // such as a line end, are allowed; only the beginning that both typed passwords share is
        // looked for.
        QVERIFY2(n <= 0 || !QByteArray(echoed, int(n)).contains("gizli"), echoed);
        QVERIFY(!said.contains("gizli"));
        QCOMPARE(managerPass(path), QStringLiteral("gizli-2"));
    }

    // A terminal on a desktop whose Caps Lock is on: while a prompt waits the
    // lock is off, so the password reads as typed; afterwards it is on again.
    void promptsTakeCapsLockOff()
    {
        QProcess server;
        // The X server ends with the test, however it ends.
        server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output, so test runs side by side do not get in each other's way.
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted(10000))
            QSKIP("Xvfb does not start (scripts/install-deps.sh installs it)");
        // Waiting for a whole line matters: the first read may bring only part of the number, such
        // as the 1 of 12.
        while (!server.canReadLine())
            QVERIFY2(server.waitForReadyRead(10000), "Xvfb gave no display number");
        // A line that reads 99 becomes ":99", the form in which DISPLAY names a display on this
        // machine.
        const QByteArray display = ":" + server.readLine().trimmed();
        // QVERIFY and QCOMPARE leave the method when they fail, so the server is stopped by a
        // guard. Declared after server, the guard is destroyed before it and its reference still
        // holds.
        const auto stop = qScopeGuard([&server] {
            server.terminate();
            server.waitForFinished(5000);
        });
        // This process reads and sets the lock as the desktop's own keyboard.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        // qgetenv gives an empty value both for an unset and for an empty variable, so whether
        // DISPLAY was set is kept apart for putting it back.
        const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
        const QByteArray ownDisplay = qgetenv("DISPLAY");
        // Both variables are changed only around the first use of keyboard, the moment it
        // connects. Later calls go on over that connection although the variables have been put
        // back.
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display);
        Keyboard keyboard;
        const std::optional<bool> found = keyboard.isCapsLockOn(); // it connects here
        qputenv("QT_QPA_PLATFORM", platform);
        if (hadDisplay)
            qputenv("DISPLAY", ownDisplay);
        else
            qunsetenv("DISPLAY");
        // No value means that the lock could not be read, and then the comparisons below would say
        // nothing.
        QVERIFY(found.has_value());
        // The lock is switched on and read back first. Were it off from the start, finding it off
        // at the prompts would prove nothing.
        QVERIFY(keyboard.setCapsLock(true).done);
        QCOMPARE(keyboard.isCapsLockOn(), std::optional<bool>(true));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This process has its old DISPLAY back by now, so the child has to be given the new
        // server's display explicitly.
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        // A platform set for the test run, such as one without a screen, would otherwise be passed
        // on to the tool.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        const QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("yeni.fdb"));
        // Gets one entry for each prompt, read while the tool waits for the answer.
        QList<std::optional<bool>> atPrompts;
        int master = -1;
        const QByteArray said =
            createOnTerminal(path, env, master, [&] { atPrompts << keyboard.isCapsLockOn(); });
        ::close(master);
        QVERIFY2(!said.contains("exit code"), said.constData());
        // Two entries show that both prompts came, and a state that could not be read would be an
        // empty optional, which is not equal to false. The outer parentheses keep the comma in the
        // braces from splitting the macro's arguments.
        QCOMPARE(atPrompts, (QList<std::optional<bool>>{false, false}));
        // Read after the tool has ended: it has to leave the lock as it found it.
        QCOMPARE(keyboard.isCapsLockOn(), std::optional<bool>(true));
        QCOMPARE(managerPass(path), QStringLiteral("gizli-2"));
    }

    void helpSaysWhichWayIsSafer()
    {
        const Run r = tool({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        // The third entry is not an option but the Turkish for "less safe", the words the help
        // text has to contain.
        for (const char* option : {"--passwords-from-stdin", "--password-file", "daha az güvenli"})
            QVERIFY2(r.out.contains(QString::fromUtf8(option)), qPrintable(r.out));
    }

    void existingFileIsNotOverwritten()
    {
        const QString path = testdb::freshCopy(testdb::Template::Demo);
        // Read inside a lambda so that the file is closed again before the tool runs.
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // The options are complete and within the limits, which leaves the existing file as the
        // reason to refuse.
        const Run r = tool({QStringLiteral("create"), path, QStringLiteral("--admin-user"),
                            QStringLiteral("A"), QStringLiteral("--admin-password"), QStringLiteral("b"),
                            QStringLiteral("--manager-password"), QStringLiteral("c")});
        QCOMPARE(r.exitCode, 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared byte for byte and not by rows: the file has to be untouched, not merely
        // replaced by an equal store.
        QVERIFY(f.readAll() == before);
    }

    // Makes one difference of each sort, missing, altered and left alone, and expects a single run
    // of "check" to report them all instead of stopping at the first.
    void checkListsEveryDifference()
    {
        const QString path = testdb::freshCopy();
        // An unchanged copy has to pass first, or the 3 further down might come from a difference
        // that was there before.
        QCOMPARE(tool({QStringLiteral("check"), path}).exitCode, 0);
        {
            // The inner block ends the connection, so that the tool can open the file afterwards.
            Database db;
            db.open(path, testdb::password());
            db.execute(QStringLiteral("ALTER TABLE STOK DROP NETF"));
            // GRUB is made again with the same columns but a GRUP_ADI of its own width, so it
            // counts as a table that is there and differs. The report quotes the type it found,
            // VARCHAR(20).
            db.execute(QStringLiteral("DROP TABLE GRUB"));
            db.execute(QStringLiteral("CREATE TABLE GRUB (GRUBIDN INTEGER NOT NULL, GRUP_NO INTEGER, "
                                      "GRUP_ADI VARCHAR(20), CONSTRAINT PK_GRUB PRIMARY KEY (GRUBIDN))"));
            db.execute(QStringLiteral("DROP TABLE TERAZI"));
            db.execute(QStringLiteral("DROP GENERATOR GEN_SATIS_ID"));
            db.execute(QStringLiteral("DROP INDEX IX_STOK_STOK_BARKOD"));
            // Names indexed in byte order where the list walks them in the Turkish one.
            db.execute(QStringLiteral("DROP INDEX IX_STOK_STK_ADI_TR"));
            // The same name over another expression: this has to be reported as a different index
            // ("farklı") and not as a missing one ("eksik").
            db.execute(QStringLiteral("CREATE INDEX IX_STOK_STK_ADI_TR ON STOK COMPUTED BY (STK_ADI)"));
            // Only the descending index goes. Its ascending partner stays and must not turn up in
            // the report.
            db.execute(QStringLiteral("DROP INDEX IX_CARILER_MUS_ADI_TR_DESC"));
            db.commit();
        }
        const Run r = tool({QStringLiteral("check"), path});
        // 3 says that the store was read and differs. A file that cannot be read gives 1, so
        // scripts can tell the two apart.
        QCOMPARE(r.exitCode, 3);
        // The comma after IX_STOK_STK_ADI_TR is part of the text looked for: it ends the name, so
        // a line about the index with _DESC added would not match.
        for (const char* expected :
             {"STOK.NETF", "GRUB.GRUP_ADI VARCHAR(20)", "TERAZI", "GEN_SATIS_ID", "IX_STOK_STOK_BARKOD",
              "farklı dizin: IX_STOK_STK_ADI_TR,", "eksik dizin: IX_CARILER_MUS_ADI_TR_DESC"})
            QVERIFY2(r.out.contains(QString::fromUtf8(expected)), qPrintable(r.out));
        // The blank at the end of the last name does the same work: without it the missing
        // IX_CARILER_MUS_ADI_TR_DESC would match, and the case would fail.
        for (const char* same : {"STOK.STK_ADI", "IX_STOK_STK_ADI_TR_DESC", "IX_CARILER_MUS_ADI_TR "})
            QVERIFY2(!r.out.contains(QString::fromLatin1(same)), qPrintable(r.out));
    }

    // A store made before a table, column, generator or index was added is brought up to date:
    // what is added is said, what it held is kept, and a second run adds nothing.
    void upgradeAddsWhatAnOlderStoreLacks()
    {
        const QString path = testdb::freshCopy();
        {
            Database db;
            db.open(path, testdb::password());
            // The sale goes in before the column is dropped, so the upgrade has to work on a table
            // that already has a row. It is looked up again by its key 7.
            db.execute(
                QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME) "
                               "VALUES (7, 3, CAST('2026-12-20' AS DATE), 12.5, 'Perakende Müşteri')"));
            db.execute(QStringLiteral("DROP INDEX IX_SATIS_TARIH"));
            db.execute(QStringLiteral("DROP INDEX IX_CARIDETAY_TARIH"));
            db.execute(QStringLiteral("DROP INDEX IX_STOK_STK_ADI_TR"));
            db.execute(QStringLiteral("DROP INDEX IX_STOK_STK_ADI_TR_DESC"));
            db.execute(QStringLiteral("ALTER TABLE SATIS DROP SATIS_TKDV"));
            db.execute(QStringLiteral("DROP TABLE TERAZI"));
            db.execute(QStringLiteral("DROP GENERATOR GEN_SATIS_ID"));
            db.execute(QStringLiteral("DROP TABLE AYAR"));
            db.commit();
            // Made before the store's own settings: a sale over a limit asks nothing.
            QVERIFY(!StoreSettings::isOn(db, StoreSettings::limitNeedsPassword));
        }
        // Makes sure that the store really counts as outdated before the upgrade is judged.
        QCOMPARE(tool({QStringLiteral("check"), path}).exitCode, 3);
        const Run r = tool({QStringLiteral("upgrade"), path});
        QCOMPARE(r.exitCode, 0);
        // The number at the end adds up the work: 2 tables, 1 column, 1 generator and 4 indexes
        // make 8 additions. Dropping one more thing above means raising it.
        for (const char* said :
             {"tablo eklendi: TERAZI", "sütun eklendi: SATIS.SATIS_TKDV", "üreteç eklendi: GEN_SATIS_ID",
              "dizin eklendi: IX_SATIS_TARIH", "dizin eklendi: IX_CARIDETAY_TARIH", "tablo eklendi: AYAR",
              "dizin eklendi: IX_STOK_STK_ADI_TR (STOK COMPUTED BY STK_ADI COLLATE PXW_TURK)",
              "dizin eklendi: IX_STOK_STK_ADI_TR_DESC", "8 ekleme"})
            QVERIFY2(r.out.contains(QString::fromUtf8(said)), qPrintable(r.out));
        // The upgrade is measured by "check", the same comparison that found the store lacking.
        const Run checked = tool({QStringLiteral("check"), path});
        QVERIFY2(checked.exitCode == 0, qPrintable(checked.out));
        // Running the upgrade twice has to be harmless: the second run succeeds and says that
        // nothing was added.
        const Run again = tool({QStringLiteral("upgrade"), path});
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.out.contains(QStringLiteral("bir şey eklenmedi")), qPrintable(again.out));
        Database db;
        db.open(path, testdb::password());
        const auto sale =
            db.queryOne(QStringLiteral("SELECT FIS_NO, TUTAR, SATIS_TKDV FROM SATIS WHERE SATIS_ID = 7"));
        QVERIFY(sale);
        QCOMPARE(sale->integer(QStringLiteral("FIS_NO")), 3);
        QCOMPARE(sale->number(QStringLiteral("TUTAR")), 12.5);
        // The added column is null in rows that were already there, and not 0; code that reads it
        // has to cope with that.
        QVERIFY(sale->isNull(QStringLiteral("SATIS_TKDV")));
        // Brought up to date, it still asks nothing until the shopkeeper turns the question on.
        QVERIFY(!StoreSettings::isOn(db, StoreSettings::limitNeedsPassword));
        // db is closed before each further run of the tool and opened again after it, because the
        // tool cannot open a store that is held here.
        db.close();
        const Run on =
            tool({QStringLiteral("ayar"), path, StoreSettings::limitNeedsPassword, QStringLiteral("True")});
        QVERIFY2(on.exitCode == 0, qPrintable(on.out));
        db.open(path, testdb::password());
        QVERIFY(StoreSettings::isOn(db, StoreSettings::limitNeedsPassword));
        db.close();
        // The fraction is written with a point on the command line. It has to come back as 12.5,
        // which also differs from the 5 passed in the last line of this case.
        const Run level =
            tool({QStringLiteral("ayar"), path, StoreSettings::reorderLevel, QStringLiteral("12.5")});
        QVERIFY2(level.exitCode == 0, qPrintable(level.out));
        db.open(path, testdb::password());
        QCOMPARE(StoreSettings::number(db, StoreSettings::reorderLevel, 5), 12.5);
    }

    // "ayar": only the settings a store knows, with the values they take; a store not yet
    // brought up to date is told to be, and nothing is written.
    void settingRefusals_data()
    {
        // beforeUpgrade decides whether the AYAR table is removed before the tool runs; told is a
        // piece of the expected message.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("beforeUpgrade");
        QTest::addColumn<QString>("told");
        QTest::newRow("unknown name") << QStringList{QStringLiteral("LIMIT"), QStringLiteral("True")} << false
                                      << QStringLiteral("bilinmeyen ayar");
        QTest::newRow("not True or False")
            << QStringList{StoreSettings::limitNeedsPassword, QStringLiteral("evet")} << false
            << QStringLiteral("True ya da False");
        // "--" ends the options. Without it -1 could be taken for an option, and the refusal would
        // be about that and not about the value.
        QTest::newRow("a level below 0")
            << QStringList{QStringLiteral("--"), StoreSettings::reorderLevel, QStringLiteral("-1")} << false
            << QStringLiteral("0 ya da daha büyük");
        QTest::newRow("a level that is no number")
            << QStringList{StoreSettings::reorderLevel, QStringLiteral("beş")} << false
            << QStringLiteral("0 ya da daha büyük");
        // Name and value are right, so only the missing table is left to complain about. The
        // message has to name the command that adds it.
        QTest::newRow("store not upgraded")
            << QStringList{StoreSettings::limitNeedsPassword, QStringLiteral("True")} << true
            << QStringLiteral("tezvan-db upgrade");
    }
    void settingRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, beforeUpgrade);
        QFETCH(QString, told);
        const QString path = testdb::freshCopy();
        if (beforeUpgrade) {
            Database db;
            db.open(path, testdb::password());
            // Without AYAR the store looks like one made before it had settings of its own.
            db.execute(QStringLiteral("DROP TABLE AYAR"));
            db.commit();
        } else {
            Database db;
            db.open(path, testdb::password());
            // A new store has this setting on. It is turned off here, so that a "True" written in
            // spite of the refusal would show in the last check.
            StoreSettings::set(db, StoreSettings::limitNeedsPassword, QStringLiteral("False"));
            db.commit();
        }
        const Run r = tool(QStringList{QStringLiteral("ayar"), path} + args);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.out.contains(told), qPrintable(r.out));
        Database db;
        db.open(path, testdb::password());
        // Off in both branches: once because False was written, once because there is no table. If
        // the tool had added the table or the value, this would fail.
        QVERIFY(!StoreSettings::isOn(db, StoreSettings::limitNeedsPassword));
    }

    // A store from before the price history and the label records gets both, and
    // its items and their prices are left as they were.
    void upgradeAddsThePriceHistory()
    {
        const QString path = testdb::freshCopy();
        {
            Database db;
            db.open(path, testdb::password());
            // An item with a selling price of 12, put in before the tables go, to see that the
            // upgrade leaves it alone.
            db.execute(
                QStringLiteral("INSERT INTO STOK (STK_IDN, STOK_BARKOD, STK_ADI, KDV, STK_ALIS, STK_SATIS) "
                               "VALUES (5, '869', 'SÜT', 1, 8, 12)"));
            db.execute(QStringLiteral("DROP TABLE FIYATGECMISI"));
            db.execute(QStringLiteral("DROP TABLE ETIKETBASIM"));
            db.execute(QStringLiteral("DROP GENERATOR FIYATGECMISI_FGID_GEN"));
            db.commit();
        }
        const Run r = tool({QStringLiteral("upgrade"), path});
        QCOMPARE(r.exitCode, 0);
        for (const char* said : {"tablo eklendi: FIYATGECMISI", "tablo eklendi: ETIKETBASIM",
                                 "üreteç eklendi: FIYATGECMISI_FGID_GEN"})
            QVERIFY2(r.out.contains(QString::fromUtf8(said)), qPrintable(r.out));
        const Run checked = tool({QStringLiteral("check"), path});
        QVERIFY2(checked.exitCode == 0, qPrintable(checked.out));
        Database db;
        db.open(path, testdb::password());
        QCOMPARE(db.queryOne(QStringLiteral("SELECT STK_SATIS FROM STOK WHERE STK_IDN = 5"))
                     ->number(QStringLiteral("STK_SATIS")),
                 12.0);
        // The upgrade adds the table empty: it makes up no first entry from the price of 12 that
        // the item already has.
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM FIYATGECMISI")), 0);
    }

    // A store from before the week's listings were read in the order of their days: the check
    // names both indexes, the upgrade adds them over the rows already there.
    void upgradeAddsTheWeekIndexes()
    {
        const QString path = testdb::freshCopy();
        {
            Database db;
            db.open(path, testdb::password());
            // One sale is there beforehand, so the new index is built over a table with a row in
            // it.
            db.execute(
                QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME) "
                               "VALUES (7, 3, CAST('2026-12-20' AS DATE), 12.5, 'Perakende Müşteri')"));
            db.execute(QStringLiteral("DROP INDEX IX_SATIS_TARIH_SATIS_ID"));
            db.execute(QStringLiteral("DROP INDEX IX_GUNLUKSATIS_TARIH_KAY_IDN"));
            db.commit();
        }
        // Kept until after the upgrade, so that the loop below can compare for each index what was
        // missing with what was added.
        const Run checked = tool({QStringLiteral("check"), path});
        QCOMPARE(checked.exitCode, 3);
        const Run r = tool({QStringLiteral("upgrade"), path});
        QCOMPARE(r.exitCode, 0);
        for (const char* index : {"IX_SATIS_TARIH_SATIS_ID", "IX_GUNLUKSATIS_TARIH_KAY_IDN"}) {
            QVERIFY2(checked.out.contains(QString::fromLatin1(index)), qPrintable(checked.out));
            QVERIFY2(r.out.contains(QStringLiteral("dizin eklendi: ") + QString::fromLatin1(index)),
                     qPrintable(r.out));
        }
        // Two indexes were dropped, so two additions are expected; a higher number would mean that
        // the fresh copy itself lacked something.
        QVERIFY2(r.out.contains(QStringLiteral("2 ekleme")), qPrintable(r.out));
        const Run again = tool({QStringLiteral("check"), path});
        QVERIFY2(again.exitCode == 0, qPrintable(again.out));
        Database db;
        db.open(path, testdb::password());
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM SATIS WHERE SATIS_ID = 7")), 1);
    }

    // A store from before the shelf label's origin and contents: "check" names the
    // columns, "upgrade" adds them empty, and the items stay as they were.
    void upgradeAddsTheLabelColumns()
    {
        const QString path = testdb::freshCopy();
        {
            Database db;
            db.open(path, testdb::password());
            db.execute(
                QStringLiteral("INSERT INTO STOK (STK_IDN, STOK_BARKOD, STK_ADI, KDV, STK_ALIS, STK_SATIS) "
                               "VALUES (5, '869', 'SÜT', 1, 8, 12)"));
            // The column name is put into the text because a parameter can stand for a value only,
            // not for a name.
            for (const char* column : {"MENSEI", "NETMIKTAR", "NETBIRIM"})
                db.execute(QStringLiteral("ALTER TABLE STOK DROP %1").arg(QLatin1String(column)));
            db.commit();
        }
        const Run before = tool({QStringLiteral("check"), path});
        QCOMPARE(before.exitCode, 3);
        for (const char* missing : {"STOK.MENSEI", "STOK.NETMIKTAR", "STOK.NETBIRIM"})
            QVERIFY2(before.out.contains(QLatin1String(missing)), qPrintable(before.out));
        const Run r = tool({QStringLiteral("upgrade"), path});
        QCOMPARE(r.exitCode, 0);
        for (const char* said :
             {"sütun eklendi: STOK.MENSEI", "sütun eklendi: STOK.NETMIKTAR", "sütun eklendi: STOK.NETBIRIM"})
            QVERIFY2(r.out.contains(QString::fromUtf8(said)), qPrintable(r.out));
        const Run checked = tool({QStringLiteral("check"), path});
        QVERIFY2(checked.exitCode == 0, qPrintable(checked.out));
        Database db;
        db.open(path, testdb::password());
        const auto item = db.queryOne(
            QStringLiteral("SELECT STK_SATIS, MENSEI, NETMIKTAR, NETBIRIM FROM STOK WHERE STK_IDN = 5"));
        QCOMPARE(item->number(QStringLiteral("STK_SATIS")), 12.0);
        // Null and not an empty text or 0: the upgrade does not pretend to know these details for
        // old items.
        for (const char* column : {"MENSEI", "NETMIKTAR", "NETBIRIM"})
            QVERIFY(item->isNull(QString::fromLatin1(column)));
    }

    // A store from before tills had numbers: "check" names what is missing, "upgrade" adds the
    // register of tills and the journal's till column, and the journal rows already there keep
    // their figures and have no till.
    void upgradeAddsTheTillNumbers()
    {
        const QString path = testdb::freshCopy();
        {
            Database db;
            db.open(path, testdb::password());
            db.execute(QStringLiteral("DROP TABLE KASALAR"));
            db.execute(QStringLiteral("DROP GENERATOR KASALAR_KASANO_GEN"));
            db.execute(QStringLiteral("ALTER TABLE GUNLUKSATIS DROP KASANO"));
            // Firebird completes a change to a table at the commit, so the row below goes in
            // afterwards, in a transaction of its own, and into a table without KASANO.
            db.commit();
            // Two pieces for 24 in all, under key 7, by which the row is found again after the
            // upgrade.
            db.execute(QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, SATISNO, BARKODNO, SATIS_ADEDI, "
                                      "SATISTUTARI) VALUES (7, 1, '869', 2, 24)"));
            db.commit();
        }
        const Run before = tool({QStringLiteral("check"), path});
        QCOMPARE(before.exitCode, 3);
        for (const char* missing :
             {"eksik tablo: KASALAR", "eksik sütun: GUNLUKSATIS.KASANO", "eksik üreteç: KASALAR_KASANO_GEN"})
            QVERIFY2(before.out.contains(QString::fromUtf8(missing)), qPrintable(before.out));
        const Run r = tool({QStringLiteral("upgrade"), path});
        QCOMPARE(r.exitCode, 0);
        for (const char* said : {"tablo eklendi: KASALAR", "sütun eklendi: GUNLUKSATIS.KASANO",
                                 "üreteç eklendi: KASALAR_KASANO_GEN"})
            QVERIFY2(r.out.contains(QString::fromUtf8(said)), qPrintable(r.out));
        const Run checked = tool({QStringLiteral("check"), path});
        QVERIFY2(checked.exitCode == 0, qPrintable(checked.out));
        Database db;
        db.open(path, testdb::password());
        const auto row = db.queryOne(
            QStringLiteral("SELECT SATIS_ADEDI, SATISTUTARI, KASANO FROM GUNLUKSATIS WHERE KAY_IDN = 7"));
        QCOMPARE(row->number(QStringLiteral("SATISTUTARI")), 24.0);
        // A row from before stays without a till. Null keeps it apart from the rows of a numbered
        // one.
        QVERIFY(row->isNull(QStringLiteral("KASANO")));
    }

    // The store user reads, adds, changes and removes the rows of every table of the store and
    // draws every key; each is asked of the engine, which checks the rights as it prepares.
    void storeUserReachesEveryTableAndKey()
    {
        TEZVAN_REQUIRE_SERVER();
        const QString path = testdb::freshServerCopy();
        ServerUser user(path);
        bool made = false;
        const QString said = user.make(made);
        QVERIFY2(made, qPrintable(said));
        // The text printed while the user is made must not give its password away.
        QVERIFY2(!said.contains(user.password), qPrintable(said));
        Database db;
        db.open(path, user.login());
        // Proves that the session really is the store user's: with the administrator's rights the
        // loop below would pass whatever had been granted. RDB$DATABASE has a single row, which
        // makes it fit for such a question.
        QCOMPARE(db.queryOne(QStringLiteral("SELECT TRIM(CURRENT_USER) FROM RDB$DATABASE"))->at(0).toString(),
                 user.name);
        // Driven by the schema itself, so a table added there is tested here without a change to
        // this case.
        for (const TableDef& t : storeSchema().tables) {
            // One column is enough to ask for the right; the first is taken because a table has at
            // least that one.
            const QString c = t.columns.first().name;
            try {
                db.query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.name));
                // The condition 1 = 0 selects no row, so the rights are asked for and nothing is
                // changed. Selecting from the same table makes the types fit whatever the column
                // is.
                db.execute(
                    QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE 1 = 0").arg(t.name, c));
                db.execute(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE 1 = 0").arg(t.name, c));
                db.execute(QStringLiteral("DELETE FROM %1 WHERE 1 = 0").arg(t.name));
                if (!t.generator.isEmpty())
                    db.nextKey(t.generator, 0);
            } catch (const DatabaseError& e) {
                // The failure names the table, since the line alone would not tell which round of
                // the loop it was.
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(t.name, e.text())));
            }
        }
    }

    // Nothing of the database's make-up, its rights or the server's users.
    void storeUserChangesNoMakeUp_data()
    {
        // The statements use tables, indexes and generators that a fresh store has, and new names
        // where something is made, so a refusal cannot come from a name that is missing or taken.
        QTest::addColumn<QString>("sql");
        QTest::newRow("drop a table") << QStringLiteral("DROP TABLE STOK");
        QTest::newRow("add a column") << QStringLiteral("ALTER TABLE STOK ADD YENI INTEGER");
        QTest::newRow("create a table") << QStringLiteral("CREATE TABLE YENI (A INTEGER)");
        QTest::newRow("drop an index") << QStringLiteral("DROP INDEX IX_STOK_STOK_BARKOD");
        // Drawing a key is allowed, as the case above shows; setting the generator's value is not.
        QTest::newRow("set a generator") << QStringLiteral("SET GENERATOR GEN_SATIS_ID TO 0");
        QTest::newRow("drop a generator") << QStringLiteral("DROP GENERATOR GEN_SATIS_ID");
        QTest::newRow("grant a right on") << QStringLiteral("GRANT SELECT ON SIFRE TO PUBLIC");
        QTest::newRow("create a user")
            << QStringLiteral("CREATE USER TZT_YENI PASSWORD 'x1' USING PLUGIN Srp");
    }
    void storeUserChangesNoMakeUp()
    {
        TEZVAN_REQUIRE_SERVER();
        QFETCH(QString, sql);
        const QString path = testdb::freshServerCopy();
        ServerUser user(path);
        bool made = false;
        const QString said = user.make(made);
        QVERIFY2(made, qPrintable(said));
        Database db;
        db.open(path, user.login());
        try {
            db.execute(sql);
            // The commit belongs inside the try, because Firebird does part of the work on such
            // statements only then and may report the error there.
            db.commit();
            QFAIL("the store user was let do it");
        } catch (const DatabaseError& e) {
            // Only the beginning is fixed; what the message says after it is left open.
            QVERIFY2(e.text().startsWith(QStringLiteral("Veritabanı kullanıcısının bu işe hakkı yok")),
                     qPrintable(e.text()));
        }
        // The administrator's own connection looks at what is really stored, independent of what
        // the refused session was told.
        Database admin;
        admin.open(path, testdb::password());
        // An error alone is not enough: the comparison with the schema has to come out empty, so
        // nothing was changed before the refusal.
        QVERIFY2(compareSchema(admin, storeSchema()).isEmpty(),
                 qPrintable(compareSchema(admin, storeSchema()).join(u'\n')));
        // Users belong to the server and not to the store's tables, so the comparison above would
        // not notice a new one.
        QCOMPARE(
            count(admin, QStringLiteral("SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = 'TZT_YENI'")),
            0);
    }

    // The server's backup service serves its administrator alone: a store user is told in
    // Turkish where the backup is made, and no file is left.
    void storeUserIsSentToTheServerForABackup()
    {
        TEZVAN_REQUIRE_SERVER();
        const QString path = testdb::freshServerCopy();
        ServerUser user(path);
        bool made = false;
        const QString said = user.make(made);
        QVERIFY2(made, qPrintable(said));
        const QString output = QDir(testdb::tempFolder()).filePath(QStringLiteral("yedek.fbk"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The tool takes its login from these two variables. They are set for the child only, and
        // this process keeps its own.
        env.insert(QStringLiteral("TEZVAN_DB_USER"), user.name);
        env.insert(QStringLiteral("TEZVAN_DB_PASSWORD"), user.password);
        const Run r = tool({QStringLiteral("backup"), path, output}, {}, env);
        QCOMPARE(r.exitCode, 1);
        // The failed task comes first and the reason after the colon, so the user reads at once
        // that there is no backup.
        QVERIFY2(
            r.out.startsWith(QStringLiteral("Yedek alınamadı: Veritabanı kullanıcısının bu işe hakkı yok")),
            qPrintable(r.out));
        QVERIFY2(!r.out.contains(user.password), qPrintable(r.out));
        // The name with .part is looked for as well, so that a begun backup does not stay behind
        // either.
        QVERIFY(!QFileInfo::exists(output) && !QFileInfo::exists(output + QStringLiteral(".part")));
    }

    // A table an upgrade adds is granted to the store user that holds the others.
    void upgradeGrantsWhatItAdds()
    {
        TEZVAN_REQUIRE_SERVER();
        const QString path = testdb::freshServerCopy();
        {
            Database db;
            db.open(path, testdb::password());
            // Both go before the user is made. It is therefore granted the remaining tables only,
            // and its right to FIYATGECMISI can come from nowhere but the upgrade.
            db.execute(QStringLiteral("DROP TABLE FIYATGECMISI"));
            db.execute(QStringLiteral("DROP GENERATOR FIYATGECMISI_FGID_GEN"));
            db.commit();
        }
        ServerUser user(path);
        bool ok = false;
        QString said = user.make(ok);
        QVERIFY2(ok, qPrintable(said));
        said = user.tool({QStringLiteral("upgrade"), path}, {}, ok);
        QVERIFY2(ok, qPrintable(said));
        // The table is reported as added, and the rights on it and on its generator in a line
        // each, headed by the user's name.
        for (const QString& line :
             {QStringLiteral("tablo eklendi: FIYATGECMISI"),
              QStringLiteral("%1: tablo hakları verildi: FIYATGECMISI").arg(user.name),
              QStringLiteral("%1: üreteç hakkı verildi: FIYATGECMISI_FGID_GEN").arg(user.name)})
            QVERIFY2(said.contains(line), qPrintable(said));
        Database db;
        db.open(path, user.login());
        // Done as the store user: the drawn key needs the right to the generator and the insert
        // the right to the table, so either one missing would fail here.
        db.execute(QStringLiteral("INSERT INTO FIYATGECMISI (FGID, STK_IDN, LISTE) VALUES (?, 1, 1)"),
                   {db.nextKey(QStringLiteral("FIYATGECMISI_FGID_GEN"))});
        db.commit();
        // Run again, nothing is missing.
        said = user.tool({QStringLiteral("grant"), path, user.name}, {}, ok);
        QVERIFY2(ok && said.contains(QStringLiteral("hakları tamam")), qPrintable(said));
    }

    // Under a plain C locale too: the tool is run from scripts and services.
    void turkishFolderNames()
    {
        const QString folder = QDir(testdb::tempFolder()).filePath(QStringLiteral("Ayşe Market/Şükrü Öğün"));
        // Makes both levels, the market's folder and the one inside it.
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("TezvanPro.gdb"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides the other locale variables, so the tool cannot learn from the locale
        // that the names are UTF-8.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        const Run made = tool({QStringLiteral("create"), path, QStringLiteral("--admin-user"),
                               QStringLiteral("A"), QStringLiteral("--passwords-from-stdin")},
                              "b\nc\n", env);
        QVERIFY2(made.exitCode == 0, qPrintable(made.out));
        QVERIFY(QFileInfo::exists(path));
        const Run checked = tool({QStringLiteral("check"), path}, {}, env);
        QVERIFY2(checked.exitCode == 0, qPrintable(checked.out));
        Database db;
        db.open(path, testdb::password());
        // The store keeps its own full path in VERI. Equality means that each Turkish letter came
        // through the command line, the file system and the table unchanged.
        QCOMPARE(db.queryOne(QStringLiteral("SELECT YOL FROM VERI"))->text(QStringLiteral("YOL")), path);
    }

    // A file check cannot read: the Turkish lead first, the engine's text and the file after it.
    void checkTellsWhyAFileCannotBeRead_data()
    {
        // kind selects how the file is prepared in the method below; lead is how the tool's output
        // has to begin.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lead");
        QTest::newRow("no database") << QStringLiteral("junk")
                                     << QStringLiteral(
                                            "Veritabanı açılamadı: dosya bozuk ya da bu programın");
        // The same lead as for a file that was no database at all: the user is told the same in
        // both cases.
        QTest::newRow("damaged") << QStringLiteral("damaged")
                                 << QStringLiteral("Veritabanı açılamadı: dosya bozuk ya da bu programın");
        QTest::newRow("missing") << QStringLiteral("missing")
                                 << QStringLiteral("Veritabanı açılamadı: veri yolundaki dosya bulunamadı");
        QTest::newRow("open in another program")
            << QStringLiteral("busy") << QStringLiteral("Veritabanı dosyası başka bir program tarafından");
    }
    void checkTellsWhyAFileCannotBeRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lead);
        // Nothing is written to this path yet, so the "missing" row, which has no branch below,
        // finds no file.
        QString path = QDir(testdb::tempFolder()).filePath(QStringLiteral("notlar.fdb"));
        // Declared outside the branches so that for "busy" the connection lasts until the tool has
        // run; inside the branch it would be closed too early.
        Database holder;
        if (kind == QLatin1String("junk")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("bu bir veritabanı değil\n");
        } else if (kind == QLatin1String("damaged")) {
            // A store whose header page is overwritten.
            path = testdb::freshCopy();
            QFile f(path);
            // ReadWrite leaves the rest of the file as it is, where WriteOnly would empty it.
            // Writing starts at the first byte, so the 1024 bytes land on the beginning of the
            // header.
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.write(QByteArray(1024, '\xA5'));
        } else if (kind == QLatin1String("busy")) {
            path = testdb::freshCopy();
            holder.open(path, testdb::password());
        }
        const Run r = tool({QStringLiteral("check"), path});
        // 1 and not 3: the tables were not compared at all.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.out.startsWith(lead), qPrintable(r.out));
        // The path has to appear too, for a user who has more than one store.
        QVERIFY2(r.out.contains(path), qPrintable(r.out));
    }
};

// Makes a QCoreApplication only, so the cases run on a machine without a screen; the Caps Lock
// case starts a display server of its own.
QTEST_GUILESS_MAIN(TestTezvanDb)
#include "tst_tezvandb.moc"
