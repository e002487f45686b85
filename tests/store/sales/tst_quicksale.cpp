/*
 * Drives two SaleScreen objects over one fixture database with keys, scans and scripted dialog
 * answers, then compares the rows they leave in the line, sale, cash-book and journal tables. A
 * fresh set of objects is built before each test and data row: the fixture with its sales screen,
 * then the quick screen, then the ScreenSwitch that ties them together. Tests reach the quick
 * screen with F2 and go back with F1, so the order of switches matters: it moves receipt numbers
 * and can add cash-book rows. Dialog answers are queued before the action that asks for them, and
 * cleanup fails a test that leaves one unused or meets an unscripted question.
 */
#include "store/cash/CashDesk.h"
#include "store/cash/DayEnd.h"
#include "store/sales/ScreenSwitch.h"
#include "store/sales/StoredReceipts.h"
#include "store/stock/StockStore.h"
#include "tests/store/sales/SalesFixture.h"

#include <QSignalSpy>
#include <QTest>

// The quick-sale screen on a real store database: the same engine on GCR with
// its own keys, rows and line rules, the switch between the two screens with
// both receipts open, their receipt numbers and the one cash book they share.
class TestQuickSale : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesFixture> f;
    // Built on services that belong to the fixture, so it has to be gone before f. The declaration
    // order f, quick, screens gives that on destruction too, since members are destroyed in
    // reverse.
    std::unique_ptr<SaleScreen> quick;
    // Built from references to both screens, so it must be dropped before either of them is
    // replaced.
    std::unique_ptr<ScreenSwitch> screens;

    // Builds the quick screen and the switch over whatever sales screen the fixture holds at that
    // moment. Besides init, it is called again after a restart of the fixture, so it has to cope
    // with an older quick screen and switch still being there.
    void startQuick()
    {
        // The old switch refers to the old quick screen, which the next assignment destroys, so
        // the switch goes first.
        screens.reset();
        quick = std::make_unique<SaleScreen>(
            SaleScreen::Services{f->db, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
            SalesFixture::cashier(), SaleProfile::quickSale());
        // The sales screen comes first and the quick one second. Both get the same dialogs as the
        // switch, so questions from all three draw on one queue of answers.
        screens = std::make_unique<ScreenSwitch>(*f->screen, *quick, f->dialogs);
        screens->show();
    }

    // Picks a screen by the letter used in the data tables. Q is the quick one; every other letter
    // gives the sales screen.
    SaleScreen& screen(char which) { return which == 'Q' ? *quick : *f->screen; }
    // Enters a code as the scanner or a typing cashier would, by filling the barcode box and
    // confirming it. Letter commands such as T, G, S and Y go the same way. Whether the code was
    // accepted is left to the caller to check.
    void scanOn(SaleScreen& s, const QString& code)
    {
        s.setBarcodeText(code);
        s.enter();
    }
    // The open lines of the quick receipt. They are kept in GCR, apart from the GECICI lines that
    // f->lines() stands for, and callers take the last one as the newest.
    QList<Row> quickLines() { return f->rows(u"GCR"_qs, u"GSC_IDN"_qs); }
    // Sets the receipt number in FIS, with no condition on the row. The test that uses it rebuilds
    // the screens afterwards, and the quick screen then starts from this number.
    void setStoredReceipt(int n)
    {
        f->db.execute(u"UPDATE FIS SET FISNO = ?"_qs, {n});
        f->db.commit();
    }
    // Switches with the key a cashier uses, so the price list, the change setting and the receipt
    // number reach the quick screen on the same path as in use. The sales screen must be active,
    // because an inactive screen ignores its keys.
    void goToQuick()
    {
        f->screen->functionKey(Qt::Key_F2);
        QVERIFY(quick->isActive());
    }

private slots:
    // Qt Test runs this before each test function and again for each of its data rows, so no
    // lines, receipt numbers or cash-book rows carry over from one case to the next.
    void init()
    {
        f = std::make_unique<SalesFixture>();
        f->open();
        startQuick();
    }
    // The dialog checks apply to every test here. A key that asks a question where none was
    // scripted fails on the first, and a key that should have asked but did not leaves its answer
    // behind and fails on the second.
    void cleanup()
    {
        QCOMPARE(f->dialogs.unexpected(), 0);
        QCOMPARE(f->dialogs.answersLeft(), 0);
        // Taken down from the user to the used: the switch refers to the screens, and the quick
        // screen works on the fixture's database and devices.
        screens.reset();
        quick.reset();
        f.reset();
    }

    // The keys of the quick-sale screen with a line open: the refused ones
    // say so and write nothing, the others do nothing at all.
    void keysThatCompleteNothing_data()
    {
        // An empty message stands for a key that does nothing. F6 and F9 are refused with a text,
        // compared letter by letter with its spaces and its carriage return.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("F6") << int(Qt::Key_F6) << u"  hızlı satış ekranında versiye satıs yapamazsınız "_qs;
        QTest::newRow("F9") << int(Qt::Key_F9) << u"HIZLISATIS EKRANINDA BU FONKSİYONU \rKULLANAMAZSINIZ"_qs;
        QTest::newRow("F2") << int(Qt::Key_F2) << QString();
        QTest::newRow("F3") << int(Qt::Key_F3) << QString();
        QTest::newRow("F10") << int(Qt::Key_F10) << QString();
        QTest::newRow("F11") << int(Qt::Key_F11) << QString();
    }

    // One open line gives the key something it could sell or lose. The line has to be there
    // afterwards, with no sale and no cash-book row. No answer is queued, so a key that asks for
    // confirmation would also fail, in cleanup.
    void keysThatCompleteNothing()
    {
        QFETCH(int, key);
        QFETCH(QString, message);
        goToQuick();
        scanOn(*quick, u"55555"_qs);
        // Created after the scan, so it counts panel requests from the key under test alone.
        QSignalSpy panels(quick.get(), &SaleScreen::panelRequested);
        quick->functionKey(key);
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(quickLines().size(), 1);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->count(u"KASA"_qs), 0);
        QCOMPARE(panels.count(), 0);
        QVERIFY(quick->isActive());
    }

    // The completions of the quick-sale screen: their question, the SATIS row
    // and the one cash-book row appended on top of the newest, no receipt
    // printed, GCR emptied and the sales screen's open lines left as they are.
    void completions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QVariantMap>("satis");
        QTest::addColumn<QVariantMap>("kasa");
        // An invalid QVariant in an expected map stands for a column that holds nothing, as
        // KASIYER does on returns and own use.
        const QVariant none;
        // Receipt: SU 0,5 LT x 2 = 5.00, profit 2.00, VAT 0.37 in it.
        // Newest cash-book row: BAKIYE 100, KBAKIYE 50, CBAKIYE 20, IBAKIYE 3, EBAKIYE 4, KAR 7, TOPLAM 170.
        QTest::newRow("F8 cash") << int(Qt::Key_F8) << u"Parekende Pesin Satis"_qs
                                 << QVariantMap{{u"SAT_SEKLI"_qs, u"Pesin"_qs},
                                                {u"KIME"_qs, u"Perakende Müşteri2"_qs},
                                                {u"KASIYER"_qs, u"AYSE"_qs},
                                                {u"SATIS_TKDV"_qs, 5 * 8 / 108.0}}
                                 << QVariantMap{{u"ISLEMTUR"_qs, u"Giris"_qs},
                                                {u"ISLEMSEK"_qs, u"Pesinsatis"_qs},
                                                {u"NAKIT"_qs, 5.0},
                                                {u"BAKIYE"_qs, 105.0},
                                                {u"KBAKIYE"_qs, 50.0},
                                                {u"KAR"_qs, 9.0},
                                                {u"TOPLAM"_qs, 175.0}};
        // Money paid by card goes to KBAKIYE, 50 + 5 = 55, while BAKIYE stays at 100. TOPLAM is
        // 100 + 55 + 20 = 175, the same as for cash.
        QTest::newRow("F7 card") << int(Qt::Key_F7) << u"Kredi Karti ile Satis"_qs
                                 << QVariantMap{{u"SAT_SEKLI"_qs, u"Kredikarti"_qs},
                                                {u"KIME"_qs, u"Parekende Müşteri2kk"_qs},
                                                {u"KASIYER"_qs, u"AYSE"_qs}}
                                 << QVariantMap{{u"ISLEMSEK"_qs, u"Kredikarti"_qs},
                                                {u"KREDIKARTI"_qs, 5.0},
                                                {u"BAKIYE"_qs, 100.0},
                                                {u"KBAKIYE"_qs, 55.0},
                                                {u"TOPLAM"_qs, 175.0}};
        // A return pays money out: BAKIYE is 100 - 5 = 95 and TOPLAM 95 + 50 + 20 = 165. IBAKIYE
        // adds the amount up, 3 + 5 = 8, and is no part of TOPLAM. The VAT of the sale is booked
        // negative, -0.37.
        QTest::newRow("F4 return") << int(Qt::Key_F4) << u"İade"_qs
                                   << QVariantMap{{u"SAT_SEKLI"_qs, u"iade"_qs},
                                                  {u"KIME"_qs, u" "_qs},
                                                  {u"KASIYER"_qs, none},
                                                  {u"SATIS_TKDV"_qs, -5 * 8 / 108.0}}
                                   << QVariantMap{{u"ISLEMTUR"_qs, u"cikis"_qs},
                                                  {u"ISLEMSEK"_qs, u"iade"_qs},
                                                  {u"BAKIYE"_qs, 95.0},
                                                  {u"IBAKIYE"_qs, 8.0},
                                                  {u"TOPLAM"_qs, 165.0}};
        // Own use moves no money, so BAKIYE and TOPLAM keep the seed's 100 and 170. EBAKIYE alone
        // takes the amount, 4 + 5 = 9, and the VAT is negative as on a return.
        QTest::newRow("F5 own use") << int(Qt::Key_F5) << u"Kendi Tüketimim"_qs
                                    << QVariantMap{{u"SAT_SEKLI"_qs, u"EveGiden"_qs},
                                                   {u"KIME"_qs, u" "_qs},
                                                   {u"KASIYER"_qs, none},
                                                   {u"SATIS_TKDV"_qs, -5 * 8 / 108.0}}
                                    << QVariantMap{{u"ISLEMTUR"_qs, u"Notr"_qs},
                                                   {u"ISLEMSEK"_qs, u"EveGiden"_qs},
                                                   {u"BAKIYE"_qs, 100.0},
                                                   {u"EBAKIYE"_qs, 9.0},
                                                   {u"TOPLAM"_qs, 170.0}};
    }

    // Leaves a line open on the sales screen, sells two pieces on the quick one with the given key
    // and then checks both sides: what the sale wrote and what it had to leave alone.
    void completions()
    {
        QFETCH(int, key);
        QFETCH(QString, caption);
        QFETCH(QVariantMap, satis);
        QFETCH(QVariantMap, kasa);
        f->seedCashBook();
        // Kept so that the old row can be compared column by column later. A completion that
        // updated the newest row in place would be caught there.
        const Row before = f->newest(u"KASA"_qs, u"KASID"_qs);
        // Printing is switched on for both screens on purpose. With it off, the check further down
        // that no receipt was printed would pass for any key.
        f->screen->setPrintsReceipts(true);
        // This line opens receipt 1 on the sales screen before the switch, which is what makes the
        // quick screen move on to 2.
        f->scan(u"55555"_qs);
        goToQuick();
        quick->setPrintsReceipts(true);
        quick->setQuantity(2);
        scanOn(*quick, u"8690000000011"_qs);
        f->dialogs.answerYes();
        quick->functionKey(key);

        QCOMPARE(f->dialogs.shown().first().caption, caption);
        QCOMPARE(f->dialogs.messages(), QStringList());
        const QList<Row> sales = f->rows(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(sales.size(), 1);
        expectColumns(sales.first(), satis);
        // The sales screen holds receipt 1 open: the quick one sold 2 and goes on with 3.
        expectColumns(sales.first(),
                      {{u"TUTAR"_qs, 5.0}, {u"FIS_NO"_qs, 2}, {u"SATZAMANI"_qs, f->clock.now()}});
        QCOMPARE(quick->receiptNo(), 3);
        const QList<Row> book = f->rows(u"KASA"_qs, u"KASID"_qs);
        QCOMPARE(book.size(), 2);
        // The seeded row has to come through unchanged, and the new one, last in the book, carries
        // its balances on.
        QCOMPARE(book.first().values(), before.values());
        expectColumns(book.last(), kasa);
        QCOMPARE(f->receipts.calls.size(), 0);
        QCOMPARE(quickLines().size(), 0);
        QCOMPARE(f->lines().size(), 1);
        QCOMPARE(quick->totals().lines, 0);
        QCOMPARE(quick->barcodeText(), QString());
    }

    // Answering no has to leave the receipt open with its line and put the cursor back in the
    // barcode box, so that the cashier can scan on. The spy starts after the scan, so focus
    // requests made by the scan are not counted.
    void noAnswerChangesNothing()
    {
        goToQuick();
        scanOn(*quick, u"55555"_qs);
        f->dialogs.answerNo();
        QSignalSpy focus(quick.get(), &SaleScreen::focusBarcode);
        quick->functionKey(Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(quickLines().size(), 1);
        QVERIFY(!focus.isEmpty());
    }

    // The quick-sale screen's cash sale of 30.00 while the sales screen holds an
    // open receipt: one row appended, carried from the newest; the rows before
    // it stay as they were, so read afresh the money counts once.
    void cashSaleOf30AppendsOneRow()
    {
        f->seedCashBook();
        f->scan(u"55555"_qs);
        // The quantity applies to the next scan: one YUMURTA at 2.00 and two SU at 2.50 make the
        // 7.00 sold below.
        f->screen->setQuantity(2);
        f->scan(u"8690000000011"_qs);
        // Cash on the sales screen completes without a question, so no answer is queued here,
        // unlike for the quick screen's F8 below.
        f->screen->functionKey(Qt::Key_F8); // 7.00 on the sales screen: BAKIYE 107
        const QList<Row> before = f->rows(u"KASA"_qs, u"KASID"_qs);
        QCOMPARE(before.size(), 2);
        // Opens receipt 2 on the sales screen, so the quick screen takes 3, the FISNO expected in
        // its cash-book row.
        f->scan(u"55555"_qs);
        goToQuick();
        f->dialogs.answerText(u"30"_qs);
        scanOn(*quick, u"T"_qs); // an undefined item at 30.00
        f->dialogs.answerYes();
        quick->functionKey(Qt::Key_F8);

        const QList<Row> after = f->rows(u"KASA"_qs, u"KASID"_qs);
        QCOMPARE(after.size(), before.size() + 1);
        // Compares whole rows, so a change to any column of an older row is found, not just one to
        // the balances.
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after.at(i).values(), before.at(i).values());
        // Carried from the sales screen's row: BAKIYE 107 + 30 = 137, and TOPLAM 177 + 30 = 207.
        expectColumns(after.last(), {{u"ISLEMTUR"_qs, u"Giris"_qs},
                                     {u"ISLEMSEK"_qs, u"Pesinsatis"_qs},
                                     {u"NAKIT"_qs, 30.0},
                                     {u"BAKIYE"_qs, 137.0},
                                     {u"TOPLAM"_qs, before.last().number(u"TOPLAM"_qs) + 30},
                                     {u"FISNO"_qs, 3}});
        QCOMPARE(f->lines().size(), 1);
    }

    // Sales on both screens in turn: each completion appends exactly one row,
    // each carried from the row before it, whichever screen wrote that.
    void salesOnBothScreensKeepOneBook_data()
    {
        // The three expected figures belong to the newest row after the last sale, so a balance
        // that one screen failed to take over from the other shows up there.
        QTest::addColumn<QStringList>("sales"); // screen S or Q, key, code of a one-piece receipt
        QTest::addColumn<double>("cash");       // newest BAKIYE at the end
        QTest::addColumn<double>("card");       // newest KBAKIYE
        QTest::addColumn<double>("profit");     // newest KAR
        // SU 0,5 LT 2.50 (profit 1.00), EKMEK 5.00 (2.00), YUMURTA 2.00 (1.00); seed 100 / 50 / 7.
        QTest::newRow("one cash sale each")
            << QStringList{u"S F8 8690000000011"_qs, u"Q F8 8690000000028"_qs} << 107.5 << 50.0 << 10.0;
        // Cash is 100 + 2.50 + 2.00 = 104.50 and card 50 + 5.00 + 2.00 = 57.00, each made up of
        // one sale per screen. Profit is 7 + 1 + 2 + 1 + 1 = 12.
        QTest::newRow("cash and card, in turns")
            << QStringList{u"Q F8 8690000000011"_qs, u"S F7 8690000000028"_qs, u"Q F7 55555"_qs,
                           u"S F8 55555"_qs}
            << 104.5 << 57.0 << 12.0;
        // The return takes back money and profit: 100 + 5.00 - 2.50 + 2.00 = 104.50, and 7 + 2 - 1
        // + 1 = 9.
        QTest::newRow("a return on the quick screen")
            << QStringList{u"S F8 8690000000028"_qs, u"Q F4 8690000000011"_qs, u"Q F8 55555"_qs} << 104.5
            << 50.0 << 9.0;
        QTest::newRow("quick screen alone")
            << QStringList{u"Q F8 55555"_qs, u"Q F8 55555"_qs, u"Q F7 8690000000028"_qs} << 104.0 << 55.0
            << 11.0;
    }

    // Plays the sales in order, switching where the next one needs the other screen, and checks
    // the newest cash-book row after each. The totals are checked once at the end.
    void salesOnBothScreensKeepOneBook()
    {
        QFETCH(QStringList, sales);
        QFETCH(double, cash);
        QFETCH(double, card);
        QFETCH(double, profit);
        f->seedCashBook();
        for (const QString& sale : sales) {
            const QStringList parts = sale.split(u' ');
            // A sale such as "Q F7 55555" splits into the screen letter, the key and the code.
            SaleScreen& s = screen(parts.at(0).front().toLatin1());
            if (&s == quick.get() && !quick->isActive())
                goToQuick();
            // F1 is pressed just when the sales screen is not active yet. From the second return
            // on, it writes a cash-book row of its own.
            if (&s == f->screen.get() && !f->screen->isActive())
                quick->functionKey(Qt::Key_F1);
            scanOn(s, parts.at(2));
            const int key = parts.at(1) == u"F8"   ? Qt::Key_F8
                            : parts.at(1) == u"F7" ? Qt::Key_F7
                                                   : Qt::Key_F4;
            // The quick screen asks before each completion used here. The sales screen asks for
            // card but not for cash, and a spare answer would fail in cleanup.
            if (&s == quick.get() || key != Qt::Key_F8)
                f->dialogs.answerYes();
            // Counted after the switch, so that the row a return to the sales screen may write is
            // not taken for one written by the sale.
            const int rows = f->count(u"KASA"_qs);
            const Row before = f->newest(u"KASA"_qs, u"KASID"_qs);
            s.functionKey(key);
            QCOMPARE(f->count(u"KASA"_qs), rows + 1);
            const Row row = f->newest(u"KASA"_qs, u"KASID"_qs);
            // TOPLAM is the sum of the three running balances on every row.
            QCOMPARE(row.number(u"TOPLAM"_qs),
                     row.number(u"BAKIYE"_qs) + row.number(u"KBAKIYE"_qs) + row.number(u"CBAKIYE"_qs));
            // None of the keys in these tables touches CBAKIYE, so it has to pass from row to row
            // as it is, whichever screen writes.
            QCOMPARE(row.number(u"CBAKIYE"_qs), before.number(u"CBAKIYE"_qs));
        }
        // The "anamenu" rows of the returns carry the balances unchanged.
        const Row newest = f->newest(u"KASA"_qs, u"KASID"_qs);
        QCOMPARE(newest.number(u"BAKIYE"_qs), cash);
        QCOMPARE(newest.number(u"KBAKIYE"_qs), card);
        QCOMPARE(newest.number(u"KAR"_qs), profit);
        // A return counts as a SATIS row like a sale, while switching between the screens adds
        // none.
        QCOMPARE(f->count(u"SATIS"_qs), sales.size());
    }

    // Where line entry differs on purpose, the same input on both screens.
    void lineEntryDiffers_data()
    {
        // The rows name a screen and a list of small text commands, which the test below plays in
        // order. Cases for Q and S often share their steps, so the difference between the expected
        // results is the difference between the screens.
        QTest::addColumn<char>("which");
        QTest::addColumn<QStringList>("steps"); // "scan X", "qty N", "answer X"
        QTest::addColumn<QString>("message");   // the last message; empty: none
        QTest::addColumn<int>("lines");
        QTest::addColumn<QVariantMap>("last"); // the newest line's columns
        const QVariant none;
        // 10.00 a kilogram, VAT 8, taken out of the amount on both screens.
        QTest::newRow("27 label, quick") << 'Q' << QStringList{u"scan 2700123012345"_qs} << QString() << 1
                                         << QVariantMap{{u"GCC_BARKOD"_qs, u"00123"_qs},
                                                        {u"GCC_ADEDI"_qs, 1234.0},
                                                        {u"GCC_TUTARI"_qs, 12.34},
                                                        {u"GCC_KDVS"_qs, 12.34 * 8 / 108},
                                                        {u"GCC_NETF"_qs, 12.34 / 1.08}};
        QTest::newRow("27 label, sales")
            << 'S' << QStringList{u"scan 2700123012345"_qs} << QString() << 1
            << QVariantMap{
                   {u"GCC_ADEDI"_qs, 1234.0}, {u"GCC_TUTARI"_qs, 12.34}, {u"GCC_NETF"_qs, 12.34 / 1.08}};
        // The label holds 55555, an item sold by the piece, and the quick screen refuses to weigh
        // it. No line is left.
        QTest::newRow("27 label of a piece item, quick")
            << 'Q' << QStringList{u"scan 2755555000019"_qs}
            << u"bu fonksiyonu yanlızca tartılan ürünlerde kullanabilirsiniz"_qs << 0 << QVariantMap();
        // The code ends after the item number, with no digits for the weight. The quick screen
        // takes that as 0 grams and still opens a line.
        QTest::newRow("short 28 label, quick: weight 0")
            << 'Q' << QStringList{u"scan 2800123"_qs} << QString() << 1
            << QVariantMap{{u"GCC_BARKOD"_qs, u"00123"_qs}, {u"GCC_ADEDI"_qs, 0.0}, {u"GCC_TUTARI"_qs, 0.0}};
        QTest::newRow("short 28 label, sales: refused")
            << 'S' << QStringList{u"scan 2800123"_qs}
            << u" 25, 26, 27, 28, 29 ile başlayan sayılar barkodlu teraziler tarafından kullanılmaktadır BU "
               u"RAKAMLARI VE BU RAKAMLARLA  BAŞLAYAN BARKOD NUMARASI VEREMEZSİNİZ !!!!"_qs
            << 0 << QVariantMap();
        // After 25 come the item 00042 and 00500 grams: half a kilogram at 12.00 gives 6.00, with
        // VAT of 0.44 in it.
        QTest::newRow("25 label, quick: grams of a weighed item")
            << 'Q' << QStringList{u"scan 2500042005001"_qs} << QString() << 1
            << QVariantMap{{u"GCC_BARKOD"_qs, u"00042"_qs},
                           {u"GCC_ADEDI"_qs, 500.0},
                           {u"GCC_TUTARI"_qs, 6.0},
                           {u"GCC_KDVS"_qs, 6 * 8 / 108.0},
                           {u"KAR"_qs, 2.0}};
        // The step "answer " has nothing behind its space, so the weight dialog is confirmed
        // empty. The quick screen writes a line of 0 where the sales screen, in the next case,
        // writes none.
        QTest::newRow("empty weight, quick: a line of 0")
            << 'Q' << QStringList{u"answer "_qs, u"scan 00123"_qs} << QString() << 1
            << QVariantMap{{u"GCC_ADEDI"_qs, 0.0}, {u"GCC_TUTARI"_qs, 0.0}};
        QTest::newRow("empty weight, sales: nothing")
            << 'S' << QStringList{u"answer "_qs, u"scan 00123"_qs} << QString() << 0 << QVariantMap();
        QTest::newRow("weight no number, quick: a line of 0")
            << 'Q' << QStringList{u"answer abc"_qs, u"scan 00123"_qs} << QString() << 1
            << QVariantMap{{u"GCC_ADEDI"_qs, 0.0}};
        // Repeating an item adds to its line, but on the quick screen not together with a quantity
        // in the box: the line stays at 1. The sales screen adds the 5 and reaches 6.
        QTest::newRow("repeat with 5 in the box, quick: refused")
            << 'Q' << QStringList{u"scan 55555"_qs, u"qty 5"_qs, u"scan 55555"_qs}
            << u"iki yerden adet girisi yapılamaz"_qs << 1 << QVariantMap{{u"GCC_ADEDI"_qs, 1.0}};
        QTest::newRow("repeat with 5 in the box, sales: merged")
            << 'S' << QStringList{u"scan 55555"_qs, u"qty 5"_qs, u"scan 55555"_qs} << QString() << 1
            << QVariantMap{{u"GCC_ADEDI"_qs, 6.0}};
        QTest::newRow("repeat, quick: one more")
            << 'Q' << QStringList{u"scan 55555"_qs, u"scan 55555"_qs} << QString() << 1
            << QVariantMap{{u"GCC_ADEDI"_qs, 2.0}, {u"GCC_TUTARI"_qs, 4.0}};
        // The two not-found texts differ in their last letter, i on an empty receipt and dotless ı
        // once there are lines, so the strings of this case and the next cannot be swapped.
        QTest::newRow("not found, quick, empty receipt")
            << 'Q' << QStringList{u"scan 999"_qs} << u"Stok Bulunamadi"_qs << 0 << QVariantMap();
        QTest::newRow("not found, quick, with lines") << 'Q' << QStringList{u"scan 55555"_qs, u"scan 999"_qs}
                                                      << u"Stok Bulunamadı"_qs << 1 << QVariantMap();
        // The quick screen accepts a price of 0 for an undefined item and writes a line, while the
        // sales screen insists on a price.
        QTest::newRow("T at 0, quick")
            << 'Q' << QStringList{u"answer 0"_qs, u"scan T"_qs} << QString() << 1
            << QVariantMap{{u"GCC_BARKOD"_qs, u"Tanımlanmamıs"_qs}, {u"GCC_TUTARI"_qs, 0.0}};
        QTest::newRow("T at 0, sales") << 'S' << QStringList{u"answer 0"_qs, u"scan T"_qs}
                                       << u"ürün fiyatını boş geçemezsiniz"_qs << 0 << QVariantMap();
        // Price list 2 (12.00 a kilogram for DANA KIYMA): "G" on the quick screen stays at 10.00.
        QTest::newRow("G on list 2, quick")
            << 'Q' << QStringList{u"list 2"_qs, u"answer 00123"_qs, u"answer 500"_qs, u"scan G"_qs}
            << QString() << 1
            << QVariantMap{{u"GCC_FIYATI"_qs, 10.0}, {u"GCC_TUTARI"_qs, 5.0}, {u"KAR"_qs, none}};
        // The sales screen follows the list: 500 grams at 12.00 a kilogram give 6.00, against 5.00
        // on the quick screen.
        QTest::newRow("G on list 2, sales")
            << 'S' << QStringList{u"list 2"_qs, u"answer 00123"_qs, u"answer 500"_qs, u"scan G"_qs}
            << QString() << 1 << QVariantMap{{u"GCC_FIYATI"_qs, 12.0}, {u"GCC_TUTARI"_qs, 6.0}};
    }

    // Runs the steps against one screen and compares the last message, the number of lines and the
    // newest line. A new kind of step needs its own branch here, since a word that matches none is
    // passed over silently.
    void lineEntryDiffers()
    {
        QFETCH(char, which);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(int, lines);
        QFETCH(QVariantMap, last);
        if (which == 'Q')
            goToQuick();
        SaleScreen& s = screen(which);
        // Answers are collected and handed over just before the next scan, in the order they were
        // listed: first the item, then its weight for "G".
        QStringList answers;
        for (const QString& step : steps) {
            const QString arg = step.section(u' ', 1);
            if (step.startsWith(u"answer"))
                answers << arg;
            if (step.startsWith(u"list")) {
                f->dialogs.answerYes();
                // The list is chosen on the sales screen and reaches the quick one through the
                // switch. That is why this goes back with F1, sets the list and switches again.
                // The queued yes confirms the change of list.
                if (which == 'Q') {
                    quick->functionKey(Qt::Key_F1);
                    f->screen->setPriceList(2);
                    goToQuick();
                } else {
                    f->screen->setPriceList(2);
                }
                QCOMPARE(s.priceList(), 2);
            }
            if (step.startsWith(u"qty"))
                s.setQuantity(arg.toInt());
            if (step.startsWith(u"scan")) {
                for (const QString& a : std::as_const(answers))
                    f->dialogs.answerText(a);
                answers.clear();
                scanOn(s, arg);
            }
        }
        QCOMPARE(f->dialogs.lastMessage(), message);
        const QList<Row> rows = which == 'Q' ? quickLines() : f->lines();
        QCOMPARE(rows.size(), lines);
        // The other screen's table has to stay empty, which shows that a line did not land in the
        // wrong receipt.
        QCOMPARE(f->count(which == 'Q' ? u"GECICI"_qs : u"GCR"_qs), 0);
        if (!last.isEmpty())
            expectColumns(rows.last(), last);
        // After a refusal the quantity box must be empty, or a leftover 5 would multiply the next
        // scan.
        if (!message.isEmpty())
            QCOMPARE(s.quantityText(), QString());
        QCOMPARE(f->dialogs.errors(), QStringList());
    }

    // On price list 2 an item without a second price sells at its first one,
    // whichever route weighs it and on either screen: BEYAZ PEYNIR, 12.00 a
    // kilogram and no second price, 500 g; DANA KIYMA has a second price.
    void secondListWithoutASecondPrice_data()
    {
        // The prices are per kilogram. The expected price is 12.00 in all rows, but for DANA KIYMA
        // that is its second price and for BEYAZ PEYNIR its first.
        QTest::addColumn<char>("which");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<double>("price");
        for (const char which : {'S', 'Q'}) {
            // A word for the row's name. Inside this loop it hides the method screen().
            const QString screen = which == 'S' ? u"sales"_qs : u"quick"_qs;
            for (const QString& prefix : {u"27"_qs, u"28"_qs, u"29"_qs})
                QTest::newRow(qPrintable(prefix + u" label, "_qs + screen))
                    << which << prefix + u"00042005004"_qs << QStringList() << 12.0;
            QTest::newRow(qPrintable(u"G, "_qs + screen))
                << which << u"G"_qs << QStringList{u"00042"_qs, u"500"_qs} << 12.0;
            // "F" asks for the item and then for an amount of money, not a weight: 6.00 at 12.00 a
            // kilogram comes to 500 grams, the same line as on the other routes.
            QTest::newRow(qPrintable(u"F, "_qs + screen))
                << which << u"F"_qs << QStringList{u"00042"_qs, u"6"_qs} << 12.0;
            QTest::newRow(qPrintable(u"28 label of an item with a second price, "_qs + screen))
                << which << u"2800123005004"_qs << QStringList() << 12.0;
        }
    }

    // The list is set on the sales screen first, which asks for confirmation, and the quick screen
    // has to show the same list after the switch. All routes must then give 500 grams and half the
    // kilogram price.
    void secondListWithoutASecondPrice()
    {
        QFETCH(char, which);
        QFETCH(QString, code);
        QFETCH(QStringList, answers);
        QFETCH(double, price);
        f->dialogs.answerYes();
        f->screen->setPriceList(2);
        QCOMPARE(f->screen->priceList(), 2);
        if (which == 'Q') {
            goToQuick();
            QCOMPARE(quick->priceList(), 2);
        }
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        scanOn(screen(which), code);
        QCOMPARE(f->dialogs.messages(), QStringList());
        const QList<Row> rows = which == 'Q' ? quickLines() : f->lines();
        QCOMPARE(rows.size(), 1);
        expectColumns(rows.first(),
                      {{u"GCC_FIYATI"_qs, price}, {u"GCC_ADEDI"_qs, 500.0}, {u"GCC_TUTARI"_qs, price / 2}});
    }

    // The amount of a line is what the customer pays, VAT included: every
    // route takes the VAT out of it. KAHVE sells at 100.00 a piece and
    // PASTIRMA at 100.00 a kilogram, both at 20 %, bought at 50.00.
    void vatIsTakenOutOfTheAmount_data()
    {
        // At 20 % the VAT is 20/120 of the amount: 100.00 holds 16.67 and leaves 83.33 net.
        // Goods-in cases expect 50.00, because that mode takes the buying price.
        QTest::addColumn<char>("which");
        QTest::addColumn<QStringList>("steps"); // "scan X", "answer X", "scale X", "pick X", "goods in"
        QTest::addColumn<double>("amount");
        QTest::newRow("piece, sales") << 'S' << QStringList{u"scan 77777"_qs} << 100.0;
        QTest::newRow("piece, quick") << 'Q' << QStringList{u"scan 77777"_qs} << 100.0;
        QTest::newRow("piece, goods in") << 'S' << QStringList{u"goods in"_qs, u"scan 77777"_qs} << 50.0;
        QTest::newRow("merged, sales") << 'S' << QStringList{u"scan 77777"_qs, u"scan 77777"_qs} << 200.0;
        QTest::newRow("merged, quick") << 'Q' << QStringList{u"scan 77777"_qs, u"scan 77777"_qs} << 200.0;
        // The same prefix means different things here: the sales screen books one piece of 77777,
        // while the quick screen in the next case reads 01000 as grams of 00077.
        QTest::newRow("25, sales") << 'S' << QStringList{u"scan 2577777000001"_qs} << 100.0;
        QTest::newRow("25, quick: grams") << 'Q' << QStringList{u"scan 2500077010000"_qs} << 100.0;
        QTest::newRow("27, quick") << 'Q' << QStringList{u"scan 2700077010000"_qs} << 100.0;
        QTest::newRow("28, sales") << 'S' << QStringList{u"scan 2800077010000"_qs} << 100.0;
        QTest::newRow("weighed by hand, sales")
            << 'S' << QStringList{u"answer 1000"_qs, u"scan 00077"_qs} << 100.0;
        QTest::newRow("weighed by hand, quick")
            << 'Q' << QStringList{u"answer 1000"_qs, u"scan 00077"_qs} << 100.0;
        // The item is weighed twice, yet the newest line is expected at 50.00, one kilogram. The
        // second weighing does not double its amount.
        QTest::newRow("weighed again in goods in")
            << 'S'
            << QStringList{u"goods in"_qs, u"answer 1000"_qs, u"scan 00077"_qs, u"answer 1000"_qs,
                           u"scan 00077"_qs}
            << 50.0;
        // No answer is queued for the weight. The reading of 1.000 kilogram from the connected
        // scale takes the place of the question and gives 1000 grams.
        QTest::newRow("from the scale link")
            << 'S' << QStringList{u"scale 1.000"_qs, u"scan 00077"_qs} << 100.0;
        QTest::newRow("picked from the list") << 'S' << QStringList{u"pick 77777"_qs} << 100.0;
    }

    // Adds its own two items at 20 %, so that a VAT rate fixed at the 8 % of the other tests could
    // not pass. The steps are then played and the same VAT is looked for in the line, the journal
    // and the screen's totals.
    void vatIsTakenOutOfTheAmount()
    {
        QFETCH(char, which);
        QFETCH(QStringList, steps);
        QFETCH(double, amount);
        // The first price is the buying one, used in goods in, and the second the selling one.
        stockItem(u"77777"_qs, u"KAHVE"_qs).type(u"ADET"_qs).vat(20).prices(50, 100).stock(10).add(f->db);
        stockItem(u"00077"_qs, u"PASTIRMA"_qs)
            .type(u"KİLO"_qs)
            .vat(20)
            .prices(50, 100)
            .stock(9000)
            .add(f->db);
        f->db.commit();
        if (which == 'Q')
            goToQuick();
        SaleScreen& s = screen(which);
        for (const QString& step : steps) {
            const QString arg = step.section(u' ', 1);
            if (step == u"goods in") {
                s.setMode(SaleScreen::Mode::GoodsIn);
                QCOMPARE(s.mode(), SaleScreen::Mode::GoodsIn);
            } else if (step.startsWith(u"answer")) {
                f->dialogs.answerText(arg);
            } else if (step.startsWith(u"scale")) {
                // Set before the scan, because the screen asks the scale while it handles the
                // weighed item.
                f->devices.connected = true;
                f->devices.reading = arg;
            } else if (step.startsWith(u"pick")) {
                // Takes the route of choosing from the stock list, which hands over the stock item
                // itself instead of a code. The lookup relies on the items added above.
                s.addPickedItem(*StockStore(f->db).findByBarcode(arg));
            } else {
                scanOn(s, arg);
            }
        }
        QCOMPARE(f->dialogs.messages(), QStringList());
        const QList<Row> rows = which == 'Q' ? quickLines() : f->lines();
        const Row line = rows.last();
        // The share of the amount, not a surcharge on it: 200.00 for a merged line gives 33.33,
        // where 20 % on top would give 40.00.
        const double vat = amount * 20 / 120;
        expectColumns(line,
                      {{u"GCC_TUTARI"_qs, amount}, {u"GCC_KDVS"_qs, vat}, {u"GCC_NETF"_qs, amount - vat}});
        // The newest journal row has to agree with the whole line. After a merge it holds the VAT
        // of both pieces, not of the last one scanned.
        expectColumns(f->journal().last(), {{u"KDV"_qs, vat}, {u"NETF"_qs, amount - vat}});
        // Some lines leave this column null. Where it is filled, it has to match the line's VAT.
        if (!line.isNull(u"GECICI_TKDV"_qs))
            QCOMPARE(line.number(u"GECICI_TKDV"_qs), vat);
        double total = 0;
        for (const Row& r : rows)
            total += r.number(u"GCC_KDVS"_qs);
        // The total on the screen is checked against the sum over the rows, so it also holds where
        // a case leaves more than one line.
        QCOMPARE(s.totals().vat, total);
    }

    // KAYSE on the quick-sale screen holds the change setting on weighed and
    // label lines, cut to the column's five characters, and nothing on piece
    // lines; weighed lines name no group or user.
    void journalCarriesTheChangeSetting_data()
    {
        // A row has either one step, the code to scan, or two, the weight to answer and then the
        // code. The journal map names the columns to compare in the newest journal row.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("calculates");
        QTest::addColumn<QVariantMap>("journal");
        const QVariant none;
        QTest::newRow("piece line") << QStringList{u"55555"_qs} << true
                                    << QVariantMap{{u"KAYSE"_qs, none},
                                                   {u"STK_GRUBU"_qs, u"KAHVALTI"_qs},
                                                   {u"GRUBU"_qs, u"AYSE"_qs}};
        QTest::newRow("weighed line")
            << QStringList{u"250"_qs, u"00042"_qs} << false
            << QVariantMap{{u"KAYSE"_qs, u"hesap"_qs}, {u"STK_GRUBU"_qs, none}, {u"GRUBU"_qs, none}};
        QTest::newRow("27 label") << QStringList{u"2700123012345"_qs} << true
                                  << QVariantMap{{u"KAYSE"_qs, u"parau"_qs},
                                                 {u"STK_GRUBU"_qs, u"KASAP"_qs},
                                                 {u"GRUBU"_qs, u"AYSE"_qs},
                                                 {u"KASIYER"_qs, u"cikis"_qs}};
    }

    void journalCarriesTheChangeSetting()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, calculates);
        QFETCH(QVariantMap, journal);
        // Set on the sales screen before the switch, yet looked for in lines the quick screen
        // writes, so the setting has to cross over with F2.
        f->screen->setCalculatesChange(calculates);
        goToQuick();
        if (steps.size() == 2)
            f->dialogs.answerText(steps.first());
        scanOn(*quick, steps.last());
        expectColumns(f->journal().last(), journal);
    }

    // "S" deletes a line and "Y" cancels the receipt, each after a question with the quick
    // screen's own text and caption. Both questions are read back at the end from the list of
    // dialogs shown.
    void letterCommandsHaveTheirOwnTexts()
    {
        goToQuick();
        scanOn(*quick, u"55555"_qs);
        scanOn(*quick, u"8690000000011"_qs);
        f->dialogs.answerYes();
        scanOn(*quick, u"S"_qs);
        f->dialogs.answerYes();
        scanOn(*quick, u"Y"_qs);
        const QList<ScriptedDialogs::Shown> asked = f->dialogs.shown();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).text, u"Aktif Fis Silinecek"_qs);
        QCOMPARE(asked.at(0).caption, u"Fis Silme"_qs);
        QCOMPARE(asked.at(1).text, u"Satıs iptal Edilecek"_qs);
        QCOMPARE(asked.at(1).caption, u"Satis Silme"_qs);
        QCOMPARE(quickLines().size(), 0);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300.0);
        // The cancelled sale is still written to SATIS. Its 2.00 is the YUMURTA alone, which shows
        // that "S" had removed the newer SU line of 2.50 and left the older one.
        const Row cancelled = f->newest(u"SATIS"_qs, u"SATIS_ID"_qs);
        expectColumns(cancelled,
                      {{u"SAT_SEKLI"_qs, u"iptal"_qs}, {u"KASIYER"_qs, QVariant()}, {u"TUTAR"_qs, 2.0}});
    }

    // The key adds its text to what is already in the box and enters the result at once: 5555 and
    // 5 become the item 55555, with no separate Enter.
    void pictureKeyAppendsToTheBox()
    {
        goToQuick();
        quick->setBarcodeText(u"5555"_qs);
        quick->pictureKey(u"5"_qs);
        QCOMPARE(quickLines().size(), 1);
        QCOMPARE(quickLines().first().text(u"GCC_BARKOD"_qs), u"55555"_qs);
    }

    // F2 and F1 with a receipt open on each screen: the keys and the scanner
    // go to the active screen only, and each receipt survives work on the other.
    void bothReceiptsStayOpen()
    {
        f->scan(u"55555"_qs);
        QCOMPARE(screens->quickVisited(), false);
        f->screen->functionKey(Qt::Key_F2);
        QVERIFY(quick->isActive());
        QVERIFY(!f->screen->isActive());
        QVERIFY(screens->quickVisited());
        scanOn(*f->screen, u"8690000000011"_qs); // the inactive screen ignores the scanner
        scanOn(*quick, u"8690000000028"_qs);
        scanOn(*quick, u"8690000000028"_qs);
        // Had the inactive sales screen taken this key, its open receipt would have been sold and
        // SATIS would hold a row.
        f->screen->functionKey(Qt::Key_F8); // and its keys
        QCOMPARE(f->count(u"SATIS"_qs), 0);

        quick->functionKey(Qt::Key_F1);
        QVERIFY(f->screen->isActive());
        QVERIFY(!quick->isActive());
        QVERIFY(screens->returnedOnce());
        // The cash sale that follows then writes the first row of the book, which is not seeded in
        // this test.
        QCOMPARE(f->count(u"KASA"_qs), 0); // the first return writes nothing
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 1);
        QCOMPARE(f->lines().size(), 0);
        QCOMPARE(quickLines().size(), 1);
        // The two scans of EKMEK were merged into one line of 2, and selling on the other screen
        // has not touched it.
        QCOMPARE(quickLines().first().number(u"GCC_ADEDI"_qs), 2.0);

        f->screen->functionKey(Qt::Key_F2);
        QVERIFY(quick->isActive());
        QCOMPARE(quick->totals().amount, 10.0);
        f->dialogs.answerYes();
        quick->functionKey(Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 2);
        QCOMPARE(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).number(u"TUTAR"_qs), 10.0);
        QCOMPARE(f->count(u"KASA"_qs), 2);

        // Later returns write one "anamenu" row each, under the quick receipt number.
        quick->functionKey(Qt::Key_F1);
        // Two sales and now this return make three rows. The new one carries BAKIYE on from them:
        // 2.00 from the sales screen and 10.00 from the quick one.
        QCOMPARE(f->count(u"KASA"_qs), 3);
        expectColumns(f->newest(u"KASA"_qs, u"KASID"_qs), {{u"ISLEMTUR"_qs, u"anamenu"_qs},
                                                           {u"ISLEMSEK"_qs, u"anamenu"_qs},
                                                           {u"NAKIT"_qs, 0.0},
                                                           {u"BAKIYE"_qs, 12.0},
                                                           {u"FISNO"_qs, quick->receiptNo()}});
    }

    // Counts the signals of the switch over two round trips. The spies are attached after init, so
    // what happens when the screens are first shown is not counted.
    void switchShowsAndHides()
    {
        QSignalSpy quickShown(screens.get(), &ScreenSwitch::quickShown);
        QSignalSpy salesShown(screens.get(), &ScreenSwitch::salesShown);
        f->screen->functionKey(Qt::Key_F2);
        quick->functionKey(Qt::Key_F1); // first return, GCR empty: hidden
        f->screen->functionKey(Qt::Key_F2);
        scanOn(*quick, u"55555"_qs);
        quick->functionKey(Qt::Key_F1); // later return: behind
        QCOMPARE(quickShown.count(), 2);
        QCOMPARE(salesShown.count(), 2);
        // The flag of salesShown tells whether the quick screen is to be hidden: true on the first
        // return with an empty receipt, false on the later one with a line open.
        QCOMPARE(salesShown.at(0).at(0).toBool(), true);
        QCOMPARE(salesShown.at(1).at(0).toBool(), false);
        f->screen->functionKey(Qt::Key_F1); // F1 on the sales screen does nothing
        QCOMPARE(quickShown.count(), 2);
    }

    // The receipt numbers of the two screens: the quick one passes the sales
    // one on the first switch and after each of its sales; the sales one
    // passes the quick one while that has an open receipt.
    void receiptNumbersStayApart()
    {
        setStoredReceipt(12);
        // Lines of an earlier run hold number 17 on the sales screen.
        f->scan(u"55555"_qs);
        // The open line is given the number 17 by hand, ahead of the stored 12. After a restart
        // the sales screen has to go by its open lines and not by FIS.
        f->db.execute(u"UPDATE GECICI SET GCC_FIS = 17"_qs);
        f->db.commit();
        // The switch refers to the sales screen, so it is dropped before the restart, and
        // startQuick then builds a new one over the screen the fixture holds afterwards.
        screens.reset();
        f->restart();
        startQuick();
        QCOMPARE(f->screen->receiptNo(), 17);
        QCOMPARE(quick->receiptNo(), 12);
        f->screen->functionKey(Qt::Key_F2);
        // The first visit lifts the quick number past the sales screen's: 17 + 1 = 18, although it
        // had started from 12.
        QCOMPARE(quick->receiptNo(), 18);

        scanOn(*quick, u"55555"_qs);
        QCOMPARE(quickLines().first().integer(u"GCC_FIS"_qs), 18);
        quick->functionKey(Qt::Key_F1);
        // 17 is sold, and 18 would be the next number but belongs to the open quick receipt, so
        // the sales screen goes to 19.
        f->screen->functionKey(Qt::Key_F8); // the quick receipt 18 is open: past it
        QCOMPARE(f->screen->receiptNo(), 19);
        f->screen->functionKey(Qt::Key_F2);
        f->dialogs.answerYes();
        quick->functionKey(Qt::Key_F8); // 18 sold: past the sales screen's 19
        QCOMPARE(quick->receiptNo(), 20);
        QCOMPARE(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).integer(u"FIS_NO"_qs), 18);

        // An empty quick receipt behind the sales one is raised on the next visit.
        quick->functionKey(Qt::Key_F1);
        f->scan(u"55555"_qs);
        f->screen->functionKey(Qt::Key_F8); // 19 -> past 20
        QCOMPARE(f->screen->receiptNo(), 21);
        // The quick screen still stands at 20 and has no lines, so nothing written holds that
        // number and it can move past 21 to 22.
        f->screen->functionKey(Qt::Key_F2);
        QCOMPARE(quick->receiptNo(), 22);
    }

    // After the day end the sales screen starts at 1 and the quick-sale screen at 2.
    void dayEndRestartsBothNumbers()
    {
        // Sells once on each screen first, so that both numbers have moved away from where the day
        // end should put them.
        f->scan(u"55555"_qs);
        f->screen->functionKey(Qt::Key_F8);
        f->screen->functionKey(Qt::Key_F2);
        scanOn(*quick, u"55555"_qs);
        f->dialogs.answerYes();
        quick->functionKey(Qt::Key_F8);
        quick->functionKey(Qt::Key_F1);
        // Without this, a quick number that had stood at 2 all along would pass the last check
        // with no restart at all.
        QVERIFY(quick->receiptNo() > 2);

        CashDesk desk(f->db, f->clock, f->dialogs, SalesFixture::cashier(), u"1234"_qs);
        StoredReceipts receipts(f->db);
        DayEnd end(f->db, f->clock, f->dialogs, desk, receipts, u"AYSE"_qs);
        // The three answers are used in this order while the day end runs, so a new question in
        // DayEnd means a new answer at the matching place here.
        f->dialogs.answerYes();    // " Gun Sonu Onaylama"
        f->dialogs.answerNo();     // no Z report
        f->dialogs.answerCancel(); // no opening cash
        QCOMPARE(end.run(), DayEnd::Outcome::Closed);
        // Called once the day end has reported Closed. The two screens are then expected on
        // numbers of their own, 1 and 2, from the start.
        screens->restartReceipts();
        QCOMPARE(f->screen->receiptNo(), 1);
        QCOMPARE(quick->receiptNo(), 2);
        f->dialogs.clear();
    }

    // Closing is tried in three states: with an open receipt it is refused with a message, without
    // one it asks and a no keeps the screen, and a yes closes it and brings the sales screen back.
    void closingTheQuickScreen()
    {
        f->screen->functionKey(Qt::Key_F2);
        scanOn(*quick, u"55555"_qs);
        QVERIFY(!screens->closeQuick());
        QCOMPARE(f->dialogs.lastMessage(), u"Acik Fisi Kapatin islem Gecersiz "_qs);
        QVERIFY(quick->isActive());

        // This yes cancels the receipt. The no queued after it is for the question closeQuick
        // asks, which comes up now that no line is open.
        f->dialogs.answerYes();
        scanOn(*quick, u"Y"_qs);
        f->dialogs.answerNo();
        QVERIFY(!screens->closeQuick());
        QVERIFY(quick->isActive());
        QCOMPARE(f->dialogs.shown().last().text, u"Programdan cikmak İstiyormusunuz"_qs);
        QCOMPARE(f->dialogs.shown().last().caption, u"Dikkat"_qs);

        f->dialogs.answerYes();
        QVERIFY(screens->closeQuick());
        QVERIFY(f->screen->isActive());
        QVERIFY(!quick->isActive());
        // Closing stores the quick screen's receipt number in FIS.
        QCOMPARE(f->newest(u"FIS"_qs, u"FISNO"_qs).integer(u"FISNO"_qs), quick->receiptNo());
    }

    // "KAPAT  " on the sales screen while the quick receipt is open switches
    // there instead of closing.
    void closingTheSalesScreenGoesToTheOpenQuickReceipt()
    {
        // Leaves a line open on the quick screen and goes back, so the receipt that blocks closing
        // is on the screen the cashier does not see.
        f->screen->functionKey(Qt::Key_F2);
        scanOn(*quick, u"55555"_qs);
        quick->functionKey(Qt::Key_F1);
        QVERIFY(!f->screen->close());
        QCOMPARE(f->dialogs.lastMessage(),
                 u"hızlı satış ekranında açık satış hızlı satış ekranına yönlendiriliyorsunuz açık satış "
                 u"fişini kapatın veya iptal edin "_qs);
        QVERIFY(quick->isActive());
        // The redirected close adds nothing to the book, and the one return to the sales screen
        // before it was the first, which writes no row either.
        QCOMPARE(f->count(u"KASA"_qs), 0);
    }

    // The program ends from the sales screen: the stored number is the higher of the two.
    void programEndKeepsTheHigherNumber()
    {
        f->screen->functionKey(Qt::Key_F2);
        scanOn(*quick, u"55555"_qs);
        f->dialogs.answerYes();
        quick->functionKey(Qt::Key_F8);
        quick->functionKey(Qt::Key_F1);
        // Makes sure the two numbers differ, with the quick one ahead. Otherwise the last check
        // could not tell which of them was stored.
        QVERIFY(quick->receiptNo() > f->screen->receiptNo());
        f->dialogs.answerYes();
        // The sales screen closes first, after its question. closeWithProgram then deals with the
        // quick screen without asking, as no further answer is queued.
        QVERIFY(f->screen->close());
        screens->closeWithProgram();
        QCOMPARE(f->newest(u"FIS"_qs, u"FISNO"_qs).integer(u"FISNO"_qs), quick->receiptNo());
    }
};

// Supplies main() with the application object and runs the private slots as tests. The moc file
// has to be included below, after the class, because a Q_OBJECT class defined in a .cpp file has
// no header for moc to work from.
QTEST_MAIN(TestQuickSale)
#include "tst_quicksale.moc"
