/*
 * Closes the business day on a seeded store and checks everything the day end touches: the
 * GUNGUNSATIS row, the cash book, the receipt counter in FIS, the Z report callback and the
 * opening cash. DayEnd::run() asks whether to close, whether to print and what float to put in,
 * and the tests queue their answers in that order; a refusal must come after the first answer and
 * leave all tables as they were. Other tests use second connections to play another till or a
 * restarted program, so what they are to see has to be committed first. The day-by-day listing and
 * its VAT are checked on the same tables.
 */
#include "CashFixture.h"
#include "StockItems.h"
#include "store/cash/DayEnd.h"
#include "store/sales/StoredReceipts.h"

#include <QSemaphore>
#include <thread>

// The day end on a store database: the day row, the zeroed book, the
// receipt counter, the float, and the refusals that leave everything as it was.
class TestDayEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<CashFixture> f;

    // Leaves exactly one row in FIS, which counter() relies on. The commit puts the number beyond
    // the reach of a later rollback, so a refused day end is measured against a settled starting
    // point.
    void setCounter(int receiptNo)
    {
        f->db.execute(QStringLiteral("DELETE FROM FIS"));
        f->db.execute(QStringLiteral("INSERT INTO FIS (TARIH, FISNO) VALUES (?, ?)"),
                      {f->clock.now(), receiptNo});
        f->db.commit();
    }
    // Items of four rates, two sharing a code as a store carried over may
    // have, and sold lines around the working day (21 December): a line
    // counts on its own day, up to midnight, once, and only if it was sold.
    void journalOfThreeDays()
    {
        // Has to come before the items are added, since two of them below carry the code 8690030.
        allowSharedCodes(f->db);
        stockItem(u"8690001"_qs, u"EKMEK"_qs).vat(1).add(f->db);
        stockItem(u"8690010"_qs, u"PEYNİR"_qs).vat(10).add(f->db);
        stockItem(u"8690020"_qs, u"DETERJAN"_qs).vat(20).add(f->db);
        stockItem(u"8690021"_qs, u"ŞAMPUAN"_qs).vat(20).add(f->db);
        // This code belongs to two items, at 8 and at 18 percent. Its sold line of 1.00 is
        // expected once, under 8 percent; a plain join on the code would report it under both
        // rates.
        stockItem(u"8690030"_qs, u"ÇAY"_qs).vat(8).add(f->db);
        stockItem(u"8690030"_qs, u"ÇAY ESKİ"_qs).vat(18).add(f->db);
        // Barcode and VAT are QVariant so that a line can store NULL in either.
        struct Journal {
            QDateTime at;
            QVariant barcode;
            QVariant vat;
            QString direction;
        };
        const QDateTime day = f->clock.workingDate();
        // On the working day 20 percent gets 10.00 + 6.67 = 16.67 from two items, the second sold
        // at 23:59. Ten percent gets 3.00 without the 9.99 booked in, 8 percent 1.00 and 1 percent
        // 0.50. Two days earlier it is 50.00 and 0.25. The 100.00 of the next day belongs to
        // neither. Both spellings, cikis and cıkıs, count as sold.
        const Journal rows[] = {
            {day, u"8690020"_qs, 10.0, u"cikis"_qs},
            {day.addSecs(23 * 3600 + 59 * 60), u"8690021"_qs, 6.67, u"cikis"_qs},
            {day, u"8690010"_qs, 3.0, u"cikis"_qs},
            {day, u"8690001"_qs, 0.5, u"cikis"_qs},
            {day, u"8690030"_qs, 1.0, u"cikis"_qs},
            {day, QVariant(), QVariant(), u"cıkıs"_qs},     // an undefined product
            {day, u"8690010"_qs, 9.99, u"giris"_qs},        // goods booked in
            {day, u"8690020"_qs, QVariant(), u" Giris"_qs}, // a returned line
            {day.addDays(1), u"8690020"_qs, 100.0, u"cikis"_qs},
            {day.addDays(-2), u"8690020"_qs, 50.0, u"cikis"_qs},
            {day.addDays(-2), u"8690001"_qs, 0.25, u"cıkıs"_qs},
        };
        // The direction of a line is stored in the KASIYER column, so that is where sold and
        // returned lines are told apart.
        for (const Journal& j : rows)
            f->db.execute(
                u"INSERT INTO GUNLUKSATIS (KAY_IDN, TARIH, BARKODNO, KDV, KASIYER) VALUES (?, ?, ?, ?, ?)"_qs,
                {f->db.nextKey(u"GUNLUKSATIS_KAY_IDN_GEN"_qs), j.at, j.barcode, j.vat, j.direction});
        f->db.commit();
    }
    static QString split(const QList<RateVat>& vat)
    {
        // Puts the rates into one string so that a single comparison covers their order, their
        // amounts and their number. A day without VAT gives an empty string.
        QStringList s;
        for (const RateVat& v : vat)
            s << v.text();
        return s.join(u" | "_qs);
    }

    // Reads without a condition and dereferences the result, so FIS must hold its single row;
    // setCounter() in init() sees to that.
    int counter() { return f->db.queryOne(QStringLiteral("SELECT FISNO FROM FIS"))->integer(u"FISNO"_qs); }

