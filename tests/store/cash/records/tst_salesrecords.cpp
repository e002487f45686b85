/*
 * Checks the sales-record browser against two sets of rows: eight receipts whose sums can be
 * worked out by hand, and a busy week large enough to need several pages. The expected lists and
 * totals in the data tables follow from these seeds, so a change to a seed must be carried into
 * the tables. The paging test also runs SoldLines through the shared RecordBrowser interface. The
 * deletion tests script the answers first, then use a second connection either to read what was
 * committed or to hold a row.
 */
#include "RecordsFixture.h"
#include "store/cash/records/SalesRecords.h"
#include "store/cash/records/SoldLines.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The sales-record browser over a week of receipts.
class TestSalesRecords : public RecordsTest {
    Q_OBJECT

    // Receipt numbers are not in key order, so that the order of a listing shows.
    void seedWeek()
    {
        // Keys are drawn in call order and days are offsets from 20.12.2026. Day 0 therefore has
        // the key order 12, 11, 13, which differs from the number order 11, 12, 13.
        f->sale(5, -3, 100, u"iade"_s);
        // NaN is stored as a null total, so day -3 sums to 100 from two receipts.
        f->sale(6, -3, qQNaN(), u"iptal"_s);
        f->sale(4, -1, 7, u"Kredikarti"_s);
        // With 18:05 in TARIH, this receipt would be missed by a listing that compared the column
        // with midnight for equality.
        f->sale(9, -1, 3, u"cari"_s, QTime(18, 5));
        f->sale(12, 0, 10, u"Pesin"_s);
        f->sale(11, 0, 20, u"Kredikarti"_s);
        f->sale(13, 0, 5.5, u"Pesin"_s);
        // Dated after the fixture's today, so listings ending on day 0 leave it out, while a
        // deletion of every day must still reach it.
        f->sale(1, 1, 1, u"Pesin"_s);
        // Other connections see the rows only after this commit.
        f->db.commit();
    }

