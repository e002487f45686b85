/*
 * Counts the calls to the database engine that one scan makes and compares them with a fixed
 * number for several kinds of code. open() builds a fixture on an embedded store or a fresh server
 * copy, and callsOf() takes the difference of the engine's running counter around a scan. Warm-up
 * scans go first, so that preparing statements stays out of the count. The last test prints a
 * median time, which is reported but not checked.
 */
#include "tests/store/sales/SalesFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

// What one scan costs in calls to the engine: through a server each call is
// a round trip, and they, not the engine's work, make a scan slow there.
class TestScanRoundTrips : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesFixture> f;

    void open(bool server)
    {
        f = std::make_unique<SalesFixture>();
        f->open(SalesFixture::cashier(), server ? testdb::freshServerCopy() : QString());
    }

    quint64 callsOf(const QString& code)
    {
        const quint64 before = f->db.engineCalls();
        f->scan(code);
        return f->db.engineCalls() - before;
    }

private slots:
    void cleanup()
    {
        // f is still null when a test ends before open(), as the server check placed ahead of it
        // allows.
        if (f)
            QCOMPARE(f->dialogs.errors(), QStringList());
        f.reset();
    }

    void callsPerScan_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QStringList>("warmUp"); // prepares the statements of the route
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lines"); // after the scan
        QTest::addColumn<int>("calls");
        for (const bool server : {false, true}) {
            const char* where = server ? "server" : "embedded";
            QTest::addRow("%s: piece item", where)
                << server << QStringList{u"8690000000011"_qs} << u"55555"_qs << 2 << 10;
            // Four scans leave two lines: both 55555 share the first, and the code under test
            // joins the line its own warm-up scan made.
            QTest::addRow("%s: repeat scan merges", where)
                << server << QStringList{u"55555"_qs, u"55555"_qs, u"8690000000011"_qs} << u"8690000000011"_qs
                << 2 << 10;
            QTest::addRow("%s: scale label", where)
                << server << QStringList{u"2900042004005"_qs} << u"2900042001005"_qs << 2 << 10;
            QTest::addRow("%s: scale label with its carcass", where)
                << server << QStringList{u"2800123012345"_qs} << u"2800123005001"_qs << 2 << 14;
        }
    }
    void callsPerScan()
    {
        QFETCH(bool, server);
        QFETCH(QStringList, warmUp);
        QFETCH(QString, code);
        QFETCH(int, lines);
        QFETCH(int, calls);
        if (server)
            TEZVAN_REQUIRE_SERVER();
        open(server);
        for (const QString& c : warmUp)
            f->scan(c);
        // Taken before count() runs, so that the check's own work on the store adds nothing to the
        // figure.
        const quint64 made = callsOf(code);
        QCOMPARE(f->count(u"GECICI"_qs), lines);
        QCOMPARE(int(made), calls);
    }

    // The figure to watch through a server: the median time of a scan.
    void scansThroughTheServer()
    {
        TEZVAN_REQUIRE_SERVER();
        open(true);
        f->scan(u"8690000000011"_qs);
        // Neighbouring scans must differ or they would merge: one opening scan and 200 alternating
        // ones give the 201 lines checked at the end.
        const QStringList codes{u"55555"_qs, u"8690000000028"_qs};
        QList<double> ms;
        quint64 calls = 0;
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer t;
            t.start();
            calls += callsOf(codes.at(i % 2));
            ms << t.nsecsElapsed() / 1e6;
        }
        std::sort(ms.begin(), ms.end());
        // With 200 sorted times the median is the mean of the two middle ones, at 99 and 100.
        qInfo("200 scans through the server: median %.2f ms, %.1f engine calls a scan",
              (ms.at(99) + ms.at(100)) / 2, calls / 200.0);
        QCOMPARE(f->count(u"GECICI"_qs), 201);
    }
};

QTEST_GUILESS_MAIN(TestScanRoundTrips)
#include "tst_scanroundtrips.moc"
