/*
 * Exercises Settings on real files in temporary folders: the permissions of what it creates,
 * rewrites or opens, the order in which environment, stored value and default apply, and what it
 * logs or reports when writing fails. The tables for password, user and install folder first clear
 * the variable concerned through EnvGuard, so the surrounding environment does not decide the
 * result. Changes to process-wide state, such as the umask and the message handler, are undone
 * before the checks that could leave the test early.
 */
#include "common/platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the permission bits including setuid, setgid and sticky, so an unexpected special bit
// also fails a comparison. A path that cannot be examined gives -1, which equals no real mode.
int modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Shared by the whole file because a Qt message handler is a plain function and cannot carry its
// own state; a test that captures messages clears it first.
QStringList logged;
void collect(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    logged << msg;
}

// Unsets a variable for one test and puts it back afterwards.
class EnvGuard {
public:
    // Only the pointer to the name is kept, so the name must outlive the guard, as the string
    // literals used here do.
    explicit EnvGuard(const char* name) : m_name(name), m_set(qEnvironmentVariableIsSet(name))
    {
        // The value has to be read before the variable is removed.
        m_value = qgetenv(name);
        qunsetenv(name);
    }
    ~EnvGuard()
    {
        // qgetenv gives an empty array both for an unset and for an empty variable, so the
        // separate flag decides whether to put it back or leave it unset.
        if (m_set)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_set;
    QByteArray m_value;
};

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void newFileAndFolderArePrivate();
    void rewritingKeepsTheFilePrivate();
    void looseFileIsTightened();
    void password_data();
    void password();
    void databaseUser_data();
    void databaseUser();
    void installFolder_data();
    void installFolder();
    void passwordIsNeverLogged();
    void unwritableFileIsReported();
};

void TestSettings::newFileAndFolderArePrivate()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"conf/Tezvan/Tezvan.ini"_s);
    Settings s(file);
    QVERIFY(!QFile::exists(file)); // reading creates nothing
    QCOMPARE(s.value(u"Printer/PdfFolder"_s, u"none"_s).toString(), u"none"_s);
    // Neither conf nor the folder inside it exists yet, so this first write has to create the
    // whole path.
    QVERIFY(s.setDatabasePassword(u"gizli-Şifre"_s));
    QCOMPARE(modeOf(file), 0600);
    QCOMPARE(modeOf(dir.filePath(u"conf/Tezvan"_s)), 0700);
}

void TestSettings::rewritingKeepsTheFilePrivate()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Tezvan.ini"_s);
    // With an empty umask nothing is masked off for new files, so a mode of 0600 can only come
    // from Settings itself.
    const mode_t old = ::umask(0);
    Settings s(file);
    const bool written = s.setDatabasePassword(u"bir"_s) &&
                         s.setValue(u"Printer/PdfFolder"_s, u"/tmp/pdf"_s) && s.setDatabasePassword(u"iki"_s);
    ::umask(old);
    // Checked only after the umask is back: QVERIFY returns from the test on failure and would
    // otherwise leave the changed mask to later tests.
    QVERIFY(written);
    QCOMPARE(modeOf(file), 0600);
    QCOMPARE(Settings(file).databasePassword(), u"iki"_s);
    QCOMPARE(Settings(file).value(u"Printer/PdfFolder"_s).toString(), u"/tmp/pdf"_s);
}

void TestSettings::looseFileIsTightened()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Tezvan.ini"_s);
    {
        // The inner scope closes the file, so its contents are written out before Settings reads
        // it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Database]\nPassword=eski\n");
    }
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
    EnvGuard env("TEZVAN_DB_PASSWORD");
    // Nothing is written through this object; opening the file is enough to take it from 0644 to
    // 0600, and the stored password stays readable.
    const Settings s(file);
    QCOMPARE(modeOf(file), 0600);
    QCOMPARE(s.databasePassword(), u"eski"_s);
}

void TestSettings::password_data()
{
    QTest::addColumn<QString>("stored"); // empty: none stored
    QTest::addColumn<QByteArray>("env"); // "-": unset
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing stored: the server default") << QString() << QByteArray("-") << u"masterkey"_s;
    QTest::newRow("stored") << u"dükkan1"_s << QByteArray("-") << u"dükkan1"_s;
    QTest::newRow("environment wins") << u"dükkan1"_s << QByteArray("ci-secret") << u"ci-secret"_s;
    QTest::newRow("environment without a file") << QString() << QByteArray("ci-secret") << u"ci-secret"_s;
}

void TestSettings::password()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, env);
    QFETCH(QString, expected);
    EnvGuard guard("TEZVAN_DB_PASSWORD");
    // A "-" leaves the variable as the guard made it, unset, which keeps an empty value available
    // as a case of its own.
    if (env != "-")
        qputenv("TEZVAN_DB_PASSWORD", env);
    QTemporaryDir dir;
    Settings s(dir.filePath(u"Tezvan.ini"_s));
    if (!stored.isEmpty())
        QVERIFY(s.setDatabasePassword(stored));
    QCOMPARE(s.databasePassword(), expected);
}

