/*
 * Feeds barcodes, typed numbers and commands into a sale screen, then reads the lines, the
 * journal, the stock and the screen's totals back to see that they agree. Answers to questions and
 * scale readings are laid ready before the entry that needs them, and the mode and price list are
 * set before the first line, because an open receipt blocks both. Expected figures count on the
 * fixture's opening stock and prices, such as 300 eggs at 2,00, and on a receipt that starts
 * empty. Where the database is made to refuse a write, the tests commit afterwards, so that
 * half-finished work would show.
 */
#include "tests/store/sales/SalesFixture.h"

#include "common/ui/Numbers.h"

#include <QSignalSpy>
#include <QTest>

// Line entry on a real store database: every route of a code into a line,
// its journal row and its stock, the quantity box, the line buttons, the
// mode and price list, and what a refused or unreadable entry leaves behind.
class TestLineEntry : public SalesTest {
    Q_OBJECT

private slots:
    // Qt Test runs lineRoutes once for each row built here. The values are streamed in the order
    // of the columns and must have exactly their types, so a new column means a new value in every
    // row. The three maps name just the columns and items that matter to a row; an empty map adds
    // nothing to the general checks at the end of lineRoutes.
    void lineRoutes_data()
    {
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<int>("priceList");
        QTest::addColumn<QString>("quantityBox");
        QTest::addColumn<QString>("scaleReading"); // empty: the scale is not connected
        QTest::addColumn<QString>("weightAnswer"); // empty: no question expected
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariantMap>("line");
        QTest::addColumn<QVariantMap>("journal");
        QTest::addColumn<QVariantMap>("stock");
        // An invalid QVariant marks a column that has to be empty, such as the profit of goods in,
        // which is not the same as 0.
        const QVariant none;
        const QString user = QStringLiteral("AYSE");

        // Prices include VAT, so 2,50 at 8 % splits into 2.5 * 8 / 108 = 0.185 tax and 2.5 / 1.08
        // = 2.315 net. The profit of 1,00 is the price less the 1,50 that the goods in row shows
        // as buying price. The journal's STOKMEVCUTU is the stock after the entry: 100 - 1 = 99.
        QTest::newRow("piece") << false << 1 << u""_qs << u""_qs << u""_qs << u"8690000000011"_qs
                               << QVariantMap{{u"GCC_BARKOD"_qs, u"8690000000011"_qs},
                                              {u"GCC_STOKADI"_qs, u"SU 0,5 LT"_qs},
                                              {u"GCC_STOKNO"_qs, 11},
                                              {u"GCC_FIS"_qs, 1},
                                              {u"GCC_TAR"_qs, SalesFixture::day()},
                                              {u"GCC_FIYATI"_qs, 2.5},
                                              {u"GCC_ADEDI"_qs, 1.0},
                                              {u"GCC_TUTARI"_qs, 2.5},
                                              {u"GCC_KDVS"_qs, 2.5 * 8 / 108},
                                              {u"GCC_NETF"_qs, 2.5 / 1.08},
                                              {u"GECICI_TKDV"_qs, 2.5 * 8 / 108},
                                              {u"KAR"_qs, 1.0},
                                              {u"TKAR"_qs, 1.0}}
                               << QVariantMap{{u"BARKODNO"_qs, u"8690000000011"_qs},
                                              {u"ADI"_qs, u"SU 0,5 LT"_qs},
                                              {u"SATISNO"_qs, 1},
                                              {u"TARIH"_qs, SalesFixture::day()},
                                              {u"SATIS_FIYATI"_qs, 2.5},
                                              {u"SATIS_ADEDI"_qs, 1.0},
                                              {u"SATISTUTARI"_qs, 2.5},
                                              {u"KDV"_qs, 2.5 * 8 / 108},
                                              {u"NETF"_qs, 2.5 / 1.08},
                                              {u"STOKMEVCUTU"_qs, 99.0},
                                              {u"KASIYER"_qs, u"cikis"_qs},
                                              {u"STK_GRUBU"_qs, u"ICECEK"_qs},
                                              {u"GRUBU"_qs, user},
                                              {u"KAYSE"_qs, u"satis"_qs}}
                               << QVariantMap{{u"SU 0,5 LT"_qs, 99.0}};
        // The quantity multiplies amount and profit (3 * 2,50 = 7,50 and 3 * 1,00) and leaves the
        // stock at 97, in a single journal row.
        QTest::newRow("piece, quantity 3")
            << false << 1 << u"3"_qs << u""_qs << u""_qs << u"8690000000011"_qs
            << QVariantMap{{u"GCC_ADEDI"_qs, 3.0}, {u"GCC_TUTARI"_qs, 7.5}, {u"KAR"_qs, 3.0}}
            << QVariantMap{{u"SATIS_ADEDI"_qs, 3.0}, {u"STOKMEVCUTU"_qs, 97.0}}
            << QVariantMap{{u"SU 0,5 LT"_qs, 97.0}};
        // The second price is 3,00, so the profit grows to 3,00 - 1,50.
        QTest::newRow("price list 2")
            << false << 2 << u""_qs << u""_qs << u""_qs << u"8690000000011"_qs
            << QVariantMap{{u"GCC_FIYATI"_qs, 3.0}, {u"KAR"_qs, 1.5}} << QVariantMap{} << QVariantMap{};
        // Without a second price the item still sells at its first one, 5,00, rather than at 0.
        // Its VAT is 1 %, hence 5 / 101.
        QTest::newRow("price list 2, no second price, empty type")
            << false << 2 << u""_qs << u""_qs << u""_qs << u"8690000000028"_qs
            << QVariantMap{{u"GCC_FIYATI"_qs, 5.0}, {u"GCC_ADEDI"_qs, 1.0}, {u"GCC_KDVS"_qs, 5 / 101.0}}
            << QVariantMap{} << QVariantMap{{u"EKMEK"_qs, 49.0}};
        // Goods in takes the buying price, adds to the stock instead of taking from it, and leaves
        // both profit columns empty.
        QTest::newRow("goods in") << true << 1 << u""_qs << u""_qs << u""_qs << u"8690000000011"_qs
                                  << QVariantMap{{u"GCC_FIYATI"_qs, 1.5},
                                                 {u"GCC_KDVS"_qs, 1.5 * 8 / 108},
                                                 {u"KAR"_qs, none},
                                                 {u"TKAR"_qs, none}}
                                  << QVariantMap{{u"KASIYER"_qs, u"giris"_qs},
                                                 {u"KAYSE"_qs, u"giris"_qs},
                                                 {u"STOKMEVCUTU"_qs, 101.0}}
                                  << QVariantMap{{u"SU 0,5 LT"_qs, 101.0}};
        // The label 28 00123 01234 5 reads as prefix, item code, grams and a last digit that is
        // not part of the weight. Prices are per kilogram while quantity and stock are in grams:
        // 1.234 * 10,00 = 12,34, less 6,00 * 1.234 cost. The same 1234 grams leave the carcass
        // item too, 100000 to 98766.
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
        // Here the weight field is 00500, so 500 grams at the second price of 12,00 make 6,00, and
        // both stocks fall by 500.
        QTest::newRow("scale label 27, price list 2")
            << false << 2 << u""_qs << u""_qs << u""_qs << u"2700123005001"_qs
            << QVariantMap{{u"GCC_FIYATI"_qs, 12.0}, {u"GCC_ADEDI"_qs, 500.0}, {u"GCC_TUTARI"_qs, 6.0}}
            << QVariantMap{} << QVariantMap{{u"DANA KIYMA"_qs, 4500.0}, {u"DANA KARKAS"_qs, 99500.0}};
        // Grams 00400 at 12,00 make 4,80. This item has no carcass behind it, so DANA KARKAS must
        // keep its full 100000.
        QTest::newRow("scale label 29, no carcass")
            << false << 1 << u""_qs << u""_qs << u""_qs << u"2900042004005"_qs
            << QVariantMap{{u"GCC_ADEDI"_qs, 400.0}, {u"GCC_TUTARI"_qs, 4.8}} << QVariantMap{}
            << QVariantMap{{u"BEYAZ PEYNIR"_qs, 2600.0}, {u"DANA KARKAS"_qs, 100000.0}};
        // Received by label, 1000 grams at 6,00 raise both the item and its carcass by 1000;
        // moving the carcass the other way would pass unseen without the second stock entry.
        QTest::newRow("scale label in goods in")
            << true << 1 << u""_qs << u""_qs << u""_qs << u"2800123010000"_qs
            << QVariantMap{{u"GCC_FIYATI"_qs, 6.0}, {u"GCC_TUTARI"_qs, 6.0}, {u"KAR"_qs, none}}
            << QVariantMap{{u"KASIYER"_qs, u"giris"_qs}}
            << QVariantMap{{u"DANA KIYMA"_qs, 6000.0}, {u"DANA KARKAS"_qs, 101000.0}};
        // Prefix 25 carries an item code but no weight: the quantity comes from the box, 4 * 2,00
        // = 8,00 at 1 % VAT, and the digits after 55555 are not taken as grams.
        QTest::newRow("prefix 25") << false << 1 << u"4"_qs << u""_qs << u""_qs << u"2555555000001"_qs
                                   << QVariantMap{{u"GCC_BARKOD"_qs, u"55555"_qs},
                                                  {u"GCC_ADEDI"_qs, 4.0},
                                                  {u"GCC_TUTARI"_qs, 8.0},
                                                  {u"GCC_KDVS"_qs, 8 / 101.0},
                                                  {u"GECICI_TKDV"_qs, 8 / 101.0}}
                                   << QVariantMap{{u"KAYSE"_qs, u"satis"_qs},
                                                  {u"STK_GRUBU"_qs, u"KAHVALTI"_qs}}
                                   << QVariantMap{{u"YUMURTA"_qs, 296.0}};
        // A weighed item scanned by its plain code asks for the grams. 500 at 12,00 per kilogram
        // make 6,00; the profit of 2,00 leaves 4,00 as the cost, which is 8,00 per kilogram.
        QTest::newRow("weighed by hand") << false << 1 << u""_qs << u""_qs << u"500"_qs << u"00042"_qs
                                         << QVariantMap{{u"GCC_ADEDI"_qs, 500.0},
                                                        {u"GCC_FIYATI"_qs, 12.0},
                                                        {u"GCC_TUTARI"_qs, 6.0},
                                                        {u"GCC_KDVS"_qs, 6 * 8 / 108.0},
                                                        {u"GCC_NETF"_qs, 6 / 1.08},
                                                        {u"GECICI_TKDV"_qs, 6 * 8 / 108.0},
                                                        {u"KAR"_qs, 2.0}}
                                         << QVariantMap{{u"GRUBU"_qs, user},
                                                        {u"STK_GRUBU"_qs, none},
                                                        {u"KAYSE"_qs, none},
                                                        {u"STOKMEVCUTU"_qs, 2500.0}}
                                         << QVariantMap{{u"BEYAZ PEYNIR"_qs, 2500.0}};
        // The link delivers kilograms as text with a decimal point and blanks around it, so "
        // 0.750 " has to become 750 grams and 9,00. No question is asked, which is why no answer
        // is laid ready.
        QTest::newRow("weighed from the scale link")
            << false << 1 << u""_qs << u" 0.750 "_qs << u""_qs << u"00042"_qs
            << QVariantMap{{u"GCC_ADEDI"_qs, 750.0}, {u"GCC_TUTARI"_qs, 9.0}} << QVariantMap{}
            << QVariantMap{{u"BEYAZ PEYNIR"_qs, 2250.0}};
        // The whole 13 digits are looked up as a barcode here; nothing is cut out of them,
        // although the prefix lies among those that a scale uses.
        QTest::newRow("prefix 26 is an ordinary code")
            << false << 1 << u""_qs << u""_qs << u""_qs << u"2612345678901"_qs
            << QVariantMap{{u"GCC_STOKADI"_qs, u"SABUN"_qs}, {u"GCC_TUTARI"_qs, 6.0}} << QVariantMap{}
            << QVariantMap{{u"SABUN"_qs, 9.0}};
        // Two items share this barcode. The one whose name sorts first is sold, and the other's
        // stock of 10 proves that it was not touched as well.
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

        // Mode and price list come before the scan, as both are refused once a line is open.
        if (goodsIn)
            f->goodsIn();
        if (priceList == 2) {
            // Changing the price list asks for confirmation, so the yes has to be waiting before
            // setPriceList is called.
            f->dialogs.answerYes();
            f->screen->setPriceList(2);
        }
        if (!scaleReading.isEmpty()) {
            f->devices.connected = true;
            f->devices.reading = scaleReading;
        }
        if (!weightAnswer.isEmpty())
            f->dialogs.answerText(weightAnswer);
        f->quantity(quantityBox);
        f->scan(code);

        // Questions that were answered do not count as messages: the rows with price list 2 pass
        // here although one was put.
        QCOMPARE(f->dialogs.messages(), QStringList());
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), 1);
        expectColumns(lines.first(), line);
        const QList<Row> rows = f->journal();
        QCOMPARE(rows.size(), 1);
        expectColumns(rows.first(), journal);
        // Stock is compared item by item, so a row can also name an item that must stay as it was.
        for (auto it = stock.cbegin(); it != stock.cend(); ++it)
            QCOMPARE(f->stock(it.key()), it->toDouble());
        // Both boxes are emptied after a successful entry; a quantity left behind would multiply
        // the next scan.
        QCOMPARE(f->screen->barcodeText(), QString());
        QCOMPARE(f->screen->quantityText(), QString());
        QCOMPARE(f->screen->totals().lines, 1);
        // The total is compared with the stored line and not with the table, so it is checked for
        // the rows that name no amount too.
        QCOMPARE(f->screen->totals().amount, lines.first().number(u"GCC_TUTARI"_qs));
    }

    // Entries that end without a line. Some explain themselves with a message; a missing or zero
    // weight simply drops the entry.
    void refusedEntries_data()
    {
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
        // Seven digits leave no room for item code and weight, so the code is refused before it
        // could be cut up.
        QTest::newRow("28 too short") << false << u""_qs << QStringList() << u"2800123"_qs << tooShort;
        QTest::newRow("25 too short") << false << u""_qs << QStringList() << u"25555"_qs << tooShort;
        // The embedded code 00042 is sold by weight, and prefix 25 supplies no grams, so this item
        // may not come in by that route.
        QTest::newRow("25 on a weighed item")
            << false << u""_qs << QStringList() << u"2500042000001"_qs
            << u"bu fonksiyonu yanlızca ADETLİ ürünlerde kullanabilirsiniz"_qs;
        // The reverse case: 55555 is counted in pieces, and taking the label's 1234 grams as a
        // quantity would sell 1234 eggs.
        QTest::newRow("scale label on a piece item")
            << false << u""_qs << QStringList() << u"2855555012345"_qs << weighedOnly;
        // A weight of 0 is dropped without a word, unlike the same 0 after G, which shows the rule
        // for grams.
        QTest::newRow("weight 0") << false << u""_qs << QStringList{u"0"_qs} << u"00042"_qs << u""_qs;
        QTest::newRow("weight not a number")
            << false << u""_qs << QStringList{u"abc"_qs} << u"00042"_qs << u""_qs;
        // The scale counts as connected but has delivered nothing; the entry must end there and
        // not go on with a weight of 0.
        QTest::newRow("scale without a reading")
            << false << u"-"_qs << QStringList() << u"00042"_qs << u""_qs;
        QTest::newRow("scale reading 0") << false << u"0.000"_qs << QStringList() << u"00042"_qs << u""_qs;
    }

    void refusedEntries()
    {
        QFETCH(bool, goodsIn);
        QFETCH(QString, scaleReading);
        QFETCH(QStringList, answers);
        QFETCH(QString, typed);
        QFETCH(QString, message);

        if (goodsIn)
            f->goodsIn();
        if (!scaleReading.isEmpty()) {
            f->devices.connected = true;
            if (scaleReading != u"-")
                f->devices.reading = scaleReading;
        }
        for (const QString& a : answers)
            f->dialogs.answerText(a);
        f->screen->setBarcodeText(typed);
        // Setting the text can already act on it and empty the box, as a trailing star does. Enter
        // follows only if the text still stands there, and the box holds it in upper case.
        if (f->screen->barcodeText() == typed.toUpper())
            f->screen->enter();

        // An empty text in the table means that no message at all may have appeared, not one with
        // an empty text.
        QCOMPARE(f->dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        QCOMPARE(f->count(u"SATIS"_qs), 0);
        // The cheese is the item behind the weighing rows, so its untouched 3000 grams show that
        // the refusal came before the stock was moved.
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 3000.0);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    // Numbers a person types are checked before anything is written: each
    // refused text gets the rule of its kind and leaves every table as it was.
    void typedNumbersOutOfRangeWriteNothing_data()
    {
        QTest::addColumn<QString>("line");   // the receipt's one line, scanned first
        QTest::addColumn<QString>("action"); // where the number is typed
        QTest::addColumn<QStringList>(
            "answers");                // the boxes' answers ("yes" confirms), or the edit panel's text
        QTest::addColumn<int>("kind"); // whose rule is shown
        // The kinds travel through the table as int and are cast back to TypedNumber where the
        // rule text is looked up.
        const int pieces = int(TypedNumber::Pieces);
        const int whole = int(TypedNumber::WholePieces);
        const int grams = int(TypedNumber::Grams);
        const int money = int(TypedNumber::Money);
        // Eggs are the default line because most actions need an open receipt with a piece item to
        // edit or pay.
        auto row = [&](const char* name, const QString& action, const QStringList& answers, int kind,
                       const QString& line = QStringLiteral("55555")) {
            QTest::newRow(name) << line << action << answers << kind;
        };
        // A number before the star must be a whole count within range. The cases cover a sign, the
        // largest int, a value that no longer fits an int, an exponent and zero.
        row("N*, negative", u"-5*"_qs, {}, whole);
        row("N*, int range", u"2147483647*"_qs, {}, whole);
        row("N*, beyond int", u"99999999999*"_qs, {}, whole);
        row("N*, exponent", u"1e3*"_qs, {}, whole);
        row("N*, zero", u"0*"_qs, {}, whole);
        // The quantity question follows the rule for Pieces and not the one for WholePieces:
        // itemDisplayShowsNumbersAsTheGridDoes enters 0,5 there and it is accepted.
        row("Adet Girin, exponent", u"ask quantity"_qs, {u"1e308"_qs}, pieces);
        row("Adet Girin, negative", u"ask quantity"_qs, {u"-2"_qs}, pieces);
        row("Adet Girin, too many", u"ask quantity"_qs, {u"10000"_qs}, pieces);
        row("Adet Girin, letters", u"ask quantity"_qs, {u"abc"_qs}, pieces);
        row("weight, exponent", u"00042"_qs, {u"1e308"_qs}, grams);
        row("weight, negative", u"00042"_qs, {u"-5"_qs}, grams);
        row("weight, too heavy", u"00042"_qs, {u"100000"_qs}, grams);
        // Weights are stored in whole grams, so half a gram is refused and not rounded.
        row("weight, fraction of a gram", u"00042"_qs, {u"12,5"_qs}, grams);
        // G asks for the item first and for the number second, so the good code 00042 has to come
        // before the bad weight.
        row("G, exponent", u"G"_qs, {u"00042"_qs, u"1e308"_qs}, grams);
        row("G, zero", u"G"_qs, {u"00042"_qs, u"0"_qs}, grams);
        row("G, negative", u"G"_qs, {u"00042"_qs, u"-250"_qs}, grams);
        row("F, exponent", u"F"_qs, {u"00042"_qs, u"1e308"_qs}, money);
        row("F, negative", u"F"_qs, {u"00042"_qs, u"-5"_qs}, money);
        row("F, too much money", u"F"_qs, {u"00042"_qs, u"10000000"_qs}, money);
        // 9999999 is still a permitted sum, one below the row before it. At 12,00 per kilogram it
        // would buy over 833 million grams, so the rule shown is the one for weight and not the
        // one for money.
        row("F, more grams than a scale weighs", u"F"_qs, {u"00042"_qs, u"9999999"_qs}, grams);
        row("T, exponent", u"T"_qs, {u"1e308"_qs}, money);
        row("T, negative", u"T"_qs, {u"-3"_qs}, money);
        // Three decimals: the amount is refused instead of being rounded to 1,00 or 1,01.
        row("T, fraction of a cent", u"T"_qs, {u"1,005"_qs}, money);
        row("edit, negative quantity", u"edit quantity"_qs, {u"-1"_qs}, whole);
        row("edit, quantity with exponent", u"edit quantity"_qs, {u"1e308"_qs}, whole);
        // Which rule an edit follows depends on the line. This label puts 1234 grams of cheese on
        // the receipt, so its quantity is judged as grams and not as pieces.
        row("edit, grams of a weighed line", u"edit quantity"_qs, {u"100000"_qs}, grams, u"2800042012345"_qs);
        row("edit, price with exponent", u"edit price"_qs, {u"1e308"_qs}, money);
        row("edit, negative price", u"edit price"_qs, {u"-2"_qs}, money);
        row("money received, exponent", u"money received"_qs, {u"1e308"_qs}, money);
        row("money received, negative", u"money received"_qs, {u"-20"_qs}, money);
        row("mixed, cash part", u"F11"_qs, {u"yes"_qs, u"1e308"_qs}, money);
        // The cash part of 2 is valid, so the refusal has to come from the card part, at a point
        // where one number has already been accepted.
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
        // Collects all that a refused number could have changed: the line's figures, the row
        // counts of four tables and the stock summed over every item, which also catches a wrong
        // item being moved.
        auto snapshot = [&] {
            const Row l = f->lines().first();
            return QVariantList{
                l.value(u"GCC_ADEDI"_qs),    l.value(u"GCC_FIYATI"_qs),
                l.value(u"GCC_TUTARI"_qs),   f->count(u"GECICI"_qs),
                f->count(u"GUNLUKSATIS"_qs), f->count(u"SATIS"_qs),
                f->count(u"KASA"_qs),        f->db.queryOne(u"SELECT SUM(STOK_MEVCUTU) FROM STOK"_qs)->at(0)};
        };
        const QVariantList before = snapshot();

        // The edit panel takes its text as arguments, so for those actions nothing is laid ready
        // for the dialogs.
        if (!action.startsWith(u"edit"))
            for (const QString& a : answers)
                a == u"yes" ? f->dialogs.answerYes() : f->dialogs.answerText(a);
        // The edits pass a valid value for the other field, so that the one message can only stem
        // from the number under test. A text ending in a star is just set, since it acts without
        // enter.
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
        else if (action.endsWith(u'*'))
            f->screen->setBarcodeText(action);
        else
            f->scan(action);

        // Exactly one message may appear. A second one would mean that the action went on after
        // the refusal.
        QCOMPARE(f->dialogs.messages(), QStringList{typedNumberRule(TypedNumber(kind))});
        QCOMPARE(snapshot(), before);
        // The bad number must not stay in a box, where it would be used by the next scan.
        QCOMPARE(f->screen->quantityText(), QString());
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    void notFound()
    {
        // The spy has to exist before the scan, because it counts only signals emitted after it
        // was attached.
        QSignalSpy flash(f->screen.get(), &SaleScreen::notFound);
        f->quantity(u"2"_qs);
        f->scan(u"999"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"Stok Bulunamadı"_qs});
        QCOMPARE(flash.count(), 1);
        QCOMPARE(f->sounds.errorSounds(), 1);
        QCOMPARE(f->screen->quantityText(), QString());

        // With a line open the message is worded with extra blanks, so both texts are pinned. The
        // first messages are cleared to compare the second one alone.
        f->scan(u"55555"_qs);
        f->dialogs.clear();
        f->scan(u"999"_qs);
        QCOMPARE(f->dialogs.messages(), QStringList{u"   Stok Bulunamadı "_qs});
        // The open receipt survives a code that is not found.
        QCOMPARE(f->count(u"GECICI"_qs), 1);
    }

    // A code longer than the barcode column matches no item; the engine is
    // not asked to compare it.
    void codeLongerThanTheColumnIsNotFound()
    {
        const QString code = u"869000000001186900000000118690"_qs;
        // Guards the literal itself: shortened by accident, it could fit the column and the test
        // would no longer show anything.
        QCOMPARE(code.size(), 30);
        f->scan(code);
        // Had the long text reached the database and been refused there, the refusal would appear
        // among the errors.
        QCOMPARE(f->dialogs.errors(), QStringList());
        QCOMPARE(f->dialogs.messages(), QStringList{u"Stok Bulunamadı"_qs});
        QCOMPARE(f->sounds.errorSounds(), 1);
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 100.0);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    void cashRegisterGetsEachCode()
    {
        f->devices.registerOpen = true;
        f->screen->enter(); // an empty box sends nothing and writes nothing
        QCOMPARE(f->sounds.beeps(), 0);
        f->scan(u"8690000000011"_qs);
        // The register cannot ask for a weight, so the screen sends it a label it builds itself:
        // 27, the code 00042, the grams as 01234 and a closing 0. A piece code is passed on as
        // scanned.
        f->dialogs.answerText(u"1234"_qs);
        f->scan(u"00042"_qs);
        QCOMPARE(f->devices.sent, (QStringList{u"8690000000011"_qs, u"2700042012340"_qs}));
        // One beep for each code sent, none for the empty box before.
        QCOMPARE(f->sounds.beeps(), 2);
    }

    void repeatScanMerges_data()
    {
        // Quantities go into a double column, so rows must write 3.0; a plain 3 would be an int
        // and stop the test run.
        QTest::addColumn<QStringList>("steps"); // a code, or "n*" for the quantity box
        QTest::addColumn<double>("quantity");
        QTest::newRow("three scans") << QStringList{u"55555"_qs, u"55555"_qs, u"55555"_qs} << 3.0;
        // The box adds to the line and does not replace its quantity: 1 + 5 = 6.
        QTest::newRow("5 in the box after one scan")
            << QStringList{u"55555"_qs, u"5*"_qs, u"55555"_qs} << 6.0;
        // The box is used up by each entry, so the last scan adds one piece: 3 + 2 + 1 = 6.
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
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().number(u"GCC_ADEDI"_qs), quantity);
        // Eggs cost 2,00 each, so the amount has to be worked out again for the merged quantity.
        QCOMPARE(lines.first().number(u"GCC_TUTARI"_qs), 2 * quantity);
        // one journal row, for the whole quantity
        const QList<Row> journal = f->journal();
        QCOMPARE(journal.size(), 1);
        // Merging must not leave a journal row per scan, and the row's stock figure has to be the
        // one after the last scan.
        QCOMPARE(journal.first().number(u"SATIS_ADEDI"_qs), quantity);
        QCOMPARE(journal.first().number(u"STOKMEVCUTU"_qs), 300 - quantity);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300 - quantity);
        // The counter holds the merged quantity and not the number of scans; in the row with 5 in
        // the box it is 6 after two scans.
        QCOMPARE(f->screen->repeatCounter(), std::optional<double>(quantity));
    }

    void repeatCounterFollowsTheCurrentLine()
    {
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        f->scan(u"55555"_qs); // differs from the current line: a new line
        QCOMPARE(f->count(u"GECICI"_qs), 3);
        // A line that has just been opened by a different code starts without a counter, even
        // though the same item stands further up.
        QVERIFY(!f->screen->repeatCounter());

        const int first = f->lines().first().integer(u"GSC_IDN"_qs);
        // Clicking a line makes it current and sets the counter to its quantity, which lets the
        // next scan of the same code merge.
        f->screen->selectLine(first);
        QCOMPARE(f->screen->repeatCounter(), std::optional<double>(1));
        f->scan(u"55555"_qs); // merges into the clicked line, which moves to the end
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.last().number(u"GCC_ADEDI"_qs), 2.0);
        // The merged line is written anew with a new number, so a line number kept from before the
        // scan no longer finds it.
        QVERIFY(lines.last().integer(u"GSC_IDN"_qs) != first);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 3);
        // Three eggs in all: one on the merged line at first, one on the third line and one from
        // the merge.
        QCOMPARE(f->stock(u"YUMURTA"_qs), 297.0);
    }

    void weighedTwiceGivesTwoLines()
    {
        // Answers are used up in the order they were laid ready: 200 grams for the first scan, 300
        // for the second.
        f->dialogs.answerText(u"200"_qs);
        f->dialogs.answerText(u"300"_qs);
        f->scan(u"00042"_qs);
        f->scan(u"00042"_qs);
        const QList<Row> lines = f->lines();
        // Weighed entries do not merge as pieces do; each weighing keeps its own line and weight.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1).number(u"GCC_ADEDI"_qs), 300.0);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 2500.0);
        // only the first line of a receipt carries the cashier in its journal row
        QCOMPARE(f->journal().at(0).text(u"GRUBU"_qs), u"AYSE"_qs);
        QVERIFY(f->journal().at(1).isNull(u"GRUBU"_qs));
    }

    // The second weighing of the same item goes through the same VAT rule as the first, in goods
    // in as well.
    void weighedAgainInGoodsInExtractsVat()
    {
        f->goodsIn();
        f->dialogs.answerText(u"1000"_qs);
        f->dialogs.answerText(u"1000"_qs);
        f->scan(u"00042"_qs);
        f->scan(u"00042"_qs);
        const QList<Row> lines = f->lines();
        // One kilogram at the buying price of 8,00 contains 8 - 8 / 1.08 = 0.593 VAT. QCOMPARE
        // allows doubles a tiny relative difference, so the rounding of this sum does no harm.
        QCOMPARE(lines.at(0).number(u"GCC_KDVS"_qs), 8 - 8 / 1.08);
        QCOMPARE(lines.at(1).number(u"GCC_KDVS"_qs), 8 - 8 / 1.08);
        QCOMPARE(f->stock(u"BEYAZ PEYNIR"_qs), 5000.0);
    }

    void starMovesDigitsToTheQuantityBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("digits") << u"12*"_qs << u"12"_qs;
        // A star without digits counts as 1 and not as an empty or zero quantity.
        QTest::newRow("no number") << u"*"_qs << u"1"_qs;
    }

    void starMovesDigitsToTheQuantityBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, quantity);
        // No enter is needed: the star takes effect as soon as the text is set.
        f->screen->setBarcodeText(typed);
        QCOMPARE(f->screen->quantityText(), quantity);
        QCOMPARE(f->screen->barcodeText(), QString());
    }

    void selectedLineButtons()
    {
        f->scan(u"55555"_qs);
        f->scan(u"8690000000011"_qs);
        f->screen->selectLine(f->lines().first().integer(u"GSC_IDN"_qs));
        // One more piece rewrites the line at the end of the receipt, as a merge does. The
        // selection goes along, which is why the edit and the delete below need no new selectLine.
        f->screen->increaseSelectedLine();
        QCOMPARE(f->lines().last().number(u"GCC_ADEDI"_qs), 2.0);
        QCOMPARE(f->lines().last().text(u"GCC_BARKOD"_qs), u"55555"_qs);

        // The price uses a decimal comma: 5 * 1,50 = 7,50. The stock falls from 298 to 295, by the
        // difference between 2 and 5 and not by 5 again.
        f->screen->editSelectedLine(u"5"_qs, u"1,5"_qs);
        QCOMPARE(f->lines().last().number(u"GCC_TUTARI"_qs), 7.5);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 295.0);
        QCOMPARE(f->screen->totals().amount, 7.5 + 2.5);

        f->dialogs.answerYes();
        f->screen->deleteSelectedLine();
        QCOMPARE(f->dialogs.lastMessage(), u"ürün silindi"_qs);
        QCOMPARE(f->count(u"GECICI"_qs), 1);
        // After the delete the remaining line becomes the current one, so the buttons never point
        // at a row that is gone.
        QCOMPARE(f->screen->currentLine(), std::optional<int>(f->lines().last().integer(u"GSC_IDN"_qs)));
    }

    // An edit of a line's quantity moves the stock by the difference (and the
    // carcass item's, for a scale label), with the line and its journal row;
    // whatever follows (one more, a restart, the delete) gives back exactly
    // what the line holds.
    void editingALineMovesItsStock_data()
    {
        // The stock columns hold the state after the edit and before the step named in "then". The
        // delete at the end is common to all rows and has to lead back to the opening stock.
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<QStringList>("scans"); // "w:N" answers the next weight question with N
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<double>("stockAfterEdit");
        QTest::addColumn<double>("carcassAfterEdit"); // DANA KARKAS
        QTest::addColumn<QVariantMap>("line");
        QTest::addColumn<QString>("then"); // "increase", "restart" or nothing before the delete
        const QString eggs = u"55555"_qs;
        // Three scans leave 297; the edit to one gives two back, 299. If the old count of 3 were
        // remembered, one more would yield 4 instead of 2.
        QTest::newRow("merged three times, edited down to one, one more")
            << false << QStringList{eggs, eggs, eggs} << u"YUMURTA"_qs << u"1"_qs << u"2"_qs << 299.0
            << 100000.0 << QVariantMap{{u"GCC_ADEDI"_qs, 1.0}, {u"GCC_TUTARI"_qs, 2.0}, {u"KAR"_qs, 1.0}}
            << u"increase"_qs;
        // The same edit for a quantity that came from the box in a single entry, so no merge is
        // involved.
        QTest::newRow("quantity box 3, edited down to one, one more")
            << false << QStringList{u"3*"_qs, eggs} << u"YUMURTA"_qs << u"1"_qs << u"2"_qs << 299.0
            << 100000.0 << QVariantMap{{u"GCC_ADEDI"_qs, 1.0}} << u"increase"_qs;
        // Everything derived is worked out again from 4 * 2,50 = 10,00: VAT, net amount and the
        // profit of 4 * 1,00.
        QTest::newRow("edited up, price and profit follow")
            << false << QStringList{u"8690000000011"_qs} << u"SU 0,5 LT"_qs << u"4"_qs << u"2,5"_qs << 96.0
            << 100000.0
            << QVariantMap{{u"GCC_ADEDI"_qs, 4.0},
                           {u"GCC_TUTARI"_qs, 10.0},
                           {u"KAR"_qs, 4.0},
                           {u"TKAR"_qs, 4.0},
                           {u"GCC_KDVS"_qs, 10 * 8 / 108.0},
                           {u"GCC_NETF"_qs, 10 / 1.08},
                           {u"GECICI_TKDV"_qs, 10 * 8 / 108.0}}
            << u"increase"_qs;
        // In goods in a larger quantity raises the stock: 301 after the scan, 304 after the edit.
        QTest::newRow("goods in, edited up")
            << true << QStringList{eggs} << u"YUMURTA"_qs << u"4"_qs << u"1"_qs << 304.0 << 100000.0
            << QVariantMap{{u"GCC_ADEDI"_qs, 4.0}, {u"KAR"_qs, QVariant()}} << u"increase"_qs;
        QTest::newRow("edited, then the program starts again")
            << false << QStringList{eggs} << u"YUMURTA"_qs << u"6"_qs << u"2"_qs << 294.0 << 100000.0
            << QVariantMap{{u"GCC_ADEDI"_qs, 6.0}, {u"GCC_TUTARI"_qs, 12.0}} << u"restart"_qs;
        // Down from 1234 to 1000 grams, 234 go back to the meat and to its carcass. The amount is
        // 1 kilogram at 10,00 and the profit 10,00 - 6,00.
        QTest::newRow("scale label: grams, with its carcass")
            << false << QStringList{u"2800123012345"_qs} << u"DANA KIYMA"_qs << u"1000"_qs << u"10"_qs
            << 4000.0 << 99000.0
            << QVariantMap{{u"GCC_ADEDI"_qs, 1000.0},
                           {u"GCC_TUTARI"_qs, 10.0},
                           {u"KAR"_qs, 4.0},
                           {u"GCC_KDVS"_qs, 10 - 10 / 1.08},
                           {u"GECICI_TKDV"_qs, QVariant()}}
            << u""_qs;
        // Both stocks rise with the edit, 5000 + 2000 and 100000 + 2000, and 2 kilograms at 6,00
        // make 12,00.
        QTest::newRow("scale label in goods in")
            << true << QStringList{u"2800123012345"_qs} << u"DANA KIYMA"_qs << u"2000"_qs << u"6"_qs << 7000.0
            << 102000.0 << QVariantMap{{u"GCC_ADEDI"_qs, 2000.0}, {u"GCC_TUTARI"_qs, 12.0}} << u""_qs;
        // After the restart the delete has to know from the stored rows alone that this line came
        // in, and that it has a carcass.
        QTest::newRow("scale label in goods in, then the program starts again")
            << true << QStringList{u"2800123012345"_qs} << u"DANA KIYMA"_qs << u"2000"_qs << u"6"_qs << 7000.0
            << 102000.0 << QVariantMap{{u"GCC_ADEDI"_qs, 2000.0}, {u"GCC_TUTARI"_qs, 12.0}} << u"restart"_qs;
        // Half the grams leave half of everything: 3,00 and a profit of 1,00. The item has no
        // carcass, so that stock stays.
        QTest::newRow("weighed at the till")
            << false << QStringList{u"w:500"_qs, u"00042"_qs} << u"BEYAZ PEYNIR"_qs << u"250"_qs << u"12"_qs
            << 2750.0 << 100000.0
            << QVariantMap{{u"GCC_ADEDI"_qs, 250.0}, {u"GCC_TUTARI"_qs, 3.0}, {u"KAR"_qs, 1.0}} << u""_qs;
    }

    void editingALineMovesItsStock()
    {
        QFETCH(bool, goodsIn);
        QFETCH(QStringList, scans);
        QFETCH(QString, item);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(double, stockAfterEdit);
        QFETCH(double, carcassAfterEdit);
        QFETCH(QVariantMap, line);
        QFETCH(QString, then);
        if (goodsIn)
            f->goodsIn();
        // Read before the first scan, since the last checks compare with these opening figures.
        const double opening = f->stock(item);
        const double carcass = f->stock(u"DANA KARKAS"_qs);
        // A step "w:N" must stand before the code that asks for the weight, as the answer has to
        // be there when the question comes.
        for (const QString& code : scans) {
            if (code.startsWith(u"w:"))
                f->dialogs.answerText(code.mid(2));
            else if (code.endsWith(u'*'))
                f->quantity(code.chopped(1));
            else
                f->scan(code);
        }
        QCOMPARE(f->count(u"GECICI"_qs), 1);

        f->screen->editSelectedLine(quantity, price);
        QCOMPARE(f->dialogs.messages(), QStringList());
        QCOMPARE(f->stock(item), stockAfterEdit);
        QCOMPARE(f->stock(u"DANA KARKAS"_qs), carcassAfterEdit);
        const Row edited = f->lines().first();
        expectColumns(edited, line);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 1);
        // The journal is held against the line itself, so the two cannot drift apart even in
        // columns that the table does not name.
        expectColumns(f->journal().first(), {{u"SATIS_ADEDI"_qs, edited.value(u"GCC_ADEDI"_qs)},
                                             {u"SATIS_FIYATI"_qs, edited.value(u"GCC_FIYATI"_qs)},
                                             {u"SATISTUTARI"_qs, edited.value(u"GCC_TUTARI"_qs)},
                                             {u"KDV"_qs, edited.value(u"GCC_KDVS"_qs)},
                                             {u"NETF"_qs, edited.value(u"GCC_NETF"_qs)}});
        QCOMPARE(f->screen->totals().amount, edited.number(u"GCC_TUTARI"_qs));

        if (then == u"increase") {
            f->screen->increaseSelectedLine();
            QCOMPARE(f->lines().first().number(u"GCC_ADEDI"_qs), edited.number(u"GCC_ADEDI"_qs) + 1);
            // One more piece takes from the stock in a sale and adds to it in goods in.
            QCOMPARE(f->stock(item), stockAfterEdit + (goodsIn ? 1 : -1));
        } else if (then == u"restart") {
            f->restart();
        }
        // Deleting asks first. No line is selected here, so after a restart the screen must
        // already have made the open line current.
        f->dialogs.answerYes();
        f->screen->deleteSelectedLine();
        QCOMPARE(f->count(u"GECICI"_qs), 0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
        // Opening figures again: the delete gives back the edited quantity, neither the one first
        // scanned nor the sum of both.
        QCOMPARE(f->stock(item), opening);
        QCOMPARE(f->stock(u"DANA KARKAS"_qs), carcass);
    }

    // Mended: an edit the database refuses leaves line, journal and stock as they were.
    void refusedEditLeavesNothing()
    {
        f->scan(u"55555"_qs);
        // Set up after the scan, so that the line exists and only the edit runs into the refusal.
        f->refuse(u"STOK"_qs, u"UPDATE"_qs);
        f->screen->editSelectedLine(u"4"_qs, u"2"_qs);
        QCOMPARE(f->dialogs.errors().size(), 1);
        // Committing would make permanent whatever the screen had left pending; the checks below
        // then see it. Without this step a missing rollback could go unnoticed.
        f->db.commit();
        QCOMPARE(f->lines().first().number(u"GCC_ADEDI"_qs), 1.0);
        QCOMPARE(f->journal().first().number(u"SATIS_ADEDI"_qs), 1.0);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 299.0);
        // The screen's own total must not run ahead of the database either.
        QCOMPARE(f->screen->totals().amount, 2.0);
    }

    void totalsTexts()
    {
        f->quantity(u"3"_qs);
        f->scan(u"8690000000011"_qs);
        f->dialogs.answerText(u"500"_qs);
        f->scan(u"00042"_qs);
        const SaleTotals t = f->screen->totals();
        QCOMPARE(t.amountText(), u"13,50 TL."_qs);
        // Pieces and grams are simply added up: 3 + 500 = 503.
        QCOMPARE(t.materialText(), u"2 Kalem Malzeme, Toplam 503 Parça/gram"_qs);
        QCOMPARE(t.vatText(), u"1,00 TL."_qs); // 7,50 and 6,00 at 8 %, VAT included
        // 3,00 from three bottles at 1,00 each and 2,00 from the cheese.
        QCOMPARE(t.profitText(), u"5,00 TL."_qs);
        // With no lines the sum is left blank and not shown as 0, which gives the two blanks in a
        // row.
        QCOMPARE(SaleTotals().materialText(), u"0 Kalem Malzeme, Toplam  Parça/gram"_qs);
    }

    // The item display, the grid and the date label speak one number and
    // date format: decimal comma, dd.MM.yyyy.
    void itemDisplayShowsNumbersAsTheGridDoes()
    {
        f->dialogs.answerText(u"0,5"_qs);
        f->screen->askQuantity();
        f->scan(u"8690000000011"_qs);
        const SaleScreen::ItemDisplay& item = f->screen->itemDisplay();
        QCOMPARE(item.name, u"SU 0,5 LT"_qs);
        QCOMPARE(item.barcode, u"8690000000011"_qs);
        // The display shows the stock after the entry, 100 - 0,5, with a comma.
        QCOMPARE(item.stock, u"99,5"_qs);
        QCOMPARE(f->screen->dateText(), u"21.12.2026"_qs);
    }

    void modeAndPriceListStayWhileLinesAreOpen()
    {
        f->scan(u"55555"_qs);
        QSignalSpy mode(f->screen.get(), &SaleScreen::modeChanged);
        // The mode is refused while the eggs are on the receipt, yet modeChanged is still emitted
        // once, without a change of mode.
        f->screen->setMode(SaleScreen::Mode::GoodsIn);
        QCOMPARE(f->screen->mode(), SaleScreen::Mode::Sale);
        QCOMPARE(mode.count(), 1); // the window puts its list back
        // Refused with a message before the confirmation is reached, so no answer is laid ready.
        f->screen->setPriceList(2);
        QCOMPARE(f->screen->priceList(), 1);
        QCOMPARE(f->dialogs.messages(),
                 (QStringList{u"Acik Fisi Kapatin islem Gecersiz "_qs,
                              u"SATIŞ FİŞLERİNİ KAPATMADAN SATIŞ \r FİYATINDA DEGİŞİKLİK YAPAMAZSINIZ"_qs}));
    }

    void priceListAsksFirst()
    {
        // A no leaves the price list as it was; the same call works once the answer is yes.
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
        // The assignment builds the new fixture before it destroys the old one. This one is opened
        // with a cashier who lacks the goods in right.
        f = std::make_unique<SalesFixture>();
        f->open(SalesFixture::cashier(false));
        // The mode is ignored without a word: the only message at the end is the one from F9.
        f->screen->setMode(SaleScreen::Mode::GoodsIn);
        QCOMPARE(f->screen->mode(), SaleScreen::Mode::Sale);
        f->scan(u"55555"_qs);
        f->screen->functionKey(Qt::Key_F9);
        QCOMPARE(f->dialogs.messages(), QStringList{u"bu tusu yanlızca mal girişinde kullanabilirsiniz"_qs});
    }

    // Mended: the rows of one line entry land together or not at all.
    void refusedLineLeavesNothing_data()
    {
        // The refusal hits a different table in each row, so whatever was written before that
        // point has to be taken back in both orders.
        QTest::addColumn<QString>("refusing");
        QTest::newRow("journal") << u"GUNLUKSATIS"_qs;
        QTest::newRow("line") << u"GECICI"_qs;
    }

    void refusedLineLeavesNothing()
    {
        QFETCH(QString, refusing);
        f->scan(u"8690000000011"_qs);
        // The first scan must succeed, as the merge below needs a line that it can delete and
        // write again.
        f->refuseInserts(refusing);
        f->scan(u"8690000000011"_qs); // a merge: delete, write, stock
        f->scan(u"2800123012345"_qs); // a scale label with its carcass
        // One error for each refused entry; the second scan is tried in full and not blocked by
        // the first failure.
        QCOMPARE(f->dialogs.errors().size(), 2);
        // Makes any pending leftover permanent before the tables are read, as in
        // refusedEditLeavesNothing.
        f->db.commit();
        const QList<Row> lines = f->lines();
        QCOMPARE(lines.size(), 1);
        // A merge that lost its insert after its delete would leave no line at all here.
        QCOMPARE(lines.first().number(u"GCC_ADEDI"_qs), 1.0);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 1);
        QCOMPARE(f->stock(u"SU 0,5 LT"_qs), 99.0);
        QCOMPARE(f->stock(u"DANA KIYMA"_qs), 5000.0);
        QCOMPARE(f->stock(u"DANA KARKAS"_qs), 100000.0);
        QCOMPARE(f->screen->totals().lines, 1);

        // the pairing survived the refusal: S still removes the right journal row
        f->dialogs.answerYes();
        f->scan(u"S"_qs);
        QCOMPARE(f->count(u"GUNLUKSATIS"_qs), 0);
    }

    // Lines left open when the program ended, goods in above all: the screen
    // comes back in their mode, so whatever undoes or adds to them moves stock
    // the way they came.
    void openLinesKeepTheirDirectionAfterARestart_data()
    {
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<bool>("quickScreen");
        QTest::addColumn<QStringList>("scans");
        QTest::addColumn<QString>("then"); // "S", "Y", "edit:N" or a code scanned again
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("stock");   // of the item, at the end
        QTest::addColumn<double>("carcass"); // DANA KARKAS, at the end
        const QString eggs = u"55555"_qs;
        // Goods in made 301 of the 300 eggs. Undone in the right direction this is 300 again;
        // undone as a sale it would be 302.
        QTest::newRow("S on a piece line")
            << true << false << QStringList{eggs} << u"S"_qs << u"YUMURTA"_qs << 300.0 << 100000.0;
        // Y clears the whole receipt, so each line has to go back its own way, the label together
        // with its carcass. The eggs are checked separately at the end of the test.
        QTest::newRow("Y on a scale label and a piece line")
            << true << false << QStringList{eggs, u"2800123012345"_qs} << u"Y"_qs << u"DANA KIYMA"_qs
            << 5000.0 << 100000.0;
        // Three received and edited to one: 303 becomes 301.
        QTest::newRow("edited down") << true << false << QStringList{u"3*"_qs, eggs} << u"edit:1"_qs
                                     << u"YUMURTA"_qs << 301.0 << 100000.0;
        // The new scan has to count as goods in too, so 300 becomes 302 and not back to 300.
        QTest::newRow("scanned again")
            << true << false << QStringList{eggs} << eggs << u"YUMURTA"_qs << 302.0 << 100000.0;
        // This route leaves the journal row's direction empty in goods in.
        QTest::newRow("quick screen, label 27, S") << true << true << QStringList{u"2700123012345"_qs}
                                                   << u"S"_qs << u"DANA KIYMA"_qs << 5000.0 << 100000.0;
        // The same route as a sale, so that an empty direction is not simply taken to mean goods
        // in.
        QTest::newRow("quick screen, label 27 sold, S") << false << true << QStringList{u"2700123012345"_qs}
                                                        << u"S"_qs << u"DANA KIYMA"_qs << 5000.0 << 100000.0;
    }

    void openLinesKeepTheirDirectionAfterARestart()
    {
        QFETCH(bool, goodsIn);
        QFETCH(bool, quickScreen);
        QFETCH(QStringList, scans);
        QFETCH(QString, then);
        QFETCH(QString, item);
        QFETCH(double, stock);
        QFETCH(double, carcass);
        // Kept outside the lambda, because the quick screen has to live on between the two starts.
        std::unique_ptr<SaleScreen> quick;
        // Plays the start of the program. The quick screen is a second SaleScreen on the same
        // database and services, so all it can know of earlier lines comes from the tables.
        const auto start = [&] {
            if (!quickScreen) {
                f->restart();
                return;
            }
            quick = std::make_unique<SaleScreen>(
                SaleScreen::Services{f->db, f->dialogs, f->devices, f->sounds, f->receipts, f->clock},
                SalesFixture::cashier(), SaleProfile::quickSale());
            quick->show();
        };
        start();
        SaleScreen& screen = quickScreen ? *quick : *f->screen;
        const SaleScreen::Mode mode = goodsIn ? SaleScreen::Mode::GoodsIn : SaleScreen::Mode::Sale;
        screen.setMode(mode);
        // Takes the screen as an argument, because the quick screen is not the one the fixture
        // holds.
        const auto scan = [&](SaleScreen& on, const QString& code) {
            on.setBarcodeText(code);
            on.enter();
        };
        for (const QString& code : scans)
            scan(screen, code);
        // Makes sure that the scans really moved the stock; where the expected end is the opening
        // figure, the test would otherwise pass without having done anything.
        QVERIFY(f->stock(item) != (item == u"YUMURTA" ? 300.0 : 5000.0));

        // Replaces the quick screen, which leaves the reference "screen" dangling. It must not be
        // used below this point, so "again" is fetched anew.
        start();
        SaleScreen& again = quickScreen ? *quick : *f->screen;
        // No mode is set after the start: it has to come from the open lines.
        QCOMPARE(again.mode(), mode);
        if (then == u"S" || then == u"Y") {
            f->dialogs.answerYes();
            scan(again, then);
        } else if (then.startsWith(u"edit:")) {
            // Needs a current line, which the new screen must have chosen by itself. The text
            // after "edit:" is the quantity, and 1 is the eggs' buying price.
            QVERIFY(again.editLine(*again.currentLine(), then.mid(5), u"1"_qs));
        } else {
            scan(again, then);
        }
        QCOMPARE(f->dialogs.messages(), QStringList());
        QCOMPARE(f->stock(item), stock);
        QCOMPARE(f->stock(u"DANA KARKAS"_qs), carcass);
        if (then == u"Y")
            QCOMPARE(f->stock(u"YUMURTA"_qs), 300.0);
    }

    void openReceiptSurvivesARestart()
    {
        f->scan(u"8690000000011"_qs);
        f->scan(u"55555"_qs);
        f->scan(u"55555"_qs);
        f->restart();
        QCOMPARE(f->screen->totals().lines, 2);
        // Two lines, 2,50 for the water and 2 * 2,00 for the merged eggs.
        QCOMPARE(f->screen->totals().amount, 2.5 + 4);
        f->dialogs.answerYes();
        f->scan(u"S"_qs);
        // S has removed the eggs, the last line, along with their own journal row. The water's row
        // is left, so the pairing of line and journal also holds after a restart.
        const QList<Row> journal = f->journal();
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.first().text(u"BARKODNO"_qs), u"8690000000011"_qs);
        QCOMPARE(f->stock(u"YUMURTA"_qs), 300.0);
    }
};

// Starts a QCoreApplication without a window system, so whatever these tests reach has to work
// without widgets. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestLineEntry)
#include "tst_lineentry.moc"
