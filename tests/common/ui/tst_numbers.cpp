/*
 * Checks the text-to-number and number-to-text helpers for input with a decimal comma or dot. Each
 * method ending in _data fills a table, and QtTest then runs the method of the same name once per
 * row, which fetches the row and compares the helper's result with it. Parsing is checked twice,
 * through the optional result and through the helper that turns a refusal into zero. The last two
 * tests have no table: one sends formatted amounts back through the parser, the other checks a
 * date. The class holds no data, so no test depends on another.
 */
#include "common/ui/Numbers.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void parseNumber_data();
    void parseNumber();
    void parseInteger_data();
    void parseInteger();
    void readTyped_data();
    void readTyped();
    void formatMoney_data();
    void formatMoney();
    void formatNumber_data();
    void formatNumber();
    void formattedMoneyReadsBack();
    void formatDate();
};

// Refused rows carry 0.0 because parseNumber() compares numberOrZero() with this column even when
// no number is expected.
void TestNumbers::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("decimal comma") << u"12,5"_s << true << 12.5;
    QTest::newRow("decimal dot") << u"12.5"_s << true << 12.5;
    QTest::newRow("blanks around") << u"  3 "_s << true << 3.0;
    QTest::newRow("negative") << u"-1,25"_s << true << -1.25;
    QTest::newRow("plus sign") << u"+2"_s << true << 2.0;
    QTest::newRow("no integer part") << u",5"_s << true << 0.5;
    QTest::newRow("no fraction") << u"5,"_s << true << 5.0;
    // The comma is the decimal sign and the exponent still counts: 1.5 times 10 to the power 3
    // gives 1500.
    QTest::newRow("exponent") << u"1,5e3"_s << true << 1500.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("blanks only") << u"   "_s << false << 0.0;
    QTest::newRow("letters") << u"abc"_s << false << 0.0;
    QTest::newRow("trailing letters") << u"12abc"_s << false << 0.0;
    // With both separators present the text is refused as a whole; it must come out neither as
    // 1234.56 nor cut short to 1.234.
    QTest::newRow("group and decimal") << u"1.234,56"_s << false << 0.0;
    QTest::newRow("two separators") << u"1,2,3"_s << false << 0.0;
    QTest::newRow("blank inside") << u"1 000"_s << false << 0.0;
    QTest::newRow("separator only") << u","_s << false << 0.0;
    QTest::newRow("sign only") << u"-"_s << false << 0.0;
    QTest::newRow("exponent without digits") << u"1e"_s << false << 0.0;
    QTest::newRow("hex") << u"0x1A"_s << false << 0.0;
    QTest::newRow("inf") << u"inf"_s << false << 0.0;
    QTest::newRow("nan") << u"nan"_s << false << 0.0;
    // 1e999 is beyond the largest double, about 1.8e308, so the answer has to be no number instead
    // of infinity.
    QTest::newRow("overflow") << u"1e999"_s << false << 0.0;
    QTest::newRow("currency after") << u"12,50 TL"_s << false << 0.0;
}

void TestNumbers::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    // The leading :: reaches the free function; the bare name would find this test method, which
    // takes no text.
    const std::optional<double> n = ::parseNumber(text);
    QCOMPARE(n.has_value(), isNumber);
    // A mismatch in the QCOMPARE above leaves the method, so the optional is known to hold a value
    // when it is dereferenced here.
    if (isNumber)
        QCOMPARE(*n, value);
    QCOMPARE(numberOrZero(text), value);
}

