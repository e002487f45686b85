#include "common/platform/Launcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <pthread.h>

using namespace Qt::StringLiterals;

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void notStartable_data();
    void notStartable();
    void startsWithoutWaiting();
    void startedProgramsBlockNoSignals();
};

void TestLauncher::notStartable_data()
{
    QTest::addColumn<QString>("program"); // "@/" stands for a temporary folder

    QTest::newRow("missing") << u"@/otoyedek/otoyedek"_s;
    QTest::newRow("empty path") << QString();
    QTest::newRow("a folder") << u"@"_s;
    QTest::newRow("not executable") << u"@/plain.txt"_s;
}

void TestLauncher::notStartable()
{
    QFETCH(QString, program);
    QTemporaryDir dir;
    QFile plain(dir.filePath(u"plain.txt"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\ntouch started\n");
    plain.close();
    program.replace(u"@"_s, dir.path());
    SystemLauncher launcher;
    QVERIFY(!launcher.start(program));
    QTest::qWait(200);
    QVERIFY(!QFile::exists(dir.filePath(u"started"_s)));
}

void TestLauncher::startsWithoutWaiting()
{
    QTemporaryDir dir;
    // Runs in its own folder: the marker lands beside it.
    const QString script = dir.filePath(u"kamera"_s);
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nsleep 2\necho \"$1\" > started.tmp && mv started.tmp started\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QElapsedTimer t;
    t.start();
    SystemLauncher launcher;
    QVERIFY(launcher.start(script, {u"arg"_s}));
    QVERIFY2(t.elapsed() < 1500, "start() waited for the program");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(u"started"_s)), 10000);
    QFile marker(dir.filePath(u"started"_s));
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QCOMPARE(marker.readAll().trimmed(), "arg");
}

// The launching program may block SIGTERM for itself; what it starts does not
// inherit that and still ends when the machine shuts down.
void TestLauncher::startedProgramsBlockNoSignals()
{
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGINT);
    QCOMPARE(pthread_sigmask(SIG_BLOCK, &blocked, nullptr), 0);

    QTemporaryDir dir;
    const QString script = dir.filePath(u"etiket"_s);
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // exec: the mask read is the started program's own, not that of a shell
    // caught in the middle of forking (which blocks every signal for a moment).
    f.write("#!/bin/sh\nexec grep SigBlk /proc/self/status > blk\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    SystemLauncher launcher;
    const bool started = launcher.start(script, {});
    pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
    QVERIFY(started);

    // grep writes its one line at exit; the file exists before that.
    const auto written = [&] {
        QFile marker(dir.filePath(u"blk"_s));
        return marker.open(QIODevice::ReadOnly) ? marker.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(written().endsWith('\n'), 10000);
    const QByteArray line = written();
    const QByteArray mask = line.simplified();
    QVERIFY2(mask.startsWith("SigBlk:") && mask.mid(7).trimmed().count('0') == mask.mid(7).trimmed().size(),
             mask.constData());
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
