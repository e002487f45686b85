#include "StockItems.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "store/cash/summary/DaySummary.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A known day: receipts at known hours, today and a week before, of every kind; the journal
// of its lines; items above and below their levels; customers within and over their limits.
class TestDaySummary : public QObject {
    Q_OBJECT

    Database db;
    FixedClock clock{QDateTime(QDate(2026, 12, 20), QTime(15, 30))};
    int nextSale = 1;

    void sale(const QDate& day, const QVariant& time, const QString& kind, double amount)
    {
        db.execute(
            QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, SATZAMANI, TUTAR, KIME, SAT_SEKLI) "
                           "VALUES (?, ?, ?, ?, ?, 'Perakende Müşteri', ?)"),
            {nextSale, nextSale, QDateTime(day, QTime(0, 0)),
             time.isNull() ? QVariant() : QVariant(QDateTime(day, time.toTime())), amount, kind});
        ++nextSale;
    }
    void line(const QDate& day, const QString& barcode, const QString& name, double quantity, double amount,
              const QString& direction = QStringLiteral("cikis"))
    {
        db.execute(
            QStringLiteral("INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, SATISNO, BARKODNO, ADI, SATIS_ADEDI, "
                           "SATISTUTARI, KASIYER) VALUES (GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), ?, 1, ?, ?, ?, "
                           "?, ?)"),
            {QDateTime(day, QTime(0, 0)), barcode, name, quantity, amount, direction});
    }
    void customer(int no, const QString& name, double balance, double limit)
    {
        db.execute(QStringLiteral("INSERT INTO CARILER (MUSNO, MUS_ADI, BAKIYE, LIMIT) VALUES (?, ?, ?, ?)"),
                   {no, name, balance, limit});
    }