void TestNumbers::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");

    QTest::newRow("digits") << u"43"_s << true << 43;
    QTest::newRow("leading zeros") << u"00123"_s << true << 123;
    QTest::newRow("blanks around") << u" 7 "_s << true << 7;
    QTest::newRow("negative") << u"-3"_s << true << -3;
    // The largest 32-bit int is accepted, and one more, in the next row, must be refused instead
    // of wrapping round to a negative number.
    QTest::newRow("largest") << u"2147483647"_s << true << 2147483647;
    QTest::newRow("too large") << u"2147483648"_s << false << 0;
    QTest::newRow("decimal") << u"1,5"_s << false << 0;
    QTest::newRow("dot decimal") << u"1.5"_s << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("sign only") << u"+"_s << false << 0;
    QTest::newRow("trailing letter") << u"12a"_s << false << 0;
    // Whole numbers take no group separator either, so "1.000" is neither 1000 nor 1.
    QTest::newRow("group separator") << u"1.000"_s << false << 0;
}

void TestNumbers::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    const std::optional<int> n = ::parseInteger(text);
    QCOMPARE(n.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*n, value);
    QCOMPARE(integerOrZero(text), value);
}

void TestNumbers::readTyped_data()
{
    // The kind travels through the table as an int and readTyped() casts it back to TypedNumber.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    const int pieces = int(TypedNumber::Pieces);
    const int whole = int(TypedNumber::WholePieces);
    const int grams = int(TypedNumber::Grams);
    const int money = int(TypedNumber::Money);

    // Pieces must be above zero and at most 9999, with up to three decimals: "0,125" passes and
    // "0,0001" does not.
    QTest::newRow("pieces, whole") << pieces << u"3"_s << true << 3.0;
    QTest::newRow("pieces, decimal comma") << pieces << u"1,5"_s << true << 1.5;
    QTest::newRow("pieces, decimal dot") << pieces << u"0.25"_s << true << 0.25;
    QTest::newRow("pieces, blanks around") << pieces << u" 2 "_s << true << 2.0;
    QTest::newRow("pieces, largest") << pieces << u"9999"_s << true << 9999.0;
    QTest::newRow("pieces, three decimals") << pieces << u"0,125"_s << true << 0.125;
    QTest::newRow("pieces, zero") << pieces << u"0"_s << false << 0.0;
    // Zero is judged by its value and not by its spelling, so added decimals do not get it
    // through.
    QTest::newRow("pieces, zero with decimals") << pieces << u"0,000"_s << false << 0.0;
    QTest::newRow("pieces, negative") << pieces << u"-5"_s << false << 0.0;
    QTest::newRow("pieces, plus sign") << pieces << u"+5"_s << false << 0.0;
    QTest::newRow("pieces, above the range") << pieces << u"10000"_s << false << 0.0;
    QTest::newRow("pieces, int range") << pieces << u"2147483647"_s << false << 0.0;
    QTest::newRow("pieces, beyond int") << pieces << u"99999999999"_s << false << 0.0;
    // 1e3 would be 1000 and inside the range, so it is the notation that is refused. parseNumber()
    // does accept exponents, and a leading plus sign as well.
    QTest::newRow("pieces, exponent") << pieces << u"1e3"_s << false << 0.0;
    QTest::newRow("pieces, huge exponent") << pieces << u"1e308"_s << false << 0.0;
    QTest::newRow("pieces, four decimals") << pieces << u"0,0001"_s << false << 0.0;
    QTest::newRow("pieces, two separators") << pieces << u"1,2,3"_s << false << 0.0;
    QTest::newRow("pieces, group separator") << pieces << u"1.000,5"_s << false << 0.0;
    QTest::newRow("pieces, empty") << pieces << QString() << false << 0.0;
    QTest::newRow("pieces, letters") << pieces << u"abc"_s << false << 0.0;
    QTest::newRow("pieces, inf") << pieces << u"inf"_s << false << 0.0;
    QTest::newRow("pieces, blank inside") << pieces << u"1 0"_s << false << 0.0;
    QTest::newRow("whole pieces, one") << whole << u"1"_s << true << 1.0;
    QTest::newRow("whole pieces, leading zeros") << whole << u"007"_s << true << 7.0;
    QTest::newRow("whole pieces, decimal") << whole << u"1,5"_s << false << 0.0;
    QTest::newRow("whole pieces, zero") << whole << u"0"_s << false << 0.0;
    // Grams are whole numbers from above zero to 99999, so "12,5" fails for its decimal although
    // the value is in range.
    QTest::newRow("grams, largest") << grams << u"99999"_s << true << 99999.0;
    QTest::newRow("grams, above the range") << grams << u"100000"_s << false << 0.0;
    QTest::newRow("grams, decimal") << grams << u"12,5"_s << false << 0.0;
    QTest::newRow("grams, zero") << grams << u"0"_s << false << 0.0;
    // Money is the one kind in this table that accepts zero. It takes two decimals at most and
    // ends at 9999999,99, so 10000000 is already too much.
    QTest::newRow("money, zero") << money << u"0"_s << true << 0.0;
    QTest::newRow("money, cents") << money << u"37,40"_s << true << 37.4;
    QTest::newRow("money, largest") << money << u"9999999,99"_s << true << 9999999.99;
    QTest::newRow("money, above the range") << money << u"10000000"_s << false << 0.0;
    // A third decimal is refused, not rounded to cents.
    QTest::newRow("money, three decimals") << money << u"1,005"_s << false << 0.0;
    QTest::newRow("money, negative") << money << u"-20"_s << false << 0.0;
    QTest::newRow("money, exponent") << money << u"1e308"_s << false << 0.0;
    QTest::newRow("money, currency after") << money << u"12,50 TL"_s << false << 0.0;
}

