/*
 * Tests the sales screen without its window, by calling SaleScreen and then reading the tables it
 * wrote. The fixture supplies the database, scripted dialogs, pretend devices, sounds, receipts
 * and a fixed clock. A test queues the answers to coming questions, types or scans codes, presses
 * completion keys and compares rows. A scan writes a receipt line to GECICI and a journal row to
 * GUNLUKSATIS and moves the stock in STOK; a completion key turns the open lines into a SATIS row,
 * mostly with a KASA row, and clears GECICI. Most expected values come from the tables of the
 * _data functions.
 */
#include "SalesFixture.h"

#include "common/ui/Numbers.h"

#include <QSignalSpy>
#include <QTest>

// The sales screen's logic on a real store database: every route of line
// entry, the letter commands, the completion keys and their rows, closing.
class TestSaleScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesFixture> f;

    // Each expected column: a double compares within rounding, an invalid
    // QVariant means the column stays empty.
    static void expectColumns(const Row& row, const QVariantMap& expected)
    {
        // Only the columns named in the map are compared, so a data row lists just what matters to
        // its case. Whole numbers and doubles share the numeric branch: an expected 11 matches
        // whether the database returns it as an integer or as a double. The text in front of a
        // failure names the column.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant actual = row.value(it.key());
            const QByteArray what = it.key().toUtf8();
            if (!it->isValid())
                QVERIFY2(actual.isNull(), what + " should be empty, is " + actual.toString().toUtf8());
            else if (it->typeId() == QMetaType::Double || it->typeId() == QMetaType::Int)
                QVERIFY2(qAbs(actual.toDouble() - it->toDouble()) < 1e-9,
                         what + " is " + actual.toString().toUtf8() + ", expected " +
                             it->toString().toUtf8());
            else if (it->typeId() == QMetaType::QDateTime)
                QCOMPARE(actual.toDateTime(), it->toDateTime());
            else
                QVERIFY2(actual.toString() == it->toString(), what + " is '" + actual.toString().toUtf8() +
                                                                  "', expected '" + it->toString().toUtf8() +
                                                                  "'");
        }
    }

    // The newest cash-book row of a day in progress.
    void seedCashBook(double toplam = 170)
    {
        // Completions continue from the newest cash-book row, so a test that checks running
        // balances needs this one first. The default 170 is the sum of the three balances 100, 50
        // and 20. The amounts 11, 12, 13 and 7 all differ, so that a value copied into the wrong
        // column shows up.
        f->db.execute(
            QStringLiteral("INSERT INTO KASA (KASID, TARIH, ISLEMTUR, ISLEMSEK, BAKIYE, KBAKIYE, CBAKIYE, "
                           "IBAKIYE, EBAKIYE, TAHTOP, ODTOP, GUNBASI, KAR, TOPLAM) "
                           "VALUES (?, ?, 'Giris', 'Pesinsatis', 100, 50, 20, 3, 4, 11, 12, 13, 7, ?)"),
            {f->db.nextKey(QStringLiteral("KASA_KASID_GEN1")), f->clock.workingDate(), toplam});
        f->db.commit();
    }

    void goodsIn()
    {
        // The change of mode can be refused, for instance while lines are open, so the helper
        // checks that it took effect. Call it before the first scan.
        f->screen->setMode(SaleScreen::Mode::GoodsIn);
        QCOMPARE(f->screen->mode(), SaleScreen::Mode::GoodsIn);
    }

    void quantity(const QString& q)
    {
        // An empty text must not reach the scan: a star without digits puts 1 into the quantity
        // box, which is not the same as leaving the box empty.
        if (!q.isEmpty())
            f->scan(q + u'*');
    }

    // The working day that the fixture's clock gives, at midnight. Lines, journal rows and
    // completed sales are stamped with it, while a return stamps its own rows with the clock's
    // current time.
    static QDateTime day() { return QDateTime(QDate(2026, 12, 21), QTime(0, 0)); }

