#include "TcpProxy.h"
#include "TillFixture.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr double openingStock = 1000;
const QString water = u"8690000000011"_s, bread = u"8690000000028"_s, eggs = u"55555"_s;

qint64 kurus(double v)
{
    return std::llround(v * 100);
}

} // namespace

// A till whose link to the server breaks: a real TCP proxy between the two,
// cut (closed) or stopped (a silent partition), then restored.
class TestTillLink : public QObject {
    Q_OBJECT

private slots:
    void tillSellsAgainAfterTheLinkFails_data()
    {
        QTest::addColumn<bool>("partition");
        QTest::addColumn<bool>("atF8");
        QTest::newRow("cut during a scan") << false << false;
        QTest::newRow("cut during F8") << false << true;
        QTest::newRow("silent partition during a scan") << true << false;
        QTest::newRow("silent partition during F8") << true << true;
    }
    void tillSellsAgainAfterTheLinkFails()
    {
        QFETCH(bool, partition);
        QFETCH(bool, atF8);
        TEZVAN_REQUIRE_SERVER();
        const QString path = testdb::freshServerCopy();
        {
            Database setup;
            setup.open(path, testdb::password());
            for (const QString& code : {water, bread, eggs})
                stockItem(code, code)
                    .type(u"ADET"_s)
                    .prices(1, code == eggs ? 0.75 : 2.5)
                    .stock(openingStock)
                    .add(setup);
            setup.commit();
        }
        TcpProxy proxy(testdb::serverAddress());
        Till till(proxy.route(path));
        till.scan(water);
        till.scan(bread);
        QCOMPARE(till.screen->totals().lines, 2);

        if (partition)
            proxy.freeze();
        else
            proxy.cut();
        QElapsedTimer clock;
        clock.start();
        if (atF8)
            till.cash();
        else
            till.scan(eggs);
        const qint64 toMessage = clock.elapsed();
        const QStringList told = till.dialogs.errors();
        QVERIFY2(told.size() == 1 && told.first().startsWith(u"Sunucu bağlantısı koptu"_s),
                 qPrintable(told.join(u'|')));
        QVERIFY2(toMessage <= 3500, qPrintable(u"%1 ms to the message"_s.arg(toMessage)));
        // The unit that failed left nothing behind on the till.
        QCOMPARE(till.screen->totals().lines, 2);
        QCOMPARE(till.openLines(), 2);

        if (partition)
            proxy.thaw();
        else
            proxy.start();
        clock.restart();
        // The cashier scans again until the till is back, without a restart.
        int tries = 0;
        while (till.screen->totals().lines < 3 && clock.elapsed() < 20000) {
            ++tries;
            till.scan(eggs);
            if (till.screen->totals().lines < 3)
                QTest::qWait(100);
        }
        const qint64 toScan = clock.elapsed();
        QCOMPARE(till.screen->totals().lines, 3);
        qInfo("%s: %lld ms from the fault to the message, %lld ms from the link's return to a working scan "
              "(%d scans)",
              QTest::currentDataTag(), toMessage, toScan, tries);
        till.cash();
        QCOMPARE(till.openLines(), 0);
        QCOMPARE(till.screen->totals().lines, 0);

        // Nothing half written on the server: one sale with its cash-book row,
        // stock = opening - journal, no transaction left prepared.
        Database data;
        data.open(path, testdb::password());
        QCOMPARE(number(data, u"SELECT COUNT(*) FROM SATIS"_s), 1.0);
        QCOMPARE(kurus(number(data, u"SELECT SUM(TUTAR) FROM SATIS"_s)), 575);
        QCOMPARE(number(data, u"SELECT COUNT(*) FROM KASA"_s), 1.0);
        QCOMPARE(kurus(number(data, u"SELECT SUM(SATISTUTARI) FROM GUNLUKSATIS"_s)), 575);
        for (const QString& code : {water, bread, eggs}) {
            const double sold = number(
                data, u"SELECT COALESCE(SUM(SATIS_ADEDI), 0) FROM GUNLUKSATIS WHERE BARKODNO = ?"_s, {code});
            QCOMPARE(sold, 1.0);
            QCOMPARE(number(data, u"SELECT STOK_MEVCUTU FROM STOK WHERE STOK_BARKOD = ?"_s, {code}),
                     openingStock - sold);
        }
        // A prepare the partition held back reaches the server when the link
        // returns; the till settles it (state 3: rolled back), none stays in limbo (1).
        const QString inLimbo = u"SELECT COUNT(*) FROM RDB$TRANSACTIONS WHERE RDB$TRANSACTION_STATE = 1"_s;
        QCOMPARE(number(data, inLimbo), 0.0);
        QCOMPARE(number(till.local, inLimbo), 0.0);
    }
};

QTEST_MAIN(TestTillLink)
#include "tst_tilllink.moc"
