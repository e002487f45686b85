/*
 * Takes an open receipt through the customer panel, as a sale on account or as a return, and
 * checks the cash book, sale, journal, stock and account rows it leaves. Each test starts on the
 * fresh fixture f from SalesTest; most enter the same receipt with threeLines, open a panel on the
 * screen and confirm the customer AHMET. Dialog answers have to be queued before the call that
 * asks for them, and the base class fails a test that leaves an answer over or meets an unscripted
 * question. The later tests cover the ways a completion can stop: unknown customer, credit limit,
 * empty receipt, a No and a refusing database.
 */
#include "common/database/StoreSettings.h"
#include "common/ui/Numbers.h"
#include "store/sales/panels/CustomerSalePanel.h"
#include "tests/store/accounts/customers/CustomerFixture.h"

using Kind = CustomerSalePanel::Kind;
using Path = CustomerSalePanel::Path;

// The sale on account and the return from a customer, from the open receipt
// to the rows they leave.
class tst_CustomerSalePanel : public SalesTest {
    Q_OBJECT

    int ahmet = 0;

    // SU 2 x 2,50, EKMEK 1 x 5, YUMURTA 3 x 2: 16,00 on receipt 1.
    void threeLines()
    {
        // The cash book needs a previous row first, since the expected balances are worked out
        // from it. AHMET starts with TUTAR 100 and BAKIYE 150; AYSEL is there so that picking a
        // customer means something.
        f->seedCashBook();
        ahmet = addCustomer(f->db, u"AHMET"_qs, 50, 100);
        addCustomer(f->db, u"AYSEL"_qs, 0, 0);
        // The quantity applies to the next scan only: EKMEK, scanned without one, counts as a
        // single piece.
        f->quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        f->scan(u"8690000000028"_qs);
        f->quantity(u"3"_qs);
        f->scan(u"55555"_qs);
        QCOMPARE(f->screen->totals().amount, 16.0);
    }

    // The panel works on the screen and database of the current fixture, so it must be made after
    // openStore has had its chance to replace f.
    std::unique_ptr<CustomerSalePanel> panel(Kind kind)
    {
        auto p = std::make_unique<CustomerSalePanel>(kind, *f->screen, f->db, f->dialogs, f->clock);
        p->open();
        return p;
    }

    // Picks AHMET by the given path and answers the question that follows. The typed path skips
    // the search and passes the name in small letters, so it also shows that the match ignores
    // case.
    void confirmAhmet(CustomerSalePanel& p, Path path, bool yes = true)
    {
        if (path != Path::Typed)
            p.search(u"AH"_qs);
        // Holds on the typed path too, where no search has run: AHMET is then already the current
        // row.
        QCOMPARE(p.customers().at(p.current()).text(u"MUS_ADI"_qs), u"AHMET"_qs);
        if (yes)
            f->dialogs.answerYes();
        else
            f->dialogs.answerNo();
        p.confirm(path, u"ahmet"_qs);
    }