    // 150 receipts and 150 sold lines a day over the week, each of 1.5, their keys
    // drawn in an order other than their days'.
    void seedBusyWeek()
    {
        // i % 7 spreads consecutive keys over days 0 to -6, giving 1050 / 7 = 150 rows a day. An
        // order by key alone would thus mix the days.
        for (int i = 0; i < 1050; ++i) {
            const QDateTime t(f->day(-(i % 7)), QTime(9, 0));
            // Odd values of i become "cari", which makes 525 of the 1050 receipts.
            f->db.execute(u"INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME, SAT_SEKLI) VALUES "
                          "(GEN_ID(GEN_SATIS_ID, 1), ?, ?, 1.5, 'Perakende Müşteri', ?)"_s,
                          {i, t, i % 2 ? u"cari"_s : u"Pesin"_s});
            f->db.execute(
                u"INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, ADI, SATISTUTARI, SATIS_ADEDI, KDV) VALUES "
                "(GEN_ID(GUNLUKSATIS_KAY_IDN_GEN, 1), ?, 'URUN', 1.5, 1, 0.5)"_s,
                {t});
        }
        f->db.commit();
    }

private slots:
    void longListingsAreReadAPageAtATime_data()
    {
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("walk"); // next, back from the last, the grid scrolling down
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("total");
        // Totals follow from 1.5 a row: 150 rows give 225 and 1050 give 1575. Both browsers run
        // all three walks over both spans.
        for (const QString& browser : {u"sales"_s, u"lines"_s})
            for (const QString& walk : {u"next"_s, u"prior"_s, u"scroll"_s}) {
                QTest::addRow("%s, a day, %s", qPrintable(browser), qPrintable(walk))
                    << browser << u"date"_s << walk << 150 << u"225"_s;
                QTest::addRow("%s, the week, %s", qPrintable(browser), qPrintable(walk))
                    << browser << u"between"_s << walk << 1050 << u"1575"_s;
            }
        // Only the sales browser can list by kind: 525 "cari" receipts of 1.5 make 787,5.
        QTest::newRow("sales of a kind, the week, next")
            << u"sales"_s << u"kind"_s << u"next"_s << 525 << u"787,5"_s;
    }
    void longListingsAreReadAPageAtATime()
    {
        QFETCH(QString, browser);
        QFETCH(QString, action);
        QFETCH(QString, walk);
        QFETCH(int, rows);
        QFETCH(QString, total);
        // Caught here so that a failed seed reports the database's own text.
        try {
            seedBusyWeek();
        } catch (const DatabaseError& e) {
            QFAIL(qPrintable(e.text()));
        }
        SalesRecords sales(f->db, f->dialogs, u"md456"_s);
        SoldLines lines(f->db, f->dialogs, u"md456"_s);
        // The two browsers are siblings, so one side is cast to the base and the other then
        // converts to it.
        RecordBrowser& b = browser == u"sales" ? static_cast<RecordBrowser&>(sales) : lines;
        const QString key = browser == u"sales" ? u"SATIS_ID"_s : u"KAY_IDN"_s;
        b.setDates(f->day(-6), f->day(0));
        if (action == u"date")
            b.listByDate();
        else if (action == u"between")
            b.listBetween();
        else {
            // listKind() narrows by the mode of the listing before it, so listBetween() has to
            // come first to cover the week.
            b.listBetween(); // a kind over the week
            sales.listKind(u"cari"_s);
        }
        RecordList* l = b.listing();
        QVERIFY(l && l->isOpen());
        // Taken from a default Pages, so the test follows a change of page size as long as it does
        // not exceed 150, the shortest listing here.
        const int page = RecordList::Pages().rows;
        QCOMPARE(l->count(), page);
        if (browser == u"sales")
            QCOMPARE(sales.totalText(), total); // every row's, not the page's

        QList<int> all;
        // The expected keys come from a separate query. Its range is half open, up to but not
        // including midnight after day 0, so rows at 09:00 on the last day count.
        for (const Row& r :
             // In the order of the days, and of the keys within a day.
             f->db.query(u"SELECT %1 FROM %2 WHERE TARIH >= ? AND TARIH < ? %3 ORDER BY TARIH, %1"_s.arg(
                             key, browser == u"sales" ? u"SATIS"_s : u"GUNLUKSATIS"_s,
                             action == u"kind" ? u"AND SAT_SEKLI = 'cari'"_s : QString()),
                         {QDateTime(action == u"date" ? f->day(0) : f->day(-6), QTime(0, 0)),
                          QDateTime(f->day(1), QTime(0, 0))}))
            all << r.integer(key);
        // Confirms that the comparison query itself found the right number of rows before anything
        // is measured against it.
        QCOMPARE(all.size(), rows);
        QList<int> seen;
        if (walk == u"scroll") {
            // fetchMore() returns how many rows it added, and 0 ends the loop. The rows stay in
            // the list, so they can then be read by index from the start.
            while (l->fetchMore() > 0) {
            }
            for (int i = 0; i < l->count(); ++i)
                seen << l->row(i).integer(key);
        } else {
            if (walk == u"prior") {
                l->last();
                // Jumping to the end must not load everything in between: at most one page is
                // held.
                QVERIFY(l->count() <= page);
                // Walking backwards meets the keys in reverse, so the expected list is turned
                // round instead of the seen one.
                std::reverse(all.begin(), all.end());
            }
            for (;;) {
                // The key is noted before the end is tested, so the last row of the walk is
                // included.
                seen << l->current().integer(key);
                if (walk == u"next" ? l->atLast() : l->atFirst())
                    break;
                walk == u"next" ? l->next() : l->previous();
            }
            // Jumps back to where the walk began, by then pages away. For "prior" the expected
            // list is reversed, so its first key belongs to the last row.
            walk == u"next" ? l->first() : l->last();
            QCOMPARE(l->current().integer(key), all.first()); // the far end again
        }
        // An exact match also catches a row repeated or skipped where two pages meet.
        QCOMPARE(seen, all);
    }

