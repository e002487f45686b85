/*
 * Checks how a scale's bytes become a weight: one frame is cut to a weight text, a series of reads
 * is cut into frames, the text is turned into grams, and frames that make no sense are counted.
 * Most tests are tables, where the _data slot fills the rows and the slot of the same name runs
 * once per row. weightFromFrame and gramsFromWeight are called directly, while WeightParser keeps
 * unfinished bytes and a count between calls, so each row starts with its own parser. The last
 * test feeds random bytes to one long-lived parser and checks only lengths and characters.
 */
#include "store/devices/WeightParser.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

class TestWeightParser : public QObject {
    Q_OBJECT
private slots:
    void frame_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("weight"); // empty: no usable number

        // After a plus sign the number is what follows it, without leading blanks. "0.500" with
        // its five characters is enough, "0.5" with three gives nothing.
        QTest::newRow("plus sign") << "+ 01.250"_ba << u"01.250"_s;
        QTest::newRow("plus, no blank") << "+0.500"_ba << u"0.500"_s;
        QTest::newRow("plus, three characters") << "+0.5"_ba << QString();
        QTest::newRow("unsigned, two blanks") << "  1.234"_ba << u"1.234"_s;
        QTest::newRow("unsigned, two digits") << " 12.345"_ba << u"12.345"_s;
        // Without a sign the number starts two characters before the point, so the first digit of
        // "123.456" is lost. A blank in one of those two places is dropped, which turns "  1.234"
        // into "1.234".
        QTest::newRow("unsigned, three digits") << "123.456"_ba << u"23.456"_s;
        QTest::newRow("minus before the point") << "-0.500"_ba << u"-0.500"_s;
        // Unlike the plus, a minus stays in the text, and it is found without the help of a point.
        QTest::newRow("minus, no point") << "-01250"_ba << u"-01250"_s;
        QTest::newRow("minus, too short") << "-125"_ba << QString();
        // The point in "1.2" comes first, yet the sign decides where the number starts.
        QTest::newRow("plus wins over point") << "1.2 + 02.500"_ba << u"02.500"_s;
        QTest::newRow("no number") << "ABCDEFG"_ba << QString();
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("sign at the end") << "1234+"_ba << QString();
        QTest::newRow("point at the start") << ".12345"_ba << u".12345"_s;
        QTest::newRow("status, stable gross") << "ST,GS,+  1.234kg"_ba << u"1.234"_s;
        QTest::newRow("status, net, long") << "ST,NT,+0001.234kg"_ba << u"0001.234"_s;
        QTest::newRow("status, unsigned") << "ST,GS,  2.500kg"_ba << u"2.500"_s;
        // The blanks between the minus and the digits go, so that the text can be read as one
        // number.
        QTest::newRow("status, negative") << "ST,GS,-  0.120kg"_ba << u"-0.120"_s;
        // The digits are well formed here and in the overload row; the status in front is what
        // withholds the weight.
        QTest::newRow("unstable") << "US,GS,+  1.234kg"_ba << QString();
        QTest::newRow("overload") << "OL,GS,+  9.999kg"_ba << QString();
        // The unit goes before the length is measured: "1.2" has three characters, though "1.2kg"
        // would have had five.
        QTest::newRow("unit cuts below five") << "+ 1.2kg"_ba << QString();
        QTest::newRow("grams") << "+  01234 g"_ba << u"01234"_s;
    }
    void frame()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, weight);
        const auto got = weightFromFrame(frame);
        // No result and an empty text compare equal, so an empty weight column stands for a frame
        // without a number.
        QCOMPARE(got.value_or(QString()), weight);
        if (got)
            QVERIFY(got->size() <= 9);
    }

    void reads_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QStringList>("weights"); // after each read; "" for none

        QTest::newRow("one frame") << QList<QByteArray>{"+ 01.250\r\n"} << QStringList{u"01.250"_s};
        QTest::newRow("split over reads")
            << QList<QByteArray>{"+ 0", "1.2", "50\r\n"} << QStringList{{}, {}, u"01.250"_s};
        // The first read completes one frame and leaves the lone "+" of the next, which must be
        // kept until the second read.
        QTest::newRow("split at the sign")
            << QList<QByteArray>{"  1.111\r\n+", " 02.222\r"} << QStringList{u"1.111"_s, u"02.222"_s};
        QTest::newRow("several in one read, last wins")
            << QList<QByteArray>{"+ 01.000\r\n+ 02.000\r\n+ 03.000\r\n"} << QStringList{u"03.000"_s};
        QTest::newRow("partial frame at the end waits")
            << QList<QByteArray>{"+ 01.000\r\n+ 02.", "000\r\n"} << QStringList{u"01.000"_s, u"02.000"_s};
        QTest::newRow("bad frame after a good one keeps the good one")
            << QList<QByteArray>{"+ 01.000\r\n+0.5\r\n"} << QStringList{u"01.000"_s};
        QTest::newRow("noise before a frame")
            << QList<QByteArray>{"\x01\xff#*\r", "+ 04.400\r"} << QStringList{{}, u"04.400"_s};
        // The 0x02 throws away the unfinished "junk+ 9", and 0x03 ends a frame just as a carriage
        // return does.
        QTest::newRow("STX starts afresh")
            << QList<QByteArray>{"junk+ 9\x02+005.125\x03"} << QStringList{u"005.125"_s};
        // The 200 plus signs outgrow the frame bound. The rest of that frame is dropped up to its
        // carriage return, so "7.777" is not taken for a weight, and the frame after it reads
        // normally.
        QTest::newRow("endless noise is dropped")
            << QList<QByteArray>{QByteArray(200, '+'), "7.777\r", "+ 01.500\r"}
            << QStringList{{}, {}, u"01.500"_s};
        QTest::newRow("no frame end yet") << QList<QByteArray>{"+ 01.250"} << QStringList{QString()};
    }
    void reads()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, weights);
        // One parser serves all reads of the row, because the bytes carried over from read to read
        // are what is tested.
        WeightParser parser;
        for (int i = 0; i < reads.size(); ++i)
            QCOMPARE(parser.feed(reads.at(i)).value_or(QString()), weights.at(i));
    }

    // What a weight text weighs: a point makes it kilograms, none grams.
    void grams_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<qint64>("grams"); // -1: no number
        QTest::newRow("four digits before the point") << u"0001.234"_s << qint64(1234);
        QTest::newRow("two digits before the point") << u"01.250"_s << qint64(1250);
        QTest::newRow("one digit") << u"1.234"_s << qint64(1234);
        QTest::newRow("blanks around") << u" 0.750 "_s << qint64(750);
        QTest::newRow("decimal comma") << u"2,500"_s << qint64(2500);
        QTest::newRow("two decimals") << u"12.34"_s << qint64(12340);
        // .12345 kg is 123.45 g, which rounds to 123.
        QTest::newRow("finer than a gram rounds") << u".12345"_s << qint64(123);
        QTest::newRow("grams without a point") << u"01234"_s << qint64(1234);
        QTest::newRow("seven digits") << u"9999999"_s << qint64(9999999);
        QTest::newRow("negative") << u"-0.500"_s << qint64(-500);
        QTest::newRow("zero") << u"0.000"_s << qint64(0);
        QTest::newRow("exponent") << u"1e3"_s << qint64(-1);
        QTest::newRow("not a number") << u"nan"_s << qint64(-1);
        QTest::newRow("two points") << u"1.2.3"_s << qint64(-1);
        QTest::newRow("blank inside") << u"1 234"_s << qint64(-1);
    }
    void grams()
    {
        QFETCH(QString, weight);
        QFETCH(qint64, grams);
        QCOMPARE(gramsFromWeight(weight).value_or(-1), grams);
    }

    // Frames that hold neither a weight nor a scale status are counted, so
    // that the till can say the scale is not understood.
    void unreadableFrames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("unreadable");
        QTest::newRow("weights only") << "+ 01.250\r\n  1.234\r\n"_ba << 0;
        // Each line counts once: the line feed after a carriage return does not make a further
        // frame.
        QTest::newRow("too short") << "+0.5\r\n+0.5\r\n"_ba << 2;
        QTest::newRow("noise") << "\x01\xff#*\r"_ba << 1;
        QTest::newRow("unstable and overload are statuses") << "US,GS,+  1.234kg\rOL,GS,+  9.999kg\r"_ba << 0;
        QTest::newRow("blank lines are no frames") << "\r\n  \r\n"_ba << 0;
        // An overlong run counts as one frame, not once per bound it passes.
        QTest::newRow("endless noise") << QByteArray(200, '#') + "\r" << 1;
        QTest::newRow("unfinished frame not yet") << "+0.5"_ba << 0;
    }
    void unreadableFrames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, unreadable);
        WeightParser parser;
        parser.feed(bytes);
        QCOMPARE(parser.takeUnreadable(), unreadable);
        // Taking the count also sets it back to zero, so a second call reports nothing new.
        QCOMPARE(parser.takeUnreadable(), 0);
    }

    // Random bytes, biased towards the characters the rules look at, in
    // random read sizes: nothing crashes, no frame is kept past its bound and
    // what comes out is always a weight text the sales screen can take.
    void randomInput()
    {
        static const char alphabet[] = "+-.,0123456789 \r\n\x02\x03kgSTUOL";
        // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
        QRandomGenerator rng(20261221);
        WeightParser parser;
        for (int round = 0; round < 20000; ++round) {
            // The upper bound is exclusive: reads have 0 to 39 bytes, empty ones included. The
            // loop below fills every byte before use.
            QByteArray bytes(rng.bounded(0, 40), Qt::Uninitialized);
            // About one byte in four can take any of the 256 values. The others come from the
            // alphabet, where the - 1 leaves out the closing null of the array.
            for (char& c : bytes)
                c = rng.bounded(4) == 0 ? char(rng.bounded(256))
                                        : alphabet[rng.bounded(int(sizeof alphabet) - 1)];
            if (const auto w = parser.feed(bytes)) {
                QVERIFY(w->size() >= 5 && w->size() <= 9);
                for (const QChar c : *w)
                    QVERIFY2(c.isDigit() || QStringLiteral(".,- ").contains(c), qPrintable(*w));
            }
            // The parser lives through all rounds, so unfinished frames pile up across reads and
            // this bound is really put to the test.
            QVERIFY(parser.pending() <= WeightParser::maxFrame);
            const auto direct = weightFromFrame(bytes);
            if (direct)
                QVERIFY(direct->size() <= 9);
        }
    }
};

QTEST_APPLESS_MAIN(TestWeightParser)
#include "tst_weightparser.moc"
