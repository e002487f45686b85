/*
 * Runs each CustomerAccounts operation on the fixture's database and reads back what it leaves in
 * three places: the customer's row in CARILER, the movements in CARIDETAY and the newest cash-book
 * row in KASA. A test first adds a customer with known KALAN and TUTAR, then calls the operation,
 * then compares columns. Tests that look at the cash book must call seedCashBook() first, because
 * cashBookMoved() subtracts the seeded figures. The remaining tests cover the status text, the
 * total over customers and the date filter on movements.
 */
#include "CustomerFixture.h"
#include "store/accounts/customers/CustomerAccounts.h"

// The balance rules on a real store: each operation's customer row, movement
// and cash-book change, read back.
class tst_CustomerAccounts : public SalesTest {
    Q_OBJECT

    // The running columns of the newest cash-book row less the seeded ones:
    // BAKIYE, KBAKIYE, TOPLAM, TAHTOP, ODTOP.
    QList<double> cashBookMoved()
    {
        // The constants are the running columns seedCashBook() starts from, so without that call
        // the differences mean nothing. TOPLAM starts at 170, which is 100 in BAKIYE, 50 in
        // KBAKIYE and 20 in CBAKIYE. Five zeros mean that the totals did not move.
        const Row r = f->newest(u"KASA"_qs, u"KASID"_qs);
        return {r.number(u"BAKIYE"_qs) - 100, r.number(u"KBAKIYE"_qs) - 50, r.number(u"TOPLAM"_qs) - 170,
                r.number(u"TAHTOP"_qs) - 11, r.number(u"ODTOP"_qs) - 12};
    }

private slots:
    void status_data()
    {
        // The text follows the sign of the balance. One hundredth on either side of zero already
        // counts as owing or owed, so a wider tolerance around zero would break this test.
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("text");
        QTest::newRow("owes") << 0.01 << u"ALACAGIMIZ VAR"_qs;
        QTest::newRow("even") << 0.0 << u"HESAP NÖTR"_qs;
        QTest::newRow("owed") << -0.01 << u"BORCUMUZ VAR"_qs;
    }
    void status()
    {
        QFETCH(double, balance);
        QFETCH(QString, text);
        QCOMPARE(CustomerAccounts::status(balance), text);
    }

