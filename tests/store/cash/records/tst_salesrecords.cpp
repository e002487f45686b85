#include "RecordsFixture.h"
#include "store/cash/records/SalesRecords.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The sales-record browser over a week of receipts.
class TestSalesRecords : public RecordsTest {
    Q_OBJECT

    // Receipt numbers are not in key order, so that the order of a listing shows.
    void seedWeek()
    {
        f->sale(5, -3, 100, u"iade"_s);
        f->sale(6, -3, qQNaN(), u"iptal"_s);
        f->sale(4, -1, 7, u"Kredikarti"_s);
        f->sale(9, -1, 3, u"cari"_s, QTime(18, 5));
        f->sale(12, 0, 10, u"Pesin"_s);
        f->sale(11, 0, 20, u"Kredikarti"_s);
        f->sale(13, 0, 5.5, u"Pesin"_s);
        f->sale(1, 1, 1, u"Pesin"_s);
        f->db.commit();
    }

private slots:
    void listings_data()
    {
        QTest::addColumn<QString>("action"); // date, between, kind after date, kind after between
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("receipts");
        QTest::addColumn<QString>("total");

        QTest::newRow("one day in key order")
            << u"date"_s << -7 << 0 << QString() << QStringList{u"12"_s, u"11"_s, u"13"_s} << u"35,5"_s;
        QTest::newRow("by date takes the end date, a row with a time of day counts")
            << u"date"_s << -3 << -1 << QString() << QStringList{u"4"_s, u"9"_s} << u"10"_s;
        QTest::newRow("a null total counts as 0")
            << u"date"_s << 0 << -3 << QString() << QStringList{u"5"_s, u"6"_s} << u"100"_s;
        QTest::newRow("between, both ends included")
            << u"between"_s << -1 << 0 << QString() << QStringList{u"4"_s, u"9"_s, u"12"_s, u"11"_s, u"13"_s}
            << u"45,5"_s;
        QTest::newRow("start after end lists nothing")
            << u"between"_s << 0 << -3 << QString() << QStringList() << u"0"_s;
        QTest::newRow("card sales between two dates") << u"kind after between"_s << -3 << 0 << u"Kredikarti"_s
                                                      << QStringList{u"4"_s, u"11"_s} << u"27"_s;
        QTest::newRow("kind by date takes the start date")
            << u"kind after date"_s << -1 << 0 << u"Kredikarti"_s << QStringList{u"4"_s} << u"7"_s;
        QTest::newRow("kind matches exactly")
            << u"kind after between"_s << -3 << 1 << u"kredikarti"_s << QStringList() << u"0"_s;
    }
    void listings()
    {
        QFETCH(QString, action);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, kind);
        QFETCH(QStringList, receipts);
        QFETCH(QString, total);
        seedWeek();
        SalesRecords records(f->db, f->dialogs, testdb::managerPassword);
        records.setDates(RecordsFixture::day(from), RecordsFixture::day(to));
        if (action == u"date" || action == u"kind after date")
            records.listByDate();
        else
            records.listBetween();
        if (action.startsWith(u"kind"))
            records.listKind(kind);
        QStringList listed = RecordsFixture::listed(records.listing(), {u"FIS_NO"_s});
        if (action == u"between") { // no order is asked of that query
            const auto byNumber = [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); };
            std::sort(listed.begin(), listed.end(), byNumber);
            std::sort(receipts.begin(), receipts.end(), byNumber);
        }
        QCOMPARE(listed, receipts);
        QCOMPARE(records.totalText(), total);
        QCOMPARE(records.mode(), action.contains(u"between") ? ListMode::Between : ListMode::ByDate);
        QVERIFY(f->dialogs.messages().isEmpty());
    }

    void kindMustBeChosen()
    {
        seedWeek();
        SalesRecords records(f->db, f->dialogs, testdb::managerPassword);
        records.start(f->clock.today());
        records.listKind({});
        QCOMPARE(f->dialogs.messages(), QStringList{u"Listeden bir satış şekli seçin."_s});
        QCOMPARE(records.rowCount(), 3);
    }

    void start()
    {
        seedWeek();
        SalesRecords records(f->db, f->dialogs, testdb::managerPassword);
        records.start(f->clock.today());
        QCOMPARE(records.from(), RecordsFixture::day(-7));
        QCOMPARE(records.to(), RecordsFixture::day(0));
        QCOMPARE(records.mode(), ListMode::ByDate);
        QCOMPARE(records.listedDays(), u"20.12.2026"_s);
        records.listBetween();
        QCOMPARE(records.listedDays(), u"13.12.2026 - 20.12.2026"_s);
    }

    void deleteAll_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QVariant>("password"); // invalid: not asked
        QTest::addColumn<int>("listedDay");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("deleted");

        QTest::newRow("declined before the password") << false << QVariant() << 0 << QStringList() << false;
        QTest::newRow("wrong password")
            << true << QVariant(u"md45"_s) << 0 << QStringList{u"yetkili degilsiniz"_s} << false;
        QTest::newRow("nothing listed")
            << true << QVariant(testdb::managerPassword) << -2
            << QStringList{u"Listede kayıt yok, hiçbir kayıt silinmedi."_s} << false;
        QTest::newRow("every day goes")
            << true << QVariant(testdb::managerPassword) << 0 << QStringList() << true;
    }
    void deleteAll()
    {
        QFETCH(bool, confirmed);
        QFETCH(QVariant, password);
        QFETCH(int, listedDay);
        QFETCH(QStringList, messages);
        QFETCH(bool, deleted);
        seedWeek();
        SalesRecords records(f->db, f->dialogs, testdb::managerPassword);
        records.setDates(RecordsFixture::day(-7), RecordsFixture::day(listedDay));
        records.listByDate();
        confirmed ? f->dialogs.answerYes() : f->dialogs.answerNo();
        if (password.isValid())
            f->dialogs.answerText(password.toString());
        QCOMPARE(records.deleteAll(), deleted);
        QCOMPARE(f->dialogs.messages(), messages);
        // The warning comes first and says that every day goes and that the password is asked.
        const ScriptedDialogs::Shown& warning = f->dialogs.shown().constFirst();
        QCOMPARE(warning.kind, ScriptedDialogs::Shown::Confirm);
        QVERIFY(warning.destructive); // the box opens on "Hayır"
        QVERIFY(warning.text.contains(u"bütün tarihlerin satış kayıtları"_s));
        QVERIFY(warning.text.contains(u"yetkili şifresi"_s));

        Database other;
        other.open(f->db.path(), testdb::password());
        QCOMPARE(other.queryOne(u"SELECT COUNT(*) FROM SATIS"_s)->at(0).toInt(), deleted ? 0 : 8);
        QCOMPARE(records.rowCount(), deleted || listedDay != 0 ? 0 : 3);
    }

    // A row another till holds stops the deletion: no row goes, the error is shown.
    void deletionIsOneUnit()
    {
        seedWeek();
        Database till;
        till.open(f->db.path(), testdb::password());
        till.execute(u"UPDATE SATIS SET KIME = 'ALİ' WHERE FIS_NO = 1"_s);

        SalesRecords records(f->db, f->dialogs, testdb::managerPassword);
        records.start(f->clock.today());
        f->dialogs.answerYes();
        f->dialogs.answerText(testdb::managerPassword);
        QVERIFY(!records.deleteAll());
        QCOMPARE(f->dialogs.errors().size(), 1);
        QVERIFY2(f->dialogs.errors().constFirst().contains(u"update conflicts"_s),
                 qPrintable(f->dialogs.errors()[0]));
        QCOMPARE(records.rowCount(), 3);
        till.commit();
        f->db.commit();
        QCOMPARE(f->count(u"SATIS"_s), 8);
    }
};

QTEST_MAIN(TestSalesRecords)
#include "tst_salesrecords.moc"
