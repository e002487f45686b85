/*
 * Checks two independent conversions, each from its own table. rangeText turns a column's raw
 * integer limits and its scale into a readable decimal range, and toText turns a QVariant into the
 * bytes handed over as text.
 */
#include "common/database/ParameterValues.h"

#include <QDateTime>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

// Values bound to parameters as the columns take them, and the range an
// error message tells.
class TestParameterValues : public QObject {
    Q_OBJECT

private slots:
    void rangeOfAColumn_data()
    {
        QTest::addColumn<qint64>("low");
        QTest::addColumn<qint64>("high");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("smallint") << qint64(-32768) << qint64(32767) << 0 << u"-32768 .. 32767"_s;
        // A scale of -2 puts the point two places from the right, so -32768 reads -327.68. The
        // limits shown are those of the 16-bit storage, wider than four digits would suggest.
        QTest::newRow("numeric(4,2)") << qint64(-32768) << qint64(32767) << -2 << u"-327.68 .. 327.67"_s;
        // Short numbers are padded with zeros, and the minus must survive although the whole part
        // is 0.
        QTest::newRow("three decimals below one") << qint64(-5) << qint64(999) << -3 << u"-0.005 .. 0.999"_s;
        // These ends have 19 digits, more than a double can hold exactly, so the text has to come
        // from integer arithmetic.
        QTest::newRow("numeric(18,4), its ends exactly")
            << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max() << -4
            << u"-922337203685477.5808 .. 922337203685477.5807"_s;
    }
    void rangeOfAColumn()
    {
        QFETCH(qint64, low);
        QFETCH(qint64, high);
        QFETCH(int, scale);
        QFETCH(QString, text);
        QCOMPARE(rangeText(low, high, scale), text);
    }

    void valuesAsText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("yes") << QVariant(true) << QByteArray("True");
        QTest::newRow("no") << QVariant(false) << QByteArray("False");
        QTest::newRow("date") << QVariant(QDate(2026, 3, 5)) << QByteArray("05.03.2026");
        QTest::newRow("time stamp") << QVariant(QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7)))
                                    << QByteArray("05.03.2026 09:04:07");
        QTest::newRow("number") << QVariant(12.5) << QByteArray("12.5");
        // One byte per letter is the Windows-1254 form; UTF-8 would need two for each of these.
        QTest::newRow("Turkish text") << QVariant(u"İş"_s) << QByteArray("\xDD\xFE");
    }
    void valuesAsText()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, text);
        QCOMPARE(toText(value), text);
    }
};

QTEST_GUILESS_MAIN(TestParameterValues)
#include "tst_parametervalues.moc"