void TestNumbers::readTyped()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    const std::optional<double> n = ::readTyped(text, TypedNumber(kind));
    QCOMPARE(n.has_value(), accepted);
    // Refused rows end here: no value exists to compare, and their 0.0 in the table is only a
    // filler.
    if (accepted)
        QCOMPARE(*n, value);
}

void TestNumbers::formatMoney_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << u"0,00"_s;
    QTest::newRow("one decimal") << 12.3 << u"12,30"_s;
    QTest::newRow("no group separators") << 1234567.891 << u"1234567,89"_s;
    QTest::newRow("negative") << -1.5 << u"-1,50"_s;
    // Rounded to two decimals this is zero, and the sign has to go with the digits or the text
    // would read "-0,00".
    QTest::newRow("tiny negative is no minus zero") << -0.001 << u"0,00"_s;
    // The subtraction leaves a tiny binary error next to 12.6, which rounding to two decimals must
    // remove.
    QTest::newRow("change of a sale") << 50.0 - 37.4 << u"12,60"_s;
    QTest::newRow("weighed amount") << 5.004 << u"5,00"_s;
    QTest::newRow("rounds up") << 0.996 << u"1,00"_s;
}

void TestNumbers::formatMoney()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(::formatMoney(value), text);
}

void TestNumbers::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 3.0 << u"3"_s;
    QTest::newRow("fraction") << 12.5 << u"12,5"_s;
    // The sum is 0.30000000000000004 as a double, so printing every digit would show the noise.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << u"0,3"_s;
    QTest::newRow("no group separators") << 1234567.0 << u"1234567"_s;
    QTest::newRow("negative") << -2.25 << u"-2,25"_s;
    // Minus zero equals zero but keeps its sign bit, which a plain conversion can print as "-0".
    QTest::newRow("minus zero") << -0.0 << u"0"_s;
}

void TestNumbers::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(::formatNumber(value), text);
}

void TestNumbers::formattedMoneyReadsBack()
{
    // None of these values has more than two decimals, so formatting loses nothing: 12.34 becomes
    // "12,34" and reads back as 12.34. The nonzero values prove that the text was really parsed,
    // since a refusal would give 0.
    for (double v : {0.0, 12.34, -7.5, 99999.99})
        QCOMPARE(numberOrZero(::formatMoney(v)), v);
}

void TestNumbers::formatDate()
{
    // Day and month are padded to two digits, and as 5 and 1 differ, a swapped order would show.
    QCOMPARE(::formatDate(QDate(2026, 1, 5)), u"05.01.2026"_s);
}

// These helpers need no widgets, so the main function made here starts without a GUI application.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