private slots:
    void init()
    {
        f = std::make_unique<CashFixture>();
        f->open();
        // TOPLAM starts at 500 + 200 + 50 = 750. The nine values all differ, so a value carried
        // into the wrong column of the day row shows up.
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
        // The float is booked like cash put in: 100 in BAKIYE, TAHTOP, GUNBASI and TOPLAM, on top
        // of the zeroed row.
        QTest::newRow("float 100, Z report")
            << true << u"100"_qs << QList<double>{100, 0, 0, 0, 0, 100, 0, 100, 0, 100};
        QTest::newRow("no float, no report") << false << u""_qs << zero;
        // A float that is turned down does not undo the close: the outcome is still Closed and the
        // book stays at zero.
        QTest::newRow("float refused") << false << u"-5"_qs << zero;
    }
    void closesTheDay()
    {
        QFETCH(bool, print);
        QFETCH(QString, floatAnswer);
        QFETCH(QList<double>, after);

        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        StoredReceipts receipts(f->db);
        DayEnd dayEnd(f->db, f->clock, f->dialogs, desk, receipts, u"AYSE"_qs);
        QList<CashBalances> printed;
        QDateTime printedAt;
        // The balances are copied here because they are checked only after run(), when the book
        // itself has already been zeroed.
        dayEnd.printZReport = [&](const CashBalances& b, const QList<RateVat>&, const QDateTime& at) {
            printed << b;
            printedAt = at;
        };
        // Queued in the order run() asks: close the day, print the report, opening cash.
        f->dialogs.answerYes();
        print ? f->dialogs.answerYes() : f->dialogs.answerNo();
        f->dialogs.answerText(floatAnswer);
        QCOMPARE(dayEnd.run(), DayEnd::Outcome::Closed);

        const Row day = *f->db.queryOne(QStringLiteral("SELECT * FROM GUNGUNSATIS"));
        QCOMPARE(day.dateTime(u"TARIH"_qs), f->clock.workingDate());
        // The day row uses other names than the book: BAKIYE 500 lands in NAKIT, KBAKIYE 200 in
        // KREDIKARTI, CBAKIYE 50 in CARI, IBAKIYE 6 in IADE, EBAKIYE 9 in EVEGIDEN and TOPLAM 750
        // in TUTAR.
        const QList<QPair<QString, double>> expected = {
            {u"NAKIT"_qs, 500},  {u"KREDIKARTI"_qs, 200}, {u"CARI"_qs, 50},   {u"TUTAR"_qs, 750},
            {u"EVEGIDEN"_qs, 9}, {u"IADE"_qs, 6},         {u"TAHTOP"_qs, 30}, {u"ODTOP"_qs, 20},
            {u"GUNBASI"_qs, 10}, {u"KAR"_qs, 80}};
        for (const auto& [column, value] : expected)
            QCOMPARE(day.number(column), value);
        QCOMPARE(day.text(u"KASIYER"_qs), u"AYSE"_qs);
        // The receipt number starts over at 1, from the 42 set in init().
        QCOMPARE(counter(), 1);
        // The newest row is zeroed in place, and the float changes that same row, so no second one
        // appears.
        QCOMPARE(f->count(u"KASA"_qs), 1);
        QCOMPARE(f->running(), after);
        // kind, receipt number and movement columns of the zeroed row stay
        QCOMPARE(f->newestRow().text(u"ISLEMSEK"_qs), u"Pesinsatis"_qs);
        QCOMPARE(f->newestRow().number(u"NAKIT"_qs), 12.0);
        // The close writes no detail row itself; the only one comes from booking the float.
        QCOMPARE(f->count(u"KASASETAY"_qs), after[0] > 0 ? 1 : 0);
        QCOMPARE(printed.size(), print ? 1 : 0);
        if (print) {
            // The report shows the day as it was before zeroing, 750 and not 0. It is stamped with
            // the clock's now(), while the day row is dated with workingDate().
            QCOMPARE(printed[0].total, 750.0);
            QCOMPARE(printed[0].profit, 80.0);
            QCOMPARE(printedAt, f->clock.now());
        }
        QCOMPARE(desk.balances().total, after.last());
        // the new day's first operation builds on the zeroed row
        CashBook(f->db, f->clock).append(CashMovement::cashSale(1, 10, 2));
        // The sale adds its 10 to what the day end left: 100 becomes 110 with a float, 0 becomes
        // 10 without one.
        QCOMPARE(f->newestRow().number(u"TOPLAM"_qs), after.last() + 10);
    }

    void declinedChangesNothing()
    {
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        // A single answer is enough: after a No neither the report nor the float may be asked
        // about.
        f->dialogs.answerNo();
        StoredReceipts receipts(f->db);
        QCOMPARE(DayEnd(f->db, f->clock, f->dialogs, desk, receipts, u"AYSE"_qs).run(),
                 DayEnd::Outcome::Declined);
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
        // A second connection to the same database, playing the other till. It stays open to the
        // end of the test, and so does its uncommitted row.
        Database other;
        other.open(f->db.path(), testdb::password());
        const QString closeDay =
            QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR, KASIYER) VALUES (?, 1, 'ALİ')");
        if (alreadyClosed) {
            f->db.execute(closeDay, {f->clock.workingDate()});
            f->db.commit();
        } else {
            // Left uncommitted on purpose. The day end cannot see this row when it looks for an
            // earlier close, and is stopped only when it inserts its own row for the same date.
            other.execute(closeDay, {f->clock.workingDate()});
        }
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        StoredReceipts receipts(f->db);
        DayEnd dayEnd(f->db, f->clock, f->dialogs, desk, receipts, u"AYSE"_qs);
        bool printed = false;
        dayEnd.printZReport = [&](const CashBalances&, const QList<RateVat>&, const QDateTime&) {
            printed = true;
        };
        // Only the first question is answered, so both refusals have to come before the report and
        // the float are asked about.
        f->dialogs.answerYes();
        QCOMPARE(dayEnd.run(), DayEnd::Outcome::Refused);
        // Makes permanent whatever the refused run may have left pending on this connection.
        // Without it, the checks below could not tell a clean rollback from half-finished work.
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
        // In the second case the other till's row is still uncommitted and therefore not counted
        // here, which is why 0 is expected.
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), alreadyClosed ? 1 : 0);
        QCOMPARE(f->running(), (QList<double>{500, 200, 50, 6, 9, 30, 20, 10, 80, 750}));
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
    }

    // Two tills on the server press the day end at the same moment, while a
    // third holds the cash book for a sale: one closes the day, the other is
    // told so in Turkish and keeps everything as it was.
    void twoTillsCloseTogether()
    {
        TEZVAN_REQUIRE_SERVER();
        // The connections below all open this store and not the fixture's database; of the fixture
        // only the clock is used.
        const QString store = testdb::freshServerCopy();
        {
            // The block closes this connection before the tills start, and the commit lets them
            // see the seeded 300.
            Database db;
            db.open(store, testdb::password());
            db.execute(
                QStringLiteral("INSERT INTO KASA (KASID, TARIH, ISLEMTUR, BAKIYE, TOPLAM) VALUES (?, ?, "
                               "'Giris', 300, 300)"),
                {db.nextKey(QStringLiteral("KASA_KASID_GEN1")), f->clock.workingDate()});
            db.commit();
        }
        Database holder;
        holder.open(store, testdb::password());
        // Locks the newest cash book row and keeps it until holder.commit(), so that both tills
        // pile up at the same point.
        holder.queryOne(CashBook::newestSql() + QStringLiteral(" WITH LOCK"));

        // Each thread works on its own Till. The main thread fills the dialogs before the thread
        // starts and reads dialogs and outcome only after join(), so no mutex is needed.
        struct Till {
            ScriptedDialogs dialogs;
            DayEnd::Outcome outcome = DayEnd::Outcome::Declined;
        };
        Till tills[2];
        QSemaphore asked;
        std::vector<std::thread> threads;
        for (Till& till : tills) {
            // Both tills get the answers for a full close, as it is open which of them wins. The
            // loser leaves some unused, which is fine here because cleanup() looks only at the
            // fixture's dialogs.
            till.dialogs.answerYes();
            till.dialogs.answerNo();
            till.dialogs.answerText(QString());
            // The pointer t is copied into the lambda, so each thread keeps its own till after the
            // loop has moved on. The connection is opened inside the thread, giving each till its
            // own transaction.
            threads.emplace_back([&, t = &till] {
                Database db;
                db.open(store, testdb::password());
                CashDesk desk(db, f->clock, t->dialogs, CashFixture::cashier(), testdb::managerPassword);
                StoredReceipts receipts(db);
                DayEnd dayEnd(db, f->clock, t->dialogs, desk, receipts, u"AYSE"_qs);
                asked.release();
                t->outcome = dayEnd.run();
                db.commit();
            });
        }
        // The permits are released just before run(), so having both shows only that the tills are
        // about to start. The pause that follows gives them time to reach the locked row.
        asked.acquire(2);
        // Both past their question and waiting on the cash book.
        QTest::qWait(300);
        // Ends the holder's transaction and with it the lock; from here the two tills compete for
        // the day.
        holder.commit();
        for (std::thread& t : threads)
            t.join();

        const int closed = int(tills[0].outcome == DayEnd::Outcome::Closed) +
                           int(tills[1].outcome == DayEnd::Outcome::Closed);
        QCOMPARE(closed, 1);
        const Till& lost = tills[0].outcome == DayEnd::Outcome::Closed ? tills[1] : tills[0];
        QCOMPARE(lost.outcome, DayEnd::Outcome::Refused);
        QCOMPARE(lost.dialogs.messages().size(), 1);
        const QString told = lost.dialogs.messages().constFirst();
        QVERIFY2(told.contains(u"21.12.2026 tarihli gün sonu zaten yapılmış"_qs), qPrintable(told));
        // The loser must get the readable sentence and not the database's own text, which would
        // carry the name of the key or the word violation.
        QVERIFY2(!told.contains(u"PK_"_qs) && !told.contains(u"violation"_qs), qPrintable(told));
        // A new connection sees only what was committed: one day row with the 300 from before the
        // zeroing. A second close would have added a row or recorded an emptied book.
        Database db;
        db.open(store, testdb::password());
        QCOMPARE(db.queryOne(QStringLiteral("SELECT COUNT(*) FROM GUNGUNSATIS"))->at(0).toInt(), 1);
        QCOMPARE(db.queryOne(QStringLiteral("SELECT NAKIT FROM GUNGUNSATIS"))->number(u"NAKIT"_qs), 300.0);
    }

    // A day end whose program ended before the opening cash was asked (or
    // whose float was left empty) asks it when the program starts again, as
    // long as no money has moved since.
    void openingCashAskedAtNextStart_data()
    {
        QTest::addColumn<QString>("since"); // what happened after the day end
        QTest::addColumn<bool>("asked");
        QTest::newRow("nothing") << u"nothing"_qs << true;
        QTest::newRow("a sale") << u"sale"_qs << false;
        QTest::newRow("opening cash given") << u"float"_qs << false;
        QTest::newRow("no day end ever") << u"no day end"_qs << false;
    }
    void openingCashAskedAtNextStart()
    {
        QFETCH(QString, since);
        QFETCH(bool, asked);
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        // For the row without a day end nothing is queued and nothing is run; the seeded book
        // alone must not count as waiting for its opening cash.
        if (since != u"no day end"_qs) {
            f->dialogs.answerYes();
            f->dialogs.answerNo();
            // An empty text closes the day without a float and so leaves the question open, while
            // 40 settles it.
            f->dialogs.answerText(since == u"float"_qs ? u"40"_qs : QString());
            StoredReceipts receipts(f->db);
            QCOMPARE(DayEnd(f->db, f->clock, f->dialogs, desk, receipts, u"AYSE"_qs).run(),
                     DayEnd::Outcome::Closed);
        }
        if (since == u"sale"_qs)
            CashBook(f->db, f->clock).append(CashMovement::cashSale(1, 10, 2));
        // The restarted program reads over a connection of its own and would not see uncommitted
        // work.
        f->db.commit();

        // The program starts again.
        Database db;
        db.open(f->db.path(), testdb::password());
        QCOMPARE(DayEnd::openingCashPending(db, f->clock), asked);
        if (!asked)
            return;
        // The restart has its own dialogs, which cleanup() does not look at, so their leftover
        // answers are checked separately below.
        ScriptedDialogs dialogs;
        CashDesk again(db, f->clock, dialogs, CashFixture::cashier(), testdb::managerPassword);
        dialogs.answerText(u"75"_qs);
        StoredReceipts receipts(db);
        // Asks only for the opening cash; there is no second close and no report, hence the single
        // answer of 75.
        DayEnd(db, f->clock, dialogs, again, receipts, u"AYSE"_qs).openDay();
        QCOMPARE(dialogs.answersLeft(), 0);
        // Read over the fixture's connection, so openDay() must have committed. The 75 stands in
        // BAKIYE, TAHTOP, GUNBASI and TOPLAM, just as a float given during the day end would.
        QCOMPARE(f->running(), (QList<double>{75, 0, 0, 0, 0, 75, 0, 75, 0, 75}));
        QVERIFY(!DayEnd::openingCashPending(db, f->clock));
    }

    // The machine's date set back behind the store's newest receipt or day
    // end: the start says so, and the day end is refused with the same words.
    void clockBehindTheStore_data()
    {
        QTest::addColumn<QString>("booked"); // "sale" or "day end", dated 21.12.2026
        QTest::addColumn<int>("clockDay");   // the machine's day of December 2026
        QTest::addColumn<bool>("behind");
        QTest::newRow("a day behind the newest sale") << u"sale"_qs << 20 << true;
        QTest::newRow("a day behind the newest day end") << u"day end"_qs << 20 << true;
        QTest::newRow("a week behind the newest sale") << u"sale"_qs << 14 << true;
        // The same day is not behind; only an earlier date is. For a day end the allowed case uses
        // the 22nd, because closing the 21st again would be refused for another reason.
        QTest::newRow("the day of the newest sale") << u"sale"_qs << 21 << false;
        QTest::newRow("the day after the newest day end") << u"day end"_qs << 22 << false;
    }
    void clockBehindTheStore()
    {
        QFETCH(QString, booked);
        QFETCH(int, clockDay);
        QFETCH(bool, behind);
        const QDateTime day(QDate(2026, 12, 21), QTime(0, 0));
        if (booked == u"sale"_qs)
            f->db.execute(
                QStringLiteral("INSERT INTO SATIS (SATIS_ID, FIS_NO, TARIH, TUTAR, KIME, SAT_SEKLI) "
                               "VALUES (?, 3, ?, 12.5, 'Perakende', 'Pesin')"),
                {f->db.nextKey(QStringLiteral("GEN_SATIS_ID")), day});
        else
            f->db.execute(
                QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR, KASIYER) VALUES (?, 1, 'ALİ')"),
                {day});
        f->db.commit();
        // Only the clock moves; the booked row keeps its fixed date of 21 December. The fixture is
        // rebuilt for the next row, so the changed date goes no further.
        f->clock.set(QDateTime(QDate(2026, 12, clockDay), QTime(9, 15)));

        const std::optional<QString> warning = DayEnd::clockBehind(f->db, f->clock);
        QCOMPARE(warning.has_value(), behind);
        // Only the beginning is shared by the warning at the start and the refusal. They end
        // differently, so the rest is checked by single words.
        const QString expected = u"Bilgisayarın tarihi son satıştan önce görünüyor: bilgisayarın tarihi "_qs +
                                 QDate(2026, 12, clockDay).toString(u"dd.MM.yyyy"_qs);
        if (behind) {
            QVERIFY2(warning->startsWith(expected), qPrintable(*warning));
            QVERIFY2(warning->contains(u"21.12.2026"_qs), qPrintable(*warning));
            QVERIFY2(warning->contains(u"düzeltip"_qs), qPrintable(*warning));
        }

        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        // The confirmation is queued even when the clock is behind, and it must be used up: the
        // refusal comes after the first question but before the report and the float.
        f->dialogs.answerYes();
        if (!behind) {
            f->dialogs.answerNo();
            f->dialogs.answerText(QString());
        }
        StoredReceipts receipts(f->db);
        QCOMPARE(DayEnd(f->db, f->clock, f->dialogs, desk, receipts, u"AYSE"_qs).run(),
                 behind ? DayEnd::Outcome::Refused : DayEnd::Outcome::Closed);
        f->db.commit();
        // Adds the day row booked by the test itself and the one a successful close writes. A day
        // end on the 21st closed again on the 22nd gives 1 + 1 = 2; a refused close after a sale
        // gives 0.
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), (booked == u"day end"_qs) + (behind ? 0 : 1));
        if (behind) {
            QCOMPARE(f->dialogs.messages().size(), 1);
            QVERIFY2(f->dialogs.lastMessage().startsWith(expected), qPrintable(f->dialogs.lastMessage()));
            QVERIFY(f->dialogs.lastMessage().contains(u"Gün sonu yapılmadı"_qs));
            QCOMPARE(counter(), 42);
            QCOMPARE(f->running(), (QList<double>{500, 200, 50, 6, 9, 30, 20, 10, 80, 750}));
        }
    }

    void openReceiptsRefuse_data()
    {
        QTest::addColumn<bool>("saleOpen");
        QTest::addColumn<bool>("quickOpen");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("none open") << false << false << QStringList{};
        QTest::newRow("sale open") << true << false << QStringList{u"lütfen önce acık fişi kapatın "_qs};
        // With both open only the first message appears, so the open sale is checked first and
        // ends the check.
        QTest::newRow("both open") << true << true << QStringList{u"lütfen önce acık fişi kapatın "_qs};
        QTest::newRow("quick sale open")
            << false << true << QStringList{u"lütfen önce HIZLI SATIŞ EKRANINI KAPATIN FİŞ  AÇIK"_qs};
    }
    void openReceiptsRefuse()
    {
        QFETCH(bool, saleOpen);
        QFETCH(bool, quickOpen);
        QFETCH(QStringList, messages);
        // mayStart() needs neither a desk nor a database; it returns true exactly when it had
        // nothing to say.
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
        // Each total equals its day of the month, so the listed amounts show which days were
        // found. The 16th and the 20th lie just outside the range, and the 18th has no row at all.
        for (int d : {16, 17, 19, 20})
            f->db.execute(QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR) VALUES (?, ?)"),
                          {QDateTime(QDate(2026, 12, d), QTime(0, 0)), double(d)});
        DailySales days(f->db, f->clock, f->dialogs, testdb::managerPassword);
        // A new listing starts with the seven days up to the working date, before any dates are
        // set.
        QCOMPARE(days.from(), QDate(2026, 12, 14));
        QCOMPARE(days.to(), QDate(2026, 12, 21));
        days.setDates(from, to);
        between ? days.listBetween() : days.listByDate();
        QList<double> listed;
        for (const Row& r : days.rows())
            listed << r.number(u"TUTAR"_qs);
        QCOMPARE(listed, totals);
    }

    // The Z report is handed the day's VAT by rate; the day-by-day listing
    // keeps each listed day's own.
    void dayVatByRate()
    {
        journalOfThreeDays();
        // The rates come in rising order. The line without a barcode, the goods booked in and the
        // returned line must not appear in any of them.
        const QString today = u"KDV %1: 0,50 | KDV %8: 1,00 | KDV %10: 3,00 | KDV %20: 16,67"_qs;
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        StoredReceipts receipts(f->db);
        DayEnd dayEnd(f->db, f->clock, f->dialogs, desk, receipts, u"AYSE"_qs);
        QString printed;
        dayEnd.printZReport = [&](const CashBalances&, const QList<RateVat>& vat, const QDateTime&) {
            printed = split(vat);
        };
        f->dialogs.answerYes();
        f->dialogs.answerYes();
        f->dialogs.answerText(QString());
        QCOMPARE(dayEnd.run(), DayEnd::Outcome::Closed);
        QCOMPARE(printed, today);

        // Gives the 19th a day row, as the listing knows only closed days. The 21st got its row
        // from the day end above.
        f->db.execute(QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR) VALUES (?, 1)"),
                      {f->clock.workingDate().addDays(-2)});
        DailySales days(f->db, f->clock, f->dialogs, testdb::managerPassword);
        days.setDates(QDate(2026, 12, 19), QDate(2026, 12, 21));
        days.listBetween();
        QCOMPARE(days.rows().size(), 2);
        QCOMPARE(split(days.vatOf(QDate(2026, 12, 19))), u"KDV %1: 0,25 | KDV %20: 50,00"_qs);
        QCOMPARE(split(days.vatOf(QDate(2026, 12, 21))), today);
        // The 20th has no day row and so no VAT to show.
        QCOMPARE(split(days.vatOf(QDate(2026, 12, 20))), QString());
        // Listing again replaces the VAT held from before: now only the 21st is listed, and the
        // 19th, known a moment ago, comes back empty.
        days.listByDate();
        QCOMPARE(split(days.vatOf(QDate(2026, 12, 21))), today);
        QCOMPARE(split(days.vatOf(QDate(2026, 12, 19))), QString());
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
        // Two days are stored but only the 21st gets listed, so a successful delete has to reach
        // beyond the list and take the 1st as well.
        for (int d : {1, 21})
            f->db.execute(QStringLiteral("INSERT INTO GUNGUNSATIS (TARIH, TUTAR) VALUES (?, 1)"),
                          {QDateTime(QDate(2026, 12, d), QTime(0, 0))});
        DailySales days(f->db, f->clock, f->dialogs, testdb::managerPassword);
        // Listed first, so that a wrong password can be seen to leave the one listed row in place,
        // with both rows still in the table.
        days.listByDate();
        f->dialogs.answerText(password);
        QCOMPARE(days.deleteAll(), left == 0);
        QCOMPARE(f->count(u"GUNGUNSATIS"_qs), left);
        QCOMPARE(days.rows().size(), left == 0 ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestDayEnd)
#include "tst_dayend.moc"
