/*
 * Runs the cash book and the cash desk against a fresh fixture for each data row and checks what
 * ends up in KASA and KASASETAY. A typical test seeds the newest KASA row, scripts the answers the
 * dialogs will give, runs one operation, then compares the running totals, the detail rows and the
 * dialogs that were shown. Answers have to be queued before the operation, because the desk asks
 * its questions during the call. The lists of ten amounts follow the column order noted in
 * inPlaceChanges_data(), and their last value is the sum of the first three.
 */
#include "CashFixture.h"
#include "common/ui/Numbers.h"
#include "store/cash/InPlaceChange.h"

#include <QSignalSpy>

// The cash window's logic: in-place changes of the newest row with their
// detail rows, the amount prompts, the listings and the detail deletion.
class TestCashDesk : public QObject {
    Q_OBJECT

    std::unique_ptr<CashFixture> f;

private slots:
    // Qt Test calls this before each data row, not once per function, so a row may count on an
    // empty book and an empty detail table.
    void init()
    {
        f = std::make_unique<CashFixture>();
        f->open();
    }
    void cleanup()
    {
        // An answer left over means that a prompt did not come. Many rows rely on this check to
        // show how far the questions went, so a test must queue exactly the answers its path uses
        // up.
        QCOMPARE(f->dialogs.answersLeft(), 0);
        QCOMPARE(f->dialogs.unexpected(), 0);
        f.reset();
    }

    // Every operation of the table on a day in progress: the same row changes,
    // TOPLAM stays the sum, the detail row names the operation.
    void inPlaceChanges_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("card");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("kind");
        // BAKIYE, KBAKIYE, CBAKIYE, IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM
        QTest::addColumn<QList<double>>("after");

