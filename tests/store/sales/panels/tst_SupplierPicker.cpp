/*
 * Checks how the supplier picker books a goods-in receipt on account, using the picker object and
 * a sales screen without widgets. Goods are entered on the screen, F10 raises the panel request
 * that shows the picker, and the confirm then asks its questions from answers queued beforehand.
 * The tests read the outcome back from the supplier's balance, the movement rows, the receipt row
 * and the screen itself. They also cover a refused insert, a declined question, a wrong name, a
 * printed receipt and a confirm in sale mode.
 */
#include "store/sales/panels/SupplierPicker.h"
#include "tests/store/accounts/suppliers/SupplierFixture.h"
#include "tests/store/sales/SalesFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

// The sales screen's supplier panel: a goods-in receipt booked to a supplier
// on account, against a store database with a sales screen on it.
class TestSupplierPicker : public SalesTest {
    Q_OBJECT

    std::unique_ptr<SupplierPicker> picker;

    // F10 on the open goods-in receipt, its question answered Yes.
    void openPanel()
    {
        // The picker must exist and be connected before the key is sent: F10 raises
        // panelRequested, and this connection is what shows the panel.
        picker = std::make_unique<SupplierPicker>(f->db, f->dialogs, f->clock, *f->screen);
        connect(f->screen.get(), &SaleScreen::panelRequested, picker.get(), [this](SaleScreen::Panel p) {
            if (p == SaleScreen::Panel::SupplierPurchase)
                picker->show();
        });
        // Answers are queued before the action that asks for them, since the question comes up
        // inside functionKey().
        f->dialogs.answerYes();
        f->screen->functionKey(Qt::Key_F10);
        QVERIFY(picker->isShown());
        QVERIFY(picker->searchText().isEmpty());
        // Drops the F10 question from the record, so the indexes into shown() and the message
        // lists in the tests count from the confirm.
        f->dialogs.clear();
    }
    // 20 bottles of water at 1,50 (VAT 8 %) and 20 eggs at 1,00 (VAT 1 %): 50,00 holding VAT 2,42.
    void enterGoods()
    {
        // Goods-in is set before the first scan, and the quantity is entered again ahead of the
        // second, because it serves one scan.
        f->goodsIn();
        f->quantity(u"20"_qs);
        f->scan(u"8690000000011"_qs);
        f->quantity(u"20"_qs);
        f->scan(u"55555"_qs);
        QCOMPARE(f->lines().size(), 2);
    }
    // The three figures come back in the order addSupplier() takes them, so an untouched account
    // equals the numbers it was created with.
    QList<double> balance(int id) { return supplierBalance(f->db, id); }

private slots:
    // Every way of confirming books the receipt whole; the kind of the
    // receipt row tells the double click apart.
    void goodsInBooked_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linesApart");
        QTest::newRow("name typed, Enter")
            << int(SupplierPicker::Path::Typed) << u"Barkod okutarak mal alımı"_qs << false;
        QTest::newRow("Enter in the grid")
            << int(SupplierPicker::Path::ListEnter) << u"Barkod okutarak mal alımı"_qs << false;
        QTest::newRow("double click")
            << int(SupplierPicker::Path::DoubleClick) << u"Barkod okutarak mal alış"_qs << false;
        QTest::newRow("a till whose open lines are in its own file")
            << int(SupplierPicker::Path::Typed) << u"Barkod okutarak mal alımı"_qs << true;
    }
    void goodsInBooked()
    {
        QFETCH(int, path);
        QFETCH(QString, kind);
        QFETCH(bool, linesApart);
        // keepLinesApart() goes before open(), so this case needs a new fixture. It is swapped
        // before any supplier is added, because the suppliers belong to the fixture's database.
        if (linesApart) {
            f = std::make_unique<SalesFixture>();
            f->keepLinesApart();
            f->open();
        }
        // A bystander with its own figures: a booking on the wrong account would move its 5, 5, 5.
        const int other = addSupplier(f->db, u"OZ KASAP"_qs, 5, 5, 5);
        // As a purchase in the suppliers window left it.
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 200, 100, 200);
        enterGoods();
        const int receiptNo = f->screen->receiptNo();
        const double waterStock = f->stock(u"SU 0,5 LT"_qs);
        const int journal = f->journal().size();
        openPanel();

        picker->setSearchText(u"ANADOLU GIDA"_qs);
        QCOMPARE(picker->suppliers().text(u"ADI"_qs), u"ANADOLU GIDA"_qs);
        // The confirm takes these in order: Yes for the debt question, then the text for the
        // invoice number.
        f->dialogs.answerYes();
        f->dialogs.answerText(u"FT-9"_qs);
        QSignalSpy focus(f->screen.get(), &SaleScreen::focusBarcode);
        picker->confirm(SupplierPicker::Path(path));

        QCOMPARE(f->dialogs.messages(), QStringList{u"ANADOLU GIDA adlı firma seçildi"_qs});
        const auto& asked = f->dialogs.shown();
        QCOMPARE(asked.at(1).text, u"Borc Olarak Kayit Et"_qs);
        QCOMPARE(asked.at(1).caption, u"Borc Onaylama"_qs);
        QCOMPARE(asked.at(2).caption, u"Fatura no"_qs);
        QCOMPARE(asked.at(2).text, u"Faturano giriniz"_qs);

        // The receipt's 50,00 goes onto the first two figures, 200 to 250 and 100 to 150, while
        // the third keeps its 200.
        QCOMPARE(balance(id), (QList<double>{250, 150, 200}));
        QCOMPARE(balance(other), (QList<double>{5, 5, 5}));
        const QList<Row> moves = supplierMovements(f->db, id);
        QCOMPARE(moves.size(), 2);
        const QDateTime now = f->clock.now();
        // What both movement rows share. TUTAR is expected to be null; the amount of a line stands
        // in TUTARI.
        const QVariantMap common{
            {u"FATURANO"_qs, u"FT-9"_qs}, {u"SAATNO"_qs, receiptNo}, {u"KASIYER"_qs, u"AYSE"_qs},
            {u"TARIH"_qs, now},           {u"SAAT"_qs, now},         {u"TUTAR"_qs, QVariant()}};
        QVariantMap water = common;
        // Prices include VAT, so the tax is taken out of the total: 30,00 at 8 % holds 30 * 8 /
        // 108, about 2,22. KALAN is null here because the balance is written on the last line of
        // the receipt alone.
        water.insert({{u"ADI"_qs, u"SU 0,5 LT"_qs},
                      {u"BARKOD"_qs, u"8690000000011"_qs},
                      {u"ADEDI"_qs, 20.0},
                      {u"FIYATI"_qs, 1.5},
                      {u"KDV"_qs, 30 * 8 / 108.0},
                      {u"TUTARI"_qs, 30.0},
                      {u"KALAN"_qs, QVariant()}});
        QVariantMap eggs = common;
        // The last line carries the balance after the whole receipt, 200 + 50 = 250, not a running
        // sum per line.
        eggs.insert({{u"ADI"_qs, u"YUMURTA"_qs},
                     {u"BARKOD"_qs, u"55555"_qs},
                     {u"ADEDI"_qs, 20.0},
                     {u"FIYATI"_qs, 1.0},
                     {u"KDV"_qs, 20 / 101.0},
                     {u"TUTARI"_qs, 20.0},
                     {u"KALAN"_qs, 250.0}});
        expectColumns(moves.at(0), water);
        expectColumns(moves.at(1), eggs);

        const QList<Row> receipts = f->rows(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(receipts.size(), 1);
        // The receipt row sums both lines, 30 + 20 = 50. Its VAT is stored negative for goods in:
        // 2,22 + 0,20 gives about -2,42.
        expectColumns(receipts.at(0), {{u"FIS_NO"_qs, receiptNo},
                                       {u"TARIH"_qs, SalesFixture::day()},
                                       {u"SAT_SEKLI"_qs, kind},
                                       {u"TUTAR"_qs, 50.0},
                                       {u"SATIS_TKDV"_qs, -(30 * 8 / 108.0 + 20 / 101.0)},
                                       {u"KIME"_qs, u"ANADOLU GIDA"_qs},
                                       {u"KASIYER"_qs, u"AYSE"_qs},
                                       {u"SATZAMANI"_qs, f->clock.now()}});
        // The till and the stock are untouched: the lines raised the stock when entered.
        QCOMPARE(f->count(u"KASA"_qs), 0);
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), waterStock);
        QCOMPARE(f->journal().size(), journal);

        // A booked receipt ends: its lines go, the number moves on by one, the panel closes and
        // the barcode box is asked to take the focus.
        QVERIFY(f->lines().isEmpty());
        QCOMPARE(f->screen->receiptNo(), receiptNo + 1);
        QCOMPARE(f->screen->totals().amount, 0.0);
        QVERIFY(!picker->isShown());
        QVERIFY(!focus.isEmpty());
    }

    // The booking lands whole or not at all: a refused row leaves the
    // account, the receipts and the open lines as they were.
    void goodsInLandsWhole_data()
    {
        // Refusing each table in turn stops the booking at a different insert, and the same state
        // must remain after both.
        QTest::addColumn<QString>("refused");
        QTest::newRow("movement refused") << u"FCARIDETAY"_qs;
        QTest::newRow("receipt row refused") << u"SATIS"_qs;
    }
    void goodsInLandsWhole()
    {
        QFETCH(QString, refused);
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 200, 100, 200);
        enterGoods();
        const int receiptNo = f->screen->receiptNo();
        f->refuseInserts(refused);
        openPanel();
        f->dialogs.answerYes();
        f->dialogs.answerText(u"FT-9"_qs);
        // No search is needed: the one supplier in the list is the current row.
        picker->confirm(SupplierPicker::Path::ListEnter);

        QCOMPARE(f->dialogs.errors().size(), 1);
        // Committing here makes lasting whatever the failed booking left pending, so a missing
        // rollback would show in the reads below.
        f->db.commit();
        QCOMPARE(balance(id), (QList<double>{200, 100, 200}));
        QCOMPARE(f->count(u"FCARIDETAY"_qs), 0);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->lines().size(), 2);
        QCOMPARE(f->screen->receiptNo(), receiptNo);
        const auto fis = f->db.queryOne(u"SELECT FISNO FROM FIS"_qs);
        // The stored number may have no row yet; what must not be there is the next number, which
        // would skip a receipt.
        QVERIFY(!fis || fis->integer(u"FISNO"_qs) != receiptNo + 1);
        QCOMPARE(f->screen->totals().amount, 50.0);
    }

    // The search box: the first name beginning with the text, then the one
    // equal to it, case aside.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("current");
        QTest::newRow("prefix") << u"AN"_qs << u"ANADOLU GIDA"_qs;
        QTest::newRow("a longer prefix") << u"ANK"_qs << u"ANKARA UN"_qs;
        // No name begins with lower-case "anadolu", so the prefix step finds nothing and the
        // equality step lands on Anadolu.
        QTest::newRow("prefix is case-sensitive, equality is not") << u"anadolu"_qs << u"Anadolu"_qs;
        // The prefix step stops at ANADOLU GIDA, then the equality step moves on to Anadolu.
        QTest::newRow("the equal name wins over the first prefix") << u"ANADOLU"_qs << u"Anadolu"_qs;
        QTest::newRow("no match stays") << u"X"_qs << u"OZ KASAP"_qs;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, current);
        // OZ KASAP is added first and is the row the panel stands on when a search finds nothing.
        // ANADOLU GIDA comes before Anadolu, so taking the first prefix alone would give the wrong
        // row.
        for (const char16_t* name : {u"OZ KASAP", u"ANADOLU GIDA", u"ANKARA UN", u"Anadolu"})
            addSupplier(f->db, QString::fromUtf16(name));
        enterGoods();
        openPanel();
        picker->setSearchText(text);
        QCOMPARE(picker->suppliers().text(u"ADI"_qs), current);
        picker->hide();
    }

    void typedNameMustExist()
    {
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 10, 10, 10);
        enterGoods();
        openPanel();
        QSignalSpy focus(picker.get(), &SupplierPicker::focusSearch);
        picker->setSearchText(u"ANADOLU"_qs); // stands on ANADOLU GIDA, yet names none
        // The typed path wants a whole name. The refusal gives one message, keeps the panel open
        // and asks once for the focus in the search box.
        picker->confirm(SupplierPicker::Path::Typed);
        QCOMPARE(f->dialogs.messages(), QStringList{u"firma bulunamadı"_qs});
        QVERIFY(picker->isShown());
        QCOMPARE(focus.size(), 1);
        QCOMPARE(f->lines().size(), 2);
        QCOMPARE(balance(id), (QList<double>{10, 10, 10}));

        // Case aside, the whole name books.
        picker->setSearchText(u"anadolu gıda"_qs);
        f->dialogs.answerYes();
        f->dialogs.answerCancel(); // the invoice box: the purchase still posts
        picker->confirm(SupplierPicker::Path::Typed);
        // The same 50,00 again: 10 + 50 = 60 on the first two figures, and the third stays at 10.
        QCOMPARE(balance(id), (QList<double>{60, 60, 10}));
        // Descending order picks the newest movement, the last line of the receipt, which is the
        // one holding the balance.
        const Row last = *f->db.queryOne(u"SELECT FIRST 1 * FROM FCARIDETAY ORDER BY FCARIID DESC"_qs);
        QCOMPARE(last.text(u"FATURANO"_qs), QString());
        QCOMPARE(last.number(u"KALAN"_qs), 60.0);
    }

    // No to the debt question closes the panel and hands the focus back, but the lines, the
    // receipt number and the account stay as they were.
    void declinedKeepsTheReceipt()
    {
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 10, 10, 10);
        enterGoods();
        const int receiptNo = f->screen->receiptNo();
        openPanel();
        f->dialogs.answerNo();
        // Created after the panel is open, so it records signals from the confirm and none from
        // the F10 step.
        QSignalSpy focus(f->screen.get(), &SaleScreen::focusBarcode);
        picker->confirm(SupplierPicker::Path::DoubleClick);
        QVERIFY(!picker->isShown());
        QVERIFY(!focus.isEmpty());
        QCOMPARE(f->lines().size(), 2);
        QCOMPARE(f->screen->receiptNo(), receiptNo);
        QCOMPARE(balance(id), (QList<double>{10, 10, 10}));
        QCOMPARE(f->count(u"SATIS"_qs), 0);
    }

    // A receipt that prints is read while its lines are still there, and
    // printed once the booking stands.
    void receiptPrinted()
    {
        addSupplier(f->db, u"ANADOLU GIDA"_qs);
        enterGoods();
        f->screen->setPrintsReceipts(true);
        openPanel();
        f->dialogs.answerYes();
        f->dialogs.answerText(u"1"_qs);
        picker->confirm(SupplierPicker::Path::ListEnter);
        QCOMPARE(f->receipts.calls.size(), 1);
        const auto& call = f->receipts.calls.at(0);
        // The printer is given the id of the receipt row just booked, so that row has to be
        // written before the call.
        QCOMPARE(call.satisId, f->rows(u"SATIS"_qs, u"SATIS_ID"_qs).at(0).integer(u"SATIS_ID"_qs));
        // The count is the one recorded for the call; by the end of a booking the screen has no
        // lines left to count.
        QCOMPARE(call.lines, 2);
        QVERIFY(call.printed);
    }

    // Confirmed outside goods-in, nothing is booked, yet the receipt ends.
    void saleModeBooksNothing()
    {
        const int id = addSupplier(f->db, u"ANADOLU GIDA"_qs, 10, 10, 10);
        f->scan(u"55555"_qs);
        const int receiptNo = f->screen->receiptNo();
        // The picker is shown directly, without F10 and its question, so the one Yes queued below
        // belongs to the confirm.
        picker = std::make_unique<SupplierPicker>(f->db, f->dialogs, f->clock, *f->screen);
        picker->show();
        f->dialogs.answerYes();
        picker->confirm(SupplierPicker::Path::ListEnter);
        QCOMPARE(balance(id), (QList<double>{10, 10, 10}));
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->count(u"FCARIDETAY"_qs), 0);
        // The open line is gone and the number has moved on, although no receipt row or movement
        // was written.
        QVERIFY(f->lines().isEmpty());
        QCOMPARE(f->screen->receiptNo(), receiptNo + 1);
    }
};

QTEST_GUILESS_MAIN(TestSupplierPicker)
#include "tst_SupplierPicker.moc"
