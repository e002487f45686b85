/*
 * Checks the arithmetic behind the label barcodes from tables of known results. A body of twelve
 * characters is built from a prefix, a code and an amount, and the check digit is worked out from
 * it and appended.
 */
#include "labels/layout/LabelCode.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLabelCode : public QObject {
    Q_OBJECT
private slots:
    void checkDigit_data();
    void checkDigit();
    void bodies_data();
    void bodies();
};

void TestLabelCode::checkDigit_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("digit");
    // Printed on real goods, so their check digits are known.
    QTest::newRow("4006381333931") << u"400638133393"_s << 1;
    // The odd places sum to 17 and the even ones to 22, so 17 + 66 = 83 and 7 is missing to the
    // next ten.
    QTest::newRow("5901234123457") << u"590123412345"_s << 7;
    // A sum that already ends in 0 must give 0 and not 10, which would add a second digit.
    QTest::newRow("sum ends in 0") << u"000000000000"_s << 0;
    QTest::newRow("weighed 750 g") << u"271234500750"_s << 4;
    // Odd positions count once, even ones three times.
    QTest::newRow("only position 1") << u"100000000000"_s << 9;
    QTest::newRow("only position 2") << u"010000000000"_s << 7;
    QTest::newRow("a letter counts as 0") << u"27A234500750"_s << 5;
    QTest::newRow("short body: missing digits count as 0") << u"27"_s << 7;
    QTest::newRow("a thirteenth character is not read") << u"2712345007509"_s << 4;
}

void TestLabelCode::checkDigit()
{
    QFETCH(QString, body);
    QFETCH(int, digit);
    QCOMPARE(LabelCode::checkDigit(body), digit);
    // The digit is added to the body unchanged: 27 becomes 277, without zeros in between.
    QCOMPARE(LabelCode::withCheckDigit(body), body + QString::number(digit));
}

void TestLabelCode::bodies_data()
{
    QTest::addColumn<bool>("weighed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("body");
    // 27, the five characters of the code, then the amount filled to five digits: 27 12345 00750.
    QTest::newRow("750 g") << true << u"12345"_s << 750 << u"271234500750"_s;
    QTest::newRow("no weight") << true << u"12345"_s << 0 << u"271234500000"_s;
    QTest::newRow("the heaviest five digits hold") << true << u"00042"_s << 99999 << u"270004299999"_s;
    QTest::newRow("weighed code keeps its letters") << true << u"0A042"_s << 5 << u"270A04200005"_s;
    // Counted labels have the same layout with 29 in front: 29 54321 00012.
    QTest::newRow("12 pieces") << false << u"54321"_s << 12 << u"295432100012"_s;
    // The counted label reads the code as a number: its leading zeros come back, a letter makes it 0.
    QTest::newRow("counted code with zeros") << false << u"00123"_s << 1 << u"290012300001"_s;
    QTest::newRow("counted code that is no number") << false << u"12A45"_s << 3 << u"290000000003"_s;
}

void TestLabelCode::bodies()
{
    QFETCH(bool, weighed);
    QFETCH(QString, code);
    QFETCH(int, amount);
    QFETCH(QString, body);
    // The weighed column picks the function, so both layouts share one table and one comparison.
    QCOMPARE(weighed ? LabelCode::weighedBody(code, amount) : LabelCode::countedBody(code, amount), body);
}

// Only strings and numbers are handled, so the tests run without a window system.
QTEST_GUILESS_MAIN(TestLabelCode)
#include "tst_labelcode.moc"
