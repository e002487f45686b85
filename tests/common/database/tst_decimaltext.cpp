/*
 * Runs parseDecimal and scaledDecimal as one chain, one table row at a time. A text that does not
 * parse must be listed as "no number"; a parsed one is scaled to an integer, and a scaling that
 * yields nothing counts as "too large". Outcomes are compared as text, so a single column can hold
 * both the integers and the two kinds of failure.
 */
#include "common/database/DecimalText.h"

#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

// Decimal text bound to a numeric column, read exactly and scaled to the
// column's decimals without passing through a double.
class TestDecimalText : public QObject {
    Q_OBJECT

private slots:
    void readsAndScales_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("outcome"); // the scaled integer; "no number" or "too large"
        QTest::newRow("whole") << u"42"_s << 0 << u"42"_s;
        QTest::newRow("blanks around") << u"  7 "_s << 0 << u"7"_s;
        QTest::newRow("plus sign") << u"+5"_s << 0 << u"5"_s;
        QTest::newRow("decimal comma rounds half up") << u"12,5"_s << 0 << u"13"_s;
        QTest::newRow("negative rounds away from zero") << u"-12.5"_s << 0 << u"-13"_s;
        // 0.0049 is 0.49 of the last kept unit and drops to 0, while 0.005 in the next row is
        // exactly half a unit and becomes 1.
        QTest::newRow("below half rounds down") << u"0,0049"_s << 2 << u"0"_s;
        QTest::newRow("half a cent rounds up") << u"0,005"_s << 2 << u"1"_s;
        QTest::newRow("fraction only") << u".5"_s << 1 << u"5"_s;
        QTest::newRow("point without fraction") << u"5."_s << 2 << u"500"_s;
        QTest::newRow("leading zeros") << u"000123"_s << 0 << u"123"_s;
        QTest::newRow("exponent") << u"1e3"_s << 0 << u"1000"_s;
        QTest::newRow("negative with exponent, scaled") << u"-1.25e3"_s << 2 << u"-125000"_s;
        QTest::newRow("negative exponent") << u"125E-2"_s << 2 << u"125"_s;
        QTest::newRow("tiny exponent is zero") << u"1e-30"_s << 4 << u"0"_s;
        QTest::newRow("largest 64-bit") << u"9223372036854775807"_s << 0 << u"9223372036854775807"_s;
        QTest::newRow("smallest 64-bit") << u"-9223372036854775808"_s << 0 << u"-9223372036854775808"_s;
        QTest::newRow("one beyond the largest") << u"9223372036854775808"_s << 0 << u"too large"_s;
        // The 64-bit limit applies to the scaled integer, not to the text: times 10000 this is
        // exactly the largest value, and one more in the last digit overflows.
        QTest::newRow("largest only after scaling")
            << u"922337203685477.5807"_s << 4 << u"9223372036854775807"_s;
        QTest::newRow("beyond after scaling") << u"922337203685477.5808"_s << 4 << u"too large"_s;
        // The digits before the point still fit; the half rounds up by one and only then passes
        // the limit.
        QTest::newRow("rounding carries beyond") << u"9223372036854775807.5"_s << 0 << u"too large"_s;
        QTest::newRow("huge exponent") << u"1e30"_s << 0 << u"too large"_s;
        // Zero stays zero under any power of ten, so a large exponent alone must not decide "too
        // large".
        QTest::newRow("zero with huge exponent") << u"0e999"_s << 0 << u"0"_s;
        QTest::newRow("empty") << QString() << 0 << u"no number"_s;
        QTest::newRow("sign alone") << u"-"_s << 0 << u"no number"_s;
        QTest::newRow("point alone") << u"."_s << 0 << u"no number"_s;
        QTest::newRow("exponent without digits") << u"1e"_s << 0 << u"no number"_s;
        QTest::newRow("letters after digits") << u"12abc"_s << 0 << u"no number"_s;
        QTest::newRow("blank inside") << u"1 000"_s << 0 << u"no number"_s;
        // Point and comma both serve as the decimal separator, so neither can also group
        // thousands.
        QTest::newRow("two separators") << u"1.000,5"_s << 0 << u"no number"_s;
        QTest::newRow("nan") << u"nan"_s << 0 << u"no number"_s;
    }
    void readsAndScales()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(QString, outcome);
        const auto d = parseDecimal(text);
        // Returning here keeps the empty optional from being dereferenced below.
        if (!d) {
            QCOMPARE(u"no number"_s, outcome);
            return;
        }
        // Adding the decimals to the exponent multiplies the value by that power of ten: -1.25e3
        // with 2 decimals gives -125000.
        const auto n = scaledDecimal(*d, d->exponent + decimals);
        QCOMPARE(n ? QString::number(*n) : u"too large"_s, outcome);
    }
};

QTEST_GUILESS_MAIN(TestDecimalText)
#include "tst_decimaltext.moc"
