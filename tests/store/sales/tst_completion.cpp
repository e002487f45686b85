/*
 * Drives a sale screen through a fixture, scanning items and pressing function keys, then reads
 * the tables back to see what a completion booked. The usual path is that scans fill GECICI with
 * open lines, answers are queued on the scripted dialogs, functionKey runs the completion, and the
 * rows it wrote are compared with expected columns. Qt Test runs a test once for each row of the
 * _data function that carries its name. The tests work through the fixture f and count on a fresh
 * one: receipt number 1, no sales, and an empty cash book unless seedCashBook is called. Answers
 * must be queued before the key or scan that asks for them.
 */
#include "tests/store/sales/SalesFixture.h"

#include "store/cash/summary/DaySummary.h"

#include <QSignalSpy>
#include <QTest>

// The completion keys on a real store database: their SATIS, KASA and
// KASASETAY rows, the receipt read for printing, the tail and its receipt
// number, what a refused completion leaves, and closing the screen.
class TestCompletion : public SalesTest {
    Q_OBJECT

private slots:
    // One row for each way of completing a receipt. The expected balances are the seeded ones plus
    // what the key books, and TOPLAM is BAKIYE + KBAKIYE + CBAKIYE: for F8 that is 105 + 50 + 20 =
    // 175. everyCompletionPrintsItsReceipt reuses these rows, so a new key added here is tested
    // for printing as well.
    void completions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QStringList>("answers"); // "yes" confirms, anything else is typed
        QTest::addColumn<QVariantMap>("satis");
        QTest::addColumn<QVariantMap>("kasa"); // empty: no cash-book row
        // Stands for a column the key leaves without an amount: F8 fills NAKIT and not KREDIKARTI,
        // F7 the other way round.
        const QVariant none;
        // Receipt: SU 0,5 LT x 2 = 5.00, profit 2.00, VAT 0.37 in it (goods in: 3.00, VAT 0.22).
        // Newest cash-book row: BAKIYE 100, KBAKIYE 50, CBAKIYE 20, IBAKIYE 3, EBAKIYE 4, KAR 7.
        QTest::newRow("F8 cash") << int(Qt::Key_F8) << false << QStringList()
                                 << QVariantMap{{u"SAT_SEKLI"_qs, u"Pesin"_qs},
                                                {u"KIME"_qs, u"Perakende Müşteri"_qs},
                                                {u"SATIS_TKDV"_qs, 5 * 8 / 108.0}}
                                 << QVariantMap{{u"ISLEMTUR"_qs, u"Giris"_qs},
                                                {u"ISLEMSEK"_qs, u"Pesinsatis"_qs},
                                                {u"NAKIT"_qs, 5.0},
                                                {u"KREDIKARTI"_qs, none},
                                                {u"BAKIYE"_qs, 105.0},
                                                {u"KBAKIYE"_qs, 50.0},
                                                {u"KAR"_qs, 9.0},
                                                {u"TOPLAM"_qs, 175.0}};
        // The 5.00 goes to KBAKIYE (50 + 5 = 55) and BAKIYE stays at 100, so TOPLAM is 175 just as
        // for cash. KAR rises by the same 2.00.
        QTest::newRow("F7 card") << int(Qt::Key_F7) << false << QStringList{u"yes"_qs}
                                 << QVariantMap{{u"SAT_SEKLI"_qs, u"Kredikarti"_qs},
                                                {u"KIME"_qs, u"Parekende Müşteri"_qs},
                                                {u"SATIS_TKDV"_qs, 5 * 8 / 108.0}}
                                 << QVariantMap{{u"ISLEMTUR"_qs, u"Giris"_qs},
                                                {u"ISLEMSEK"_qs, u"Kredikarti"_qs},
                                                {u"NAKIT"_qs, none},
                                                {u"KREDIKARTI"_qs, 5.0},
                                                {u"BAKIYE"_qs, 100.0},
                                                {u"KBAKIYE"_qs, 55.0},
                                                {u"KAR"_qs, 9.0},
                                                {u"TOPLAM"_qs, 175.0}};
        // The answers are taken in order: the confirmation, the cash part, the card part. The 3
        // raises BAKIYE to 103 and the 2 raises KBAKIYE to 52, so both parts together add the 5.00
        // of the receipt to TOPLAM.
        QTest::newRow("F11 mixed") << int(Qt::Key_F11) << false << QStringList{u"yes"_qs, u"3"_qs, u"2"_qs}
                                   << QVariantMap{{u"SAT_SEKLI"_qs, u"Pesin"_qs},
                                                  {u"KIME"_qs, u"Karışık Tahsilat"_qs},
                                                  {u"SATIS_TKDV"_qs, 5 * 8 / 108.0}}
                                   << QVariantMap{{u"ISLEMTUR"_qs, u"Giris"_qs},
                                                  {u"ISLEMSEK"_qs, u"Karışık Tahsilat"_qs},
                                                  {u"NAKIT"_qs, 3.0},
                                                  {u"BAKIYE"_qs, 103.0},
                                                  {u"KBAKIYE"_qs, 52.0},
                                                  {u"KAR"_qs, 9.0},
                                                  {u"TOPLAM"_qs, 175.0}};
        // An empty card answer counts as 0, so 5 + 0 still matches the receipt and KBAKIYE keeps
        // its 50.
        QTest::newRow("F11 with the card part left empty")
            << int(Qt::Key_F11) << false << QStringList{u"yes"_qs, u"5"_qs, u""_qs}
            << QVariantMap{{u"SAT_SEKLI"_qs, u"Pesin"_qs}, {u"KIME"_qs, u"Karışık Tahsilat"_qs}}
            << QVariantMap{{u"NAKIT"_qs, 5.0}, {u"BAKIYE"_qs, 105.0}, {u"KBAKIYE"_qs, 50.0}};
        // Own use takes in no money: BAKIYE, KAR and TOPLAM (100 + 50 + 20 = 170) stay as seeded.
        // EBAKIYE grows by the selling amount, 4 + 5 = 9, not by the cost of 3.00, and the VAT is
        // booked with a minus.
        QTest::newRow("F5 own use") << int(Qt::Key_F5) << false << QStringList{u"yes"_qs}
                                    << QVariantMap{{u"SAT_SEKLI"_qs, u"Promasyon/Tüketimim"_qs},
                                                   {u"KIME"_qs, u"Parekende Müşteri"_qs},
                                                   {u"SATIS_TKDV"_qs, -5 * 8 / 108.0}}
                                    << QVariantMap{{u"ISLEMTUR"_qs, u"Notr"_qs},
                                                   {u"ISLEMSEK"_qs, u"Promasyon/Tüketimim"_qs},
                                                   {u"NAKIT"_qs, none},
                                                   {u"BAKIYE"_qs, 100.0},
                                                   {u"EBAKIYE"_qs, 9.0},
                                                   {u"KAR"_qs, 7.0},
                                                   {u"TOPLAM"_qs, 170.0}};
        // A return pays out cash and takes the profit back: BAKIYE 100 - 5 = 95, KAR 7 - 2 = 5,
        // TOPLAM 95 + 50 + 20 = 165. IBAKIYE adds the returned amount up, 3 + 5 = 8. Only the VAT
        // turns negative in SATIS; TUTAR stays at 5.00, as completions() checks.
        QTest::newRow("F4 return") << int(Qt::Key_F4) << false << QStringList{u"yes"_qs}
                                   << QVariantMap{{u"SAT_SEKLI"_qs, u"iade"_qs},
                                                  {u"KIME"_qs, u"Parekende Müşteri"_qs},
                                                  {u"SATIS_TKDV"_qs, -5 * 8 / 108.0}}
                                   << QVariantMap{{u"ISLEMTUR"_qs, u"cikis"_qs},
                                                  {u"ISLEMSEK"_qs, u"iade"_qs},
                                                  {u"BAKIYE"_qs, 95.0},
                                                  {u"IBAKIYE"_qs, 8.0},
                                                  {u"KAR"_qs, 5.0},
                                                  {u"TOPLAM"_qs, 165.0}};
        // Goods in is valued at cost, 2 x 1.50 = 3.00, with negative VAT. The empty map says that
        // the cash book must not gain a row.
        QTest::newRow("F9 goods in") << int(Qt::Key_F9) << true << QStringList{u"yes"_qs}
                                     << QVariantMap{{u"SAT_SEKLI"_qs, u"stok giris"_qs},
                                                    {u"KIME"_qs, u"Depodan Mal Girişi"_qs},
                                                    {u"TUTAR"_qs, 3.0},
                                                    {u"SATIS_TKDV"_qs, -3 * 8 / 108.0}}
                                     << QVariantMap();
    }

    // Completes one receipt with the given key and checks the SATIS row, the cash-book row where
    // one is due, the state of the screen afterwards, and that the work was committed.
    void completions()
    {
        QFETCH(int, key);
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QVariantMap, satis);
        QFETCH(QVariantMap, kasa);

        // The new balances are worked out from the newest KASA row, so the seed has to be there
        // before the key is pressed.
        f->seedCashBook();
        if (goodsIn)
            f->goodsIn();
        // The quantity is set before the scan it applies to, giving one line of 2 pieces rather
        // than two lines.
        f->quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        for (const QString& a : answers)
            a == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerText(a);
        f->screen->functionKey(key);

        // A confirmation answered with yes does not count as a message, so this list stays empty
        // even for the keys that ask first.
        QCOMPARE(f->dialogs.messages(), QStringList());
        const QList<Row> sales = f->rows(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(sales.size(), 1);
        expectColumns(sales.first(), satis);
        expectColumns(sales.first(), {{u"FIS_NO"_qs, 1},
                                      {u"TARIH"_qs, SalesFixture::day()},
                                      {u"KASIYER"_qs, u"AYSE"_qs},
                                      {u"SATZAMANI"_qs, f->clock.now()}});
        if (!goodsIn)
            expectColumns(sales.first(), {{u"TUTAR"_qs, 5.0}});
        // The seeded row is counted too: 2 means the key added one row, 1 means it added none.
        QCOMPARE(f->count(u"KASA"_qs), kasa.isEmpty() ? 1 : 2);
        if (!kasa.isEmpty()) {
            const Row row = f->newest(u"KASA"_qs, u"KASID"_qs);
            expectColumns(row, kasa);
            // These columns come out the same whichever key was pressed; a completion changes the
            // balances but must hand these figures on unchanged to the new row.
            expectColumns(row, {{u"FISNO"_qs, 1},
                                {u"TARIH"_qs, SalesFixture::day()},
                                {u"TAHTOP"_qs, 11.0},
                                {u"ODTOP"_qs, 12.0},
                                {u"GUNBASI"_qs, 13.0}});
        }
        // the completion tail
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        // The completed receipt was number 1, so the screen has to offer 2 for the next one.
        QCOMPARE(f->screen->receiptNo(), 2);
        QCOMPARE(f->screen->totals().amountText(), u"0,00 TL."_qs);
        QCOMPARE(f->screen->barcodeText(), QString());
        QVERIFY(!f->screen->currentLine());
        QVERIFY(f->receipts.calls.isEmpty()); // printing is off by default

        // committed: another connection sees the sale
        Database other;
        // The fixture's own connection would also see its uncommitted rows, so the check needs a
        // second connection.
        other.open(f->db.path(), testdb::password());
        QCOMPARE(other.queryOne(u"SELECT COUNT(*) FROM SATIS"_qs)->at(0).toInt(), 1);
    }

    // The day's summary counts each sale in the hour it was completed, on either screen's path.
    void summaryCountsTheSaleInItsHour()
    {
        // One second before the full hour, so the two sales fall on either side of the boundary:
        // 2.50 belongs to hour 9 and the 2.00 completed at 10:00:00 to hour 10.
        f->clock.set(QDateTime(QDate(2026, 12, 21), QTime(9, 59, 59)));
        f->scan(u"8690000000011"_qs);
        f->screen->functionKey(Qt::Key_F8);
        f->clock.set(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
        f->scan(u"55555"_qs);
        f->dialogs.answerYes();
        f->screen->functionKey(Qt::Key_F7);
        QCOMPARE(f->count(u"SATIS"_qs), 2);

        const DaySummaryFigures day = DaySummary(f->db, f->clock).read();
        QCOMPARE(day.byHour[9], 2.5);
        QCOMPARE(day.byHour[10], 2.0);
        // Both sales carry a time, so nothing may land in the share that has no hour.
        QCOMPARE(day.untimed, 0.0);
    }

    // An empty message means that the key ends silently, which is the case when the user answers
    // No. The goods-in rows and F9 and F10 queue no answer, because the mode is checked before
    // anything is asked.
    void completionKeysRefuse_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");
        // The literals must match the texts of the screen letter for letter, with their spelling,
        // double blanks and leading blanks, since the test compares whole strings.
        const QString saleOnly = QStringLiteral("bu tusu yanlızca satista kullanabilirsiniz");
        QTest::newRow("F8 in goods in") << int(Qt::Key_F8) << true << QStringList() << saleOnly;
        QTest::newRow("F4 in goods in") << int(Qt::Key_F4) << true << QStringList() << saleOnly;
        QTest::newRow("F6 in goods in") << int(Qt::Key_F6) << true << QStringList() << saleOnly;
        QTest::newRow("F9 in sale") << int(Qt::Key_F9) << false << QStringList()
                                    << u"bu tusu yanlızca mal girişinde kullanabilirsiniz"_qs;
        QTest::newRow("F10 in sale")
            << int(Qt::Key_F10) << false << QStringList()
            << u"bu tusu yanlızca  mal giriste kullanabilirsiniz  islem sekli giris olmalı"_qs;
        QTest::newRow("F7 answered No") << int(Qt::Key_F7) << false << QStringList{u"no"_qs} << u""_qs;
        QTest::newRow("F5 answered No") << int(Qt::Key_F5) << false << QStringList{u"no"_qs} << u""_qs;
        // The parts have to meet the total exactly: 3 + 1,99 = 4,99 against a receipt of 5,00 is
        // refused.
        QTest::newRow("F11 parts do not add up")
            << int(Qt::Key_F11) << false << QStringList{u"yes"_qs, u"3"_qs, u"1,99"_qs}
            << u" İşlem geçersiz tahsilat toplamı fiş tutarı ile uyumsuz işlem iptal edilecek"_qs;
    }

    // Presses a key that must not complete and checks that the receipt stays open just as it was:
    // no sale, no cash-book row, the line still in GECICI and the number still 1.
    void completionKeysRefuse()
    {
        QFETCH(int, key);
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        if (goodsIn)
            f->goodsIn();
        f->quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        for (const QString& a : answers)
            a == u"yes"  ? f->dialogs.answerYes()
            : a == u"no" ? f->dialogs.answerNo()
                         : f->dialogs.answerText(a);
        f->screen->functionKey(key);
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        // The cash book is not seeded here, so 0 means that the key wrote nothing at all.
        QCOMPARE(f->count(u"KASA"_qs), 0);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        QCOMPARE(f->screen->receiptNo(), 1);
    }

    // A completion needs at least one open line and an active screen. While the screen is
    // inactive, scans are ignored as well as keys.
    void keysNeedLinesAndTheActiveMarker()
    {
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        // This scan comes while the screen is still active, so the F8 below has a line to complete
        // and can only fail because of the marker.
        f->scan(u"55555"_qs);
        f->screen->setActive(false);
        f->screen->functionKey(Qt::Key_F8);
        f->scan(u"55555"_qs);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        // The second scan of the same article must not have raised the quantity to 2.
        QCOMPARE(f->lines().first().number(u"GCC_ADEDI"_qs), 1.0);
    }

    // F6 and F3 do not complete the receipt themselves but emit panelRequested. F6 does so without
    // asking; F3 asks first and emits nothing after a No.
    void panelKeysCheckAndAsk()
    {
        f->scan(u"55555"_qs);
        QSignalSpy panel(f->screen.get(), &SaleScreen::panelRequested);
        f->screen->functionKey(Qt::Key_F6);
        f->dialogs.answerNo();
        f->screen->functionKey(Qt::Key_F3);
        f->dialogs.answerYes();
        f->screen->functionKey(Qt::Key_F3);
        // Three key presses give two signals: F6, and the F3 that was answered with yes.
        QCOMPARE(panel.count(), 2);
        QCOMPARE(panel.at(0).at(0).value<SaleScreen::Panel>(), SaleScreen::Panel::AccountSale);
        QCOMPARE(panel.at(1).at(0).value<SaleScreen::Panel>(), SaleScreen::Panel::AccountReturn);
        QCOMPARE(f->count(u"GECICI"_qs), 1); // the panels complete the receipt later
        QSignalSpy other(f->screen.get(), &SaleScreen::otherScreenRequested);
        // Switching to the other screen is allowed although this one still has an open line.
        f->screen->functionKey(Qt::Key_F2);
        QCOMPARE(other.count(), 1);
    }

    // The change is the money received less the total, and never below zero. Amounts are typed and
    // shown with a decimal comma.
    void changeIsShown_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("answer"); // the "Alinan Para" box; "20 tl": that banknote;
                                             // "received ...": typed into " Alınan Parayı Girin"
        QTest::addColumn<QString>("message");
        // 50,00 - 37,40 = 12,60.
        QTest::newRow("50 for 37.40") << u"37,40"_qs << u"50"_qs << u"Para Ustu  12,60  TL Dir"_qs;
        // Too little money shows 0,00 and not -7,40, and the sale is completed all the same.
        QTest::newRow("30 for 37.40") << u"37,40"_qs << u"30"_qs << u"Para Ustu  0,00  TL Dir"_qs;
        // Text that cannot be read as a number gives 0,00 too and does not stop the sale.
        QTest::newRow("not a number") << u"37,40"_qs << u"elli"_qs << u"Para Ustu  0,00  TL Dir"_qs;
        QTest::newRow("20 tl for 12.50") << u"12,50"_qs << u"20 tl"_qs << u"Para Ustu  7,50  TL Dir"_qs;
        // 50,25 - 12,50 = 37,75, so the part after the comma has to be read as well.
        QTest::newRow("50,25 received for 12.50")
            << u"12,50"_qs << u"received 50,25"_qs << u"Para Ustu  37,75  TL Dir"_qs;
    }

    // Covers three ways of stating the money: a banknote button, the box opened by
    // askMoneyReceived, and the box F8 opens when calculating change is switched on. Each of them
    // completes the sale and shows a single message.
    void changeIsShown()
    {
        QFETCH(QString, price);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        // Scanning T asks for a price and adds a line with that amount, so the answer has to be
        // waiting before the scan.
        f->dialogs.answerText(price);
        f->scan(u"T"_qs);
        if (answer == u"20 tl") {
            f->screen->banknote(20);
        } else if (answer.startsWith(u"received ")) {
            // Cuts off the marker "received ", which is 9 characters long, and leaves the amount
            // to type.
            f->dialogs.answerText(answer.mid(9));
            f->screen->askMoneyReceived();
        } else {
            f->screen->setCalculatesChange(true);
            f->dialogs.answerText(answer);
            f->screen->functionKey(Qt::Key_F8);
        }
        QCOMPARE(f->dialogs.messages(), QStringList{message});
        QCOMPARE(f->count(u"SATIS"_qs), 1);
        // The amount must be forgotten after the sale, or the next receipt would start with the
        // money of this one.
        QVERIFY(!f->screen->moneyReceived());
    }

    // A return goes through the open lines one by one. For each it writes a journal row and a cash
    // detail row, and it moves the stock of articles that have one.
    void returnBooksEachLineBack()
    {
        f->quantity(u"3"_qs);
        f->scan(u"8690000000011"_qs);
        f->quantity(u"3"_qs);
        f->scan(u"55555"_qs);
        f->dialogs.answerText(u"2"_qs);
        f->scan(u"T"_qs);
        // The scan has already taken 3 pieces off the stock, before any key completes the receipt.
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 97.0);
        f->dialogs.answerYes();
        f->screen->functionKey(Qt::Key_F4);

        // The return adds twice the quantity, 97 + 2 x 3 = 103: 3 pieces undo what the scan took
        // off and 3 are the goods coming back.
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 103.0);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 303.0);
        const QList<Row> journal = f->journal();
        // Three rows come from the scans and three from the return, so the return's rows start at
        // index 3, in the order of the lines.
        QCOMPARE(journal.size(), 6);
        const QDateTime now = f->clock.now();
        // STOKMEVCUTU holds the stock found before the return was booked, 97 and not 103. The
        // blank before Giris is part of the stored text.
        expectColumns(journal.at(3), {{u"ADI"_qs, u"SU 0,5 LT İade"_qs},
                                      {u"BARKODNO"_qs, u"8690000000011"_qs},
                                      {u"SATIS_FIYATI"_qs, 2.5},
                                      {u"SATIS_ADEDI"_qs, 3.0},
                                      {u"SATISTUTARI"_qs, 7.5},
                                      {u"STOKMEVCUTU"_qs, 97.0},
                                      {u"TARIH"_qs, now},
                                      {u"KASIYER"_qs, u" Giris"_qs}});
        // The line entered by price belongs to no stock article, so it gets a fixed text for its
        // barcode and no stock figure.
        expectColumns(journal.at(5), {{u"ADI"_qs, u"2 TL lik ürün İade"_qs},
                                      {u"BARKODNO"_qs, u"Tanımlanmamıs"_qs},
                                      {u"STOKMEVCUTU"_qs, QVariant()}});
        const QList<Row> detail = f->rows(u"KASASETAY"_qs, u"KASDID"_qs);
        QCOMPARE(detail.size(), 3);
        // The second line is 3 x 2.00 = 6.00; each detail row holds the amount of its own line,
        // not the total of the receipt.
        expectColumns(detail.at(1), {{u"TUTAR"_qs, 6.0},
                                     {u"ISLEMSEK"_qs, u"CIKIS"_qs},
                                     {u"ISLEMTUR"_qs, u"MAL İADE"_qs},
                                     {u"TARIH"_qs, now}});
        QCOMPARE(f->count(u"GECICI"_qs), 0);
    }

    // The other screen stands at 120, far above this one's next number 2. The next number always
    // moves up to the other screen's range, and the key and the other screen's lines decide
    // whether 120 itself may be used.
    void receiptNumbersStayApart_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("otherHasLines");
        QTest::addColumn<int>("expected");
        // F8 steps past 120 even though the other receipt is empty.
        QTest::newRow("F8, other empty at 120") << int(Qt::Key_F8) << false << 121;
        // F7 may take 120 itself while no line has been booked under it.
        QTest::newRow("F7, other empty at 120") << int(Qt::Key_F7) << false << 120;
        // With lines open under 120 that number is in use, so F7 has to go on to 121.
        QTest::newRow("F7, other open at 120") << int(Qt::Key_F7) << true << 121;
    }

    void receiptNumbersStayApart()
    {
        QFETCH(int, key);
        QFETCH(bool, otherHasLines);
        QFETCH(int, expected);
        f->screen->setOtherScreen({otherHasLines, 120});
        f->scan(u"55555"_qs);
        // F8 completes without asking; F7 needs the yes queued first.
        if (key != Qt::Key_F8)
            f->dialogs.answerYes();
        f->screen->functionKey(key);
        QCOMPARE(f->screen->receiptNo(), expected);
    }

    // With a connected device and a wanted reconnect, printing disconnects once and reconnects
    // once. The receipt is read from GECICI, so it has to be printed before the completion clears
    // the lines.
    void printingDropsAndReconnectsTheScale()
    {
        f->devices.connected = true;
        f->devices.reconnectWanted = true;
        f->screen->setPrintsReceipts(true);
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->receipts.calls.size(), 1);
        const auto call = f->receipts.calls.first();
        QCOMPARE(call.table, u"GECICI"_qs);
        // The printer must be given the id of the row just written, which ties the paper to the
        // stored sale.
        QCOMPARE(call.satisId, f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).integer(u"SATIS_ID"_qs));
        QCOMPARE(call.userId, 7);
        QCOMPARE(call.lines, 2); // read before the lines go
        QVERIFY(call.printed);
        QCOMPARE(f->devices.disconnects, 1);
        QCOMPARE(f->devices.reconnects, 1);
    }

    // With printing on, every completion key prints the receipt of the SATIS
    // row it has just written, once, with the line still there to read.
    void everyCompletionPrintsItsReceipt_data() { completions_data(); }

    // Runs the rows of completions_data again with printing switched on. The cash book is not
    // seeded, so the kasa column is left unread: its balances would not apply here.
    void everyCompletionPrintsItsReceipt()
    {
        QFETCH(int, key);
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QVariantMap, satis);
        if (goodsIn)
            f->goodsIn();
        f->screen->setPrintsReceipts(true);
        f->quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        for (const QString& a : answers)
            a == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerText(a);
        f->screen->functionKey(key);

        QCOMPARE(f->receipts.calls.size(), 1);
        const auto call = f->receipts.calls.first();
        QVERIFY(call.printed);
        QCOMPARE(call.lines, 1);
        const Row written = f->newest(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(call.satisId, written.integer(u"SATIS_ID"_qs));
        QCOMPARE(written.text(u"SAT_SEKLI"_qs), satis.value(u"SAT_SEKLI"_qs).toString());
        // The lines are gone once the key returns, although the printer could still read one.
        QCOMPARE(f->count(u"GECICI"_qs), 0);
    }

    // Mended: a completion lands whole or not at all.
    void refusedCompletionLeavesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("refusing"); // the table, and "DELETE" after a space where not INSERT
        QTest::addColumn<QString>("error");    // empty: the database's own text
        // The refused table decides how far the completion gets before it fails, so the rows
        // together cover failures at different steps, down to storing the number and deleting the
        // lines.
        QTest::newRow("F8, cash book") << int(Qt::Key_F8) << false << QStringList() << u"KASA"_qs << u""_qs;
        QTest::newRow("F8, receipt") << int(Qt::Key_F8) << false << QStringList() << u"SATIS"_qs << u""_qs;
        QTest::newRow("F7, cash book")
            << int(Qt::Key_F7) << false << QStringList{u"yes"_qs} << u"KASA"_qs << u""_qs;
        // The receipt is 2.00 + 5.00 = 7.00, so the parts 5 and 2 add up. The key therefore passes
        // its own check and fails at the database.
        QTest::newRow("F11, cash book")
            << int(Qt::Key_F11) << false << QStringList{u"yes"_qs, u"5"_qs, u"2"_qs} << u"KASA"_qs
            << u"SİSTEMSEL HATA LÜTFEN BU TUU KULLANMAYIN"_qs;
        QTest::newRow("F5, cash book")
            << int(Qt::Key_F5) << false << QStringList{u"yes"_qs} << u"KASA"_qs << u""_qs;
        QTest::newRow("F4, cash detail")
            << int(Qt::Key_F4) << false << QStringList{u"yes"_qs} << u"KASASETAY"_qs << u""_qs;
        QTest::newRow("F4, cash book")
            << int(Qt::Key_F4) << false << QStringList{u"yes"_qs} << u"KASA"_qs << u""_qs;
        QTest::newRow("F8, receipt number")
            << int(Qt::Key_F8) << false << QStringList() << u"FIS UPDATE"_qs << u""_qs;
        QTest::newRow("F8, clearing the lines")
            << int(Qt::Key_F8) << false << QStringList() << u"GECICI DELETE"_qs << u""_qs;
        QTest::newRow("F9, receipt") << int(Qt::Key_F9) << true << QStringList{u"yes"_qs} << u"SATIS"_qs
                                     << u""_qs;
    }

    // Makes the database refuse one kind of statement during a completion and checks that all that
    // went before it is undone: rows, stock, receipt number and the totals on the screen.
    void refusedCompletionLeavesNothing()
    {
        QFETCH(int, key);
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QString, refusing);
        QFETCH(QString, error);
        if (goodsIn)
            f->goodsIn();
        f->scan(u"55555"_qs);
        f->quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        // Taken after the scans, which move stock themselves, so that a difference later can only
        // come from the completion.
        const double su = f->stock(u"SU 0,5 LT"_qs);
        const double total = f->screen->totals().amount;
        f->screen->setPrintsReceipts(true);
        // "GECICI DELETE" splits into table and action; a bare "KASA" has no second part and falls
        // back to INSERT.
        const QStringList what = refusing.split(u' ');
        f->refuse(what.at(0), what.value(1, u"INSERT"_qs));
        for (const QString& a : answers)
            a == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerText(a);
        f->screen->functionKey(key);

        QCOMPARE(f->dialogs.errors().size(), 1);
        if (!error.isEmpty())
            QCOMPARE(f->dialogs.errors().first(), error);
        // Anything the failed completion had left pending would become permanent with this commit,
        // so the counts below show what a later commit would keep.
        f->db.commit();
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->count(u"KASA"_qs), 0);
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
        // One journal row for each of the two scans. A failed F4 must not leave its return rows
        // here.
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 2);
        QCOMPARE(f->count(u"GECICI"_qs), 2);
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), su);
        QCOMPARE(f->screen->receiptNo(), 1);
        QCOMPARE(f->screen->totals().amount, total);
        QVERIFY(f->screen->currentLine());
        QCOMPARE(f->receipts.printed(), 0); // no paper for a sale that did not land
    }

    // The completion books what the open lines hold when it runs, not the
    // totals the screen read last: lines written behind its back count, and
    // lines whose sum cannot be read stop it before it writes anything.
    void completionReadsItsOwnAmounts_data()
    {
        QTest::addColumn<double>("hidden"); // GCC_TUTARI of each of two lines written behind the screen
        QTest::addColumn<double>("booked"); // 0: nothing may be written
        // The total is 2.00 from the scan plus 2 x 1.50 = 5.00, while the screen still shows 2.00.
        QTest::newRow("lines the screen has not read") << 1.5 << 2 + 2 * 1.5;
        // Each amount fits into a double, but 1e308 + 1e308 is above its limit of about 1.8e308,
        // so it is the sum that fails and not a single line.
        QTest::newRow("a sum that overflows") << 1e308 << 0.0;
    }

    // Adds two lines straight to the table after the screen has read its totals, then completes
    // with F8. Depending on the row, the true sum is booked or nothing is written.
    void completionReadsItsOwnAmounts()
    {
        QFETCH(double, hidden);
        QFETCH(double, booked);
        f->scan(u"55555"_qs);
        // Confirms what the screen knows before the hidden lines are added; a completion relying
        // on this value would book 2.00.
        QCOMPARE(f->screen->totals().amount, 2.0);
        for (int i = 0; i < 2; ++i)
            f->db.execute(u"INSERT INTO GECICI (GSC_IDN, GCC_FIS, GCC_BARKOD, GCC_ADEDI, GCC_TUTARI, KAR) "
                          "VALUES (GEN_ID(GECICI_GSC_IDN_GEN, 1), 1, '55555', 1, ?, 1)"_qs,
                          {hidden});
        f->db.commit();
        f->screen->functionKey(Qt::Key_F8);

        if (booked == 0) {
            QCOMPARE(f->dialogs.errors().size(), 1);
            QVERIFY(
                f->dialogs.errors().first().startsWith(u"Fişin toplamı okunamadı, satış kaydedilmedi."_qs));
            QCOMPARE(f->count(u"SATIS"_qs), 0);
            QCOMPARE(f->count(u"KASA"_qs), 0);
            // The scanned line and both hidden ones stay open, so the receipt is not lost.
            QCOMPARE(f->count(u"GECICI"_qs), 3);
            QCOMPARE(f->screen->receiptNo(), 1);
            return;
        }
        QCOMPARE(f->dialogs.messages(), QStringList());
        QCOMPARE(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).number(u"TUTAR"_qs), booked);
        const Row kasa = f->newest(u"KASA"_qs, u"KASID"_qs);
        QCOMPARE(kasa.number(u"NAKIT"_qs), booked);
        // Profit 1 from the scanned line and 1 from each hidden one. The cash book was empty, so
        // there is no earlier KAR to add.
        QCOMPARE(kasa.number(u"KAR"_qs), 1.0 + 2);
    }

    // A program that dies without closing the screen (a kill, a power cut)
    // has already stored the next receipt number with the last completion.
    void receiptNumberSurvivesACrash()
    {
        for (int i = 0; i < 3; ++i) {
            f->scan(u"55555"_qs);
            f->screen->functionKey(Qt::Key_F8);
        }
        f->scan(u"8690000000011"_qs); // receipt 4 is left open
        f->screen.reset();            // no close(): what is not committed now is lost

        // Declared before the screen that works on it, so it is destroyed after that screen.
        // f->screen is null from here on.
        Database restarted;
        restarted.open(f->db.path(), testdb::password());
        QCOMPARE(restarted.queryOne(u"SELECT FISNO FROM FIS"_qs)->integer(u"FISNO"_qs), 4);
        SaleScreen screen(
            SaleScreen::Services{restarted, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
            SalesFixture::cashier());
        screen.show();
        QCOMPARE(screen.receiptNo(), 4);
        // Nothing is scanned first: F8 can complete receipt 4 only because its line was committed
        // when it was scanned and the new screen picked it up.
        screen.functionKey(Qt::Key_F8);
        QList<int> numbers;
        for (const Row& r : restarted.query(u"SELECT FIS_NO FROM SATIS ORDER BY SATIS_ID"_qs))
            numbers << r.integer(u"FIS_NO"_qs);
        // No number is missing or used twice across the crash.
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(screen.receiptNo(), 5);
        QCOMPARE(restarted.queryOne(u"SELECT FISNO FROM FIS"_qs)->integer(u"FISNO"_qs), 5);
    }

    // The number a restart shows agrees with the lines it restores.
    void restoredLinesKeepTheirReceiptNumber_data()
    {
        // The screen has to take the higher of the stored number and the one on the lines: 1 and 9
        // give 9, 12 and 9 give 12. With one of the two absent, the other decides.
        QTest::addColumn<int>("stored");  // FIS.FISNO; 0: no FIS row
        QTest::addColumn<int>("onLines"); // GCC_FIS of the restored lines; 0: no lines
        QTest::addColumn<int>("expected");
        QTest::newRow("lines ahead of FIS") << 1 << 9 << 9;
        QTest::newRow("FIS ahead of lines") << 12 << 9 << 12;
        QTest::newRow("no lines") << 6 << 0 << 6;
        QTest::newRow("no FIS row") << 0 << 3 << 3;
    }

    // Sets the stored number and the number on the lines apart, restarts, and checks that the
    // number shown is also the one the sale gets and that FIS then holds the next.
    void restoredLinesKeepTheirReceiptNumber()
    {
        QFETCH(int, stored);
        QFETCH(int, onLines);
        QFETCH(int, expected);
        if (onLines) {
            f->scan(u"55555"_qs);
            f->db.execute(u"UPDATE GECICI SET GCC_FIS = ?"_qs, {onLines});
        }
        if (stored)
            f->db.execute(u"UPDATE FIS SET FISNO = ?"_qs, {stored});
        else
            f->db.execute(u"DELETE FROM FIS"_qs);
        f->db.commit();
        f->restart();
        QCOMPARE(f->screen->receiptNo(), expected);
        // F8 does nothing without a line, so the row that restores none has to scan one now.
        if (!onLines)
            f->scan(u"55555"_qs);
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).integer(u"FIS_NO"_qs), expected);
        // This also holds where the FIS row was deleted: the completion has to create it again,
        // not just update it.
        QCOMPARE(f->db.queryOne(u"SELECT FISNO FROM FIS"_qs)->integer(u"FISNO"_qs), expected + 1);
    }

    // Closing is turned down for three reasons in turn: open lines here, open lines on the other
    // screen, and a No to the final question. Each reason has to be cleared before the next can
    // show.
    void closeRefusesOpenReceipts()
    {
        f->scan(u"55555"_qs);
        QVERIFY(!f->screen->close());
        QCOMPARE(f->dialogs.lastMessage(), u"Açuk satış fişini kapatın veya iptal edin "_qs);
        // Scanning Y and confirming it drops the open receipt, so the next refusal can only be due
        // to the other screen.
        f->dialogs.answerYes();
        f->scan(u"Y"_qs);

        f->screen->setOtherScreen({true, 5});
        QSignalSpy other(f->screen.get(), &SaleScreen::otherScreenRequested);
        QVERIFY(!f->screen->close());
        // With lines open on the other screen, closing asks to switch there so that they can be
        // dealt with.
        QCOMPARE(other.count(), 1);
        f->screen->setOtherScreen({});
        f->dialogs.answerNo();
        QVERIFY(!f->screen->close());
        // A refused closing must not write its marker row.
        QCOMPARE(f->count(u"KASA"_qs), 0);
    }

    // Mended: the marker row of closing keeps TOPLAM = BAKIYE + KBAKIYE + CBAKIYE.
    void closeStoresTheNumberAndAMarkerRow()
    {
        f->seedCashBook();
        f->scan(u"55555"_qs);
        f->dialogs.answerYes();
        // Adds 2.00 to KBAKIYE (50 + 2 = 52) and 1.00 to KAR (7 + 1 = 8); the cash balance stays
        // at 100.
        f->screen->functionKey(Qt::Key_F7); // card 2.00
        f->dialogs.answerYes();
        QVERIFY(f->screen->close());
        QCOMPARE(f->dialogs.shown().last().text, u"PROGRAMI KAPATMAKMI İSTİYORSUNUZ"_qs);

        Database other;
        other.open(f->db.path(), testdb::password());
        const QList<Row> fis = other.query(u"SELECT * FROM FIS"_qs);
        // Closing updates the one row in FIS and does not add another.
        QCOMPARE(fis.size(), 1);
        QCOMPARE(fis.first().integer(u"FISNO"_qs), 2);
        QCOMPARE(fis.first().dateTime(u"TARIH"_qs), f->clock.now());
        const Row marker = *other.queryOne(u"SELECT FIRST 1 * FROM KASA ORDER BY KASID DESC"_qs);
        // The marker moves no money, so NAKIT is 0, and it repeats the balances of the last row:
        // 100 + 52 + 20 = 172. Its FISNO is the next number, 2, not that of the last sale.
        expectColumns(marker, {{u"ISLEMTUR"_qs, u"anamenu"_qs},
                               {u"ISLEMSEK"_qs, u"anamenu"_qs},
                               {u"FISNO"_qs, 2},
                               {u"NAKIT"_qs, 0.0},
                               {u"BAKIYE"_qs, 100.0},
                               {u"KBAKIYE"_qs, 52.0},
                               {u"CBAKIYE"_qs, 20.0},
                               {u"KAR"_qs, 8.0},
                               {u"TOPLAM"_qs, 172.0}});
    }
};

QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