        // From the seeded row, BAKIYE goes 100 to 125.10 and TAHTOP 11 to 36.10. TOPLAM is BAKIYE
        // + KBAKIYE + CBAKIYE, here 125.10 + 50 + 20 = 195.10; the other columns do not enter it.
        QTest::newRow("collection 25,10")
            << int(InPlaceOperation::Collection) << 25.10 << 0.0 << u"giris"_qs << u"tahsilat"_qs
            << QList<double>{125.10, 50, 20, 3, 4, 36.10, 12, 13, 7, 195.10};
        // Money going out lowers BAKIYE to 60 and raises ODTOP from 12 to 52; ODTOP grows by the
        // positive amount.
        QTest::newRow("payment 40") << int(InPlaceOperation::Payment) << 40.0 << 0.0 << u"cıkıs"_qs
                                    << u"kira"_qs << QList<double>{60, 50, 20, 3, 4, 11, 52, 13, 7, 130};
        // Cash put in counts three times over: in BAKIYE, in TAHTOP (11 to 211) and in GUNBASI (13
        // to 213). A collection leaves GUNBASI alone.
        QTest::newRow("cash put in 200")
            << int(InPlaceOperation::CashPutIn) << 200.0 << 0.0 << u"giris"_qs << u"Nakit Koyulan"_qs
            << QList<double>{300, 50, 20, 3, 4, 211, 12, 213, 7, 370};
        // The only row with a card part. The 5 goes to KBAKIYE (50 to 55) and the 10 to BAKIYE,
        // but TAHTOP takes just the cash, 11 to 21, while TOPLAM rises by both, 170 to 185.
        QTest::newRow("customer pays 10 cash 5 card")
            << int(InPlaceOperation::CustomerCollection) << 10.0 << 5.0 << u"Giris"_qs
            << u"Müsteriden  Tahsilat"_qs << QList<double>{110, 55, 20, 3, 4, 21, 12, 13, 7, 185};
        QTest::newRow("account closing 0,30")
            << int(InPlaceOperation::AccountClosing) << 0.30 << 0.0 << u"Giris"_qs << u"Hesap Kapama"_qs
            << QList<double>{100.30, 50, 20, 3, 4, 11.30, 12, 13, 7, 170.30};
        QTest::newRow("dealer loan 70")
            << int(InPlaceOperation::DealerLoan) << 70.0 << 0.0 << u"Cıkıs"_qs << u"Borc verilen "_qs
            << QList<double>{30, 50, 20, 3, 4, 11, 82, 13, 7, 100};
        // The book has no floor at zero: 100 - 300 leaves BAKIYE at -200, and TOPLAM follows to
        // -200 + 50 + 20 = -130.
        QTest::newRow("supplier paid 300 in cash, more than the till holds")
            << int(InPlaceOperation::SupplierPayment) << 300.0 << 0.0 << u"Cıkıs"_qs << u"Ödeme"_qs
            << QList<double>{-200, 50, 20, 3, 4, 11, 312, 13, 7, -130};
    }
    void inPlaceChanges()
    {
        QFETCH(int, operation);
        QFETCH(double, amount);
        QFETCH(double, card);
        QFETCH(QString, direction);
        QFETCH(QString, kind);
        QFETCH(QList<double>, after);

        // Nine values are given and running() returns ten; the tenth, TOPLAM, starts at 100 + 50 +
        // 20 = 170.
        f->seedNewest({100, 50, 20, 3, 4, 11, 12, 13, 7});
        // The key is kept because a row count of 1 alone would also fit a row that was deleted and
        // written anew.
        const int kasid = f->newestRow().integer(QStringLiteral("KASID"));
        CashDetail detail;
        // The detail row has one amount for both parts, 10 + 5 = 15 in the card case, whereas the
        // change below is given cash and card separately.
        detail.amount = amount + card;
        detail.reason = kind;
        detail.cashier = QStringLiteral("AYSE");
        detail.payerName = QStringLiteral("MEHMET");
        CashBook(f->db, f->clock)
            .change(InPlaceChange::of(InPlaceOperation(operation), amount, card), detail);

        QCOMPARE(f->count(u"KASA"_qs), 1);
        QCOMPARE(f->newestRow().integer(QStringLiteral("KASID")), kasid);
        QCOMPARE(f->running(), after);
        // Neither 12 nor 7 is passed to the change, so these are the row's earlier NAKIT and
        // FISNO, which an in-place change must not touch.
        QCOMPARE(f->newestRow().number(QStringLiteral("NAKIT")), 12.0);
        QCOMPARE(f->newestRow().integer(QStringLiteral("FISNO")), 7);
        // No WHERE is needed, as the single change above wrote the table's only row.
        const Row d = *f->db.queryOne(QStringLiteral("SELECT * FROM KASASETAY"));
        // The direction is never handed in, so it has to follow from the operation. The comparison
        // is exact: giris and Giris differ, and so do the double space and the trailing space in
        // some of the kinds.
        QCOMPARE(d.text(QStringLiteral("ISLEMSEK")), direction);
        QCOMPARE(d.text(QStringLiteral("ISLEMTUR")), kind);
        QCOMPARE(d.number(QStringLiteral("TUTAR")), amount + card);
        QCOMPARE(d.text(QStringLiteral("KASIYER")), u"AYSE"_qs);
        QCOMPARE(d.text(QStringLiteral("MUSADI")), u"MEHMET"_qs);
        QCOMPARE(d.dateTime(QStringLiteral("TARIH")), f->clock.workingDate());
    }

    // Ten collections of 0,10 on an empty book: the first creates the row,
    // the sum is exactly one lira.
    void emptyBookAndKurus()
    {
        // Nothing is seeded here, so the first change has no newest row to work on.
        CashBook book(f->db, f->clock);
        for (int i = 0; i < 10; ++i)
            book.change(InPlaceChange::of(InPlaceOperation::Collection, 0.1), CashDetail{.amount = 0.1});
        QCOMPARE(f->count(u"KASA"_qs), 1);
        // Each change adds a detail row of its own, while the book stays at the one row the first
        // change created.
        QCOMPARE(f->count(u"KASASETAY"_qs), 10);
        // Adding 0.1 ten times in binary floating point gives 0.9999999999999999, and list
        // elements are compared without tolerance, so a plain running sum of doubles would fail
        // here.
        QCOMPARE(f->running(), (QList<double>{1, 0, 0, 0, 0, 1, 0, 0, 0, 1}));
    }

    // The prompts of each manual entry, in order, and what an answer books.
    void manualEntries_data()
    {
        QTest::addColumn<int>("entry"); // 0 collect, 1 pay, 2 put in
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QList<double>>("after");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");

        // The seeded row as it must still stand when nothing is booked, with 170 = 100 + 50 + 20
        // at the end.
        const QList<double> unchanged{100, 50, 20, 0, 0, 0, 0, 0, 0, 170};
        // Answers and prompts pair up by position. The typed decimal comma is read as 15.5, which
        // lifts BAKIYE to 115.5, TAHTOP to 15.5 and TOPLAM to 185.5.
        QTest::newRow("collect 15,5")
            << 0 << QStringList{u"15,5"_qs, u"ALİ"_qs}
            << QStringList{u"Tahsil Edilen Miktar"_qs, u"tahsilat yapılan"_qs}
            << QList<double>{115.5, 50, 20, 0, 0, 15.5, 0, 0, 0, 185.5} << u"tahsilat"_qs << u"ALİ"_qs;
        // Paying asks three questions: the amount, the payee, who ends up in MUSADI, and the
        // reason, which becomes the ISLEMTUR of the detail row.
        QTest::newRow("pay 40 for rent")
            << 1 << QStringList{u"40"_qs, u"EV SAHİBİ"_qs, u"kira"_qs}
            << QStringList{u"Ödenen Miktar"_qs, u"ödeme yapılan"_qs, u"ödeme nedeni"_qs}
            << QList<double>{60, 50, 20, 0, 0, 0, 40, 0, 0, 130} << u"kira"_qs << u"EV SAHİBİ"_qs;
        QTest::newRow("put in 200") << 2 << QStringList{u"200"_qs}
                                    << QStringList{u"Kasaya Nakit Koyulan Miktar"_qs}
                                    << QList<double>{300, 50, 20, 0, 0, 200, 0, 200, 0, 370}
                                    << u"Nakit Koyulan"_qs << QString();
        // An empty kind marks the rows that book nothing. Only the first prompt is expected, so
        // the entry must stop there without asking for the payer.
        QTest::newRow("text ends silently")
            << 0 << QStringList{u"on lira"_qs} << QStringList{u"Tahsil Edilen Miktar"_qs} << unchanged
            << QString() << QString();
        QTest::newRow("0 ends silently") << 1 << QStringList{u"0,00"_qs} << QStringList{u"Ödenen Miktar"_qs}
                                         << unchanged << QString() << QString();
        QTest::newRow("cancel ends silently")
            << 2 << QStringList{} << QStringList{u"Kasaya Nakit Koyulan Miktar"_qs} << unchanged << QString()
            << QString();
    }
    void manualEntries()
    {
        QFETCH(int, entry);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, prompts);
        QFETCH(QList<double>, after);
        QFETCH(QString, kind);
        QFETCH(QString, name);

        f->seedNewest({100, 50, 20, 0, 0, 0, 0, 0, 0});
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        // The desk reads its balances before the entry, because rows that book nothing still
        // compare desk.balances() with the seeded total.
        desk.reread();
        // The spy has to be connected before the entry runs, or it would miss the signal.
        QSignalSpy declined(&desk, &CashDesk::putInDeclined);
        // An empty answer list stands for a cancelled prompt, which must be queued explicitly
        // since the loop below then adds nothing.
        if (answers.isEmpty())
            f->dialogs.answerCancel();
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        const bool booked = entry == 0 ? desk.collect() : entry == 1 ? desk.pay() : desk.putIn();

        QStringList asked;
        for (const auto& s : f->dialogs.shown())
            asked << s.text;
        // The list holds the text of every dialog shown, not just the prompts, so an error message
        // after a silent ending would break the match.
        QCOMPARE(asked, prompts);
        QCOMPARE(booked, !kind.isEmpty());
        QCOMPARE(f->running(), after);
        QCOMPARE(desk.balances().total, after.last());
        QCOMPARE(f->count(u"KASASETAY"_qs), kind.isEmpty() ? 0 : 1);
        // Only an abandoned put-in announces itself by signal; collect and pay that book nothing
        // must leave the count at 0.
        QCOMPARE(declined.count(), entry == 2 && kind.isEmpty() ? 1 : 0);
        if (!kind.isEmpty()) {
            // No listing is requested here: after a booking the desk must already hold the new
            // detail row.
            QCOMPARE(desk.detail().size(), 1);
            QCOMPARE(desk.detail().first().text(QStringLiteral("ISLEMTUR")), kind);
            QCOMPARE(desk.detail().first().text(QStringLiteral("MUSADI")), name);
            QCOMPARE(desk.detail().first().text(QStringLiteral("KASIYER")), u"AYSE"_qs);
        }
    }

    // Amounts that are numbers but no sum of money are refused aloud.
    void badAmountsAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("negative") << u"-40"_qs;
        QTest::newRow("three decimals") << u"12,345"_qs;
        QTest::newRow("exponent") << u"1e3"_qs;
    }
    void badAmountsAreRefused()
    {
        QFETCH(QString, typed);
        f->seedNewest({100, 50, 20, 0, 0, 0, 0, 0, 0});
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        // Only the amount is scripted, as the refusal has to come before pay() asks for payee and
        // reason.
        f->dialogs.answerText(typed);
        QVERIFY(!desk.pay());
        QCOMPARE(f->dialogs.messages(), QStringList{typedNumberRule(TypedNumber::Money)});
        QCOMPARE(f->running(), (QList<double>{100, 50, 20, 0, 0, 0, 0, 0, 0, 170}));
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
    }

    // A payee, payer or reason longer than its column is refused before anything is booked.
    void textsLongerThanTheirColumnsAreRefused_data()
    {
        QTest::addColumn<bool>("pay"); // false: collect
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("refusal");
        // The texts are one character over their limits, 21 against 20 and 41 against 40. The
        // payee row still answers the reason, and cleanup() wants every answer used, so the
        // lengths are judged after the last question.
        QTest::newRow("reason") << true << QStringList{u"40"_qs, u"EV SAHİBİ"_qs, QString(21, u'K')}
                                << u"neden ödeme yapıldı en çok 20 karakter olabilir; işlem yapılmadı."_qs;
        QTest::newRow("payee") << true << QStringList{u"40"_qs, QString(41, u'E'), u"kira"_qs}
                               << u"ödeme kime en çok 40 karakter olabilir; işlem yapılmadı."_qs;
        QTest::newRow("payer") << false << QStringList{u"15"_qs, QString(41, u'A')}
                               << u"tahsilat kimden en çok 40 karakter olabilir; işlem yapılmadı."_qs;
    }
    void textsLongerThanTheirColumnsAreRefused()
    {
        QFETCH(bool, pay);
        QFETCH(QStringList, answers);
        QFETCH(QString, refusal);
        f->seedNewest({100, 50, 20, 0, 0, 0, 0, 0, 0});
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        QVERIFY(!(pay ? desk.pay() : desk.collect()));
        QCOMPARE(f->dialogs.messages(), QStringList{refusal});
        QCOMPARE(f->running(), (QList<double>{100, 50, 20, 0, 0, 0, 0, 0, 0, 170}));
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
    }

    void payingNeedsTheRight()
    {
        f->seedNewest({100, 0, 0, 0, 0, 0, 0, 0, 0});
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(false), testdb::managerPassword);
        QVERIFY(!desk.canPay());
        QVERIFY(!desk.pay());
        // The right is checked before anything is asked: without it not even the amount prompt may
        // appear.
        QCOMPARE(f->dialogs.shown().size(), 0);
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
    }

    // Opening twice appends two identical markers; balances stay.
    void openingAppendsAMarker()
    {
        f->seedNewest({100, 50, 20, 3, 4, 11, 12, 13, 7});
        const QList<double> before = f->running();
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        desk.open(8);
        desk.open(8);
        const QList<Row> rows = f->db.query(
            QStringLiteral("SELECT ISLEMTUR, ISLEMSEK, FISNO, NAKIT, TOPLAM FROM KASA ORDER BY KASID"));
        QCOMPARE(rows.size(), 3);
        // The loop starts at 1 to skip the seeded row, which has the lowest KASID. The markers
        // carry NAKIT 0, so they move no money and only pass the balances on to the new newest
        // row.
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(rows[i].text(QStringLiteral("ISLEMTUR")), u"anamenu"_qs);
            QCOMPARE(rows[i].integer(QStringLiteral("FISNO")), 8);
            QCOMPARE(rows[i].number(QStringLiteral("NAKIT")), 0.0);
        }
        QCOMPARE(f->running(), before);
        // Opening sets the range to the seven days up to the working date, 21 - 7 = 14 December.
        QCOMPARE(desk.from(), QDate(2026, 12, 14));
        QCOMPARE(desk.to(), QDate(2026, 12, 21));
    }

    // Detail rows on three dates: by date lists the end date, between lists both ends included.
    void listings_data()
    {
        QTest::addColumn<bool>("between");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<double>>("amounts");
        // The start date of 1 December is there to be ignored: by date looks at the 20th alone and
        // finds the amounts 2 and 3.
        QTest::newRow("by date") << false << QDate(2026, 12, 1) << QDate(2026, 12, 20) << QList<double>{2, 3};
        QTest::newRow("by a date without rows")
            << false << QDate(2026, 12, 1) << QDate(2026, 12, 19) << QList<double>{};
        QTest::newRow("between, ends included")
            << true << QDate(2026, 12, 18) << QDate(2026, 12, 21) << QList<double>{1, 2, 3, 4};
        QTest::newRow("between, one day")
            << true << QDate(2026, 12, 21) << QDate(2026, 12, 21) << QList<double>{4};
    }
    void listings()
    {
        QFETCH(bool, between);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<double>, amounts);
        const QList<QPair<QDate, double>> rows = {{QDate(2026, 12, 18), 1},
                                                  {QDate(2026, 12, 20), 2},
                                                  {QDate(2026, 12, 20), 3},
                                                  {QDate(2026, 12, 21), 4}};
        for (const auto& [date, amount] : rows) {
            // The book dates its rows by the clock it is given, so each date needs a clock of its
            // own. The amounts 1 to 4 serve to tell the rows apart.
            FixedClock then(QDateTime(date, QTime(9, 0)));
            CashBook(f->db, then)
                .change(InPlaceChange::of(InPlaceOperation::Collection, amount),
                        CashDetail{.amount = amount});
        }
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        desk.setDates(from, to);
        between ? desk.listBetween() : desk.listByDate();
        QList<double> listed;
        for (const Row& r : desk.detail())
            listed << r.number(QStringLiteral("TUTAR"));
        QCOMPARE(listed, amounts);
        QCOMPARE(listModeText(desk.mode()), between ? u"İki Tarih Arası"_qs : u"Tarihe Göre"_qs);
    }

    // Deleting takes every detail row of all dates, and only with the manager password.
    void deleteDetail_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("listedToday");
        QTest::addColumn<int>("left");
        QTest::newRow("manager password") << testdb::managerPassword << true << 0;
        QTest::newRow("wrong password") << u"md45"_qs << true << 2;
        // The right password is not enough when the list is empty: both rows stay, and no message
        // is shown.
        QTest::newRow("nothing listed") << testdb::managerPassword << false << 2;
    }
    void deleteDetail()
    {
        QFETCH(QString, password);
        QFETCH(bool, listedToday);
        QFETCH(int, left);
        FixedClock before(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        CashBook(f->db, before)
            .change(InPlaceChange::of(InPlaceOperation::Collection, 5), CashDetail{.amount = 5});
        // The first detail row is dated 1 December. The second falls either on the working day, so
        // that one of two rows is listed, or also on the 1st, so that the list is empty.
        if (listedToday)
            CashBook(f->db, f->clock)
                .change(InPlaceChange::of(InPlaceOperation::Collection, 6), CashDetail{.amount = 6});
        else
            CashBook(f->db, before)
                .change(InPlaceChange::of(InPlaceOperation::Collection, 6), CashDetail{.amount = 6});
        CashDesk desk(f->db, f->clock, f->dialogs, CashFixture::cashier(), testdb::managerPassword);
        desk.listByDate();
        // Queued for all rows, so the password must be asked for even when nothing is listed.
        f->dialogs.answerText(password);
        QCOMPARE(desk.deleteDetail(), left == 0);
        QCOMPARE(f->count(u"KASASETAY"_qs), left);
        QCOMPARE(f->dialogs.messages(),
                 password == testdb::managerPassword ? QStringList{} : QStringList{u"yetkili degilsiniz"_qs});
        // A successful delete empties the list. After a wrong password the one row of the day is
        // still listed, although the table holds two.
        QCOMPARE(desk.detail().size(), left == 0 ? 0 : int(listedToday));
    }
};

// No GUI application is created, which suffices because the dialogs are scripted. The moc output
// has to be included below, as the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCashDesk)
#include "tst_cashdesk.moc"
