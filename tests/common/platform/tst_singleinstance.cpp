/*
 * Checks SingleInstance between real processes. The helper program tries the guard, prints the
 * outcome and, if it was not refused, runs until its input closes. A test therefore steers a
 * holder through its QProcess: startHelper() waits for the answer, and closing the write channel
 * lets the helper end. Guards compete only when name and folder agree, so temporary folders keep
 * the tests apart.
 */
#include "common/platform/SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Shared by the helper and the guards made in this process; with different names they would not
// compete.
const QString name = u"TezvanTest"_s;

// Starts the helper; returns what it said first ("held" / "refused").
QString startHelper(QProcess& p, const QString& folder)
{
    p.setProgram(QStringLiteral(SINGLE_INSTANCE_HELPER));
    p.setArguments({name, folder});
    p.start();
    // Covers a helper that does not start as well as one that stays silent. The text equals no
    // expected answer, so the comparison in the test fails.
    if (!p.waitForStarted(10000) || !p.waitForReadyRead(10000))
        return u"no answer"_s;
    return QString::fromLatin1(p.readLine()).trimmed();
}

QString tryOnce(const QString& folder)
{
    QProcess p;
    const QString said = startHelper(p, folder);
    // A helper that holds the guard ends when its input closes. Waiting for that end makes sure
    // its lock is gone before the next attempt.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return said;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefusedFirstUntouched();
    void secondProcessRefusedWhileWeRun();
    void killedHolderLeavesNoLock_data();
    void killedHolderLeavesNoLock();
    void startedProgramsDoNotInheritTheLock();
    void unusableFolderDoesNotStopTheProgram();
};

void TestSingleInstance::secondCopyIsRefusedFirstUntouched()
{
    QTemporaryDir dir;
    QProcess first;
    QCOMPARE(startHelper(first, dir.path()), u"held"_s);
    QProcess second;
    QCOMPARE(startHelper(second, dir.path()), u"refused"_s);
    QVERIFY(second.waitForFinished(10000));
    // 3 is the helper's exit code for a refusal.
    QCOMPARE(second.exitCode(), 3);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(tryOnce(dir.path()), u"refused"_s); // still guarded after the refusal
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(tryOnce(dir.path()), u"held"_s);
}

void TestSingleInstance::secondProcessRefusedWhileWeRun()
{
    QTemporaryDir dir;
    SingleInstance guard(name, dir.path());
    QVERIFY(guard.acquire());
    QVERIFY(guard.error().isEmpty());
    QVERIFY(guard.acquire()); // asking again in the holder changes nothing
    QCOMPARE(tryOnce(dir.path()), u"refused"_s);
    guard.release();
    QCOMPARE(tryOnce(dir.path()), u"held"_s);
}

void TestSingleInstance::killedHolderLeavesNoLock_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << int(SIGKILL);
    QTest::newRow("terminated") << int(SIGTERM);
}

void TestSingleInstance::killedHolderLeavesNoLock()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    QProcess holder;
    QCOMPARE(startHelper(holder, dir.path()), u"held"_s);
    // SIGKILL cannot be caught, so the holder gets no chance to clean up and the lock has to
    // vanish with the process.
    QVERIFY(::kill(pid_t(holder.processId()), signal) == 0);
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(SingleInstance(name, dir.path()).lockFile())); // the file stays, the lock does not
    SingleInstance guard(name, dir.path());
    QVERIFY(guard.acquire());
    QVERIFY(guard.isHeld());
}

void TestSingleInstance::startedProgramsDoNotInheritTheLock()
{
    QTemporaryDir dir;
    qint64 child = 0;
    {
        SingleInstance guard(name, dir.path());
        QVERIFY(guard.acquire());
        // The store program starts the label program and ends at once.
        QVERIFY(QProcess::startDetached(u"sleep"_s, {u"30"_s}, {}, &child));
    }
    // The guard is gone but sleep still runs. Had it inherited the lock, this attempt would be
    // refused.
    const QString said = tryOnce(dir.path());
    ::kill(pid_t(child), SIGKILL);
    // Compared only after the child is killed, so a failure does not leave it running.
    QCOMPARE(said, u"held"_s);
}

// acquire() also returns true when no lock can be made, so that the program can start. isHeld()
// and error() tell this case from a real hold.
void TestSingleInstance::unusableFolderDoesNotStopTheProgram()
{
    SingleInstance guard(name, u"/nonexistent/folder"_s);
    QVERIFY(guard.acquire());
    QVERIFY(!guard.isHeld());
    QVERIFY(guard.error().contains(u"/nonexistent/folder"_s));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