    void listings_data()
    {
        QTest::addColumn<QString>("action"); // date, between, kind after date, kind after between
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("receipts");
        QTest::addColumn<QString>("total");

        // Listing by date uses only the end date, so -7 has no effect: 10 + 20 + 5,5 = 35,5.
        QTest::newRow("one day in key order")
            << u"date"_s << -7 << 0 << QString() << QStringList{u"12"_s, u"11"_s, u"13"_s} << u"35,5"_s;
        // Day -1 holds 7 and 3, the latter from the receipt at 18:05, which makes 10.
        QTest::newRow("by date takes the end date, a row with a time of day counts")
            << u"date"_s << -3 << -1 << QString() << QStringList{u"4"_s, u"9"_s} << u"10"_s;
        // The start lies after the end here, which does not matter because only the end date is
        // used.
        QTest::newRow("a null total counts as 0")
            << u"date"_s << 0 << -3 << QString() << QStringList{u"5"_s, u"6"_s} << u"100"_s;
        // Receipts 4 and 9 add 10 to the 35,5 of day 0.
        QTest::newRow("between, both ends included")
            << u"between"_s << -1 << 0 << QString() << QStringList{u"4"_s, u"9"_s, u"12"_s, u"11"_s, u"13"_s}
            << u"45,5"_s;
        QTest::newRow("start after end lists nothing")
            << u"between"_s << 0 << -3 << QString() << QStringList() << u"0"_s;
        // The card receipts 4 and 11 give 7 + 20 = 27.
        QTest::newRow("card sales between two dates") << u"kind after between"_s << -3 << 0 << u"Kredikarti"_s
                                                      << QStringList{u"4"_s, u"11"_s} << u"27"_s;
        // The start date, day -1, selects receipt 4 with 7. The end date would have given receipt
        // 11 with 20.
        QTest::newRow("kind by date takes the start date")
            << u"kind after date"_s << -1 << 0 << u"Kredikarti"_s << QStringList{u"4"_s} << u"7"_s;
        // Both card receipts lie within these dates, so the empty result comes from the small k
        // alone.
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
        // Sorted as numbers, because as text "9" would follow "12". The row order of a span is
        // compared in longListingsAreReadAPageAtATime().
        if (action == u"between") { // no order is asked of that query
            const auto byNumber = [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); };
            std::sort(listed.begin(), listed.end(), byNumber);
            std::sort(receipts.begin(), receipts.end(), byNumber);
        }
        QCOMPARE(listed, receipts);
        QCOMPARE(records.totalText(), total);
        // Choosing a kind leaves the mode as the listing before it set it.
        QCOMPARE(records.mode(), action.contains(u"between") ? ListMode::Between : ListMode::ByDate);
        QVERIFY(f->dialogs.messages().isEmpty());
    }

    void kindMustBeChosen()
    {
        seedWeek();
        SalesRecords records(f->db, f->dialogs, testdb::managerPassword);
        records.start(f->clock.today());
        // An empty kind brings up the message and leaves the three receipts listed by start() in
        // place.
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
        // start() sets a range of seven days back but lists only the end date, so one day is named
        // here and both after listBetween().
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

        // No password answer is scripted, so cleanup() would count a password question as
        // unexpected.
        QTest::newRow("declined before the password") << false << QVariant() << 0 << QStringList() << false;
        QTest::newRow("wrong password")
            << true << QVariant(u"md45"_s) << 0 << QStringList{u"yetkili degilsiniz"_s} << false;
        // Day -2 has no receipts, so the refusal depends on the listing and not on the table,
        // which still holds eight. cleanup() wants no answers left, so both questions must have
        // been asked by then.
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
        // Answers have to be queued before deleteAll(), which asks its questions while it runs.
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

        // A second connection sees only committed rows, so 0 proves that the deletion was
        // committed. The eight include the receipt of day +1.
        Database other;
        other.open(f->db.path(), testdb::password());
        QCOMPARE(other.queryOne(u"SELECT COUNT(*) FROM SATIS"_s)->at(0).toInt(), deleted ? 0 : 8);
        // After a deletion, or with the empty day listed, no rows remain; otherwise the three of
        // day 0 do.
        QCOMPARE(records.rowCount(), deleted || listedDay != 0 ? 0 : 3);
    }

    // A row another till holds stops the deletion: no row goes, the error is shown.
    void deletionIsOneUnit()
    {
        seedWeek();
        Database till;
        till.open(f->db.path(), testdb::password());
        // Left uncommitted, so this connection holds the row. Receipt 1 is of day +1 and not in
        // the listing, yet the deletion must run into it.
        till.execute(u"UPDATE SATIS SET KIME = 'ALİ' WHERE FIS_NO = 1"_s);

        SalesRecords records(f->db, f->dialogs, testdb::managerPassword);
        records.start(f->clock.today());
        f->dialogs.answerYes();
        f->dialogs.answerText(testdb::managerPassword);
        QVERIFY(!records.deleteAll());
        QCOMPARE(f->dialogs.errors().size(), 1);
        // Matching the server's wording keeps some other error from passing as the conflict.
        QVERIFY2(f->dialogs.errors().constFirst().contains(u"update conflicts"_s),
                 qPrintable(f->dialogs.errors()[0]));
        QCOMPARE(records.rowCount(), 3);
        till.commit();
        // Had the failed deletion left part of its work pending on this connection, this commit
        // would make it permanent and the count would drop below eight.
        f->db.commit();
        QCOMPARE(f->count(u"SATIS"_s), 8);
    }
};

QTEST_MAIN(TestSalesRecords)
#include "tst_salesrecords.moc"