private slots:
    void initTestCase()
    {
        db.open(testdb::freshCopy(), testdb::password());
        const QDate today = clock.today(), weekBefore = today.addDays(-7);
        sale(today, QTime(9, 15), u"Pesin"_s, 40);
        sale(today, QTime(9, 50), u"Kredikarti"_s, 60);
        sale(today, QTime(14, 5), u"cari"_s, 25.5);
        sale(today, QTime(14, 40), u"Pesin"_s, 10);
        sale(today, QVariant(), u"Pesin"_s, 7); // from a completion that kept no time
        sale(today, QTime(11, 0), u"iade"_s, 12);
        sale(today, QTime(11, 5), u"Müşteriden İade"_s, 3);
        sale(today, QTime(12, 0), u"Promasyon/Tüketimim"_s, 4);
        sale(today, QTime(12, 30), u"iptal"_s, 99);      // a cancelled receipt is no sale
        sale(today, QTime(13, 0), u"stok giris"_s, 500); // nor are goods in
        sale(weekBefore, QTime(9, 0), u"Pesin"_s, 30);
        sale(weekBefore, QTime(14, 59), u"Kredikarti"_s, 20);
        sale(today.addDays(-1), QTime(10, 0), u"Pesin"_s, 80);
        sale(today.addDays(-40), QTime(10, 0), u"Pesin"_s, 1000); // outside the 30 days

        line(today, u"111"_s, u"SÜT"_s, 3, 30);
        line(today, u"222"_s, u"EKMEK"_s, 10, 25);
        line(today, u"111"_s, u"SÜT"_s, 1, 10);
        line(today, u"333"_s, u"ÇAY"_s, 1, 80);
        line(today, u"444"_s, u"İADE EDİLEN"_s, 5, 500, u" Giris"_s); // a return is no sale
        line(weekBefore, u"555"_s, u"ESKİ"_s, 99, 999);

        stockItem(u"111"_s, u"SÜT"_s).stock(2).add(db);                           // below the shop's 5
        stockItem(u"222"_s, u"EKMEK"_s).stock(30).add(db);                        // fine
        stockItem(u"333"_s, u"ÇAY"_s).stock(15).column(u"MINSTOK"_s, 20).add(db); // below its own 20
        stockItem(u"666"_s, u"TUZ"_s).stock(8).column(u"MINSTOK"_s, 6).add(db);   // above its own 6
        stockItem(u"777"_s, u"ŞEKER"_s).stock(5).add(db);                         // at the shop's 5

        customer(1, u"AHMET"_s, 150, 100); // 50 over
        customer(2, u"MEHMET"_s, 90, 100); // within
        customer(3, u"AYŞE"_s, 400, 200);  // 200 over
        customer(4, u"FATMA"_s, 1000, 0);  // no limit set
        customer(5, u"ALİ"_s, -20, 10);    // the store owes him
        db.commit();
    }
    void cleanupTestCase() { db.close(); }

    void salesByHour()
    {
        const DaySummaryFigures f = DaySummary(db, clock).read();
        QCOMPARE(f.day, QDate(2026, 12, 20));
        QCOMPARE(f.byHour[9], 100.0);
        QCOMPARE(f.byHour[14], 35.5);
        QCOMPARE(f.byHour[11], 0.0); // returns
        QCOMPARE(f.byHour[12], 0.0); // own use, cancellation
        QCOMPARE(f.untimed, 7.0);
        QCOMPARE(f.byHourWeekBefore[9], 30.0);
        QCOMPARE(f.byHourWeekBefore[14], 20.0);
        double sum = 0;
        for (double h : f.byHour)
            sum += h;
        QCOMPARE(sum, 135.5);
    }

    void paymentSplit_data()
    {
        QTest::addColumn<int>("slice");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("receipts");
        QTest::newRow("cash") << 0 << u"Nakit"_s << 57.0 << 3;
        QTest::newRow("card") << 1 << u"Kredi Kartı"_s << 60.0 << 1;
        QTest::newRow("on account") << 2 << u"Cari"_s << 25.5 << 1;
        QTest::newRow("own use") << 3 << u"Kendi Tüketim"_s << 4.0 << 1;
        QTest::newRow("returns") << 4 << u"İade"_s << 15.0 << 2;
    }
    void paymentSplit()
    {
        QFETCH(int, slice);
        QFETCH(QString, kind);
        QFETCH(double, amount);
        QFETCH(int, receipts);
        const DaySummaryFigures f = DaySummary(db, clock).read();
        QCOMPARE(f.payments.size(), 5);
        QCOMPARE(f.payments.at(slice).kind, kind);
        QCOMPARE(f.payments.at(slice).amount, amount);
        QCOMPARE(f.payments.at(slice).receipts, receipts);
    }

    void bestItems()
    {
        const DaySummaryFigures f = DaySummary(db, clock).read();
        QStringList byAmount, byQuantity;
        for (const auto& i : f.bestByAmount)
            byAmount << u"%1=%2"_s.arg(i.name).arg(i.value);
        for (const auto& i : f.bestByQuantity)
            byQuantity << u"%1=%2"_s.arg(i.name).arg(i.value);
        QCOMPARE(byAmount, (QStringList{u"ÇAY=80"_s, u"SÜT=40"_s, u"EKMEK=25"_s}));
        QCOMPARE(byQuantity, (QStringList{u"EKMEK=10"_s, u"SÜT=4"_s, u"ÇAY=1"_s}));
    }

    void itemsToOrder()
    {
        const DaySummaryFigures f = DaySummary(db, clock, 5).read();
        QStringList low;
        for (const auto& i : f.toOrder)
            low << u"%1 %2/%3"_s.arg(i.name).arg(i.stock).arg(i.level);
        QCOMPARE(low, (QStringList{u"SÜT 2/5"_s, u"ŞEKER 5/5"_s, u"ÇAY 15/20"_s}));
        QCOMPARE(f.toOrderCount, 3);
        // A higher level of the shop's reaches items without a level of their own only.
        QCOMPARE(DaySummary(db, clock, 40).read().toOrderCount, 4);
    }

    void customersOverTheirLimit()
    {
        const DaySummaryFigures f = DaySummary(db, clock).read();
        QCOMPARE(f.overLimit.size(), 2);
        QCOMPARE(f.overLimit.at(0).name, u"AYŞE"_s);
        QCOMPARE(f.overLimit.at(1).name, u"AHMET"_s);
        QCOMPARE(f.overLimit.at(1).balance - f.overLimit.at(1).limit, 50.0);
        QCOMPARE(f.owed, 1640.0);
    }

    void lastThirtyDays()
    {
        const DaySummaryFigures f = DaySummary(db, clock).read();
        QCOMPARE(f.lastDays.size(), 30);
        QCOMPARE(f.lastDays.first().first, QDate(2026, 11, 21));
        QCOMPARE(f.lastDays.last(), qMakePair(QDate(2026, 12, 20), 142.5));
        QCOMPARE(f.lastDays.at(28), qMakePair(QDate(2026, 12, 19), 80.0));
        QCOMPARE(f.lastDays.at(22), qMakePair(QDate(2026, 12, 13), 50.0));
        double sum = 0;
        for (const auto& d : f.lastDays)
            sum += d.second;
        QCOMPARE(sum, 272.5);
    }
};

QTEST_GUILESS_MAIN(TestDaySummary)
#include "tst_daysummary.moc"
