#include "labels/layout/LabelCode.h"
#include "tests/store/sales/SalesFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

// A label the label program prints sells at the till as what it says; and
// what one scan costs in calls to the engine: through a server each call is a
// round trip, and they, not the engine's work, make a scan slow there.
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

    // The counted label, "29" + item code + count as the label program makes
    // it: that many pieces at the piece price of an item not sold by weight;
    // a weighed item's "29" label stays grams. On both screens.
    void countedLabelSellsAsWhatItSays_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("profit");
        QTest::addColumn<double>("rate");  // VAT
        QTest::addColumn<QString>("name"); // whose stock goes down by the count
        for (const bool quick : {false, true}) {
            const char* screen = quick ? "quick" : "sales";
            // YUMURTA: ADET, 2.00 a piece, bought at 1.00, 1 %.
            QTest::addRow("ADET, 12 pieces, %s", screen)
                << quick << u"55555"_qs << 12 << 2.0 << 24.0 << 12.0 << 1.0 << u"YUMURTA"_qs;
            // KOLİ: SAYIM, 1.50 a piece, bought at 1.00.
            QTest::addRow("SAYIM, 3 pieces, %s", screen)
                << quick << u"54321"_qs << 3 << 1.5 << 4.5 << 1.5 << 8.0 << u"YUMURTA KOLİ"_qs;
            QTest::addRow("no sale type, 2 pieces, %s", screen)
                << quick << u"33333"_qs << 2 << 4.0 << 8.0 << 6.0 << 8.0 << u"SIMIT"_qs;
            // BEYAZ PEYNIR: KİLO, 12.00 a kilogram, bought at 8.00.
            QTest::addRow("KİLO: grams, %s", screen)
                << quick << u"00042"_qs << 400 << 12.0 << 4.8 << 1.6 << 8.0 << u"BEYAZ PEYNIR"_qs;
        }
    }
    void countedLabelSellsAsWhatItSays()
    {
        QFETCH(bool, quick);
        QFETCH(QString, item);
        QFETCH(int, count);
        QFETCH(double, price);
        QFETCH(double, amount);
        QFETCH(double, profit);
        QFETCH(double, rate);
        QFETCH(QString, name);
        open(false);
        stockItem(u"54321"_qs, u"YUMURTA KOLİ"_qs)
            .type(u"SAYIM"_qs)
            .vat(8)
            .prices(1, 1.5)
            .stock(40)
            .add(f->db);
        stockItem(u"33333"_qs, u"SIMIT"_qs).vat(8).prices(1, 4).stock(40).add(f->db);
        f->db.commit();
        std::unique_ptr<SaleScreen> quickScreen;
        if (quick) {
            quickScreen = std::make_unique<SaleScreen>(
                SaleScreen::Services{f->db, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
                SalesFixture::cashier(), SaleProfile::quickSale());
            quickScreen->show();
        }
        SaleScreen& screen = quick ? *quickScreen : *f->screen;
        const double stock = f->stock(name);
        const QString code = LabelCode::withCheckDigit(LabelCode::countedBody(item, count));
        QCOMPARE(code.size(), 13);
        screen.setBarcodeText(code);
        screen.enter();

        QCOMPARE(f->dialogs.messages(), QStringList());
        const QList<Row> lines = f->rows(quick ? u"GCR"_qs : u"GECICI"_qs, u"GSC_IDN"_qs);
        QCOMPARE(lines.size(), 1);
        const double vat = amount * rate / (100 + rate);
        expectColumns(lines.first(), {{u"GCC_BARKOD"_qs, item},
                                      {u"GCC_STOKADI"_qs, name},
                                      {u"GCC_ADEDI"_qs, double(count)},
                                      {u"GCC_FIYATI"_qs, price},
                                      {u"GCC_TUTARI"_qs, amount},
                                      {u"GCC_KDVS"_qs, vat},
                                      {u"GCC_NETF"_qs, amount - vat},
                                      {u"KAR"_qs, profit}});
        expectColumns(f->journal().first(),
                      {{u"SATIS_ADEDI"_qs, double(count)}, {u"SATISTUTARI"_qs, amount}});
        QCOMPARE(f->stock(name), stock - count);
        QCOMPARE(screen.totals().amount, amount);

        // Deleting the line gives back what it took.
        f->dialogs.answerYes();
        screen.setBarcodeText(u"S"_qs);
        screen.enter();
        QCOMPARE(f->stock(name), stock);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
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