    // The store of the row: a till sharing its data path keeps the open lines in its own file.
    void openStore()
    {
        // Reads the linesApart column, so only a test whose table has that column can call this.
        QFETCH(bool, linesApart);
        if (linesApart) {
            // The fixture from init is replaced as a whole, so this has to run before any receipt
            // or panel exists. keepLinesApart must come before open, which looks at whether the
            // local file is open when it joins the transactions and builds the screen.
            f = std::make_unique<SalesFixture>();
            f->keepLinesApart();
            f->open();
        }
    }

private slots:
    void saleOnAccount_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("linesApart");
        QTest::newRow("typed") << int(Path::Typed) << false;
        QTest::newRow("list") << int(Path::List) << false;
        QTest::newRow("double click") << int(Path::DoubleClick) << false;
        QTest::newRow("a till whose open lines are in its own file") << int(Path::Typed) << true;
    }
    void saleOnAccount()
    {
        QFETCH(int, path);
        openStore();
        threeLines();
        // Counted after the receipt is entered, so the one row more is the completion's own.
        const int kasaBefore = f->count(u"KASA"_qs);
        auto p = panel(Kind::Sale);
        confirmAhmet(*p, Path(path));
        // The sale's message has two blanks after the name, the return's only one; the comparison
        // is exact.
        QCOMPARE(f->dialogs.messages(), QStringList{u"AHMET  adlı müşteri seçildi"_qs});
        QCOMPARE(f->dialogs.shown().last().caption, u"Borc Onaylama"_qs);
        QVERIFY(!p->isOpen());

        // The 16,00 goes to CBAKIYE, 20 + 16 = 36, while BAKIYE stays at 100. TOPLAM 186 is 100 +
        // 50 + 36, and NAKIT must be null because no cash changed hands.
        QCOMPARE(f->count(u"KASA"_qs), kasaBefore + 1);
        // Previous: BAKIYE 100, KBAKIYE 50, CBAKIYE 20, KAR 7.
        expectColumns(f->newest(u"KASA"_qs, u"KASID"_qs), {{u"ISLEMTUR"_qs, u"Cari satıs"_qs},
                                                           {u"ISLEMSEK"_qs, u"cari"_qs},
                                                           {u"FISNO"_qs, 1},
                                                           {u"CARI"_qs, 16.0},
                                                           {u"CBAKIYE"_qs, 36.0},
                                                           {u"BAKIYE"_qs, 100.0},
                                                           {u"TOPLAM"_qs, 186.0},
                                                           {u"NAKIT"_qs, QVariant()}});
        // One SATIS row stands for the whole receipt, while the account gets one movement per
        // line.
        const QList<Row> satis = f->rows(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(satis.size(), 1);
        expectColumns(satis.at(0), {{u"SAT_SEKLI"_qs, u"cari"_qs},
                                    {u"TUTAR"_qs, 16.0},
                                    {u"KIME"_qs, u"AHMET"_qs},
                                    {u"KASIYER"_qs, u"AYSE"_qs},
                                    {u"FIS_NO"_qs, 1},
                                    {u"SATZAMANI"_qs, f->clock.now()}});
        QVERIFY(satis.at(0).number(u"SATIS_TKDV"_qs) > 0);
        // Both figures grow by the receipt: 100 + 16 and 150 + 16.
        expectColumns(customerRow(f->db, ahmet), {{u"TUTAR"_qs, 116.0}, {u"BAKIYE"_qs, 166.0}});
        const QList<Row> moves = movementRows(f->db, ahmet);
        QCOMPARE(moves.size(), 3);
        expectColumns(moves.at(0), {{u"ADI"_qs, u"SU 0,5 LT"_qs},
                                    {u"BARKOD"_qs, u"8690000000011"_qs},
                                    {u"ADEDI"_qs, 2.0},
                                    {u"FIYATI"_qs, 2.5},
                                    {u"TUTARI"_qs, 5.0},
                                    {u"SATNO"_qs, 1},
                                    {u"KASIYER"_qs, u"AYSE"_qs},
                                    {u"KALAN"_qs, QVariant()}});
        // Only the last movement of the receipt carries the new balance; the ones before it leave
        // KALAN null.
        QVERIFY(moves.at(1).isNull(u"KALAN"_qs));
        QCOMPARE(moves.at(2).number(u"KALAN"_qs), 166.0);
        // Each movement carries its line's VAT, taken out of the amount (SU: 5,00 at 8 %).
        QCOMPARE(qRound(moves.at(0).number(u"KDV"_qs) * 100), 37);
        // Looks in the till's own file when the lines are kept apart, so the last row of the table
        // proves that this file is emptied as well.
        QVERIFY(f->lines().isEmpty());
        QCOMPARE(f->screen->receiptNo(), 2);
        QCOMPARE(f->screen->totals().lines, 0);
    }

    // The return runs over the same paths and stores as the sale.
    void returnFromCustomer_data() { saleOnAccount_data(); }
    void returnFromCustomer()
    {
        QFETCH(int, path);
        openStore();
        threeLines();
        // Marks the end of the cash book before the return, so that the query below finds only the
        // rows the return adds.
        const int lastKasid = f->newest(u"KASA"_qs, u"KASID"_qs).integer(u"KASID"_qs);
        const int journalBefore = f->count(u"GUNLUKSATIS"_qs);
        // Read after the receipt is entered, so the quantities sold are already off: 98 for SU and
        // 297 for YUMURTA.
        const double su = f->stock(u"SU 0,5 LT"_qs), egg = f->stock(u"YUMURTA"_qs);
        auto p = panel(Kind::Return);
        confirmAhmet(*p, Path(path));
        QCOMPARE(f->dialogs.messages(), QStringList{u"AHMET adlı müşteri seçildi"_qs});
        QCOMPARE(f->dialogs.shown().last().caption, u"İade Onaylama"_qs);

        const QList<Row> kasa =
            f->db.query(u"SELECT * FROM KASA WHERE KASID > ? ORDER BY KASID"_qs, {lastKasid});
        // A return writes one cash-book row per receipt line, where the sale writes one in all.
        // Each row shows the full 16,00 as NAKIT and the same KAR, and the three balances keep
        // their previous values.
        QCOMPARE(kasa.size(), 3);
        for (const Row& r : kasa)
            // TOPLAM follows the sum rule, not the previous BAKIYE (100).
            expectColumns(r, {{u"ISLEMTUR"_qs, u"cıkıs"_qs},
                              {u"ISLEMSEK"_qs, u"musteriden iade"_qs},
                              {u"NAKIT"_qs, 16.0},
                              {u"BAKIYE"_qs, 100.0},
                              {u"KBAKIYE"_qs, 50.0},
                              {u"CBAKIYE"_qs, 20.0},
                              {u"TOPLAM"_qs, 170.0},
                              {u"KAR"_qs, kasa.at(0).number(u"KAR"_qs)}});
        // The seeded row had a KAR of 7; taking goods back lowers it.
        QVERIFY(kasa.at(0).number(u"KAR"_qs) < 7);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), journalBefore + 3);
        // The journal name is the item name with the suffix joined on without a blank, and the
        // KASIYER text starts with one.
        expectColumns(f->newest(u"GUNLUKSATIS"_qs, u"KAY_IDN"_qs), {{u"ADI"_qs, u"YUMURTAMüşteriden İade"_qs},
                                                                    {u"KASIYER"_qs, u" M.İade"_qs},
                                                                    {u"SATIS_ADEDI"_qs, 3.0},
                                                                    {u"SATISTUTARI"_qs, 6.0}});
        // Entering took one quantity off; the return puts two back.
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), su + 4);
        QCOMPARE(f->stock(u"YUMURTA"_qs), egg + 6);
        const Row satis = f->newest(u"SATIS"_qs, u"SATIS_ID"_qs);
        // The wording depends on the path: the typed one writes capitals and Turkish letters, the
        // other two plain small ones. Reports or queries that match SAT_SEKLI have to know both.
        expectColumns(satis, {{u"SAT_SEKLI"_qs,
                               Path(path) == Path::Typed ? u"Müşteriden İade"_qs : u"musteriden iade"_qs},
                              {u"SATIS_TKDV"_qs, QVariant()}});
        // The account goes down by the receipt: 100 - 16 and 150 - 16.
        expectColumns(customerRow(f->db, ahmet), {{u"TUTAR"_qs, 84.0}, {u"BAKIYE"_qs, 134.0}});
        const QList<Row> moves = movementRows(f->db, ahmet);
        QCOMPARE(moves.size(), 3);
        expectColumns(moves.at(0), {{u"ADI"_qs, u"SU 0,5 LT İade"_qs}, {u"TUTARI"_qs, 5.0}});
        QCOMPARE(moves.at(2).number(u"KALAN"_qs), 134.0);
        // The cashier's name is on the movement only when the customer was typed; the list paths
        // leave it empty.
        QCOMPARE(moves.at(0).text(u"KASIYER"_qs), Path(path) == Path::Typed ? u"AYSE"_qs : QString());
        QCOMPARE(f->count(u"GECICI"_qs), 0);
    }

    // Refused, not found or empty: nothing is written and the receipt stays open.
    void nothingPosted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("sale, unknown") << int(Kind::Sale) << u"MEHMET"_qs << u"müşteri bulunamadı"_qs << true;
        QTest::newRow("return, unknown")
            << int(Kind::Return) << u"MEHMET"_qs << u"müşteri bulunamadı"_qs << true;
        // An empty name closes the panel, whereas an unknown one leaves it open for another try.
        QTest::newRow("sale, empty") << int(Kind::Sale) << QString() << u" müsteri ismini bos gecemezsiniz"_qs
                                     << false;
    }
    void nothingPosted()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, stillOpen);
        threeLines();
        auto p = panel(Kind(kind));
        // No answer is queued, so a confirmation question at this point would fail the test in
        // cleanup.
        p->confirm(Path::Typed, typed);
        QCOMPARE(f->dialogs.messages(), QStringList{message});
        QCOMPARE(p->isOpen(), stillOpen);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->count(u"CARIDETAY"_qs), 0);
        QCOMPARE(f->count(u"GECICI"_qs), 3);
    }

    // A sale that takes the customer over a limit above 0 waits for the manager password,
    // where the store asks for it. AHMET owes 150,00; the receipt is 16,00.
    void limitNeedsThePassword_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("setting");   // empty: no row, as in a store made before it
        // Three states share one column: a valid text is typed in, a null QString cancels the box,
        // and an invalid QVariant means the box must not appear.
        QTest::addColumn<QVariant>("password"); // null: the box cancelled; invalid: not asked
        QTest::addColumn<bool>("booked");
        const QVariant notAsked;
        const QVariant cancelled = QVariant(QMetaType(QMetaType::QString));
        const QString on = u"True"_qs;
        QTest::newRow("over, right password") << 160.0 << on << QVariant(testdb::managerPassword) << true;
        QTest::newRow("over, wrong password") << 160.0 << on << QVariant(u"1234x"_qs) << false;
        // The password is compared with its case.
        QTest::newRow("over, password in another case")
            << 160.0 << on << QVariant(testdb::managerPassword.toUpper()) << false;
        QTest::newRow("over, box cancelled") << 160.0 << on << cancelled << false;
        // AHMET's 150,00 is above this limit before the sale; the password still lets it through.
        QTest::newRow("already over, right password")
            << 100.0 << on << QVariant(testdb::managerPassword) << true;
        // 150 + 16 = 166 equals the limit, and only a sum above it asks.
        QTest::newRow("up to the limit exactly") << 166.0 << on << notAsked << true;
        QTest::newRow("within the limit") << 500.0 << on << notAsked << true;
        QTest::newRow("no limit set") << 0.0 << on << notAsked << true;
        QTest::newRow("the store does not ask") << 160.0 << u"False"_qs << notAsked << true;
        // With the row missing the question counts as switched off, though a newly made store has
        // it switched on.
        QTest::newRow("a store made before the question") << 160.0 << QString() << notAsked << true;
    }
    void limitNeedsThePassword()
    {
        QFETCH(double, limit);
        QFETCH(QString, setting);
        QFETCH(QVariant, password);
        QFETCH(bool, booked);
        // A new store asks.
        QVERIFY(StoreSettings::isOn(f->db, StoreSettings::limitNeedsPassword));
        threeLines();
        // Has to follow threeLines, which creates the customer and sets ahmet.
        f->db.execute(u"UPDATE CARILER SET LIMIT = ? WHERE MUSNO = ?"_qs, {limit, ahmet});
        if (setting.isEmpty())
            f->db.execute(u"DELETE FROM AYAR"_qs);
        else
            StoreSettings::set(f->db, StoreSettings::limitNeedsPassword, setting);
        f->db.commit();
        auto p = panel(Kind::Sale);
        const bool asked = password.isValid();
        if (asked) {
            // The Yes is for the customer question, the second answer for the password box. No
            // search is needed, as AHMET is the current row when the panel opens.
            f->dialogs.answerYes();
            password.isNull() ? f->dialogs.answerCancel() : f->dialogs.answerText(password.toString());
            p->confirm(Path::List);
        } else {
            confirmAhmet(*p, Path::List);
        }

        QStringList told{u"AHMET  adlı müşteri seçildi"_qs};
        if (asked)
            told << u"AHMET adlı müşterinin borcu bu satışla 166,00 TL olacak, limiti %1 TL.\n"
                    u"Satışı veresiye kaydetmek için yönetici şifresini girin."_qs.arg(formatMoney(limit));
        // A wrong password and a cancelled box end in the same message.
        if (asked && !booked)
            told << u"yetkili degilsiniz"_qs;
        QCOMPARE(f->dialogs.messages(), told);
        // Collects only the input boxes, so the comparison shows that the password was asked for
        // once, or not at all.
        QStringList boxes;
        for (const auto& s : f->dialogs.shown())
            if (s.kind == ScriptedDialogs::Shown::Input)
                boxes << s.caption + u'/' + s.text;
        QCOMPARE(boxes, asked ? QStringList{u"Kullanıcı sifre/sifre"_qs} : QStringList());
        // The panel closes even when the password is refused; the receipt then stays on the screen
        // with its number and three lines.
        QVERIFY(!p->isOpen());
        QCOMPARE(f->count(u"SATIS"_qs), booked ? 1 : 0);
        QCOMPARE(f->count(u"GECICI"_qs), booked ? 0 : 3);
        expectColumns(customerRow(f->db, ahmet), {{u"BAKIYE"_qs, booked ? 166.0 : 150.0}});
        QCOMPARE(f->screen->receiptNo(), booked ? 2 : 1);
    }

    // The lines were deleted while the panel stood open.
    void emptyReceipt()
    {
        // A customer is needed so that the list has a current row; what is missing is only the
        // receipt. The panel has to close without a question, since none is scripted.
        addCustomer(f->db, u"AHMET"_qs, 0, 0);
        auto p = panel(Kind::Sale);
        p->confirm(Path::List);
        QVERIFY(!p->isOpen());
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->screen->receiptNo(), 1);
    }

    // A No closes the panel but costs the cashier nothing: the lines and the receipt number stay.
    void answeredNo()
    {
        threeLines();
        auto p = panel(Kind::Sale);
        confirmAhmet(*p, Path::List, false);
        QVERIFY(!p->isOpen());
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->count(u"GECICI"_qs), 3);
        QCOMPARE(f->screen->receiptNo(), 1);
    }

    // A refused row takes the whole completion back: cash book, sale, account and lines as before.
    void landsWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sale") << int(Kind::Sale);
        QTest::newRow("return") << int(Kind::Return);
    }
    void landsWhole()
    {
        QFETCH(int, kind);
        threeLines();
        // Taken before the trigger is set and the panel confirmed, as the state that has to come
        // back.
        const int kasa = f->count(u"KASA"_qs), journal = f->count(u"GUNLUKSATIS"_qs);
        const double egg = f->stock(u"YUMURTA"_qs);
        // CARIDETAY holds the account movements. Refusing them stops a completion that also writes
        // to other tables, so the unchanged counts below show that one transaction spans them all.
        f->refuseInserts(u"CARIDETAY"_qs);
        auto p = panel(Kind(kind));
        confirmAhmet(*p, Path::List);
        QCOMPARE(f->dialogs.errors().size(), 1);
        QCOMPARE(f->count(u"KASA"_qs), kasa);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), journal);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->count(u"GECICI"_qs), 3);
        // Matters for the return, which would otherwise leave the three eggs it puts back in
        // stock.
        QCOMPARE(f->stock(u"YUMURTA"_qs), egg);
        expectColumns(customerRow(f->db, ahmet), {{u"TUTAR"_qs, 100.0}, {u"BAKIYE"_qs, 150.0}});
        QCOMPARE(f->screen->receiptNo(), 1);
    }

    void undefinedItemOnAccount()
    {
        f->seedCashBook();
        ahmet = addCustomer(f->db, u"AHMET"_qs, 0, 0);
        // Scanning "T" asks for an amount, so the answer must be waiting before the scan.
        f->dialogs.answerText(u"7"_qs);
        f->scan(u"T"_qs);
        QCOMPARE(f->screen->totals().amount, 7.0);
        auto p = panel(Kind::Sale);
        confirmAhmet(*p, Path::List);
        // The line has no stock item behind it, so a fixed name stands in. The empty QString is a
        // valid QVariant and is compared as text; a bare QVariant() would demand null instead.
        expectColumns(movementRows(f->db, ahmet).at(0),
                      {{u"ADI"_qs, u"Tanımlanmamış"_qs}, {u"BARKOD"_qs, QString()}, {u"TUTARI"_qs, 7.0}});
    }

    void searches_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("sale, case kept") << int(Kind::Sale) << u"AY"_qs << u"AYSEL"_qs;
        QTest::newRow("sale, small letters") << int(Kind::Sale) << u"ay"_qs << u"AYSEL"_qs;
        QTest::newRow("return, case ignored") << int(Kind::Return) << u"ay"_qs << u"AYSEL"_qs;
    }
    void searches()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, found);
        threeLines();
        auto p = panel(Kind(kind));
        p->search(text);
        // AHMET was added first and would also be a possible current row, so finding AYSEL shows
        // that the search moved it.
        QCOMPARE(p->customers().at(p->current()).text(u"MUS_ADI"_qs), found);
    }
};

// Runs without a GUI application: the screen and panel are driven through their methods and the
// scripted dialogs.
QTEST_GUILESS_MAIN(tst_CustomerSalePanel)
#include "tst_CustomerSalePanel.moc"
