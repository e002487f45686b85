#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/TerminationSignal.h"

#include <QtTest>
#include <atomic>
#include <csignal>
#include <unistd.h>

using namespace Qt::StringLiterals;

// SIGTERM and SIGINT reach the program as a request and leave its
// connections working; the library would otherwise shut them all down.
class TestTerminationSignal : public QObject {
    Q_OBJECT
private slots:
    void signalsBecomeRequestsAndConnectionsStay_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("handled"); // false: the handler was taken away again
        QTest::newRow("SIGTERM") << SIGTERM << true;
        QTest::newRow("SIGINT") << SIGINT << true;
        QTest::newRow("SIGTERM, no handler") << SIGTERM << false;
    }
    void signalsBecomeRequestsAndConnectionsStay()
    {
        QFETCH(int, signal);
        QFETCH(bool, handled);
        std::atomic<int> requests{0};
        QVERIFY(TerminationSignal::install([&requests] { ++requests; }));
        Database db;
        db.open(testdb::freshCopy(), testdb::password());
        db.execute(u"UPDATE FIS SET FISNO = 41"_s);
        if (!handled)
            QVERIFY(TerminationSignal::install({}));

        ::kill(::getpid(), signal);
        if (handled) {
            QTRY_COMPARE(requests.load(), 1);
        } else {
            QTest::qWait(300); // the library's thread has had its time
            QCOMPARE(requests.load(), 0);
        }
        // Still attached, with the uncommitted work of the transaction intact.
        QCOMPARE(db.queryOne(u"SELECT FISNO FROM FIS"_s)->integer(u"FISNO"_s), 41);
        db.commit();
        TerminationSignal::install({});
    }
};

// The signals are taken over before the test runner starts its threads, as
// the programs do first thing in main.
int main(int argc, char** argv)
{
    if (!TerminationSignal::install({}))
        return 1;
    QCoreApplication app(argc, argv);
    TestTerminationSignal test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_terminationsignal.moc"