    void collection_data()
    {
        // The expected balance is kalan + tutar - (cash + card). "part paid" gives 100 + 50 - 100
        // = 50, "overpaid" gives 0 + 20 - 30 = -10, and "negative taken" gives 10 + 0 - (-5) = 15,
        // so a negative amount raises the debt and is not refused.
        QTest::addColumn<double>("kalan");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<double>("cash");
        QTest::addColumn<double>("card");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("status");
        QTest::newRow("part paid") << 100.0 << 50.0 << 60.0 << 40.0 << 50.0 << u"ALACAGIMIZ VAR"_qs;
        QTest::newRow("all paid") << 100.0 << 50.0 << 150.0 << 0.0 << 0.0 << u"HESAP NÖTR"_qs;
        QTest::newRow("overpaid") << 0.0 << 20.0 << 0.0 << 30.0 << -10.0 << u"BORCUMUZ VAR"_qs;
        QTest::newRow("negative taken") << 10.0 << 0.0 << -5.0 << 0.0 << 15.0 << u"ALACAGIMIZ VAR"_qs;
    }
    void collection()
    {
        QFETCH(double, kalan);
        QFETCH(double, tutar);
        QFETCH(double, cash);
        QFETCH(double, card);
        QFETCH(double, balance);
        QFETCH(QString, status);
        f->seedCashBook();
        const int no = addCustomer(f->db, u"AHMET"_qs, kalan, tutar);
        CustomerAccounts accounts(f->db, f->clock);
        const int id = accounts.collect(no, cash, card, u"AYSE"_qs);
        f->db.commit();

        const double total = cash + card;
        // A collection folds the account into one figure: TUTAR drops to 0 and what is left goes
        // to KALAN, which then equals BAKIYE. In "part paid" 100 and 50 become 50 and 0. ODENEN
        // holds this payment's total.
        expectColumns(customerRow(f->db, no), {{u"TUTAR"_qs, 0.0},
                                               {u"KALAN"_qs, balance},
                                               {u"BAKIYE"_qs, balance},
                                               {u"ODENEN"_qs, total},
                                               {u"TARIH"_qs, f->clock.now()}});
        const QList<Row> moves = movementRows(f->db, no);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.at(0).integer(u"CARIID"_qs), id);
        expectColumns(moves.at(0), {{u"ADI"_qs, u"Tahsil Edilen"_qs},
                                    {u"TUTAR"_qs, cash},
                                    {u"KREDIKARTI"_qs, card},
                                    {u"GENELTOPLAM"_qs, total},
                                    {u"KALAN"_qs, balance},
                                    {u"KASIYER"_qs, u"AYSE"_qs}});
        // Cash moves BAKIYE and TAHTOP, the card part moves KBAKIYE, and TOPLAM takes both. "part
        // paid" therefore expects 60, 40, 100, 60 and 0; ODTOP stays because nothing is paid out.
        QCOMPARE(cashBookMoved(), (QList<double>{cash, card, total, cash, 0}));
        expectColumns(f->newest(u"KASASETAY"_qs, u"KASDID"_qs), {{u"TUTAR"_qs, total},
                                                                 {u"ISLEMSEK"_qs, u"Giris"_qs},
                                                                 {u"ISLEMTUR"_qs, u"Müsteriden  Tahsilat"_qs},
                                                                 {u"MUSNO"_qs, no},
                                                                 {u"MUSADI"_qs, u"AHMET"_qs}});
        // The status is worked out from the balance as customer() reads it back, so this also ties
        // the stored figure to the text shown for it.
        QCOMPARE(CustomerAccounts::status(accounts.customer(no)->balance), status);
    }

    void closing_data()
    {
        // One balance of each sign, since closing has to bring either to zero.
        QTest::addColumn<double>("balance");
        QTest::newRow("owes") << 40.0;
        QTest::newRow("owed") << -25.0;
    }
    void closing()
    {
        QFETCH(double, balance);
        f->seedCashBook();
        const int no = addCustomer(f->db, u"AHMET"_qs, balance, 0);
        CustomerAccounts accounts(f->db, f->clock);
        accounts.closeAccount(no, u"AYSE"_qs);
        // ODENEN takes the balance with its sign, so closing an account that stands at -25 records
        // -25.
        expectColumns(customerRow(f->db, no),
                      {{u"TUTAR"_qs, 0.0}, {u"KALAN"_qs, 0.0}, {u"BAKIYE"_qs, 0.0}, {u"ODENEN"_qs, balance}});
        expectColumns(movementRows(f->db, no).at(0), {{u"ADI"_qs, u"Hesap Kapama"_qs},
                                                      {u"TUTAR"_qs, balance},
                                                      {u"GENELTOPLAM"_qs, balance},
                                                      {u"KALAN"_qs, 0.0}});
        // The whole balance is settled as cash and nothing goes to KBAKIYE. With -25 the cash
        // leaves the till, yet it shows as TAHTOP falling by 25, not as ODTOP rising.
        QCOMPARE(cashBookMoved(), (QList<double>{balance, 0, balance, balance, 0}));
        QCOMPARE(f->newest(u"KASASETAY"_qs, u"KASDID"_qs).text(u"ISLEMTUR"_qs), u"Hesap Kapama"_qs);
    }

    // Cash given raises the balance; a later sale on account adds to it.
    void dealerLoanThenSale()
    {
        f->seedCashBook();
        const int no = addCustomer(f->db, u"BAYI"_qs, 0, 0);
        CustomerAccounts accounts(f->db, f->clock);
        accounts.giveToDealer(no, 30);
        // Unlike a closing with a negative balance, money given to a dealer is counted in ODTOP:
        // the till falls by 30, ODTOP rises by 30 and TAHTOP stays.
        QCOMPARE(cashBookMoved(), (QList<double>{-30, 0, -30, 0, 30}));
        expectColumns(movementRows(f->db, no).at(0),
                      {{u"ADI"_qs, u"Borç Verilen"_qs}, {u"BORCVER"_qs, 30.0}, {u"KALAN"_qs, 30.0}});
        QCOMPARE(f->newest(u"KASASETAY"_qs, u"KASDID"_qs).text(u"ISLEMTUR"_qs), u"Borc verilen "_qs);
        // The loan sits in KALAN and the sale of 4 x 5 = 20 goes to TUTAR, so the returned balance
        // is 30 + 20 = 50.
        const double balance =
            accounts.bookReceipt(no, {4, u"AYSE"_qs}, 20, {{u"EKMEK"_qs, {}, 4, 5, 20, {}}});
        QCOMPARE(balance, 50.0);
        expectColumns(customerRow(f->db, no),
                      {{u"TUTAR"_qs, 20.0}, {u"KALAN"_qs, 30.0}, {u"BAKIYE"_qs, 50.0}});
    }

    // The dealer balance is kept apart: neither the cash book nor BAKIYE moves.
    void dealerBalance()
    {
        f->seedCashBook();
        const int no = addCustomer(f->db, u"BAYI"_qs, 5, 5);
        CustomerAccounts accounts(f->db, f->clock);
        // CARIBAK goes 100 - 35 = 65. The later expense of 12.5 does not lower it, and BAKIYE
        // keeps its 5 + 5 = 10.
        accounts.setDealerBalance(no, 100);
        accounts.collectFromDealer(no, 35);
        accounts.recordExpense(no, 12.5, u"YAKIT"_qs);
        expectColumns(customerRow(f->db, no), {{u"CARIBAK"_qs, 65.0}, {u"BAKIYE"_qs, 10.0}});
        const QList<Row> moves = movementRows(f->db, no);
        // Setting the balance writes no movement; the two rows come from the collection and the
        // expense.
        QCOMPARE(moves.size(), 2);
        expectColumns(moves.at(0), {{u"ADI"_qs, u"Cariden Tahsil Edilen"_qs}, {u"CARITAH"_qs, 35.0}});
        expectColumns(moves.at(1),
                      {{u"ADI"_qs, QVariant()}, {u"HMIKTAR"_qs, 12.5}, {u"HARCAMASEB"_qs, u"YAKIT"_qs}});
        QCOMPARE(cashBookMoved(), (QList<double>{0, 0, 0, 0, 0}));
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
    }

    void receiptsMoveTutar_data()
    {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<double>("balance");
        // The receipt of 30 moves TUTAR up or down from 100 while KALAN stays at 50: a sale gives
        // 130 + 50 = 180, a return 70 + 50 = 120.
        QTest::newRow("sale") << false << 130.0 << 180.0;
        QTest::newRow("return") << true << 70.0 << 120.0;
    }
    void receiptsMoveTutar()
    {
        QFETCH(bool, isReturn);
        QFETCH(double, tutar);
        QFETCH(double, balance);
        const int no = addCustomer(f->db, u"AHMET"_qs, 50, 100);
        CustomerAccounts accounts(f->db, f->clock);
        // The line totals, 10 and 20, add up to the 30 passed as the receipt's amount.
        const QList<AccountLine> lines{{u"SU"_qs, u"1"_qs, 2, 5, 10, 0.8},
                                       {u"EKMEK"_qs, u"2"_qs, 4, 5, 20, 0.2}};
        QCOMPARE(accounts.bookReceipt(no, {9, u"AYSE"_qs, isReturn}, 30, lines), balance);
        expectColumns(customerRow(f->db, no),
                      {{u"TUTAR"_qs, tutar}, {u"KALAN"_qs, 50.0}, {u"BAKIYE"_qs, balance}});
        const QList<Row> moves = movementRows(f->db, no);
        QCOMPARE(moves.size(), 2);
        // Line amounts stay positive on a return; the suffix in ADI tells the direction. KALAN is
        // left empty here because the balance is written on the receipt's last line.
        expectColumns(moves.at(0), {{u"ADI"_qs, isReturn ? u"SU İade"_qs : u"SU"_qs},
                                    {u"TUTARI"_qs, 10.0},
                                    {u"SATNO"_qs, 9},
                                    {u"KALAN"_qs, QVariant()}});
        expectColumns(moves.at(1), {{u"TUTARI"_qs, 20.0}, {u"KALAN"_qs, balance}});
    }

    // A failing step leaves nothing of the operation behind.
    void collectionLandsWhole()
    {
        f->seedCashBook();
        const int no = addCustomer(f->db, u"AHMET"_qs, 100, 0);
        // The refused table is the cash-book detail, so the customer row, the movement and the
        // KASA row must all be undone with it. The customer survives because addCustomer()
        // committed it earlier.
        f->refuseInserts(u"KASASETAY"_qs);
        CustomerAccounts accounts(f->db, f->clock);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, accounts.collect(no, 10, 0, u"AYSE"_qs));
        // Committing after the exception would make any half-done write permanent, so the checks
        // below would see it.
        f->db.commit();
        expectColumns(customerRow(f->db, no), {{u"BAKIYE"_qs, 100.0}, {u"ODENEN"_qs, QVariant()}});
        QCOMPARE(movementRows(f->db, no).size(), 0);
        QCOMPARE(cashBookMoved(), (QList<double>{0, 0, 0, 0, 0}));
    }

    void totalBalance()
    {
        addCustomer(f->db, u"A"_qs, 10, 0);
        // A plain QVariant() keeps BAKIYE empty instead of having addCustomer() fill in the sum.
        // The empty balance counts as nothing: 10 - 4 = 6.
        addCustomer(f->db, u"B"_qs, 0, 0, QVariant());
        addCustomer(f->db, u"C"_qs, -4, 0);
        CustomerAccounts accounts(f->db, f->clock);
        QCOMPARE(accounts.totalBalance(), 6.0);
    }

    void statementAfterDate()
    {
        const int no = addCustomer(f->db, u"AHMET"_qs, 0, 0);
        CustomerAccounts accounts(f->db, f->clock);
        accounts.recordExpense(no, 1, u"A"_qs);
        f->clock.advance(3600);
        accounts.recordExpense(no, 2, u"B"_qs);
        QCOMPARE(accounts.movements(no).size(), 2);
        // The cut-off lies 59 minutes after the first expense and one minute before the second, so
        // just the second is returned.
        const QList<Row> later = accounts.movements(no, f->clock.now().addSecs(-60));
        QCOMPARE(later.size(), 1);
        QCOMPARE(later.at(0).text(u"HARCAMASEB"_qs), u"B"_qs);
    }
};

QTEST_GUILESS_MAIN(tst_CustomerAccounts)
#include "tst_CustomerAccounts.moc"
