/*
 * Compares the figures DaySummary reads from a store with sums worked out by hand from KnownDay's
 * rows. The rows are written once, before the first test, and each test then reads them through a
 * new DaySummary. The clock stands still at 20.12.2026 15:30, which fixes today, the week before
 * and the thirty days. Since the store is shared, a test that changes it must put it back, as the
 * reorder level test does.
 */
#include "DayFixture.h"
#include "TestDatabase.h"
#include "common/database/Database.h"
#include "common/database/StoreSettings.h"
#include "common/platform/Clock.h"
#include "store/cash/summary/DaySummary.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The figures of a known day.
class TestDaySummary : public QObject {
    Q_OBJECT

    Database db;
    // Declared after db because it keeps a reference to it, and before clock, which refers to its
    // member. Nothing is written until initTestCase has opened the database.
    KnownDay day{db};
    const FixedClock& clock = day.clock;

private slots:
    void initTestCase()
    {
        db.open(testdb::freshCopy(), testdb::password());
        day.write();
    }
    void cleanupTestCase() { db.close(); }

    // Hour 9 holds 40 + 60 and hour 14 holds 25.5 + 10. The receipt without a time is kept apart
    // in untimed, so the hours add up to 135.5 and not 142.5.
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
        // 40 + 10 and the 7 without a time, which counts here although it belongs to no hour.
        QTest::newRow("cash") << 0 << u"Nakit"_s << 57.0 << 3;
        QTest::newRow("card") << 1 << u"Kredi Kartı"_s << 60.0 << 1;
        QTest::newRow("on account") << 2 << u"Cari"_s << 25.5 << 1;
        QTest::newRow("own use") << 3 << u"Kendi Tüketim"_s << 4.0 << 1;
        // Two kinds of receipt fall into this slice: iade with 12 and Müşteriden İade with 3.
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

    // Lines of one barcode are added up: SÜT has 30 + 10 in amount and 3 + 1 in quantity. The
    // week-old line, 99 pieces for 999, would lead both lists if the day were not checked.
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

    // An item is due when its stock is at or below its level, so ŞEKER with 5 of 5 is listed. Its
    // own MINSTOK goes before the shop's level: ÇAY is due at 15 of 20, TUZ with 8 over its own 6
    // is not.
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

    // Where the window gives no level, the store's setting does; a store without one orders at 5.
    void storesReorderLevel_data()
    {
        QTest::addColumn<QString>("setting"); // empty: no row
        QTest::addColumn<int>("toOrder");
        QTest::newRow("a new store's") << QString() << 3;
        // EKMEK with 30 joins the three; TUZ still follows its own level.
        QTest::newRow("raised to 40") << u"40"_s << 4;
        // ŞEKER drops out, leaving SÜT with exactly 2 and ÇAY by its own level.
        QTest::newRow("lowered to 2") << u"2"_s << 2;
        QTest::newRow("a store made before it") << u"-"_s << 3;
    }
    void storesReorderLevel()
    {
        QFETCH(QString, setting);
        QFETCH(int, toOrder);
        const auto before = StoreSettings::value(db, StoreSettings::reorderLevel);
        // Shows that the row before restored the setting, and that the optional holds a value to
        // restore at the end.
        QCOMPARE(before, std::optional<QString>(u"5"_s));
        if (setting == u"-"_s)
            db.execute(u"DELETE FROM AYAR WHERE ADI = ?"_s, {StoreSettings::reorderLevel});
        else if (!setting.isEmpty())
            StoreSettings::set(db, StoreSettings::reorderLevel, setting);
        QCOMPARE(DaySummary(db, clock).read().toOrderCount, toOrder);
        StoreSettings::set(db, StoreSettings::reorderLevel, *before);
    }

    // The larger excess comes first, 200 before 50. FATMA's limit of 0 means none, so she is not
    // listed, yet her 1000 is owed: 150 + 90 + 400 + 1000 = 1640. ALİ's -20 is not subtracted.
    void customersOverTheirLimit()
    {
        const DaySummaryFigures f = DaySummary(db, clock).read();
        QCOMPARE(f.overLimit.size(), 2);
        QCOMPARE(f.overLimit.at(0).name, u"AYŞE"_s);
        QCOMPARE(f.overLimit.at(1).name, u"AHMET"_s);
        QCOMPARE(f.overLimit.at(1).balance - f.overLimit.at(1).limit, 50.0);
        QCOMPARE(f.owed, 1640.0);
    }

    // Today is the last of the thirty entries, so a week before is at 29 - 7 = 22. Today's 142.5
    // includes the 7 without a time. The sum, 142.5 + 80 + 50, leaves nothing for the other days
    // and keeps out the 1000 from forty days ago.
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
