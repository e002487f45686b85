/*
 * The tests run DayEnd and DailySales on a store with a day in progress, 750 in the book and
 * receipt counter 42. A day end moves through confirmation, day row, zeroed book, reset counter,
 * optional report and float, and the tests compare each table it touches. Refused runs are checked
 * against the same starting values, so the setup has to be committed before the run. DailySales is
 * then tested on the GUNGUNSATIS rows, where the amounts identify the days.
 */
#include "CashFixture.h"
#include "store/cash/DayEnd.h"

// The day end on a store database: the day row, the zeroed book, the
// receipt counter, the float, and the refusals that leave everything as it was.
class TestDayEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<CashFixture> f;

    // Replaces whatever FIS holds with one row, because counter() reads the table without a
    // condition or an order. The commit also covers earlier writes on this connection, so undoing
    // a refused day end cannot take the setup with it.
    void setCounter(int receiptNo)
    {
        f->db.execute(QStringLiteral("DELETE FROM FIS"));
        f->db.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (?, ?)"),
                      {f->clock.now(), receiptNo});
        f->db.commit();
    }
    int counter() { return f->db.queryOne(QStringLiteral("SELECT FISNO FROM FIS"))->integer(u"FISNO"_qs); }

private slots:
    void init()
    {
        f = std::make_unique<CashFixture>();
        f->open();
        f->seedNewest({500, 200, 50, 6, 9, 30, 20, 10, 80});
        setCounter(42);
    }
    void cleanup()
    {
        QCOMPARE(f->dialogs.answersLeft(), 0);
        QCOMPARE(f->dialogs.unexpected(), 0);
        f.reset();
    }

    void closesTheDay_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("floatAnswer");
        QTest::addColumn<QList<double>>("after");
        const QList<double> zero{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("float 100, Z report")
            << true << u"100"_qs << QList<double>{100, 0, 0, 0, 0, 100, 0, 100, 0, 100};
        // An empty float answer and a refused one both leave the book at zero, and the day end
        // still counts as closed: the float comes after the close and cannot undo it.
        QTest::newRow("no float, no report") << false << u""_qs << zero;
        QTest::newRow("float refused") << false << u"-5"_qs << zero;
    }
    void closesTheDay()
    {
        QFETCH(bool, print);
        QFETCH(QString, floatAnswer);
        QFETCH(QList<double>, after);

        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        DayEnd dayEnd(f->db, f->clock, f->dialogs, desk, u"AYSE"_qs);
        QList<CashBalances> printed;
        QDateTime printedAt;
        // The balances are copied into a list, so the test can tell how often the report was asked
        // for as well as what it was given.
        dayEnd.printZReport = [&](const CashBalances& b, const QDateTime& at) {
            printed << b;
            printedAt = at;
        };
        // The answers follow the order of the questions: confirm the day end, print the report,
        // enter the float.
        f->dialogs.answerYes();
        print ? f->dialogs.answerYes() : f->dialogs.answerNo();
        f->dialogs.answerText(floatAnswer);
        QCOMPARE(dayEnd.run(), DayEnd::Outcome::Closed);

        const Row day = *f->db.queryOne(QStringLiteral("SELECT * FROM GUNGUNSATIS"));
        QCOMPARE(day.dateTime(u"TARIH"_qs), f->clock.workingDate());
        // The day row maps the running columns by meaning, not by position: EVEGIDEN takes EBAKIYE
        // (9) and IADE takes IBAKIYE (6), which stand the other way round in the seed. TUTAR is
        // 500 + 200 + 50 = 750.
        const QList<QPair<QString, double>> expected = {
            {u"NAKIT"_qs, 500},  {u"KREDIKARTI"_qs, 200}, {u"CARI"_qs, 50},   {u"TUTAR"_qs, 750},
            {u"EVEGIDEN"_qs, 9}, {u"IADE"_qs, 6},         {u"TAHTOP"_qs, 30}, {u"ODTOP"_qs, 20},
            {u"GUNBASI"_qs, 10}, {u"KAR"_qs, 80}};
        for (const auto& [column, value] : expected)
            QCOMPARE(day.number(column), value);
        QCOMPARE(day.text(u"KASIYER"_qs), u"AYSE"_qs);
        QCOMPARE(counter(), 1);
        // Still one row: the book is zeroed in place, and the float is booked as a change of that
        // same row.
        QCOMPARE(f->count(u"KASA"_qs), 1);
        QCOMPARE(f->running(), after);
        // kind, receipt number and movement columns of the zeroed row stay
        QCOMPARE(f->newestRow().text(u"ISLEMSEK"_qs), u"Pesinsatis"_qs);
        QCOMPARE(f->newestRow().number(u"NAKIT"_qs), 12.0);
        // Only an accepted float writes a detail row, so the count follows the cash balance: 100
        // gives one row, zero gives none.
        QCOMPARE(f->count(u"KASASETAY"_qs), after[0] > 0 ? 1 : 0);
        QCOMPARE(printed.size(), print ? 1 : 0);
        if (print) {
            // The report must get the balances of the closed day. Reading them after the zeroing
            // would give 0, or 100 once the float is in.
            QCOMPARE(printed[0].total, 750.0);
            QCOMPARE(printed[0].profit, 80.0);
            QCOMPARE(printedAt, f->clock.now());
        }
        QCOMPARE(desk.balances().total, after.last());
        // the new day's first operation builds on the zeroed row
        CashBook(f->db, f->clock).append(CashMovement::cashSale(1, 10, 2));
        // With the float of 100 the first sale of 10 brings the total to 110; without it the total
        // is 10, with nothing of the old 750 carried over.
        QCOMPARE(f->newestRow().number(u"TOPLAM"_qs), after.last() + 10);
    }

    void declinedChangesNothing()
    {
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        f->dialogs.answerNo();
        QCOMPARE(DayEnd(f->db, f->clock, f->dialogs, desk, u"AYSE"_qs).run(), DayEnd::Outcome::Declined);
        QCOMPARE(counter(), 42);
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), 0);
        QCOMPARE(f->running(), (QList<double>{500, 200, 50, 6, 9, 30, 20, 10, 80, 750}));
    }

    // A second close of one date, and a day row the database refuses (another
    // till is closing the same date and has not committed): nothing of the
    // day end stays.
    void refusedDayEndLeavesNoTrace_data()
    {
        QTest::addColumn<bool>("alreadyClosed");
        QTest::newRow("date already closed") << true;
        QTest::newRow("day row refused") << false;
    }
    void refusedDayEndLeavesNoTrace()
    {
        QFETCH(bool, alreadyClosed);
        Database other;
        other.open(f->db.path(), testdb::password());
        const QString closeDay =
            QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR, KASIYER) VALUES (?, 1, 'ALİ')");
        if (alreadyClosed) {
            f->db.execute(closeDay, {f->clock.workingDate()});
            f->db.commit();
        } else {
            // Left uncommitted, this row is invisible to the first connection but still blocks a
            // second row for the same date. The day end therefore passes its check for a closed
            // date and fails only when it writes the day row.
            other.execute(closeDay, {f->clock.workingDate()});
        }
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        DayEnd dayEnd(f->db, f->clock, f->dialogs, desk, u"AYSE"_qs);
        bool printed = false;
        dayEnd.printZReport = [&](const CashBalances&, const QDateTime&) { printed = true; };
        // Only the confirmation is queued, so a refused run must stop before it asks about the
        // report or the float.
        f->dialogs.answerYes();
        QCOMPARE(dayEnd.run(), DayEnd::Outcome::Refused);
        // Commits whatever the refused run may have left pending. A zeroed book or reset counter
        // that was not undone would become permanent here and fail the checks below.
        f->db.commit();

        QCOMPARE(f->dialogs.messages().size(), 1);
        if (alreadyClosed) {
            QVERIFY2(f->dialogs.lastMessage().contains(u"21.12.2026 tarihli gün sonu zaten yapılmış"_qs),
                     qPrintable(f->dialogs.lastMessage()));
            QVERIFY(f->dialogs.lastMessage().contains(u"Gün gün şatışları"_qs));
        } else {
            QCOMPARE(f->dialogs.errors().size(), 1);
        }
        QVERIFY(!printed);
        QCOMPARE(counter(), 42);
        // The one row in the first case is the prepared one. In the second case the other till's
        // row is uncommitted and does not count here.
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), alreadyClosed ? 1 : 0);
        QCOMPARE(f->running(), (QList<double>{500, 200, 50, 6, 9, 30, 20, 10, 80, 750}));
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
    }

    void openReceiptsRefuse_data()
    {
        QTest::addColumn<bool>("saleOpen");
        QTest::addColumn<bool>("quickOpen");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("none open") << false << false << QStringList{};
        QTest::newRow("sale open") << true << false << QStringList{u"lütfen önce acık fişi kapatın "_qs};
        // The open sale is reported first and alone; the message about the quick sale appears only
        // when that is the sole obstacle.
        QTest::newRow("both open") << true << true << QStringList{u"lütfen önce acık fişi kapatın "_qs};
        QTest::newRow("quick sale open")
            << false << true << QStringList{u"lütfen önce HIZLI SATIŞ EKRANINI KAPATIN FİŞ  AÇIK"_qs};
    }
    void openReceiptsRefuse()
    {
        QFETCH(bool, saleOpen);
        QFETCH(bool, quickOpen);
        QFETCH(QStringList, messages);
        QCOMPARE(DayEnd::mayStart(f->dialogs, saleOpen, quickOpen), messages.isEmpty());
        QCOMPARE(f->dialogs.messages(), messages);
    }

    void dayByDayListing_data()
    {
        QTest::addColumn<bool>("between");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<double>>("totals");
        QTest::newRow("by date") << false << QDate(2026, 12, 1) << QDate(2026, 12, 19) << QList<double>{19};
        QTest::newRow("a day without day end")
            << false << QDate(2026, 12, 1) << QDate(2026, 12, 18) << QList<double>{};
        QTest::newRow("between, ends included")
            << true << QDate(2026, 12, 17) << QDate(2026, 12, 19) << QList<double>{17, 19};
    }
    void dayByDayListing()
    {
        QFETCH(bool, between);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<double>, totals);
        // Each TUTAR equals its day of the month, so the listed amounts name the days. The 16th
        // and 20th lie just outside the range from 17 to 19, and the 18th has no row.
        for (int d : {16, 17, 19, 20})
            f->db.execute(QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR) VALUES (?, ?)"),
                          {QDateTime(QDate(2026, 12, d), QTime(0, 0)), double(d)});
        DailySales days(f->db, f->clock, f->dialogs, testdb::managerPassword);
        QCOMPARE(days.from(), QDate(2026, 12, 14));
        QCOMPARE(days.to(), QDate(2026, 12, 21));
        days.setDates(from, to);
        between ? days.listBetween() : days.listByDate();
        QList<double> listed;
        for (const Row& r : days.rows())
            listed << r.number(u"TUTAR"_qs);
        QCOMPARE(listed, totals);
    }

    void dayByDayDeletion_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("left");
        QTest::newRow("manager password") << testdb::managerPassword << 0;
        QTest::newRow("wrong password") << u"x"_qs << 2;
    }
    void dayByDayDeletion()
    {
        QFETCH(QString, password);
        QFETCH(int, left);
        // Listing by date shows only the 21st, the preset end date, yet deletion with the manager
        // password must remove the 1st as well. With a wrong password both rows stay and the one
        // listed row remains on view.
        for (int d : {1, 21})
            f->db.execute(QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR) VALUES (?, 1)"),
                          {QDateTime(QDate(2026, 12, d), QTime(0, 0))});
        DailySales days(f->db, f->clock, f->dialogs, testdb::managerPassword);
        days.listByDate();
        f->dialogs.answerText(password);
        QCOMPARE(days.deleteAll(), left == 0);
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), left);
        QCOMPARE(days.rows().size(), left == 0 ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestDayEnd)
#include "tst_dayend.moc"