private slots:
    void init()
    {
        f = std::make_unique<SalesFixture>();
        f->open();
    }
    void cleanup()
    {
        // Both directions are checked: no question came up without a prepared answer, and no
        // prepared answer was left over. A test that queues an answer therefore also proves that
        // the question was asked.
        QCOMPARE(f->dialogs.unexpected(), 0);
        QCOMPARE(f->dialogs.answersLeft(), 0);
        f.reset();
    }

    // The first match in name order, found through the barcode index alone:
    // walking the name index would cost a pass over every item per scan.
    void lookupUsesTheBarcodeIndex()
    {
        // In a Firebird plan, ORDER means walking an index to get sorted rows and NATURAL means
        // reading the whole table. Either word would show that the lookup does more than follow
        // the barcode index.
        const QString plan = f->db.plan(LineStore::itemLookupSql());
        QVERIFY2(plan.contains(u"STOK_BARKOD"_qs), qPrintable(plan));
        QVERIFY2(!plan.contains(u"ORDER"_qs) && !plan.contains(u"NATURAL"_qs), qPrintable(plan));
    }

    void lineRoutes_data()
    {
        // One row per way an item can get onto the receipt. The maps for the line and the journal
        // list the columns to check; the stock map goes by item name and gives the stock after the
        // scan. A map left empty checks nothing.
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<int>("priceList");
        QTest::addColumn<QString>("quantityBox");
        QTest::addColumn<QString>("scaleReading"); // empty: the scale is not connected
        QTest::addColumn<QString>("weightAnswer"); // empty: no question expected
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariantMap>("line");
        QTest::addColumn<QVariantMap>("journal");
        QTest::addColumn<QVariantMap>("stock");
        const QVariant none;
        const QString user = QStringLiteral("AYSE");

        // The full set of columns for the plain case. VAT is 8 percent of the price itself, 2.5 x
        // 0.08 = 0.2, and the net price is the rest, 2.3. The profit of 1.0 is the sale price less
        // the purchase price of 1.5 that the goods-in row shows. Stock falls from 100 to 99, and
        // the journal records the stock after the move.
        QTest::newRow("piece") << false << 1 << u""_qs << u""_qs << u""_qs << u"8690000000011"_qs
                               << QVariantMap{{u"GCC_BARKOD"_qs, u"8690000000011"_qs},
                                              {u"GCC_STOKADI"_qs, u"SU 0,5 LT"_qs},
                                              {u"GCC_STOKNO"_qs, 11},
                                              {u"GCC_FIS"_qs, 1},
                                              {u"GCC_TAR"_qs, day()},
                                              {u"GCC_FIYATI"_qs, 2.5},
                                              {u"GCC_ADEDI"_qs, 1.0},
                                              {u"GCC_TUTARI"_qs, 2.5},
                                              {u"GCC_KDVS"_qs, 0.2},
                                              {u"GCC_NETF"_qs, 2.3},
                                              {u"GECICI_TKDV"_qs, 0.2},
                                              {u"KAR"_qs, 1.0},
                                              {u"TKAR"_qs, 1.0}}
                               << QVariantMap{{u"BARKODNO"_qs, u"8690000000011"_qs},
                                              {u"ADI"_qs, u"SU 0,5 LT"_qs},
                                              {u"SATISNO"_qs, 1},
                                              {u"TARIH"_qs, day()},
                                              {u"SATIS_FIYATI"_qs, 2.5},
                                              {u"SATIS_ADEDI"_qs, 1.0},
                                              {u"SATISTUTARI"_qs, 2.5},
                                              {u"KDV"_qs, 0.2},
                                              {u"NETF"_qs, 2.3},
                                              {u"STOKMEVCUTU"_qs, 99.0},
                                              {u"KASIYER"_qs, u"cikis"_qs},
                                              {u"STK_GRUBU"_qs, u"ICECEK"_qs},
                                              {u"GRUBU"_qs, user},
                                              {u"KAYSE"_qs, u"satis"_qs}}
                               << QVariantMap{{u"SU 0,5 LT"_qs, 99.0}};
        // The quantity multiplies amount and profit: 3 x 2.5 = 7.5 and 3 x 1.0 = 3.0. Stock falls
        // by 3 to 97.
        QTest::newRow("piece, quantity 3")
            << false << 1 << u"3"_qs << u""_qs << u""_qs << u"8690000000011"_qs
            << QVariantMap{{u"GCC_ADEDI"_qs, 3.0}, {u"GCC_TUTARI"_qs, 7.5}, {u"KAR"_qs, 3.0}}
            << QVariantMap{{u"SATIS_ADEDI"_qs, 3.0}, {u"STOKMEVCUTU"_qs, 97.0}}
            << QVariantMap{{u"SU 0,5 LT"_qs, 97.0}};
        // The second list sells the same item at 3.0, which raises the profit to 3.0 - 1.5 = 1.5.
        QTest::newRow("price list 2")
            << false << 2 << u""_qs << u""_qs << u""_qs << u"8690000000011"_qs
            << QVariantMap{{u"GCC_FIYATI"_qs, 3.0}, {u"KAR"_qs, 1.5}} << QVariantMap{} << QVariantMap{};
        // An item without a second price is still sold under list 2, at 5.0 and not at nothing. An
        // empty item type counts as sold by the piece, so the quantity is 1 and no weight is asked
        // for.
        QTest::newRow("price list 2, no second price, empty type")
            << false << 2 << u""_qs << u""_qs << u""_qs << u"8690000000028"_qs
            << QVariantMap{{u"GCC_FIYATI"_qs, 5.0}, {u"GCC_ADEDI"_qs, 1.0}, {u"GCC_KDVS"_qs, 0.05}}
            << QVariantMap{} << QVariantMap{{u"EKMEK"_qs, 49.0}};
        // Receiving goods uses the purchase price of 1.5, with VAT 1.5 x 0.08 = 0.12. There is no
        // profit to record, so both profit columns stay empty, and the stock rises to 101.
        QTest::newRow("goods in") << true << 1 << u""_qs << u""_qs << u""_qs << u"8690000000011"_qs
                                  << QVariantMap{{u"GCC_FIYATI"_qs, 1.5},
                                                 {u"GCC_KDVS"_qs, 0.12},
                                                 {u"KAR"_qs, none},
                                                 {u"TKAR"_qs, none}}
                                  << QVariantMap{{u"KASIYER"_qs, u"giris"_qs},
                                                 {u"KAYSE"_qs, u"giris"_qs},
                                                 {u"STOKMEVCUTU"_qs, 101.0}}
                                  << QVariantMap{{u"SU 0,5 LT"_qs, 101.0}};
        // The label splits into 28, the item code 00123, the weight 01234 and a last digit. 1234 g
        // at 10.00 a kilo make 12.34. Here VAT is taken out of the gross amount, 12.34 - 12.34 /
        // 1.08, unlike the plain piece. The profit subtracts a purchase price of 6 a kilo. The
        // item and the carcass it is cut from both lose 1234 g: 5000 to 3766 and 100000 to 98766.
        QTest::newRow("scale label 28, carcass")
            << false << 1 << u""_qs << u""_qs << u""_qs << u"2800123012345"_qs
            << QVariantMap{{u"GCC_BARKOD"_qs, u"00123"_qs}, {u"GCC_FIYATI"_qs, 10.0},
                           {u"GCC_ADEDI"_qs, 1234.0},       {u"GCC_TUTARI"_qs, 12.34},
                           {u"GCC_NETF"_qs, 12.34 / 1.08},  {u"GCC_KDVS"_qs, 12.34 - 12.34 / 1.08},
                           {u"GECICI_TKDV"_qs, none},       {u"KAR"_qs, 12.34 - 6 * 1.234}}
            << QVariantMap{{u"BARKODNO"_qs, u"00123"_qs},
                           {u"STK_GRUBU"_qs, u"KASAP"_qs},
                           {u"GRUBU"_qs, user},
                           {u"KAYSE"_qs, none},
                           {u"STOKMEVCUTU"_qs, 3766.0}}
            << QVariantMap{{u"DANA KIYMA"_qs, 3766.0}, {u"DANA KARKAS"_qs, 98766.0}};
        // A label starting with 27 is read in the same way. The weight 00500 at the second price
        // of 12.00 a kilo gives 6.00, and both stocks fall by 500.
        QTest::newRow("scale label 27, price list 2")
            << false << 2 << u""_qs << u""_qs << u""_qs << u"2700123005001"_qs
            << QVariantMap{{u"GCC_FIYATI"_qs, 12.0}, {u"GCC_ADEDI"_qs, 500.0}, {u"GCC_TUTARI"_qs, 6.0}}
            << QVariantMap{} << QVariantMap{{u"DANA KIYMA"_qs, 4500.0}, {u"DANA KARKAS"_qs, 99500.0}};
        // 400 g at 12.00 a kilo give 4.80. Cheese belongs to no carcass, so the carcass stock has
        // to stay at 100000 while the cheese falls to 2600.
        QTest::newRow("scale label 29, no carcass")
            << false << 1 << u""_qs << u""_qs << u""_qs << u"2900042004005"_qs
            << QVariantMap{{u"GCC_ADEDI"_qs, 400.0}, {u"GCC_TUTARI"_qs, 4.8}} << QVariantMap{}
            << QVariantMap{{u"BEYAZ PEYNIR"_qs, 2600.0}, {u"DANA KARKAS"_qs, 100000.0}};
        // With goods coming in, the label's 1000 g are added to both stocks, 6000 and 101000, and
        // valued at the purchase price of 6.00 a kilo.
        QTest::newRow("scale label in goods in")
            << true << 1 << u""_qs << u""_qs << u""_qs << u"2800123010000"_qs
            << QVariantMap{{u"GCC_FIYATI"_qs, 6.0}, {u"GCC_TUTARI"_qs, 6.0}, {u"KAR"_qs, none}}
            << QVariantMap{{u"KASIYER"_qs, u"giris"_qs}}
            << QVariantMap{{u"DANA KIYMA"_qs, 6000.0}, {u"DANA KARKAS"_qs, 101000.0}};
        // Behind 25 stands an item sold by the piece, 55555, and the label's remaining digits do
        // not set the amount. The quantity comes from the box: 4 pieces at 2.00 make 8.00, and the
        // stock falls from 300 to 296.
        QTest::newRow("prefix 25") << false << 1 << u"4"_qs << u""_qs << u""_qs << u"2555555000001"_qs
                                   << QVariantMap{{u"GCC_BARKOD"_qs, u"55555"_qs},
                                                  {u"GCC_ADEDI"_qs, 4.0},
                                                  {u"GCC_TUTARI"_qs, 8.0},
                                                  {u"GCC_KDVS"_qs, 0.08},
                                                  {u"GECICI_TKDV"_qs, 0.08}}
                                   << QVariantMap{{u"KAYSE"_qs, u"satis"_qs},
                                                  {u"STK_GRUBU"_qs, u"KAHVALTI"_qs}}
                                   << QVariantMap{{u"YUMURTA"_qs, 296.0}};
        // The plain code of a weighed item makes the screen ask for the grams. 500 g at 12.00 a
        // kilo give 6.00; VAT is 8 percent of that amount, 0.48, and net is 5.52. At a purchase
        // price of 8.00 a kilo the profit is 6 - 4 = 2.0.
        QTest::newRow("weighed by hand")
            << false << 1 << u""_qs << u""_qs << u"500"_qs << u"00042"_qs
            << QVariantMap{{u"GCC_ADEDI"_qs, 500.0}, {u"GCC_FIYATI"_qs, 12.0}, {u"GCC_TUTARI"_qs, 6.0},
                           {u"GCC_KDVS"_qs, 0.48},   {u"GCC_NETF"_qs, 5.52},   {u"GECICI_TKDV"_qs, 0.48},
                           {u"KAR"_qs, 2.0}}
            << QVariantMap{{u"GRUBU"_qs, user},
                           {u"STK_GRUBU"_qs, none},
                           {u"KAYSE"_qs, none},
                           {u"STOKMEVCUTU"_qs, 2500.0}}
            << QVariantMap{{u"BEYAZ PEYNIR"_qs, 2500.0}};
        // The link reports kilos with a decimal point and blanks around them, and the line stores
        // grams: 0.750 becomes 750, at 12.00 a kilo 9.00. No answer is queued, so a question for
        // the weight would fail the test.
        QTest::newRow("weighed from the scale link")
            << false << 1 << u""_qs << u" 0.750 "_qs << u""_qs << u"00042"_qs
            << QVariantMap{{u"GCC_ADEDI"_qs, 750.0}, {u"GCC_TUTARI"_qs, 9.0}} << QVariantMap{}
            << QVariantMap{{u"BEYAZ PEYNIR"_qs, 2250.0}};
        // This code has the length of a scale label, but it is looked up whole and sold as one
        // piece.
        QTest::newRow("prefix 26 is an ordinary code")
            << false << 1 << u""_qs << u""_qs << u""_qs << u"2612345678901"_qs
            << QVariantMap{{u"GCC_STOKADI"_qs, u"SABUN"_qs}, {u"GCC_TUTARI"_qs, 6.0}} << QVariantMap{}
            << QVariantMap{{u"SABUN"_qs, 9.0}};
        // Two items carry this barcode. AYRAN comes first by name and is sold; the stock of ZEYTIN
        // has to stay at 10.
        QTest::newRow("shared barcode: first in name order")
            << false << 1 << u""_qs << u""_qs << u""_qs << u"1111"_qs
            << QVariantMap{{u"GCC_STOKADI"_qs, u"AYRAN"_qs}, {u"GCC_FIYATI"_qs, 4.0}} << QVariantMap{}
            << QVariantMap{{u"AYRAN"_qs, 9.0}, {u"ZEYTIN"_qs, 10.0}};
    }
    void lineRoutes()
    {
        QFETCH(bool, goodsIn);
        QFETCH(int, priceList);
        QFETCH(QString, quantityBox);
        QFETCH(QString, scaleReading);
        QFETCH(QString, weightAnswer);
        QFETCH(QString, code);
        QFETCH(QVariantMap, line);
        QFETCH(QVariantMap, journal);
        QFETCH(QVariantMap, stock);

        // The fetched value hides the helper of the same name, hence the explicit this. Mode and
        // price list are set before the scan, because the screen refuses to change either while
        // the receipt has lines.
        if (goodsIn)
            this->goodsIn();
        if (priceList == 2) {
            f->dialogs.answerYes();
            f->screen->setPriceList(2);
        }
        if (!scaleReading.isEmpty()) {
            f->devices.connected = true;
            f->devices.reading = scaleReading;
        }
        // The weight question appears inside the scan, so the answer must be waiting already.
        if (!weightAnswer.isEmpty())
            f->dialogs.answerText(weightAnswer);
        quantity(quantityBox);
        f->scan(code);

        QCOMPARE(f->dialogs.messages(), QStringList());
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), 1);
        expectColumns(lines.first(), line);
        const QList<Row> rows = f->journal();
        QCOMPARE(rows.size(), 1);
        expectColumns(rows.first(), journal);
        for (auto it = stock.cbegin(); it != stock.cend(); ++it)
            QCOMPARE(f->stock(it.key()), it->toDouble());
        QCOMPARE(f->screen->barcodeText(), QString());
        QCOMPARE(f->screen->quantityText(), QString());
        // With a single line on the receipt, the totals must equal that line, which ties the
        // displayed sum to the stored one.
        QCOMPARE(f->screen->totals().lines, 1);
        QCOMPARE(f->screen->totals().amount, lines.first().number(u"GCC_TUTARI"_qs));
    }

    void refusedEntries_data()
    {
        // Entries that must leave the tables untouched. The answers are used in the order in which
        // the questions come, and an empty message means that the screen gives up without saying
        // anything.
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QString>("scaleReading"); // "-": connected without a reading
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: silently nothing

        const QString tooShort = QStringLiteral(" 25, 26, 27, 28, 29 ile başlayan sayılar barkodlu teraziler "
                                                "tarafından kullanılmaktadır BU RAKAMLARI VE "
                                                "BU RAKAMLARLA  BAŞLAYAN BARKOD NUMARASI VEREMEZSİNİZ !!!!");
        const QString weighedOnly =
            QStringLiteral("bu fonksiyonu yanlızca tartılan ürünlerde kullanabilirsiniz");
        QTest::newRow("28 too short") << false << u""_qs << QStringList() << u"2800123"_qs << tooShort;
        QTest::newRow("25 too short") << false << u""_qs << QStringList() << u"25555"_qs << tooShort;
        // The item behind this label is sold by weight, and prefix 25 accepts only items sold by
        // the piece. The row below is the opposite case: a weight label on a piece item.
        QTest::newRow("25 on a weighed item")
            << false << u""_qs << QStringList() << u"2500042000001"_qs
            << u"bu fonksiyonu yanlızca ADETLİ ürünlerde kullanabilirsiniz"_qs;
        QTest::newRow("scale label on a piece item")
            << false << u""_qs << QStringList() << u"2855555012345"_qs << weighedOnly;
        // Zero, letters and a scale without a usable reading end the entry quietly. Numbers that
        // are out of range get a message instead; those cases are in
        // typedNumbersOutOfRangeWriteNothing.
        QTest::newRow("weight 0") << false << u""_qs << QStringList{u"0"_qs} << u"00042"_qs << u""_qs;
        QTest::newRow("weight not a number")
            << false << u""_qs << QStringList{u"abc"_qs} << u"00042"_qs << u""_qs;
        QTest::newRow("scale without a reading")
            << false << u"-"_qs << QStringList() << u"00042"_qs << u""_qs;
        QTest::newRow("scale reading 0") << false << u"0.000"_qs << QStringList() << u"00042"_qs << u""_qs;
        QTest::newRow("T in goods in") << true << u""_qs << QStringList() << u"t"_qs
                                       << u"Tanımlanmamıs urun fonksiyonunu giriste kullanamassınız"_qs;
        // An empty price and a price of zero are told apart and get different messages.
        QTest::newRow("T, empty price")
            << false << u""_qs << QStringList{u""_qs} << u"T"_qs << u"sıfır tl lik ürün satamazsınız"_qs;
        QTest::newRow("T, price 0") << false << u""_qs << QStringList{u"0,00"_qs} << u"T"_qs
                                    << u"ürün fiyatını boş geçemezsiniz"_qs;
        // G asks twice, first for the barcode and then for the weight. Here the second answer is
        // the empty one.
        QTest::newRow("G, empty weight") << false << u""_qs << QStringList{u"00042"_qs, u""_qs} << u"g"_qs
                                         << u" barkod ve agırlık bos gecilemez"_qs;
        QTest::newRow("G on a piece item")
            << false << u""_qs << QStringList{u"55555"_qs, u"100"_qs} << u"G"_qs << weighedOnly;
        QTest::newRow("F, unknown barcode")
            << false << u""_qs << QStringList{u"777"_qs, u"5"_qs} << u"F"_qs << u""_qs;
        QTest::newRow("F on a piece item")
            << false << u""_qs << QStringList{u"8690000000011"_qs, u"5"_qs} << u"F"_qs << weighedOnly;
        QTest::newRow("S on an empty receipt")
            << false << u""_qs << QStringList() << u"s"_qs << u"Silinecek Kayıt YOK "_qs;
        QTest::newRow("Y on an empty receipt")
            << false << u""_qs << QStringList() << u"Y"_qs << u"Silinecek Kayıt YOK "_qs;
    }
    void refusedEntries()
    {
        QFETCH(bool, goodsIn);
        QFETCH(QString, scaleReading);
        QFETCH(QStringList, answers);
        QFETCH(QString, typed);
        QFETCH(QString, message);

        if (goodsIn)
            this->goodsIn();
        if (!scaleReading.isEmpty()) {
            f->devices.connected = true;
            if (scaleReading != u"-")
                f->devices.reading = scaleReading;
        }
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        f->screen->setBarcodeText(typed);
        // A letter command acts as soon as the text is set and empties the box, so t leaves
        // nothing to confirm. A code such as 2800123 is still there, in upper case, and needs
        // Enter. Pressing Enter after a command would add a second entry to the test.
        if (f->screen->barcodeText() == typed.toUpper())
            f->screen->enter();

        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        // The cheese is the weighed item most of these cases try to sell, so its stock would show
        // a partly written line.
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 3000.0);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    // Numbers a person types are checked before anything is written: each
    // refused text gets the rule of its kind and leaves every table as it was.
    void typedNumbersOutOfRangeWriteNothing_data()
    {
        // The action column is a small language: texts such as "ask quantity" name a call on the
        // screen, F11 is the key, and anything else goes into the barcode box. The kind is passed
        // as an int and turned back into a TypedNumber to find the expected message.
        QTest::addColumn<QString>("line");   // the receipt's one line, scanned first
        QTest::addColumn<QString>("action"); // where the number is typed
        QTest::addColumn<QStringList>(
            "answers");                // the boxes' answers ("yes" confirms), or the edit panel's text
        QTest::addColumn<int>("kind"); // whose rule is shown
        const int pieces = int(TypedNumber::Pieces);
        const int whole = int(TypedNumber::WholePieces);
        const int grams = int(TypedNumber::Grams);
        const int money = int(TypedNumber::Money);
        // Most rows need one open line of a piece item, so 55555 is the default. Only the edit of
        // a weighed line passes another code.
        auto row = [&](const char* name, const QString& action, const QStringList& answers, int kind,
                       const QString& line = QStringLiteral("55555")) {
            QTest::newRow(name) << line << action << answers << kind;
        };
        row("N*, negative", u"-5*"_qs, {}, whole);
        // This value still fits into an int, yet it is refused: the limit for a quantity lies well
        // below the range of the type.
        row("N*, int range", u"2147483647*"_qs, {}, whole);
        row("N*, beyond int", u"99999999999*"_qs, {}, whole);
        row("N*, exponent", u"1e3*"_qs, {}, whole);
        row("N*, zero", u"0*"_qs, {}, whole);
        // The quantity box of this dialog follows the rule for pieces, which allows fractions such
        // as 0,5, while a number in front of a star has to be whole. The two sources therefore
        // show different messages.
        row("Adet Girin, exponent", u"ask quantity"_qs, {u"1e308"_qs}, pieces);
        row("Adet Girin, negative", u"ask quantity"_qs, {u"-2"_qs}, pieces);
        row("Adet Girin, too many", u"ask quantity"_qs, {u"10000"_qs}, pieces);
        row("Adet Girin, letters", u"ask quantity"_qs, {u"abc"_qs}, pieces);
        row("weight, exponent", u"00042"_qs, {u"1e308"_qs}, grams);
        row("weight, negative", u"00042"_qs, {u"-5"_qs}, grams);
        row("weight, too heavy", u"00042"_qs, {u"100000"_qs}, grams);
        // Grams are whole numbers, so a decimal part is refused even though the weight itself
        // would be in range.
        row("weight, fraction of a gram", u"00042"_qs, {u"12,5"_qs}, grams);
        row("G, exponent", u"G"_qs, {u"00042"_qs, u"1e308"_qs}, grams);
        row("G, zero", u"G"_qs, {u"00042"_qs, u"0"_qs}, grams);
        row("G, negative", u"G"_qs, {u"00042"_qs, u"-250"_qs}, grams);
        row("F, exponent", u"F"_qs, {u"00042"_qs, u"1e308"_qs}, money);
        row("F, negative", u"F"_qs, {u"00042"_qs, u"-5"_qs}, money);
        row("F, too much money", u"F"_qs, {u"00042"_qs, u"10000000"_qs}, money);
        // The amount passes as money, since the refusal in the row above starts at a higher
        // figure. The weight that it buys does not: 9999999 at 12.00 a kilo would be 833333250 g,
        // so the rule for grams is the one shown.
        row("F, more grams than a scale weighs", u"F"_qs, {u"00042"_qs, u"9999999"_qs}, grams);
        row("T, exponent", u"T"_qs, {u"1e308"_qs}, money);
        row("T, negative", u"T"_qs, {u"-3"_qs}, money);
        row("T, fraction of a cent", u"T"_qs, {u"1,005"_qs}, money);
        row("edit, negative quantity", u"edit quantity"_qs, {u"-1"_qs}, whole);
        row("edit, quantity with exponent", u"edit quantity"_qs, {u"1e308"_qs}, whole);
        // The scanned label puts 1234 g of cheese on the receipt. Since that line is weighed, the
        // edited quantity is checked as grams and not as whole pieces.
        row("edit, grams of a weighed line", u"edit quantity"_qs, {u"100000"_qs}, grams, u"2800042012345"_qs);
        row("edit, price with exponent", u"edit price"_qs, {u"1e308"_qs}, money);
        row("edit, negative price", u"edit price"_qs, {u"-2"_qs}, money);
        row("money received, exponent", u"money received"_qs, {u"1e308"_qs}, money);
        row("money received, negative", u"money received"_qs, {u"-20"_qs}, money);
        // F11 first asks for confirmation, then for the cash part and then for the card part. The
        // next row gives a valid cash part, so that the check of the second number is reached.
        row("mixed, cash part", u"F11"_qs, {u"yes"_qs, u"1e308"_qs}, money);
        row("mixed, card part", u"F11"_qs, {u"yes"_qs, u"2"_qs, u"-5"_qs}, money);
    }
    void typedNumbersOutOfRangeWriteNothing()
    {
        QFETCH(QString, line);
        QFETCH(QString, action);
        QFETCH(QStringList, answers);
        QFETCH(int, kind);
        f->scan(line);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        // Collects whatever a refused number could have changed: the line's quantity, price and
        // amount, the row counts of four tables and the stock summed over all items. Comparing two
        // such lists shows a change in any of them.
        auto snapshot = [&] {
            const Row l = f->lines().first();
            return QVariantList{
                l.value(u"GCC_ADEDI"_qs),    l.value(u"GCC_FIYATI"_qs),
                l.value(u"GCC_TUTARI"_qs),   f->count(u"GECICI"_qs),
                f->count(u"GUNLUKSATIS"_qs), f->count(u"SATIS"_qs),
                f->count(u"KASA"_qs),        f->db.queryOne(u"SELECT SUM(STOK_MEVCUTU) FROM STOK"_qs)->at(0)};
        };
        const QVariantList before = snapshot();

        // The edit panel receives its texts as arguments and opens no box. Queuing them as answers
        // would leave them unused, and cleanup() would report that.
        if (!action.startsWith(u"edit"))
            for (const QString& a : answers)
                a == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerText(a);
        if (action == u"ask quantity")
            f->screen->askQuantity();
        else if (action == u"edit quantity")
            f->screen->editSelectedLine(answers.first(), u"2"_qs);
        else if (action == u"edit price")
            f->screen->editSelectedLine(u"1"_qs, answers.first());
        else if (action == u"money received")
            f->screen->askMoneyReceived();
        else if (action == u"F11")
            f->screen->functionKey(Qt::Key_F11);
        else if (action.size() == 1 || action.endsWith(u'*'))
            f->screen->setBarcodeText(action);
        else
            f->scan(action);

        QCOMPARE(f->dialogs.messages(), QStringList{typedNumberRule(TypedNumber(kind))});
        QCOMPARE(snapshot(), before);
        QCOMPARE(f->screen->quantityText(), QString());
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    void notFound()
    {
        // A failed lookup gives a message, one signal for the window's flash and one error sound.
        // It also drops the waiting quantity, so the 2 does not apply to the next item.
        QSignalSpy flash(f->screen.get(), &SaleScreen::notFound);
        quantity(u"2"_qs);
        f->scan(u"999"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"Stok Bulunamadı"_qs});
        QCOMPARE(flash.count(), 1);
        QCOMPARE(f->sounds.errorSounds(), 1);
        QCOMPARE(f->screen->quantityText(), QString());

        // With a line open, the message has different blanks around it, and the open line stays.
        f->scan(u"55555"_qs);
        f->dialogs.clear();
        f->scan(u"999"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"   Stok Bulunamadı "_qs});
        QCOMPARE(f->count(u"GECICI"_qs), 1);
    }

    void cashRegisterGetsEachCode()
    {
        f->devices.registerOpen = true;
        f->screen->enter(); // an empty box sends nothing and writes nothing
        QCOMPARE(f->sounds.beeps(), 0);
        f->scan(u"8690000000011"_qs);
        // The register gets the piece item's barcode unchanged. For the weighed item a scale code
        // is put together: 27, the code 00042, the weight 1234 padded to 01234 and a closing 0.
        f->dialogs.answerText(u"1234"_qs);
        f->scan(u"00042"_qs);
        QCOMPARE(f->devices.sent, (QStringList{u"8690000000011"_qs, u"2700042012340"_qs}));
        QCOMPARE(f->sounds.beeps(), 2);
    }

    void repeatScanMerges_data()
    {
        QTest::addColumn<QStringList>("steps"); // a code, or "n*" for the quantity box
        QTest::addColumn<double>("quantity");
        QTest::newRow("three scans") << QStringList{u"55555"_qs, u"55555"_qs, u"55555"_qs} << 3.0;
        // The quantity box adds to the line and does not replace its quantity: 1 + 5 = 6. In the
        // next row 3 + 2 + 1 also gives 6, because a scan with an empty box counts as 1.
        QTest::newRow("5 in the box after one scan")
            << QStringList{u"55555"_qs, u"5*"_qs, u"55555"_qs} << 6.0;
        QTest::newRow("3 then 2 more")
            << QStringList{u"3*"_qs, u"55555"_qs, u"2*"_qs, u"55555"_qs, u"55555"_qs} << 6.0;
    }
    void repeatScanMerges()
    {
        QFETCH(QStringList, steps);
        QFETCH(double, quantity);
        for (const QString& s : steps)
            f->scan(s);
        const QList<Row> lines = f->lines();
        // However many scans there were, one line and one journal row remain, both carrying the
        // whole quantity. The journal's stock figure and the item's stock must agree: after three
        // scans both are 297.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().number(u"GCC_ADEDI"_qs), quantity);
        QCOMPARE(lines.first().number(u"GCC_TUTARI"_qs), 2 * quantity);
        // one journal row, for the whole quantity
        const QList<Row> journal = f->journal();
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.first().number(u"SATIS_ADEDI"_qs), quantity);
        QCOMPARE(journal.first().number(u"STOKMEVCUTU"_qs), 300 - quantity);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300 - quantity);
        QCOMPARE(f->screen->repeatCounter(), std::optional<double>(quantity));
    }

    void repeatCounterFollowsTheCurrentLine()
    {
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        f->scan(u"55555"_qs); // differs from the current line: a new line
        QCOMPARE(f->count(u"GECICI"_qs), 3);
        // The counter is empty after a new line. Selecting a line fills it with that line's
        // quantity, and a merge fills it with the merged quantity.
        QVERIFY(!f->screen->repeatCounter());

        const int first = f->lines().first().integer(u"GSC_IDN"_qs);
        f->screen->selectLine(first);
        QCOMPARE(f->screen->repeatCounter(), std::optional<double>(1));
        f->scan(u"55555"_qs); // merges into the clicked line, which moves to the end
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.last().number(u"GCC_ADEDI"_qs), 2.0);
        // Merging deletes the old row and writes a new one, so the line gets a new key. A key
        // remembered from before the merge no longer finds it.
        QVERIFY(lines.last().integer(u"GSC_IDN"_qs) != first);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 3);
        // Three eggs were scanned in all, one for each of two separate lines and one merged into
        // the first, so 300 becomes 297 while the journal still has three rows.
        QCOMPARE(f->stock(u"YUMURTA"_qs), 297.0);
    }

    void weighedTwiceGivesTwoLines()
    {
        // Weighed goods are not merged, since each weighing is a sale of its own. The two lines
        // hold 200 g and 300 g, and together they take 500 g from the stock of 3000.
        f->dialogs.answerText(u"200"_qs);
        f->dialogs.answerText(u"300"_qs);
        f->scan(u"00042"_qs);
        f->scan(u"00042"_qs);
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1).number(u"GCC_ADEDI"_qs), 300.0);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 2500.0);
        // only the first line of a receipt carries the cashier in its journal row
        QCOMPARE(f->journal().at(0).text(u"GRUBU"_qs), u"AYSE"_qs);
        QVERIFY(f->journal().at(1).isNull(u"GRUBU"_qs));
    }

    void weighedAgainInGoodsInExtractsVat()
    {
        goodsIn();
        f->dialogs.answerText(u"1000"_qs);
        f->dialogs.answerText(u"1000"_qs);
        f->scan(u"00042"_qs);
        f->scan(u"00042"_qs);
        const QList<Row> lines = f->lines();
        // Both lines are worth 8.00, yet their VAT differs. The first has 8 percent of the amount,
        // 0.64; the second has the VAT contained in it, 8 - 8 / 1.08, about 0.59. Keep the two
        // formulas apart when changing the weighing code.
        QCOMPARE(lines.at(0).number(u"GCC_KDVS"_qs), 8 * 0.08);
        QCOMPARE(lines.at(1).number(u"GCC_KDVS"_qs), 8 - 8 / 1.08);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 5000.0);
    }

    void letterCommandsWriteLines_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("quantityBox");
        QTest::addColumn<QVariantMap>("line");
        QTest::addColumn<QVariantMap>("journal");
        QTest::addColumn<double>("cheeseStock");
        const QVariant none;
        // T sells something that is not in the item table. The typed price is multiplied by the
        // quantity box, 7.5 x 2 = 15, and becomes part of the line's name. With no item behind it,
        // VAT, profit and stock stay empty, and the cheese is untouched.
        QTest::newRow("T") << u"t"_qs << QStringList{u"7,5"_qs} << u"2"_qs
                           << QVariantMap{{u"GCC_BARKOD"_qs, u"Tanımlanmamıs"_qs},
                                          {u"GCC_STOKADI"_qs, u"7,5 TL lik ürün"_qs},
                                          {u"GCC_FIYATI"_qs, 7.5},
                                          {u"GCC_ADEDI"_qs, 2.0},
                                          {u"GCC_TUTARI"_qs, 15.0},
                                          {u"GCC_KDVS"_qs, none},
                                          {u"GECICI_TKDV"_qs, none},
                                          {u"KAR"_qs, none}}
                           << QVariantMap{{u"ADI"_qs, u"Tanimlanmamis"_qs}, {u"BARKODNO"_qs, none},
                                          {u"SATISTUTARI"_qs, 15.0},        {u"KASIYER"_qs, u"cıkıs"_qs},
                                          {u"STOKMEVCUTU"_qs, none},        {u"GRUBU"_qs, none}}
                           << 3000.0;
        // G asks for a code and a weight: 250 g at 12.00 a kilo make 3.00. VAT is taken out of the
        // amount, 3 - 3 / 1.08, and the profit column stays empty, unlike a weighed scan.
        QTest::newRow("G") << u"G"_qs << QStringList{u"00042"_qs, u"250"_qs} << u""_qs
                           << QVariantMap{{u"GCC_ADEDI"_qs, 250.0},
                                          {u"GCC_TUTARI"_qs, 3.0},
                                          {u"GCC_KDVS"_qs, 3 - 3 / 1.08},
                                          {u"GECICI_TKDV"_qs, 3 - 3 / 1.08},
                                          {u"KAR"_qs, none}}
                           << QVariantMap{{u"STOKMEVCUTU"_qs, 2750.0},
                                          {u"GRUBU"_qs, none},
                                          {u"KAYSE"_qs, none}}
                           << 2750.0;
        // F works backwards from money to weight. 5.00 at 12.00 a kilo is 416.67 g, rounded to
        // 417, and the amount is computed again from the rounded weight: 5.004. The journal shows
        // the stock before the sale, 3000, where G shows the stock after it; the item itself falls
        // to 2583.
        QTest::newRow("F: 5.00 at 12.00 a kilo") << u"f"_qs << QStringList{u"00042"_qs, u"5,00"_qs} << u""_qs
                                                 << QVariantMap{{u"GCC_ADEDI"_qs, 417.0},
                                                                {u"GCC_TUTARI"_qs, 5.004},
                                                                {u"GCC_NETF"_qs, 5.004 / 1.08},
                                                                {u"KAR"_qs, none}}
                                                 << QVariantMap{{u"STOKMEVCUTU"_qs, 3000.0}} << 2583.0;
    }
    void letterCommandsWriteLines()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, answers);
        QFETCH(QString, quantityBox);
        QFETCH(QVariantMap, line);
        QFETCH(QVariantMap, journal);
        QFETCH(double, cheeseStock);
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        // The quantity goes first, because the letter acts the moment it is set and takes the box
        // as it is then. No Enter follows.
        quantity(quantityBox);
        f->screen->setBarcodeText(letter);
        QCOMPARE(f->screen->barcodeText(), QString());
        QCOMPARE(f->dialogs.messages(), QStringList());
        QCOMPARE(f->lines().size(), 1);
        expectColumns(f->lines().first(), line);
        expectColumns(f->journal().first(), journal);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), cheeseStock);
    }

    void starMovesDigitsToTheQuantityBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("digits") << u"12*"_qs << u"12"_qs;
        QTest::newRow("no number") << u"*"_qs << u"1"_qs;
    }
    void starMovesDigitsToTheQuantityBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, quantity);
        // The star is consumed together with the digits, so the barcode box is empty and ready for
        // the item. A star alone stands for a quantity of 1.
        f->screen->setBarcodeText(typed);
        QCOMPARE(f->screen->quantityText(), quantity);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    void lCommitsAndAsksForThePicker()
    {
        // The signal is emitted while the text is being set, so the spy has to be in place first.
        QSignalSpy picker(f->screen.get(), &SaleScreen::productPickerRequested);
        f->screen->setBarcodeText(u"l"_qs);
        QCOMPARE(picker.count(), 1);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    void sDeletesTheCurrentLineAndItsJournalRow()
    {
        f->scan(u"55555"_qs);
        f->scan(u"55555"_qs); // merged: the journal row of the line is the second one written
        f->scan(u"8690000000011"_qs);
        // A refused confirmation must keep both lines. The same letter is then given again with a
        // yes.
        f->dialogs.answerNo();
        f->screen->setBarcodeText(u"S"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 2);

        f->dialogs.answerYes();
        f->screen->setBarcodeText(u"S"_qs);
        QCOMPARE(f->dialogs.shown().last().caption, u"satış Silme"_qs);
        // The last line is deleted and its piece goes back, 99 to 100. The journal row that stays
        // is the merged one with 2 eggs, which shows that the right row was removed.
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 100.0);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        QCOMPARE(f->journal().size(), 1);
        QCOMPARE(f->journal().first().number(u"SATIS_ADEDI"_qs), 2.0);

        // the grid stands on the last line again: S deletes the merged line
        f->dialogs.answerYes();
        f->screen->setBarcodeText(u"S"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        // Deleting a merged line returns its whole quantity, so both eggs come back at once.
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300.0);
        QCOMPARE(f->screen->totals().amount, 0.0);
    }

    // A scale label of a DANA, KUZU or TAVUK item moved its carcass item's
    // stock too; every way of deleting the line moves both back, and only
    // lines that moved the carcass give it anything back.
    void deletingAScaleLineGivesTheCarcassBack_data()
    {
        // Covers three ways to delete, both modes and a reopened screen. In goods in, the signs
        // turn round: the scan added 1234 g to both stocks, and the deletion takes them off again.
        QTest::addColumn<QString>("path"); // "S", "Y" or "button"
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QString>("code"); // "00123" is weighed by hand, 500 g
        QTest::addColumn<bool>("restart"); // the screen is opened again before the delete
        const QString label = QStringLiteral("2800123012345");
        QTest::newRow("S") << u"S"_qs << false << label << false;
        QTest::newRow("Y") << u"Y"_qs << false << label << false;
        QTest::newRow("selected line button") << u"button"_qs << false << label << false;
        QTest::newRow("S in goods in") << u"S"_qs << true << label << false;
        QTest::newRow("Y in goods in") << u"Y"_qs << true << label << false;
        QTest::newRow("S after a restart") << u"S"_qs << false << label << true;
        QTest::newRow("Y after a restart") << u"Y"_qs << false << label << true;
        // Weighing by hand changes the item's stock but not the carcass. Giving the carcass 500 g
        // here would leave it at 100500, so these rows guard against returning too much.
        QTest::newRow("S, weighed by hand") << u"S"_qs << false << u"00123"_qs << false;
        QTest::newRow("Y, weighed by hand") << u"Y"_qs << false << u"00123"_qs << false;
    }
    void deletingAScaleLineGivesTheCarcassBack()
    {
        QFETCH(QString, path);
        QFETCH(bool, goodsIn);
        QFETCH(QString, code);
        QFETCH(bool, restart);
        if (goodsIn)
            this->goodsIn();
        // An unrelated line goes first. S and the button remove just the scale line and leave this
        // one, while Y removes both.
        f->scan(u"55555"_qs);
        if (code == u"00123")
            f->dialogs.answerText(u"500"_qs);
        f->scan(code);
        // Makes sure that the scan moved stock at all. Without this check, a scan that did nothing
        // would pass as a perfect deletion.
        QVERIFY(f->stock(u"DANA KIYMA"_qs) != 5000.0);
        if (restart) {
            // A new screen on the same database has nothing in memory, so it has to find out from
            // the stored rows whether the line moved the carcass.
            f->screen = std::make_unique<SaleScreen>(
                SaleScreen::Services{f->db, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
                SalesFixture::cashier());
            f->screen->show();
        }
        f->dialogs.answerYes();
        if (path == u"button")
            f->screen->deleteSelectedLine();
        else
            f->screen->setBarcodeText(path);

        QCOMPARE(f->count(u"GECICI"_qs), path == u"Y" ? 0 : 1);
        QCOMPARE(f->stock(u"DANA KIYMA"_qs), 5000.0);
        QCOMPARE(f->stock(u"DANA KARKAS"_qs), 100000.0);
    }

    void selectedLineButtons()
    {
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        // The selected line is not the last one, so the increase also shows that the changed line
        // moves to the end, now with 2 pieces.
        f->screen->selectLine(f->lines().first().integer(u"GSC_IDN"_qs));
        f->screen->increaseSelectedLine();
        QCOMPARE(f->lines().last().number(u"GCC_ADEDI"_qs), 2.0);
        QCOMPARE(f->lines().last().text(u"GCC_BARKOD"_qs), u"55555"_qs);

        f->screen->editSelectedLine(u"5"_qs, u"1,5"_qs);
        // The edit sets quantity and price together, 5 x 1.5 = 7.5. The stock keeps the 2 eggs
        // that were booked by the scans.
        QCOMPARE(f->lines().last().number(u"GCC_TUTARI"_qs), 7.5);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 298.0); // the edit leaves stock alone
        QCOMPARE(f->screen->totals().amount, 7.5 + 2.5);

        f->dialogs.answerYes();
        f->screen->deleteSelectedLine();
        QCOMPARE(f->dialogs.lastMessage(), u"ürün silindi"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        // After a deletion the selection moves to the line that is now last, so the next button
        // press has a line to act on.
        QCOMPARE(f->screen->currentLine(), std::optional<int>(f->lines().last().integer(u"GSC_IDN"_qs)));
    }

    void yCancelsTheReceipt()
    {
        f->scan(u"55555"_qs);
        f->dialogs.answerText(u"500"_qs);
        f->scan(u"00042"_qs);
        f->dialogs.answerText(u"4"_qs);
        f->screen->setBarcodeText(u"T"_qs);
        // One line of each kind: an egg at 2.00, 500 g of cheese at 12.00 a kilo and an unlisted
        // product at 4.00.
        const double total = 2 + 6 + 4;
        QCOMPARE(f->screen->totals().amount, total);

        f->dialogs.answerYes();
        f->screen->setBarcodeText(u"y"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300.0);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 3000.0);
        // A cancelled receipt leaves a SATIS row with the full amount and the mark iptal. It books
        // no money in KASA, and its receipt number is used again for the next receipt.
        const QList<Row> satis = f->rows(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(satis.size(), 1);
        expectColumns(satis.first(), {{u"SAT_SEKLI"_qs, u"iptal"_qs},
                                      {u"TUTAR"_qs, total},
                                      {u"FIS_NO"_qs, 1},
                                      {u"KASIYER"_qs, u"AYSE"_qs},
                                      {u"KIME"_qs, u" "_qs},
                                      {u"TARIH"_qs, day()}});
        QCOMPARE(f->screen->receiptNo(), 1);
        QCOMPARE(f->count(u"KASA"_qs), 0);
    }

    // The cancellation records the lines it deletes, not the total last shown.
    void yRecordsTheTotalOfTheLinesItDeletes()
    {
        f->scan(u"55555"_qs);
        // Written straight into the table, so the screen's own total still says 2.00. The
        // cancellation has to store 2 + 3.5 = 5.5.
        f->db.execute(u"INSERT INTO GECICI (GSC_IDN, GCC_FIS, GCC_BARKOD, GCC_ADEDI, GCC_TUTARI) "
                      "VALUES (GEN_ID(GECICI_GSC_IDN_GEN, 1), 1, 'Tanımlanmamıs', 1, 3.5)"_qs);
        f->db.commit();
        f->dialogs.answerYes();
        f->screen->setBarcodeText(u"Y"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).number(u"TUTAR"_qs), 2 + 3.5);
    }

    void totalsTexts()
    {
        quantity(u"3"_qs);
        f->scan(u"8690000000011"_qs);
        f->dialogs.answerText(u"500"_qs);
        f->scan(u"00042"_qs);
        // Amount: 3 x 2.5 + 6 = 13.50. Quantity: pieces and grams are added as plain numbers, 3 +
        // 500 = 503. VAT: 0.60 + 0.48 = 1.08. Profit: 3 + 2 = 5.00. An empty receipt shows no
        // quantity at all, which leaves two blanks in the text.
        const SaleTotals t = f->screen->totals();
        QCOMPARE(t.amountText(), u"13,50 TL."_qs);
        QCOMPARE(t.materialText(), u"2 Kalem Malzeme, Toplam 503 Parça/gram"_qs);
        QCOMPARE(t.vatText(), u"1,08 TL."_qs);
        QCOMPARE(t.profitText(), u"5,00 TL."_qs);
        QCOMPARE(SaleTotals().materialText(), u"0 Kalem Malzeme, Toplam  Parça/gram"_qs);
    }

    // The item display, the grid and the date label speak one number and
    // date format: decimal comma, dd.MM.yyyy.
    void itemDisplayShowsNumbersAsTheGridDoes()
    {
        // Half a piece brings a decimal into the display: 100 - 0.5 is shown as 99,5.
        f->dialogs.answerText(u"0,5"_qs);
        f->screen->askQuantity();
        f->scan(u"8690000000011"_qs);
        const SaleScreen::ItemDisplay& item = f->screen->itemDisplay();
        QCOMPARE(item.name, u"SU 0,5 LT"_qs);
        QCOMPARE(item.barcode, u"8690000000011"_qs);
        QCOMPARE(item.stock, u"99,5"_qs);
        QCOMPARE(f->screen->dateText(), u"21.12.2026"_qs);
    }

    void modeAndPriceListStayWhileLinesAreOpen()
    {
        f->scan(u"55555"_qs);
        QSignalSpy mode(f->screen.get(), &SaleScreen::modeChanged);
        f->screen->setMode(SaleScreen::Mode::GoodsIn);
        QCOMPARE(f->screen->mode(), SaleScreen::Mode::Sale);
        QCOMPARE(mode.count(), 1); // the window puts its list back
        // No answer is queued here: with open lines the price list is refused before any question
        // is asked.
        f->screen->setPriceList(2);
        QCOMPARE(f->screen->priceList(), 1);
        QCOMPARE(f->dialogs.messages(),
                 (QStringList{u"Acik Fisi Kapatin islem Gecersiz "_qs,
                              u"SATIŞ FİŞLERİNİ KAPATMADAN SATIŞ \r FİYATINDA DEGİŞİKLİK YAPAMAZSINIZ"_qs}));
    }

    void priceListAsksFirst()
    {
        // The list changes only after a yes. The no comes first, so a list that changed too early
        // would be noticed.
        f->dialogs.answerNo();
        f->screen->setPriceList(2);
        QCOMPARE(f->screen->priceList(), 1);
        f->dialogs.answerYes();
        f->screen->setPriceList(2);
        QCOMPARE(f->screen->priceList(), 2);
        QCOMPARE(f->dialogs.shown().last().caption, u"Satış fiyatı degişikligi"_qs);
    }

    void withoutTheGoodsInRightTheModeStays()
    {
        // Replaces the fixture from init() with one whose cashier lacks the right to take in
        // goods.
        f = std::make_unique<SalesFixture>();
        f->open(SalesFixture::cashier(false));
        f->screen->setMode(SaleScreen::Mode::GoodsIn);
        QCOMPARE(f->screen->mode(), SaleScreen::Mode::Sale);
        // Completion keys do nothing on an empty receipt, so a line is needed before F9 can be
        // refused. The refusal confirms that the screen is still in sale mode.
        f->scan(u"55555"_qs);
        f->screen->functionKey(Qt::Key_F9);
        QCOMPARE(f->dialogs.messages(), QStringList{u"bu tusu yanlızca mal girişinde kullanabilirsiniz"_qs});
    }

    void completions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QStringList>("answers"); // "yes" confirms, anything else is typed
        QTest::addColumn<QVariantMap>("satis");
        QTest::addColumn<QVariantMap>("kasa"); // empty: no cash-book row
        const QVariant none;
        // Receipt: SU 0,5 LT x 2 = 5.00, profit 2.00, VAT 0.40 (goods in: 3.00, VAT 0.24).
        // Newest cash-book row: BAKIYE 100, KBAKIYE 50, CBAKIYE 20, IBAKIYE 3, EBAKIYE 4, KAR 7.
        QTest::newRow("F8 cash") << int(Qt::Key_F8) << false << QStringList()
                                 << QVariantMap{{u"SAT_SEKLI"_qs, u"Pesin"_qs},
                                                {u"KIME"_qs, u"Perakende Müşteri"_qs},
                                                {u"SATIS_TKDV"_qs, 0.4}}
                                 << QVariantMap{{u"ISLEMTUR"_qs, u"Giris"_qs},
                                                {u"ISLEMSEK"_qs, u"Pesinsatis"_qs},
                                                {u"NAKIT"_qs, 5.0},
                                                {u"KREDIKARTI"_qs, none},
                                                {u"BAKIYE"_qs, 105.0},
                                                {u"KBAKIYE"_qs, 50.0},
                                                {u"KAR"_qs, 9.0},
                                                {u"TOPLAM"_qs, 175.0}};
        // The same sale by card asks for confirmation. The 5.00 goes into KBAKIYE, 50 to 55, and
        // BAKIYE stays at 100, so TOPLAM is again 175.
        QTest::newRow("F7 card") << int(Qt::Key_F7) << false << QStringList{u"yes"_qs}
                                 << QVariantMap{{u"SAT_SEKLI"_qs, u"Kredikarti"_qs},
                                                {u"KIME"_qs, u"Parekende Müşteri"_qs},
                                                {u"SATIS_TKDV"_qs, 0.4}}
                                 << QVariantMap{{u"ISLEMTUR"_qs, u"Giris"_qs},
                                                {u"ISLEMSEK"_qs, u"Kredikarti"_qs},
                                                {u"NAKIT"_qs, none},
                                                {u"KREDIKARTI"_qs, 5.0},
                                                {u"BAKIYE"_qs, 100.0},
                                                {u"KBAKIYE"_qs, 55.0},
                                                {u"KAR"_qs, 9.0},
                                                {u"TOPLAM"_qs, 175.0}};
        // The amount is split: 3.00 raises BAKIYE to 103 and 2.00 raises KBAKIYE to 52. Profit and
        // TOPLAM move as in a sale with one kind of payment.
        QTest::newRow("F11 mixed") << int(Qt::Key_F11) << false << QStringList{u"yes"_qs, u"3"_qs, u"2"_qs}
                                   << QVariantMap{{u"SAT_SEKLI"_qs, u"Pesin"_qs},
                                                  {u"KIME"_qs, u"Karışık Tahsilat"_qs},
                                                  {u"SATIS_TKDV"_qs, 0.4}}
                                   << QVariantMap{{u"ISLEMTUR"_qs, u"Giris"_qs},
                                                  {u"ISLEMSEK"_qs, u"Karışık Tahsilat"_qs},
                                                  {u"NAKIT"_qs, 3.0},
                                                  {u"BAKIYE"_qs, 103.0},
                                                  {u"KBAKIYE"_qs, 52.0},
                                                  {u"KAR"_qs, 9.0},
                                                  {u"TOPLAM"_qs, 175.0}};
        // Goods used by the shop bring no money. Just EBAKIYE grows, 4 + 5 = 9; profit and TOPLAM
        // stay, and the VAT is stored with a minus sign.
        QTest::newRow("F5 own use") << int(Qt::Key_F5) << false << QStringList{u"yes"_qs}
                                    << QVariantMap{{u"SAT_SEKLI"_qs, u"Promasyon/Tüketimim"_qs},
                                                   {u"KIME"_qs, u"Parekende Müşteri"_qs},
                                                   {u"SATIS_TKDV"_qs, -0.4}}
                                    << QVariantMap{{u"ISLEMTUR"_qs, u"Notr"_qs},
                                                   {u"ISLEMSEK"_qs, u"Promasyon/Tüketimim"_qs},
                                                   {u"NAKIT"_qs, none},
                                                   {u"BAKIYE"_qs, 100.0},
                                                   {u"EBAKIYE"_qs, 9.0},
                                                   {u"KAR"_qs, 7.0},
                                                   {u"TOPLAM"_qs, 170.0}};
        // A return takes 5.00 out of BAKIYE and adds it to IBAKIYE, 3 + 5 = 8. The profit of 2.00
        // is taken back, 7 to 5, and TOPLAM falls to 165.
        QTest::newRow("F4 return") << int(Qt::Key_F4) << false << QStringList{u"yes"_qs}
                                   << QVariantMap{{u"SAT_SEKLI"_qs, u"iade"_qs},
                                                  {u"KIME"_qs, u"Parekende Müşteri"_qs},
                                                  {u"SATIS_TKDV"_qs, -0.4}}
                                   << QVariantMap{{u"ISLEMTUR"_qs, u"cikis"_qs},
                                                  {u"ISLEMSEK"_qs, u"iade"_qs},
                                                  {u"BAKIYE"_qs, 95.0},
                                                  {u"IBAKIYE"_qs, 8.0},
                                                  {u"KAR"_qs, 5.0},
                                                  {u"TOPLAM"_qs, 165.0}};
        // Two pieces at the purchase price of 1.5 make 3.00, with negative VAT. The empty map
        // means that no cash-book row may be added.
        QTest::newRow("F9 goods in") << int(Qt::Key_F9) << true << QStringList{u"yes"_qs}
                                     << QVariantMap{{u"SAT_SEKLI"_qs, u"stok giris"_qs},
                                                    {u"KIME"_qs, u"Depodan Mal Girişi"_qs},
                                                    {u"TUTAR"_qs, 3.0},
                                                    {u"SATIS_TKDV"_qs, -0.24}}
                                     << QVariantMap();
    }
    void completions()
    {
        QFETCH(int, key);
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QVariantMap, satis);
        QFETCH(QVariantMap, kasa);

        // Seeded before the sale, since the completion reads the newest row and adds to it.
        seedCashBook();
        if (goodsIn)
            this->goodsIn();
        quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        for (const QString& a : answers)
            a == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerText(a);
        f->screen->functionKey(key);

        QCOMPARE(f->dialogs.messages(), QStringList());
        const QList<Row> sales = f->rows(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(sales.size(), 1);
        expectColumns(sales.first(), satis);
        expectColumns(sales.first(), {{u"FIS_NO"_qs, 1},
                                      {u"TARIH"_qs, day()},
                                      {u"KASIYER"_qs, u"AYSE"_qs},
                                      {u"SATZAMANI"_qs, QVariant()}});
        if (!goodsIn)
            expectColumns(sales.first(), {{u"TUTAR"_qs, 5.0}});
        // The seeded row counts as one. A completion that touches the cash book adds exactly one
        // more.
        QCOMPARE(f->count(u"KASA"_qs), kasa.isEmpty() ? 1 : 2);
        if (!kasa.isEmpty()) {
            const Row row = f->newest(u"KASA"_qs, u"KASID"_qs);
            expectColumns(row, kasa);
            // These three amounts are unrelated to the sale and must be copied from the previous
            // row unchanged.
            expectColumns(row, {{u"FISNO"_qs, 1},
                                {u"TARIH"_qs, day()},
                                {u"TAHTOP"_qs, 11.0},
                                {u"ODTOP"_qs, 12.0},
                                {u"GUNBASI"_qs, 13.0}});
        }
        // the completion tail
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->screen->receiptNo(), 2);
        QCOMPARE(f->screen->totals().amountText(), u"0,00 TL."_qs);
        QCOMPARE(f->screen->barcodeText(), QString());
        QVERIFY(!f->screen->currentLine());
        QVERIFY(f->receipts.calls.isEmpty()); // printing is off by default

        // committed: another connection sees the sale
        Database other;
        // A second connection sees only what has been committed, so a completion left inside its
        // own transaction would count 0 here.
        other.open(f->db.path(), testdb::password());
        QCOMPARE(other.queryOne(u"SELECT COUNT(*) FROM SATIS"_qs)->at(0).toInt(), 1);
    }

    void completionKeysRefuse_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");
        const QString saleOnly = QStringLiteral("bu tusu yanlızca satista kullanabilirsiniz");
        // These three keys belong to selling, and F9 and F10 to taking in goods. In the wrong mode
        // the message comes without a question, so the rows have no answers.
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
        // The receipt is 5.00 and the parts make 3 + 1.99 = 4.99. A cent of difference is enough
        // to refuse.
        QTest::newRow("F11 parts do not add up")
            << int(Qt::Key_F11) << false << QStringList{u"yes"_qs, u"3"_qs, u"1,99"_qs}
            << u" İşlem geçersiz tahsilat toplamı fiş tutarı ile uyumsuz işlem iptal edilecek"_qs;
    }
    void completionKeysRefuse()
    {
        QFETCH(int, key);
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        if (goodsIn)
            this->goodsIn();
        quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        // The yes or no goes to a confirmation; any other text is typed into an input box.
        for (const QString& a : answers)
            a == u"yes"  ? f->dialogs.answerYes()
            : a == u"no" ? f->dialogs.answerNo()
                         : f->dialogs.answerText(a);
        f->screen->functionKey(key);
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refused key leaves the receipt open under the same number, so the cashier can choose
        // another way to complete it.
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->count(u"KASA"_qs), 0);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        QCOMPARE(f->screen->receiptNo(), 1);
    }

    void keysNeedLinesAndTheActiveMarker()
    {
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        f->scan(u"55555"_qs);
        // An inactive screen ignores completion keys and scans alike: the second scan of the same
        // item leaves the quantity at 1.
        f->screen->setActive(false);
        f->screen->functionKey(Qt::Key_F8);
        f->scan(u"55555"_qs);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->lines().first().number(u"GCC_ADEDI"_qs), 1.0);
    }

    void panelKeysCheckAndAsk()
    {
        f->scan(u"55555"_qs);
        QSignalSpy panel(f->screen.get(), &SaleScreen::panelRequested);
        // F6 asks for its panel directly, while F3 wants a confirmation first. The no gives no
        // signal, so three key presses make two requests.
        f->screen->functionKey(Qt::Key_F6);
        f->dialogs.answerNo();
        f->screen->functionKey(Qt::Key_F3);
        f->dialogs.answerYes();
        f->screen->functionKey(Qt::Key_F3);
        QCOMPARE(panel.count(), 2);
        QCOMPARE(panel.at(0).at(0).value<SaleScreen::Panel>(), SaleScreen::Panel::AccountSale);
        QCOMPARE(panel.at(1).at(0).value<SaleScreen::Panel>(), SaleScreen::Panel::AccountReturn);
        QCOMPARE(f->count(u"GECICI"_qs), 1); // the panels complete the receipt later
        QSignalSpy other(f->screen.get(), &SaleScreen::otherScreenRequested);
        f->screen->functionKey(Qt::Key_F2);
        QCOMPARE(other.count(), 1);
    }

    void changeIsShown_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("answer"); // the "Alinan Para" box; empty: a banknote of 20
        QTest::addColumn<QString>("message");
        // 50 - 37.40 = 12.60. Too little money, or a text that is no number, shows 0,00, and the
        // sale is completed all the same. The last row uses the banknote button: 20 - 12.50 =
        // 7.50.
        QTest::newRow("50 for 37.40") << u"37,40"_qs << u"50"_qs << u"Para Ustu  12,60  TL Dir"_qs;
        QTest::newRow("30 for 37.40") << u"37,40"_qs << u"30"_qs << u"Para Ustu  0,00  TL Dir"_qs;
        QTest::newRow("not a number") << u"37,40"_qs << u"elli"_qs << u"Para Ustu  0,00  TL Dir"_qs;
        QTest::newRow("20 tl for 12.50") << u"12,50"_qs << u""_qs << u"Para Ustu  7,50  TL Dir"_qs;
    }
    void changeIsShown()
    {
        QFETCH(QString, price);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        f->dialogs.answerText(price);
        f->screen->setBarcodeText(u"T"_qs);
        if (answer.isEmpty()) {
            // The banknote button completes the sale by itself. The other way needs the change
            // option switched on, and then F8 asks for the money received.
            f->screen->banknote(20);
        } else {
            f->screen->setCalculatesChange(true);
            f->dialogs.answerText(answer);
            f->screen->functionKey(Qt::Key_F8);
        }
        QCOMPARE(f->dialogs.messages(), QStringList{message});
        QCOMPARE(f->count(u"SATIS"_qs), 1);
        // The money received belongs to one sale. Left in place, it would give the next customer a
        // wrong change.
        QVERIFY(!f->screen->moneyReceived());
    }

    void returnBooksEachLineBack()
    {
        quantity(u"3"_qs);
        f->scan(u"8690000000011"_qs);
        quantity(u"3"_qs);
        f->scan(u"55555"_qs);
        f->dialogs.answerText(u"2"_qs);
        f->screen->setBarcodeText(u"T"_qs);
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 97.0);
        f->dialogs.answerYes();
        f->screen->functionKey(Qt::Key_F4);

        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 103.0);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 303.0);
        const QList<Row> journal = f->journal();
        // Three rows come from the scans and three from the return, in line order, so index 3 is
        // the returned water and index 5 the unlisted product. The latter has no item, hence no
        // stock figure.
        QCOMPARE(journal.size(), 6);
        const QDateTime now = f->clock.now();
        expectColumns(journal.at(3), {{u"ADI"_qs, u"SU 0,5 LT İade"_qs},
                                      {u"BARKODNO"_qs, u"8690000000011"_qs},
                                      {u"SATIS_FIYATI"_qs, 2.5},
                                      {u"SATIS_ADEDI"_qs, 3.0},
                                      {u"SATISTUTARI"_qs, 7.5},
                                      {u"STOKMEVCUTU"_qs, 97.0},
                                      {u"TARIH"_qs, now},
                                      {u"KASIYER"_qs, u" Giris"_qs}});
        expectColumns(journal.at(5), {{u"ADI"_qs, u"2 TL lik ürün İade"_qs},
                                      {u"BARKODNO"_qs, u"Tanımlanmamıs"_qs},
                                      {u"STOKMEVCUTU"_qs, QVariant()}});
        const QList<Row> detail = f->rows(u"KASASETAY"_qs, u"KASDID"_qs);
        QCOMPARE(detail.size(), 3);
        // The return writes one detail row per line, here 3 eggs at 2.00.
        expectColumns(detail.at(1), {{u"TUTAR"_qs, 6.0},
                                     {u"ISLEMSEK"_qs, u"CIKIS"_qs},
                                     {u"ISLEMTUR"_qs, u"MAL İADE"_qs},
                                     {u"TARIH"_qs, now}});
        QCOMPARE(f->count(u"GECICI"_qs), 0);
    }

    void receiptNumbersStayApart_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("otherHasLines");
        QTest::addColumn<int>("expected");
        // This screen is on receipt 1 and the other one at 120. F8 goes past the other number to
        // 121. F7 takes 120 itself if the other screen has no lines, and moves on to 121 if that
        // number is in use there.
        QTest::newRow("F8, other empty at 120") << int(Qt::Key_F8) << false << 121;
        QTest::newRow("F7, other empty at 120") << int(Qt::Key_F7) << false << 120;
        QTest::newRow("F7, other open at 120") << int(Qt::Key_F7) << true << 121;
    }
    void receiptNumbersStayApart()
    {
        QFETCH(int, key);
        QFETCH(bool, otherHasLines);
        QFETCH(int, expected);
        f->screen->setOtherScreen({otherHasLines, 120});
        f->scan(u"55555"_qs);
        if (key != Qt::Key_F8)
            f->dialogs.answerYes();
        f->screen->functionKey(key);
        QCOMPARE(f->screen->receiptNo(), expected);
    }

    void printingDropsAndReconnectsTheScale()
    {
        f->devices.connected = true;
        // The scale is given up for the printing and taken back afterwards, so one disconnect and
        // one reconnect are expected for one receipt.
        f->devices.reconnectWanted = true;
        f->screen->setPrintsReceipts(true);
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->receipts.calls.size(), 1);
        const auto call = f->receipts.calls.first();
        QCOMPARE(call.table, u"GECICI"_qs);
        QCOMPARE(call.satisId, f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).integer(u"SATIS_ID"_qs));
        QCOMPARE(call.userId, 7);
        // The receipt is printed from GECICI, which the completion empties. Two lines seen here
        // prove that printing comes before the clearing.
        QCOMPARE(call.lines, 2); // read before the lines go
        QVERIFY(call.printed);
        QCOMPARE(f->devices.disconnects, 1);
        QCOMPARE(f->devices.reconnects, 1);
    }

    // With printing on, every completion key prints the receipt of the SATIS
    // row it has just written, once, with the line still there to read.
    void everyCompletionPrintsItsReceipt_data() { completions_data(); }
    void everyCompletionPrintsItsReceipt()
    {
        QFETCH(int, key);
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QVariantMap, satis);
        if (goodsIn)
            this->goodsIn();
        f->screen->setPrintsReceipts(true);
        quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        for (const QString& a : answers)
            a == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerText(a);
        f->screen->functionKey(key);

        QCOMPARE(f->receipts.calls.size(), 1);
        const auto call = f->receipts.calls.first();
        QVERIFY(call.printed);
        QCOMPARE(call.lines, 1);
        // The printed receipt must refer to the row of this sale, and the SAT_SEKLI check makes
        // sure that the key wrote the kind of sale that the data row expects.
        const Row written = f->newest(u"SATIS"_qs, u"SATIS_ID"_qs);
        QCOMPARE(call.satisId, written.integer(u"SATIS_ID"_qs));
        QCOMPARE(written.text(u"SAT_SEKLI"_qs), satis.value(u"SAT_SEKLI"_qs).toString());
        QCOMPARE(f->count(u"GECICI"_qs), 0);
    }

    // Mended: a completion lands whole or not at all.
    void refusedCompletionLeavesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("refusing"); // the table, and "DELETE" after a space where not INSERT
        QTest::addColumn<QString>("error"); // empty: the database's own text
        // The rows refuse a write at different points of the completion, from the first inserts to
        // the new receipt number and the clearing of the lines. Later refusals leave more to be
        // undone.
        QTest::newRow("F8, cash book") << int(Qt::Key_F8) << false << QStringList() << u"KASA"_qs << u""_qs;
        QTest::newRow("F8, receipt") << int(Qt::Key_F8) << false << QStringList() << u"SATIS"_qs << u""_qs;
        QTest::newRow("F7, cash book")
            << int(Qt::Key_F7) << false << QStringList{u"yes"_qs} << u"KASA"_qs << u""_qs;
        // The receipt is 2.00 + 5.00 = 7.00, so the parts 5 and 2 fit and F11 gets as far as
        // writing.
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
    void refusedCompletionLeavesNothing()
    {
        QFETCH(int, key);
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, answers);
        QFETCH(QString, refusing);
        QFETCH(QString, error);
        if (goodsIn)
            this->goodsIn();
        f->scan(u"55555"_qs);
        quantity(u"2"_qs);
        f->scan(u"8690000000011"_qs);
        // Taken after the scans, whose effects must survive. The failed completion has to return
        // to this state and not to an empty receipt.
        const double su = f->stock(u"SU 0,5 LT"_qs);
        const double total = f->screen->totals().amount;
        f->screen->setPrintsReceipts(true);
        const QStringList what = refusing.split(u' ');
        // A single word refuses INSERT; a second word such as UPDATE or DELETE names another
        // operation.
        f->refuse(what.at(0), what.value(1, u"INSERT"_qs));
        for (const QString& a : answers)
            a == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerText(a);
        f->screen->functionKey(key);

        QCOMPARE(f->dialogs.errors().size(), 1);
        if (!error.isEmpty())
            QCOMPARE(f->dialogs.errors().first(), error);
        // Commits whatever the failed completion may have left in the transaction. Rows that were
        // not rolled back become permanent here and are found by the counts below.
        f->db.commit();
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        QCOMPARE(f->count(u"KASA"_qs), 0);
        QCOMPARE(f->count(u"KASASETAY"_qs), 0);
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
        // The scanned egg is 2.00 and the hidden lines add 2 x 1.5, so 5.00 must be booked
        // although the screen last showed 2.00.
        QTest::newRow("lines the screen has not read") << 1.5 << 2 + 2 * 1.5;
        // One value of 1e308 still fits into a double, but the sum of two does not, so the amounts
        // cannot be read.
        QTest::newRow("a sum that overflows") << 1e308 << 0.0;
    }
    void completionReadsItsOwnAmounts()
    {
        QFETCH(double, hidden);
        QFETCH(double, booked);
        f->scan(u"55555"_qs);
        QCOMPARE(f->screen->totals().amount, 2.0);
        for (int i = 0; i < 2; ++i)
            f->db.execute(u"INSERT INTO GECICI (GSC_IDN, GCC_FIS, GCC_BARKOD, GCC_ADEDI, GCC_TUTARI, KAR) "
                          "VALUES (GEN_ID(GECICI_GSC_IDN_GEN, 1), 1, '55555', 1, ?, 1)"_qs,
                          {hidden});
        f->db.commit();
        f->screen->functionKey(Qt::Key_F8);

        // Zero marks the case that must stop. The three lines stay open and the receipt keeps its
        // number.
        if (booked == 0) {
            QCOMPARE(f->dialogs.errors().size(), 1);
            QVERIFY(
                f->dialogs.errors().first().startsWith(u"Fişin toplamı okunamadı, satış kaydedilmedi."_qs));
            QCOMPARE(f->count(u"SATIS"_qs), 0);
            QCOMPARE(f->count(u"KASA"_qs), 0);
            QCOMPARE(f->count(u"GECICI"_qs), 3);
            QCOMPARE(f->screen->receiptNo(), 1);
            return;
        }
        QCOMPARE(f->dialogs.messages(), QStringList());
        QCOMPARE(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).number(u"TUTAR"_qs), booked);
        const Row kasa = f->newest(u"KASA"_qs, u"KASID"_qs);
        QCOMPARE(kasa.number(u"NAKIT"_qs), booked);
        // The profit is summed from the table as well: 1 for the scanned egg and 1 for each hidden
        // line.
        QCOMPARE(kasa.number(u"KAR"_qs), 1.0 + 2);
    }

    // Mended: the rows of one line entry land together or not at all.
    void refusedLineLeavesNothing_data()
    {
        QTest::addColumn<QString>("refusing");
        QTest::newRow("journal") << u"GUNLUKSATIS"_qs;
        QTest::newRow("line") << u"GECICI"_qs;
    }
    void refusedLineLeavesNothing()
    {
        QFETCH(QString, refusing);
        f->scan(u"8690000000011"_qs);
        f->refuseInserts(refusing);
        // A merge deletes the old line before it writes the new one, so a refused insert must
        // bring the deleted line back. The scale label adds a second stock movement that has to be
        // undone. Each scan reports one error.
        f->scan(u"8690000000011"_qs); // a merge: delete, write, stock
        f->scan(u"2800123012345"_qs); // a scale label with its carcass
        QCOMPARE(f->dialogs.errors().size(), 2);
        // As with the completions, the commit would make leftovers visible.
        f->db.commit();
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().number(u"GCC_ADEDI"_qs), 1.0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 1);
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 99.0);
        QCOMPARE(f->stock(u"DANA KIYMA"_qs), 5000.0);
        QCOMPARE(f->stock(u"DANA KARKAS"_qs), 100000.0);
        QCOMPARE(f->screen->totals().lines, 1);

        // the pairing survived the refusal: S still removes the right journal row
        f->dialogs.answerYes();
        f->screen->setBarcodeText(u"S"_qs);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
    }

    void openReceiptSurvivesARestart()
    {
        f->scan(u"8690000000011"_qs);
        f->scan(u"55555"_qs);
        f->scan(u"55555"_qs);
        f->screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{f->db, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
            SalesFixture::cashier());
        f->screen->show();
        QCOMPARE(f->screen->totals().lines, 2);
        // The new screen has to read its lines from the table: one water at 2.50 and the merged
        // eggs at 4.00.
        QCOMPARE(f->screen->totals().amount, 2.5 + 4);
        f->dialogs.answerYes();
        f->screen->setBarcodeText(u"S"_qs);
        // The reopened screen stands on the last line, the eggs, and finds the journal row that
        // belongs to it. The water's row stays, and both eggs return to stock.
        const QList<Row> journal = f->journal();
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.first().text(u"BARKODNO"_qs), u"8690000000011"_qs);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300.0);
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
        // Dropping the object without close() skips whatever closing would have stored.
        f->screen.reset();            // no close(): what is not committed now is lost

        Database restarted;
        restarted.open(f->db.path(), testdb::password());
        // The second connection sees committed data only. Three completed sales must already have
        // left 4 as the next number.
        QCOMPARE(restarted.queryOne(u"SELECT FISNO FROM FIS"_qs)->integer(u"FISNO"_qs), 4);
        SaleScreen screen(
            SaleScreen::Services{restarted, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
            SalesFixture::cashier());
        screen.show();
        QCOMPARE(screen.receiptNo(), 4);
        // The open line of the lost session was stored too, so F8 can complete it as receipt 4.
        // The sequence 1 to 4 has neither a gap nor a repeat.
        screen.functionKey(Qt::Key_F8);
        QList<int> numbers;
        for (const Row& r : restarted.query(u"SELECT FIS_NO FROM SATIS ORDER BY SATIS_ID"_qs))
            numbers << r.integer(u"FIS_NO"_qs);
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(screen.receiptNo(), 5);
        QCOMPARE(restarted.queryOne(u"SELECT FISNO FROM FIS"_qs)->integer(u"FISNO"_qs), 5);
    }

    // The number a restart shows agrees with the lines it restores.
    void restoredLinesKeepTheirReceiptNumber_data()
    {
        QTest::addColumn<int>("stored");  // FIS.FISNO; 0: no FIS row
        QTest::addColumn<int>("onLines"); // GCC_FIS of the restored lines; 0: no lines
        QTest::addColumn<int>("expected");
        // The larger of the two numbers wins. With 1 stored and 9 on the lines the screen shows 9,
        // with 12 stored it shows 12, and a missing side counts as 0.
        QTest::newRow("lines ahead of FIS") << 1 << 9 << 9;
        QTest::newRow("FIS ahead of lines") << 12 << 9 << 12;
        QTest::newRow("no lines") << 6 << 0 << 6;
        QTest::newRow("no FIS row") << 0 << 3 << 3;
    }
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
        f->screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{f->db, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
            SalesFixture::cashier());
        f->screen->show();
        QCOMPARE(f->screen->receiptNo(), expected);
        // Without restored lines F8 would do nothing, so one is scanned to complete the receipt.
        if (!onLines)
            f->scan(u"55555"_qs);
        f->screen->functionKey(Qt::Key_F8);
        QCOMPARE(f->newest(u"SATIS"_qs, u"SATIS_ID"_qs).integer(u"FIS_NO"_qs), expected);
        // The completion must store the next number even where the FIS row was missing, so it has
        // to create the row in that case.
        QCOMPARE(f->db.queryOne(u"SELECT FISNO FROM FIS"_qs)->integer(u"FISNO"_qs), expected + 1);
    }

    void closeRefusesOpenReceipts()
    {
        f->scan(u"55555"_qs);
        QVERIFY(!f->screen->close());
        QCOMPARE(f->dialogs.lastMessage(), u"Açuk satış fişini kapatın veya iptal edin "_qs);
        f->dialogs.answerYes();
        f->screen->setBarcodeText(u"Y"_qs);

        // Cancelling clears this screen, but the other one still has lines. Closing is refused
        // again, this time by asking for that screen instead of showing a question.
        f->screen->setOtherScreen({true, 5});
        QSignalSpy other(f->screen.get(), &SaleScreen::otherScreenRequested);
        QVERIFY(!f->screen->close());
        QCOMPARE(other.count(), 1);
        f->screen->setOtherScreen({});
        // With both receipts empty, the question to end the program is what remains, and a no
        // keeps the screen open. None of the three attempts may write a cash-book row.
        f->dialogs.answerNo();
        QVERIFY(!f->screen->close());
        QCOMPARE(f->count(u"KASA"_qs), 0);
    }

    // Mended: the marker row of closing keeps TOPLAM = BAKIYE + KBAKIYE + CBAKIYE.
    void closeStoresTheNumberAndAMarkerRow()
    {
        seedCashBook();
        f->scan(u"55555"_qs);
        // Two answers are used in turn, one for the card sale and one for closing.
        f->dialogs.answerYes();
        f->screen->functionKey(Qt::Key_F7); // card 2.00
        f->dialogs.answerYes();
        QVERIFY(f->screen->close());
        QCOMPARE(f->dialogs.shown().last().text, u"PROGRAMI KAPATMAKMI İSTİYORSUNUZ"_qs);

        Database other;
        other.open(f->db.path(), testdb::password());
        const QList<Row> fis = other.query(u"SELECT * FROM FIS"_qs);
        QCOMPARE(fis.size(), 1);
        QCOMPARE(fis.first().integer(u"FISNO"_qs), 2);
        QCOMPARE(fis.first().dateTime(u"TARIH"_qs), f->clock.now());
        const Row marker = *other.queryOne(u"SELECT FIRST 1 * FROM KASA ORDER BY KASID DESC"_qs);
        // The marker continues the balances without a payment of its own: 100 in cash, 50 + 2 = 52
        // by card and 20 unchanged make 172. The profit is 7 + 1 = 8, and the number is that of
        // the next receipt.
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

// Runs with a QCoreApplication, without a window system. Widgets cannot be created in this test;
// those of the sales window are tested in tst_anaform.cpp.
QTEST_GUILESS_MAIN(TestSaleScreen)
#include "tst_salescreen.moc"
