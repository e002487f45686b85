/*
 * Checks the sold-lines browser: plain listings, the three sums built on them, deletion and
 * clearing. The seven seeded lines include goods coming in and a returned line, so the expected
 * rows show which directions a sum takes together. A sum covers the dates and mode of the listing
 * made before it, so each test lists first and sums afterwards. Results are read through
 * RecordsFixture::listed() as column texts joined by "|".
 */
#include "RecordsFixture.h"
#include "store/cash/records/SoldLines.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The sold-lines browser and its sums over a few days of lines.
class TestSoldLines : public RecordsTest {
    Q_OBJECT

    void seedLines()
    {
        f->line(-1, u"EKMEK"_s, 4, 20, 0.4);
        f->line(0, u"SÜT"_s, 2, 50, 0.5);
        f->line(0, u"EKMEK"_s, 1, 5, 0.1);
        f->line(0, u"SÜT"_s, 3, 75, 0.75);
        // Incoming goods count in the amount sums too: day 0 gives SÜT 50 + 75 + 200 = 325.
        f->line(0, u"SÜT"_s, 10, 200, 0, u"giris"_s);
        // The negative values lower the sums. The leading space in the direction makes it a value
        // different from "giris", and the time shows whether a day is matched beyond midnight.
        f->line(0, u"SÜT İade"_s, -1, -25, -0.25, u" Giris"_s, QTime(16, 40));
        f->line(2, u"SÜT"_s, 1, 25, 0.25);
        f->db.commit();
    }

private slots:
    void lines_data()
    {
        QTest::addColumn<bool>("between");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("one day in key order, a returned line with its time")
            << false << -7 << 0
            << QStringList{u"SÜT|2"_s, u"EKMEK|1"_s, u"SÜT|3"_s, u"SÜT|10"_s, u"SÜT İade|-1"_s};
        QTest::newRow("between, both ends included")
            << true << -1 << 0
            << QStringList{u"EKMEK|4"_s, u"SÜT|2"_s, u"EKMEK|1"_s, u"SÜT|3"_s, u"SÜT|10"_s, u"SÜT İade|-1"_s};
        QTest::newRow("start after end lists nothing") << true << 2 << -1 << QStringList();
        // Day 1 lies between two seeded days, so lines on either side must not slip in.
        QTest::newRow("a day without lines") << false << 0 << 1 << QStringList();
    }
    void lines()
    {
        QFETCH(bool, between);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, lines);
        seedLines();
        SoldLines sold(f->db, f->dialogs, testdb::managerPassword);
        sold.setDates(RecordsFixture::day(from), RecordsFixture::day(to));
        between ? sold.listBetween() : sold.listByDate();
        QCOMPARE(sold.view(), SoldLines::View::Lines);
        QCOMPARE(RecordsFixture::listed(sold.listing(), {u"ADI"_s, u"SATIS_ADEDI"_s}), lines);
    }

    void sums_data()
    {
        QTest::addColumn<QString>("sum"); // amount, quantity, vat
        QTest::addColumn<bool>("between");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("amount by item on one day")
            << u"amount"_s << false << -7 << 0 << QStringList{u"ADI"_s, u"TOPLAMTUTAR"_s}
            << QStringList{u"EKMEK|5"_s, u"SÜT|325"_s, u"SÜT İade|-25"_s};
        // Day -1 adds 20 to EKMEK, making 25, and day 2 adds 25 to SÜT, making 350.
        QTest::newRow("amount by item between two days")
            << u"amount"_s << true << -1 << 2 << QStringList{u"ADI"_s, u"TOPLAMTUTAR"_s}
            << QStringList{u"EKMEK|25"_s, u"SÜT|350"_s, u"SÜT İade|-25"_s};
        // 2 and 3 pieces sold in one line; the goods coming in apart.
        QTest::newRow("quantity by item and direction on one day")
            << u"quantity"_s << false << -7 << 0 << QStringList{u"ADI"_s, u"ISLEM"_s, u"TOPLAMMIKTAR"_s}
            << QStringList{u"EKMEK|cikis|1"_s, u"SÜT|cikis|5"_s, u"SÜT|giris|10"_s, u"SÜT İade| Giris|-1"_s};
        // Without the ISLEM column, sold and incoming pieces fall into one row: SÜT 2 + 3 + 10 =
        // 15.
        QTest::newRow("quantity by item between two days, directions together")
            << u"quantity"_s << true << -1 << 0 << QStringList{u"ADI"_s, u"TOPLAMMIKTAR"_s}
            << QStringList{u"EKMEK|5"_s, u"SÜT|15"_s, u"SÜT İade|-1"_s};
        // 0.5 + 0.1 + 0.75 + 0 - 0.25 = 1.1, so the return takes its VAT back out.
        QTest::newRow("vat of one day")
            << u"vat"_s << false << -7 << 0 << QStringList{u"TOPLAMKDV"_s} << QStringList{u"1.1"_s};
        // Day -1 adds 0.4 and day 2 adds 0.25 to the 1.1 of day 0.
        QTest::newRow("vat between two days")
            << u"vat"_s << true << -1 << 2 << QStringList{u"TOPLAMKDV"_s} << QStringList{u"1.75"_s};
        // A day without lines must still give one row holding 0; a null would read as an empty
        // text and fail.
        QTest::newRow("vat of a day without lines")
            << u"vat"_s << false << 0 << 1 << QStringList{u"TOPLAMKDV"_s} << QStringList{u"0"_s};
    }
    void sums()
    {
        QFETCH(QString, sum);
        QFETCH(bool, between);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, rows);
        seedLines();
        SoldLines sold(f->db, f->dialogs, testdb::managerPassword);
        sold.setDates(RecordsFixture::day(from), RecordsFixture::day(to));
        // The sums below take their mode and dates from this listing.
        between ? sold.listBetween() : sold.listByDate();
        if (sum == u"amount")
            sold.totalAmount();
        else if (sum == u"quantity")
            sold.totalQuantity();
        else
            sold.totalVat();
        QCOMPARE(sold.view(), sum == u"vat" ? SoldLines::View::Vat : SoldLines::View::Sums);
        QCOMPARE(sold.mode(), between ? ListMode::Between : ListMode::ByDate);
        const QStringList listed = RecordsFixture::listed(sold.listing(), columns);
        // Floating sums of 0.4 + 0.75 ... are compared as the grid rounds them.
        QStringList rounded;
        // Only the last cell holds the sum. It is rounded to two places, for instance 1.1 * 100 =
        // 110 and back to 1.1, while a cell that is not a number stays as it is and shows up in
        // the comparison.
        for (const QString& r : listed) {
            QStringList cells = r.split(u'|');
            bool isNumber = false;
            const double v = cells.last().toDouble(&isNumber);
            if (isNumber)
                cells.last() = QString::number(qRound64(v * 100) / 100.0);
            rounded << cells.join(u'|');
        }
        QCOMPARE(rounded, rows);
        // row(0) needs at least one row, which every case in the table gives, the empty day
        // included.
        QCOMPARE(sold.sumColumns(sold.listing()), sold.listing()->row(0).columns());
        // One-day sums carry the day at midnight, even for SÜT İade, whose line was written at
        // 16:40.
        if (sum != u"vat" && !between)
            for (int i = 0; i < sold.listing()->count(); ++i)
                QCOMPARE(sold.listing()->row(i).dateTime(u"TARIH"_s),
                         QDateTime(RecordsFixture::day(0), QTime(0, 0)));
    }

    void deleteAll()
    {
        seedLines();
        SoldLines sold(f->db, f->dialogs, testdb::managerPassword);
        sold.start(f->clock.today());
        // Deletes while sums are shown instead of lines, so the deletion must empty the table
        // whatever the view.
        sold.totalAmount();
        f->dialogs.answerYes();
        f->dialogs.answerText(testdb::managerPassword);
        QVERIFY(sold.deleteAll());
        const ScriptedDialogs::Shown& warning = f->dialogs.shown().constFirst();
        QCOMPARE(warning.kind, ScriptedDialogs::Shown::Confirm);
        QVERIFY(warning.destructive); // the box opens on "Hayır"
        QVERIFY(warning.text.contains(u"bütün tarihlerin satılan ürün kayıtları"_s));
        QVERIFY(warning.text.contains(u"yetkili şifresi"_s));
        QCOMPARE(sold.rowCount(), 0);
        // Read through a second connection, so the deletion must have been committed.
        Database other;
        other.open(f->db.path(), testdb::password());
        QCOMPARE(other.queryOne(u"SELECT COUNT(*) FROM GUNLUKSATIS"_s)->at(0).toInt(), 0);
    }

    void clearClosesTheListing()
    {
        seedLines();
        SoldLines sold(f->db, f->dialogs, testdb::managerPassword);
        sold.start(f->clock.today());
        // This pointer is used again after clear(), so the list must be closed there but not yet
        // destroyed.
        RecordList* shown = sold.listing();
        QCOMPARE(shown->count(), 5);
        sold.clear();
        QVERIFY(!sold.listing());
        QVERIFY(!shown->isOpen());
        QCOMPARE(sold.rowCount(), 0);
    }
};

QTEST_MAIN(TestSoldLines)
#include "tst_soldlines.moc"
