/*
 * Checks HostAddress::lookUp() against the real name resolution of the machine. A result holds
 * either an address or an error text.
 */
#include "common/platform/HostAddress.h"

#include <QHostAddress>
#include <QTest>

using namespace Qt::StringLiterals;

class TestHostAddress : public QObject {
    Q_OBJECT
private slots:
    void thisMachine();
    void loopbackName();
    void unresolvableNames_data();
    void unresolvableNames();
};

// Both outcomes pass, because whether a machine can resolve its own name depends on its network
// setup.
void TestHostAddress::thisMachine()
{
    const HostAddress a = HostAddress::lookUp();
    if (a.ok())
        QVERIFY2(!QHostAddress(a.address).isNull(), qPrintable(a.address));
    else
        QVERIFY(a.address.isEmpty() && !a.error.isEmpty());
}

void TestHostAddress::loopbackName()
{
    const HostAddress a = HostAddress::lookUp(u"localhost"_s);
    QVERIFY2(a.ok(), qPrintable(a.error));
    QCOMPARE(a.address, u"127.0.0.1"_s); // the IPv4 address before ::1
}

void TestHostAddress::unresolvableNames_data()
{
    QTest::addColumn<QString>("name");
    // The .invalid ending is reserved and never resolves.
    QTest::newRow("unknown") << u"no-such-host.invalid"_s;
    // An empty name passed explicitly must fail, not fall back to this machine as the call without
    // an argument does.
    QTest::newRow("empty") << QString();
    QTest::newRow("not a name") << u"bad name with spaces"_s;
}

void TestHostAddress::unresolvableNames()
{
    QFETCH(QString, name);
    const HostAddress a = HostAddress::lookUp(name);
    QVERIFY(!a.ok());
    QVERIFY(a.address.isEmpty());
    QVERIFY(!a.error.isEmpty());
}

QTEST_GUILESS_MAIN(TestHostAddress)
#include "tst_hostaddress.moc"
