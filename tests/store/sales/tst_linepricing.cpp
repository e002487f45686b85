/*
 * Checks the arithmetic of linepricing against tables of figures: which price an item gets, the
 * amount, VAT and profit of a line, the carcass barcode read from a name, the unit of a stored
 * line, and the grams that a sum of money buys. Qt Test pairs each test with the function of the
 * same name ending in _data and runs it once per row. The rows share no state, so their order does
 * not matter.
 */
#include "store/sales/LinePricing.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The arithmetic of a receipt line, without a database.
class TestLinePricing : public QObject {
    Q_OBJECT
private slots:
    void prices_data()
    {
        QTest::addColumn<bool>("goodsIn");
        QTest::addColumn<int>("priceList");
        QTest::addColumn<double>("sale2");
        QTest::addColumn<double>("price");
        // purchase 6, first sale price 10
        QTest::newRow("list 1") << false << 1 << 12.0 << 10.0;
        QTest::newRow("list 2") << false << 2 << 12.0 << 12.0;
        // A second price of 0 counts as not set, so list 2 falls back to the first price, 10,
        // instead of selling for nothing.
        QTest::newRow("list 2 without a second price") << false << 2 << 0.0 << 10.0;
        // The mode outranks the list: goods coming in are priced at the purchase price, 6, even
        // though list 2 has a price of its own.
        QTest::newRow("goods in") << true << 2 << 12.0 << 6.0;
    }
    void prices()
    {
        QFETCH(bool, goodsIn);
        QFETCH(int, priceList);
        QFETCH(double, sale2);
        QFETCH(double, price);
        const ItemPrices item{6, 10, sale2};
        QCOMPARE(linepricing::price(item, goodsIn ? SaleMode::GoodsIn : SaleMode::Sale, priceList), price);
    }

    // A weighed quantity is in grams while its price is per kilo: 10 * 1234 / 1000 = 12.34, at a
    // cost of 6 * 1.234.
    void lines_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("weighed");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("profit"); // at a purchase price of 6
        // The amount holds the VAT: it is taken out, never added on top.
        QTest::newRow("1234 g at 10.00") << 10.0 << 1234.0 << true << 8.0 << 12.34 << 12.34 - 12.34 / 1.08
                                         << 12.34 / 1.08 << 12.34 - 6 * 1.234;
        // 20 % contained in 100 is 100 * 20 / 120 = 16.67, which leaves 83.33 net. Profit is
        // measured from the full amount, not from the net: 100 - 6 = 94.
        QTest::newRow("one piece at 100.00, 20 %")
            << 100.0 << 1.0 << false << 20.0 << 100.0 << 100.0 / 6 << 500.0 / 6 << 94.0;
        QTest::newRow("3 pieces at 7.50")
            << 7.5 << 3.0 << false << 8.0 << 22.5 << 22.5 * 8 / 108 << 22.5 * 100 / 108 << 22.5 - 18;
        QTest::newRow("half a piece")
            << 10.0 << 0.5 << false << 1.0 << 5.0 << 5.0 / 101 << 500.0 / 101 << 2.0;
        QTest::newRow("no VAT") << 5.0 << 1.0 << false << 0.0 << 5.0 << 0.0 << 5.0 << -1.0;
        QTest::newRow("sold below cost")
            << 4.0 << 500.0 << true << 8.0 << 2.0 << 2.0 * 8 / 108 << 2.0 * 100 / 108 << -1.0;
    }
    void lines()
    {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(bool, weighed);
        QFETCH(double, rate);
        QFETCH(double, amount);
        QFETCH(double, vat);
        QFETCH(double, net);
        QFETCH(double, profit);
        const double a = linepricing::amount(price, quantity, weighed);
        QCOMPARE(a, amount);
        const VatSplit split = linepricing::vat(a, rate);
        QCOMPARE(split.vat + 1, vat + 1); // fuzzy near 0 as well
        QCOMPARE(split.net, net);
        // The comparison of doubles is relative, so its tolerance shrinks with the value; adding
        // 100 gives small and negative profits such as -1 a steady one.
        QCOMPARE(linepricing::profit(a, 6, quantity, weighed) + 100, profit + 100);
    }

    void carcass_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("carcass"); // empty: none
        QTest::newRow("beef") << u"DANA KIYMA"_s << u"91000"_s;
        QTest::newRow("lamb") << u"KUZU PIRZOLA"_s << u"92000"_s;
        QTest::newRow("chicken") << u"TAVUK BUT"_s << u"93000"_s;
        QTest::newRow("only the first four letters count") << u"TAVUSKUŞU"_s << u"93000"_s;
        // The fourth letter decides: TAVUK and TAVUSKUŞU share TAVU, TAVA does not.
        QTest::newRow("three letters are not enough") << u"TAVA"_s << QString();
        QTest::newRow("lower case") << u"dana kiyma"_s << QString();
        QTest::newRow("not at the start") << u"KIYMA DANA"_s << QString();
        QTest::newRow("other goods") << u"BEYAZ PEYNIR"_s << QString();
    }
    void carcass()
    {
        QFETCH(QString, name);
        QFETCH(QString, carcass);
        QCOMPARE(linepricing::carcassBarcode(name).value_or(QString()), carcass);
    }

    // The unit of a stored line, read back from its figures.
    void unitOfAStoredLine_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("amount");
        // In the rows whose figures decide, this is the opposite of the expected unit, so a
        // function that merely handed the fallback back would fail them.
        QTest::addColumn<bool>("otherwise");
        QTest::addColumn<bool>("grams");
        QTest::newRow("1234 g at 10.00") << 10.0 << 1234.0 << 12.34 << false << true;
        QTest::newRow("3 pieces at 7.50") << 7.5 << 3.0 << 22.5 << true << false;
        QTest::newRow("one gram at 1.00") << 1.0 << 1.0 << 0.001 << false << true;
        // With a price or a quantity of 0 the amount is 0 in grams and in pieces alike, so the
        // figures cannot tell and the fallback is returned as given.
        QTest::newRow("price 0: the fallback") << 0.0 << 500.0 << 0.0 << true << true;
        QTest::newRow("weight 0: the fallback") << 10.0 << 0.0 << 0.0 << false << false;
    }
    void unitOfAStoredLine()
    {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(double, amount);
        QFETCH(bool, otherwise);
        QFETCH(bool, grams);
        QCOMPARE(linepricing::countsGrams(price, quantity, amount, otherwise), grams);
    }

    void gramsForMoney_data()
    {
        QTest::addColumn<double>("money");
        QTest::addColumn<double>("pricePerKilo");
        QTest::addColumn<double>("grams");
        // 5 / 12 * 1000 = 416.67, rounded to whole grams.
        QTest::newRow("5.00 at 12.00") << 5.0 << 12.0 << 417.0;
        QTest::newRow("12.34 at 10.00") << 12.34 << 10.0 << 1234.0;
        // At 1000.00 a kilo one gram costs 1.00, so the money is the number of grams and 2.5 and
        // 3.5 are exact ties.
        QTest::newRow("half rounds down to even") << 2.5 << 1000.0 << 2.0;
        QTest::newRow("half rounds up to even") << 3.5 << 1000.0 << 4.0;
        QTest::newRow("price 0") << 5.0 << 0.0 << 0.0;
    }
    void gramsForMoney()
    {
        QFETCH(double, money);
        QFETCH(double, pricePerKilo);
        QFETCH(double, grams);
        QCOMPARE(linepricing::gramsFor(money, pricePerKilo), grams);
    }
};

QTEST_GUILESS_MAIN(TestLinePricing)
#include "tst_linepricing.moc"