// A till signs in to a server as the store user of its settings; a local file, and a till that
// names no user, as the administrator, as before.
void TestSettings::databaseUser_data()
{
    QTest::addColumn<QString>("stored"); // empty: none stored
    QTest::addColumn<QByteArray>("env"); // "-": unset
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing set: the administrator") << QString() << QByteArray("-") << u"SYSDBA"_s;
    QTest::newRow("stored") << u"TEZVAN"_s << QByteArray("-") << u"TEZVAN"_s;
    QTest::newRow("stored with spaces") << u" TEZVAN "_s << QByteArray("-") << u"TEZVAN"_s;
    QTest::newRow("only spaces stored") << u"  "_s << QByteArray("-") << u"SYSDBA"_s;
    QTest::newRow("environment wins") << u"TEZVAN"_s << QByteArray("KASA2") << u"KASA2"_s;
    // Here the variable is set but empty, and it must not hide the stored name.
    QTest::newRow("empty environment: the file") << u"TEZVAN"_s << QByteArray("") << u"TEZVAN"_s;
}

void TestSettings::databaseUser()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, env);
    QFETCH(QString, expected);
    EnvGuard guard("TEZVAN_DB_USER");
    EnvGuard password("TEZVAN_DB_PASSWORD");
    if (env != "-")
        qputenv("TEZVAN_DB_USER", env);
    QTemporaryDir dir;
    Settings s(dir.filePath(u"Tezvan.ini"_s));
    // The row with two blanks is not empty for isEmpty(), so the blanks really are stored and have
    // to count as no user when read.
    if (!stored.isEmpty())
        QVERIFY(s.setValue(u"Database/User"_s, stored));
    QVERIFY(s.setDatabasePassword(u"gizli"_s));
    const DatabaseLogin login = s.databaseLogin();
    // The user depends on the database path. The host and port prefix marks a server and selects
    // the configured user; the drive letter in the next path also has a colon, yet it is a local
    // file and gets SYSDBA.
    QCOMPARE(login.userFor(u"192.168.1.10/3050:/srv/tezvan/TezvanPro.gdb"_s), expected);
    QCOMPARE(login.userFor(u"C:\\Tezvan\\TezvanPro.gdb"_s), u"SYSDBA"_s);
    QCOMPARE(login.userFor(dir.filePath(u"TezvanPro.gdb"_s)), u"SYSDBA"_s);
    QCOMPARE(login.password, u"gizli"_s);
}

void TestSettings::installFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<QString>("expected"); // "default": Installation::defaultFolder()

    QTest::newRow("default") << QString() << QByteArray("-") << u"default"_s;
    QTest::newRow("stored") << u"/srv/tezvan"_s << QByteArray("-") << u"/srv/tezvan"_s;
    QTest::newRow("TEZVAN_HOME wins") << u"/srv/tezvan"_s << QByteArray("/tmp/demo") << u"/tmp/demo"_s;
}

void TestSettings::installFolder()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, env);
    QFETCH(QString, expected);
    EnvGuard guard("TEZVAN_HOME");
    if (env != "-")
        qputenv("TEZVAN_HOME", env);
    QTemporaryDir dir;
    Settings s(dir.filePath(u"Tezvan.ini"_s));
    if (!stored.isEmpty())
        QVERIFY(s.setInstallFolder(stored));
    // The default folder is asked for at run time, so the table needs no fixed path.
    if (expected == u"default"_s)
        expected = Installation::defaultFolder();
    QCOMPARE(s.installFolder(), expected);
    QCOMPARE(s.installation().storeDatabase(), QDir(expected).filePath(u"TezvanPro.gdb"_s));
}

void TestSettings::passwordIsNeverLogged()
{
    const QString secret = u"Çok-Gizli-42"_s;
    EnvGuard guard("TEZVAN_DB_PASSWORD");
    QTemporaryDir dir;
    logged.clear();
    // The handler applies to the whole process, so the block below holds no check that could
    // return before the previous one is back. Both Settings objects end inside the block, which
    // also captures anything logged by their destructors.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    {
        Settings s(dir.filePath(u"Tezvan.ini"_s));
        s.setDatabasePassword(secret);
        Settings again(s.file());
        (void)again.databasePassword();
        // Reading a file we may not write still must not echo it.
        ::chmod(QFile::encodeName(s.file()).constData(), 0400);
        // The result is ignored on purpose, since only the messages this write may cause matter
        // here.
        again.setDatabasePassword(secret + u"x"_s);
    }
    qInstallMessageHandler(previous);
    // Looking for the middle of the secret also finds a partial leak or one whose first letter was
    // encoded differently. The failure text quotes only the first ten characters of the line.
    for (const QString& line : std::as_const(logged))
        QVERIFY2(!line.contains(u"Gizli"_s), qPrintable(u"logged: "_s + line.left(10)));
}

void TestSettings::unwritableFileIsReported()
{
    // Root is not held back by permission bits, so the write below would succeed and prove
    // nothing.
    if (::geteuid() == 0)
        QSKIP("root writes any file");
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"locked"_s);
    QVERIFY(QDir().mkpath(folder));
    // Mode 0500 lets the folder be entered and listed, but no file can be created in it.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0500) == 0);
    Settings s(QDir(folder).filePath(u"Tezvan.ini"_s));
    QVERIFY(!s.setDatabasePassword(u"x"_s));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
