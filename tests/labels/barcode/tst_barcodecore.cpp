/*
 * Checks the barcode drawing core by turning its drawings into rows of '1' and '0' pixels and
 * comparing them with symbols made by the zint library. Most tests go the same way: sym() draws,
 * an oracle function samples one scanline, and the result is reduced either to modules or to a
 * wide and narrow pattern, since zint uses other pixel widths. Further tests fix the layout in
 * whole pixels: module widths, margins, bar heights, and the widths at which nothing is drawn any
 * more. The last ones cover the text padding for printing, the rounding to device pixels and the
 * type names.
 */
#include "BarcodeCore.h"
#include "BarcodeOracles.h"

#include <QTest>

#include <zint.h>

using namespace Qt::StringLiterals;

using Barcode::Item;
using Barcode::Type;

namespace {

// Supplies the defaults that most tests share, 96 dpi and a clear zone, so that a test names these
// only where they matter.
Barcode::Drawing sym(Type t, const QString& text, int w, int h, int r = 96, bool clearZone = true)
{
    return Barcode::draw(t, text, w, h, r, clearZone);
}

QList<Item> ofKind(const Barcode::Drawing& d, Item::Kind kind)
{
    QList<Item> out;
    // Keeps the order of the drawing, on which the tests rely when they pick a digit by its index.
    for (const Item& i : d.items)
        if (i.kind == kind)
            out.append(i);
    return out;
}

QStringList texts(const Barcode::Drawing& d)
{
    QStringList out;
    for (const Item& i : ofKind(d, Item::Text))
        out << i.text;
    return out;
}

// The symbol part of a drawing: pixels from the first bar to the last.
QString symbolPixels(const QString& line)
{
    // Cuts the light margins off both ends: "0011010" becomes "1101". A line without a bar gives
    // an empty string, because indexOf() returns -1.
    const qsizetype first = line.indexOf(u'1');
    const qsizetype last = line.lastIndexOf(u'1');
    return first < 0 ? QString() : line.mid(first, last - first + 1);
}

} // namespace

class TestBarcodeCore : public QObject {
    Q_OBJECT
private slots:
    void eanModulesMatchZint_data();
    void eanModulesMatchZint();
    void eanCheckDigitAndLengths_data();
    void eanCheckDigitAndLengths();
    void eanWrongCheckDigitIsKept();
    void eanModuleWidth_data();
    void eanModuleWidth();
    void eanGeometry();
    void eanNonDigitLeavesModulesLight();

    void code39MatchesZint_data();
    void code39MatchesZint();
    void code39Widths_data();
    void code39Widths();
    void code39LowerCaseIsNarrowOnly();

    void interleavedMatchesZint_data();
    void interleavedMatchesZint();
    void interleavedBearerBars();
    void interleavedTooNarrow();
    void barsStayInsideTheSpace_data();
    void barsStayInsideTheSpace();
    void itf14Lengths_data();
    void itf14Lengths();

    void code128Symbols_data();
    void code128Symbols();
    void code128ModulesMatchZint();
    void code128StaysInsideWidth();
    void code128TooNarrow();
    void code128HighCharacters_data();
    void code128HighCharacters();

    void postnetMatchesZint_data();
    void postnetMatchesZint();
    void postnetGeometry_data();
    void postnetGeometry();
    void fimMatchesZint_data();
    void fimMatchesZint();

    void printText_data();
    void printText();
    void devicePixelsEdgeByEdge();
    void typeNames();
};

// --- EAN ---------------------------------------------------------------------------

void TestBarcodeCore::eanModulesMatchZint_data()
{
    // The widths contain the quiet zones: 11 + 95 + 7 = 113 modules for EAN-13 and 7 + 67 + 7 = 81
    // for EAN-8. Some leave pixels over: 350 px holds 113 modules of 3 px, which is 339, and 11 px
    // stay unused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("zintData");
    // Every first digit, so that every row of the parity table is used.
    const QStringList bodies = {u"012345678905"_s, u"123456789012"_s, u"234567890123"_s, u"345678901234"_s,
                                u"456789012345"_s, u"567890123456"_s, u"678901234567"_s, u"789012345678"_s,
                                u"890123456789"_s, u"901234567890"_s};
    for (const QString& b : bodies)
        QTest::addRow("EAN-13 %s", qPrintable(b)) << b << 113 << b;
    QTest::newRow("EAN-13 with its check digit, 2 px") << u"5901234123457"_s << 226 << u"5901234123457"_s;
    QTest::newRow("EAN-13 3 px, spare width") << u"4006381333931"_s << 350 << u"4006381333931"_s;
    QTest::newRow("EAN-8 7 digits") << u"9638507"_s << 81 << u"9638507"_s;
    QTest::newRow("EAN-8 8 digits, 2 px") << u"96385074"_s << 170 << u"96385074"_s;
    QTest::newRow("EAN-8 3 px") << u"55123457"_s << 243 << u"55123457"_s;
}

void TestBarcodeCore::eanModulesMatchZint()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, zintData);
    // Twelve or more digits make an EAN-13, fewer an EAN-8, although the type passed below is
    // EAN13 for both.
    const bool ean13 = text.size() >= 12;
    // Integer division gives the largest whole module width that fits, so 170 px for an EAN-8
    // gives 2.
    const int m = width / (ean13 ? 113 : 81);
    const auto d = sym(Type::EAN13, text, width, 60 * m);
    QVERIFY(d.drawn);
    const QString line = oracle::scanline(d, m); // top row of the bars
    const int quietLeft = ean13 ? 11 : 7;
    const int symbol = ean13 ? 95 : 67;
    // zint checks a given check digit only as EANX_CHK.
    const bool withCheck = zintData.size() == 13 || zintData.size() == 8;
    const QString expected =
        oracle::zintRow(withCheck ? BARCODE_EANX_CHK : BARCODE_EANX, zintData.toLatin1());
    QCOMPARE(expected.size(), symbol);
    // Skips the left quiet zone and reads one value per module, so the module width drops out of
    // the comparison.
    QCOMPARE(oracle::modules(line.mid(quietLeft * m, symbol * m), m), expected);
    QVERIFY(!line.left(quietLeft * m).contains(u'1'));
    // Everything right of the symbol has to be light, the spare pixels as well as the quiet zone.
    // At 350 px this part begins at (11 + 95) * 3 = 318.
    QVERIFY(!line.mid((quietLeft + symbol) * m).contains(u'1'));
}

void TestBarcodeCore::eanCheckDigitAndLengths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("digits"); // human-readable digits, empty: nothing drawn
    // Splitting at an empty separator gives the single characters with an empty string at each
    // end, which SkipEmptyParts removes.
    const QStringList ean13 = QString(u"5901234123457"_s).split(QString(), Qt::SkipEmptyParts);
    const QStringList ean8 = QString(u"96385074"_s).split(QString(), Qt::SkipEmptyParts);
    // All three types get the same expectations: the number of digits decides between EAN-13,
    // EAN-8 and nothing, not the type.
    for (Type t : {Type::EAN, Type::EAN8, Type::EAN13}) {
        const QByteArray n = Barcode::typeName(t).toLatin1();
        QTest::addRow("%s 12 digits get the check digit", n.data()) << int(t) << u"590123412345"_s << ean13;
        QTest::addRow("%s 13 digits", n.data()) << int(t) << u"5901234123457"_s << ean13;
        QTest::addRow("%s 7 digits get the check digit", n.data()) << int(t) << u"9638507"_s << ean8;
        QTest::addRow("%s 8 digits are EAN-8", n.data()) << int(t) << u"96385074"_s << ean8;
        QTest::addRow("%s 10 digits draw nothing", n.data()) << int(t) << u"1234567890"_s << QStringList();
        QTest::addRow("%s 6 digits draw nothing", n.data()) << int(t) << u"123456"_s << QStringList();
        QTest::addRow("%s 14 digits draw nothing", n.data())
            << int(t) << u"12345678901234"_s << QStringList();
        QTest::addRow("%s empty draws nothing", n.data()) << int(t) << QString() << QStringList();
    }
}

void TestBarcodeCore::eanCheckDigitAndLengths()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QStringList, digits);
    // 339 px is 3 px per module for EAN-13 and 4 for EAN-8, and 150 px is high enough for both, so
    // a row can only be refused for its length.
    const auto d = sym(Type(type), text, 339, 150);
    QCOMPARE(d.drawn, !digits.isEmpty());
    QCOMPARE(texts(d), digits);
    // A refused text must leave no items at all, not even the background.
    if (digits.isEmpty())
        QVERIFY(d.items.isEmpty());
}

void TestBarcodeCore::eanWrongCheckDigitIsKept()
{
    // The right check digit of 590123412345 is 7; the drawn 8 is used unchanged.
    const auto d = sym(Type::EAN13, u"5901234123458"_s, 113, 80);
    QVERIFY(d.drawn);
    QCOMPARE(texts(d).last(), u"8"_s);
    const QString mods = oracle::modules(oracle::scanline(d, 1).mid(11, 95), 1);
    const QString right = oracle::zintRow(BARCODE_EANX_CHK, "5901234123457");
    // 5901234123488 is a valid number that ends in 8: 17 + 3 * 25 = 92, so its check digit is 8.
    // zint accepts it, and its last digit shows how an 8 looks in that place.
    const QString ending8 = oracle::zintRow(BARCODE_EANX_CHK, "5901234123488");
    // The last digit starts at module 50 + 5 * 7 = 85. Everything before it must equal the number
    // with the right check digit, and the rest the one that ends in 8.
    QCOMPARE(mods.left(85), right.left(85));
    QCOMPARE(mods.mid(85), ending8.mid(85));
}

void TestBarcodeCore::eanModuleWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // The expected value is the width divided by 113 or 81, rounded down. One pixel below the
    // first multiple nothing is drawn, since a module cannot be narrower than a pixel.
    QTest::addColumn<int>("module"); // 0: nothing drawn
    QTest::newRow("EAN-13 226 px") << u"590123412345"_s << 226 << 2;
    QTest::newRow("EAN-13 225 px") << u"590123412345"_s << 225 << 1;
    QTest::newRow("EAN-13 113 px") << u"590123412345"_s << 113 << 1;
    QTest::newRow("EAN-13 112 px") << u"590123412345"_s << 112 << 0;
    QTest::newRow("EAN-8 81 px") << u"9638507"_s << 81 << 1;
    QTest::newRow("EAN-8 80 px") << u"9638507"_s << 80 << 0;
    QTest::newRow("EAN-8 243 px") << u"9638507"_s << 243 << 3;
}

void TestBarcodeCore::eanModuleWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, module);
    const auto d = sym(Type::EAN13, text, width, 100);
    QCOMPARE(d.drawn, module > 0);
    if (!module)
        return;
    const QList<Item> bars = ofKind(d, Item::Bar);
    QVERIFY(!bars.isEmpty());
    // Each dark module is an item of its own, so even neighbouring dark modules do not give a
    // wider bar.
    for (const Item& b : bars)
        QCOMPARE(b.rect.width(), module);
    // The background covers the symbol with its quiet zones.
    const Item& background = d.items.first();
    QCOMPARE(background.kind, Item::Space);
    // The height is that of the data bars, 100 - 12 m, plus 11 m for what lies around and below
    // them. With m = 2 the background is 226 x 98.
    QCOMPARE(background.rect,
             QRect(0, 0, (text.size() >= 12 ? 113 : 81) * module, 100 - 12 * module + 11 * module));
}

void TestBarcodeCore::eanGeometry()
{
    // The data bars get what 12 modules leave of the height: 120 - 24 = 96 px.
    const int m = 2, H = 120, b = H - 12 * m;
    const auto d = sym(Type::EAN13, u"590123412345"_s, 226, H);
    // Guards: modules 0-2, 45-49, 92-94 of the symbol, which starts at 11 m.
    auto moduleOf = [&](const Item& i) { return (i.rect.left() - 11 * m) / m; };
    int guards = 0, data = 0;
    for (const Item& i : ofKind(d, Item::Bar)) {
        const int mod = moduleOf(i);
        const bool guard = mod <= 2 || (mod >= 45 && mod <= 49) || mod >= 92;
        QCOMPARE(i.rect.top(), m);
        // Guard bars reach 5 modules further down than data bars, here 106 px instead of 96, and
        // both start one module below the top edge.
        QCOMPARE(i.rect.height(), guard ? b + 5 * m : b);
        ++(guard ? guards : data);
    }
    // Each of the three guards has two dark modules: 0 and 2, 46 and 48, 92 and 94.
    QCOMPARE(guards, 6);
    QVERIFY(data > 0);

    const QList<Item> t = ofKind(d, Item::Text);
    QCOMPARE(t.size(), 13);
    // The first digit has no bars of its own and stands in the left quiet zone, at x = 10, while
    // the symbol begins at 22.
    QCOMPARE(t.at(0).rect.topLeft(), QPoint(5 * m, b));
    for (int i = 1; i < 13; ++i) {
        // Six digits of 7 modules follow the start guard from module 3, and six more follow the
        // middle guard from module 50. Digit 1 is at x = 22 + 6 = 28, digit 7 at 22 + 100 = 122.
        const int firstModule = i <= 6 ? 3 + 7 * (i - 1) : 50 + 7 * (i - 7);
        QCOMPARE(t.at(i).rect.topLeft(), QPoint(11 * m + firstModule * m, m + b - m));
        QCOMPARE(t.at(i).rect.height(), 14 * m);
    }
    QCOMPARE(d.fontFamily, u"Ariel"_s);
    QVERIFY(d.fontBold);

    // An element too low for its data bars draws nothing rather than guards alone.
    QVERIFY(!sym(Type::EAN13, u"590123412345"_s, 226, 12 * m).drawn);
    QVERIFY(sym(Type::EAN13, u"590123412345"_s, 226, 12 * m + 1).drawn);
}

void TestBarcodeCore::eanNonDigitLeavesModulesLight()
{
    // Thirteen characters, so no check digit has to be calculated from the letter.
    const auto d = sym(Type::EAN13, u"59012A4123457"_s, 113, 80);
    QVERIFY(d.drawn);
    QCOMPARE(texts(d).at(5), u"A"_s);
    const QString mods = oracle::modules(oracle::scanline(d, 1).mid(11, 95), 1);
    // The first digit has no modules, so the character at index 5 is the fifth one drawn. It fills
    // modules 3 + 4 * 7 = 31 to 37, and these must stay light without moving the digits around it.
    QCOMPARE(mods.mid(3 + 4 * 7, 7), u"0000000"_s);
    const QString valid = oracle::zintRow(BARCODE_EANX_CHK, "5901234123457");
    QCOMPARE(mods.left(31), valid.left(31));
    QCOMPARE(mods.mid(38), valid.mid(38));
}

// --- Code 39 -------------------------------------------------------------------------

void TestBarcodeCore::code39MatchesZint_data()
{
    // The rows cover digits, letters and signs, and the widths lead to different pairs of wide and
    // narrow.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("letter") << u"A"_s << 200;
    QTest::newRow("word") << u"CODE39"_s << 400;
    QTest::newRow("digits") << u"0123456789"_s << 600;
    QTest::newRow("all letters") << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s << 2000;
    QTest::newRow("signs") << u"-. $/+%"_s << 500;
    QTest::newRow("scaled") << u"A1"_s << 3000;
}

void TestBarcodeCore::code39MatchesZint()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    const auto d = sym(Type::Code39, text, width, 50);
    QVERIFY(d.drawn);
    // The pixel widths depend on the space given, so only the sequence of wide and narrow elements
    // is compared with zint.
    QCOMPARE(oracle::wideNarrow(symbolPixels(oracle::scanline(d, 25))),
             oracle::zintWideNarrow(BARCODE_CODE39, text.toLatin1()));
}

void TestBarcodeCore::code39Widths_data()
{
    // The rows stand on both sides of each limit. Lower limits depend on the clear zone: at 90 px
    // "ABC" in (3,1) takes 5 * 16 - 1 = 79 px, which passes only when no clear zone is asked for.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("clearZone");
    QTest::addColumn<int>("wide"); // 0: nothing drawn
    QTest::addColumn<int>("narrow");
    // "A" is 3 characters with the stars: 135 px at (24, 9).
    QTest::newRow("very wide: 8u, 3u") << u"A"_s << 2000 << true << 32 << 12;
    QTest::newRow("just scaled") << u"A"_s << 585 << true << 8 << 3;
    QTest::newRow("just below scaling") << u"A"_s << 584 << true << 20 << 8;
    QTest::newRow("no clear zone, unit 1") << u"A"_s << 700 << false << 8 << 3;
    // The scaled unit would be 0 here: the first fitting pair is taken instead.
    QTest::newRow("no clear zone, unit 0") << u"A"_s << 500 << false << 20 << 8;
    QTest::newRow("(3,1) with clear zone") << u"ABC"_s << 100 << true << 3 << 1;
    QTest::newRow("(2,1) when none fits") << u"ABC"_s << 90 << true << 2 << 1;
    QTest::newRow("(3,1) without clear zone") << u"ABC"_s << 90 << false << 3 << 1;
    // In (2,1) the five characters take 5 * 13 - 1 = 64 px. The 18 px left over here are too few
    // for the clear zone, the 19 px of the next row are enough.
    QTest::newRow("too narrow") << u"ABC"_s << 82 << true << 0 << 0;
    QTest::newRow("minimum width") << u"ABC"_s << 83 << true << 2 << 1;
}

void TestBarcodeCore::code39Widths()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, clearZone);
    QFETCH(int, wide);
    QFETCH(int, narrow);
    const auto d = sym(Type::Code39, text, width, 40, 96, clearZone);
    QCOMPARE(d.drawn, wide > 0);
    if (!wide)
        return;
    const QString line = oracle::scanline(d, 0);
    const QList<int> r = oracle::runs(symbolPixels(line));
    // The stars alone contain both widths, so the longest and the shortest run give the pair that
    // was chosen.
    QCOMPARE(*std::max_element(r.begin(), r.end()), wide);
    QCOMPARE(*std::min_element(r.begin(), r.end()), narrow);
    // The two stars are not part of the text, hence n + 2 below.
    const int n = int(text.size());
    // A character is 3 wide and 6 narrow elements plus a narrow gap, and the last one has no gap.
    // The left margin is half the rest, rounded down to whole narrow elements. For "A" at 2000 px
    // with (32, 12) the symbol takes 3 * 180 - 12 = 528 px, so k = 1472 / 24 = 61 and the first
    // bar is at 732, not at 736.
    const int k = (width - (3 * wide + 7 * narrow) * (n + 2) + narrow) / (2 * narrow);
    QCOMPARE(line.indexOf(u'1'), k * narrow);
    const Item& last = d.items.last();
    // right() is the last pixel inside the rectangle, so it has to be less than the width.
    QVERIFY(last.rect.right() < width);
}

void TestBarcodeCore::code39LowerCaseIsNarrowOnly()
{
    // Code 39 has no lower case; the letter is drawn as a character without wide elements instead
    // of being refused or changed to upper case.
    const auto d = sym(Type::Code39, u"a"_s, 300, 40);
    QVERIFY(d.drawn);
    const QList<int> r = oracle::runs(symbolPixels(oracle::scanline(d, 0)));
    // '*' (9) + gap, then 'a' as nine narrow elements, gap, '*'.
    QCOMPARE(r.size(), 9 + 1 + 9 + 1 + 9);
    const int narrow = *std::min_element(r.begin(), r.end());
    // Runs 0 to 8 are the first star and 9 is the gap, so the letter is 10 to 18.
    for (int i = 10; i < 19; ++i)
        QCOMPARE(r.at(i), narrow);
    // The stars must still have wide bars, otherwise the loop above would prove nothing.
    QVERIFY(*std::max_element(r.begin(), r.end()) > narrow);
}

// --- Interleaved 2 of 5 and ITF-14 --------------------------------------------------

void TestBarcodeCore::interleavedMatchesZint_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("clearZone");
    QTest::addColumn<int>("zintType");
    QTest::addColumn<QString>("zintData");
    const int i25 = int(Type::Interleaved2Of5), itf = int(Type::ITF14);
    QTest::newRow("even") << i25 << u"1234"_s << 200 << true << BARCODE_C25INTER << u"1234"_s;
    // The code holds digits in pairs, one in the bars and one in the spaces, so an odd number
    // needs one more digit.
    QTest::newRow("odd gains a leading 0") << i25 << u"123"_s << 200 << true << BARCODE_C25INTER << u"0123"_s;
    QTest::newRow("all digits") << i25 << u"0123456789"_s << 400 << true << BARCODE_C25INTER
                                << u"0123456789"_s;
    QTest::newRow("no clear zone") << i25 << u"98765432"_s << 150 << false << BARCODE_C25INTER
                                   << u"98765432"_s;
    QTest::newRow("scaled") << i25 << u"55"_s << 2000 << true << BARCODE_C25INTER << u"55"_s;
    QTest::newRow("ITF-14 of 12 digits")
        << itf << u"123456789012"_s << 500 << true << BARCODE_ITF14 << u"123456789012"_s;
    // Compared as plain interleaved digits, because zint's ITF-14 would append a check digit to 13
    // digits, while here only a 0 is put in front.
    QTest::newRow("ITF-14 of 13 gains a 0")
        << itf << u"1234567890123"_s << 500 << true << BARCODE_C25INTER << u"01234567890123"_s;
}

void TestBarcodeCore::interleavedMatchesZint()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, clearZone);
    QFETCH(int, zintType);
    QFETCH(QString, zintData);
    const auto d = sym(Type(type), text, width, 200, 96, clearZone);
    QVERIFY(d.drawn);
    // Row 100 is the middle of the 200 px height, away from the bearer bars at the top and bottom.
    QCOMPARE(oracle::wideNarrow(symbolPixels(oracle::scanline(d, 100))),
             oracle::zintWideNarrow(zintType, zintData.toLatin1()));
    QVERIFY(d.items.last().rect.left() < width);
}

void TestBarcodeCore::interleavedBearerBars()
{
    const int W = 200, H = 60;
    const auto d = sym(Type::Interleaved2Of5, u"1234"_s, W, H);
    const QString middle = oracle::scanline(d, H / 2);
    // From here on the variable hides the helper function of the same name, so the drawing has to
    // be made before it.
    const QString sym = symbolPixels(middle);
    const QList<int> r = oracle::runs(sym);
    const int s = *std::min_element(r.begin(), r.end());
    const int w = *std::max_element(r.begin(), r.end());
    const int start = int(middle.indexOf(u'1'));
    // Each of the four digits has two wide and three narrow elements, and 8 s are counted for
    // start and stop. With s = 1 and w = 2 that is 28 + 8 = 36 px.
    const int length = (2 * w + 3 * s) * 4 + 8 * s;
    // These are the first and last rows of both bearer bars. With s = 2 they would be 0, 3, 56 and
    // 59.
    for (int y : {0, 2 * s - 1, H - 2 * s, H - 1}) {
        const QString line = oracle::scanline(d, y);
        QCOMPARE(line.indexOf(u'1'), start);
        QCOMPARE(line.mid(start, length), QString(length, u'1'));
    }
    // The next rows inwards must already show the plain symbol, so the bearer bars are exactly 2 s
    // thick.
    QCOMPARE(oracle::scanline(d, 2 * s), middle);
    QCOMPARE(oracle::scanline(d, H - 2 * s - 1), middle);
}

// Elements too short for their bearer bars, or whose margins round past the
// width, keep every bar and space inside the element.
void TestBarcodeCore::barsStayInsideTheSpace_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("i2of5 lower than its bearer bars") << Type::Interleaved2Of5 << u"12"_s << 904 << 10;
    // Unlike the EAN types, this one is expected to draw something for an empty text.
    QTest::newRow("i2of5 margins past the width") << Type::Interleaved2Of5 << QString() << 820 << 265;
    QTest::newRow("itf14 lower than its bearer bars") << Type::ITF14 << u"869000000001"_s << 900 << 12;
}

void TestBarcodeCore::barsStayInsideTheSpace()
{
    QFETCH(Type, type);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto d = sym(type, text, width, height);
    QVERIFY(d.drawn);
    const QRect space(0, 0, width, height);
    for (const Item& i : d.items) {
        // Texts are left out, so the rule checked here covers bars and spaces only. The message
        // gives position and size of the item that sticks out.
        if (i.kind != Item::Text)
            QVERIFY2(space.contains(i.rect), qPrintable(u"%1,%2 %3x%4"_s.arg(i.rect.x())
                                                            .arg(i.rect.y())
                                                            .arg(i.rect.width())
                                                            .arg(i.rect.height())));
    }
}

void TestBarcodeCore::interleavedTooNarrow()
{
    // With narrow 1 and wide 2 a digit takes 2 * 2 + 3 = 7 px, and 16 px are needed besides the
    // digits. Four digits are refused at 43 px and drawn at 44.
    QVERIFY(!sym(Type::Interleaved2Of5, u"1234"_s, 7 * 4 + 15, 40).drawn);
    QVERIFY(sym(Type::Interleaved2Of5, u"1234"_s, 7 * 4 + 16, 40).drawn);
    QVERIFY(!sym(Type::Interleaved2Of5, u"123"_s, 7 * 4 + 15, 40).drawn); // counted with its leading 0
}

void TestBarcodeCore::itf14Lengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnAs"); // empty: nothing drawn
    QTest::newRow("11 characters") << u"12345678901"_s << QString();
    QTest::newRow("12 digits get the check digit and a 0") << u"123456789012"_s << u"01234567890128"_s;
    QTest::newRow("13 get a leading 0 only") << u"1234567890123"_s << u"01234567890123"_s;
    QTest::newRow("14 unchanged") << u"12345678901234"_s << u"12345678901234"_s;
    // Fourteen is not an upper limit; a longer text is only made even.
    QTest::newRow("15: odd, a leading 0") << u"123456789012345"_s << u"0123456789012345"_s;
}

void TestBarcodeCore::itf14Lengths()
{
    QFETCH(QString, text);
    QFETCH(QString, drawnAs);
    const auto d = sym(Type::ITF14, text, 600, 60);
    QCOMPARE(d.drawn, !drawnAs.isEmpty());
    if (drawnAs.isEmpty())
        return;
    // The expected digits are drawn as plain Interleaved 2 of 5 in the same space, so equal rows
    // prove the digits and also the same widths and margins.
    const auto plain = sym(Type::Interleaved2Of5, drawnAs, 600, 60);
    QCOMPARE(oracle::scanline(d, 30), oracle::scanline(plain, 30));
}

// --- Code 128 --------------------------------------------------------------------------

void TestBarcodeCore::code128Symbols_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ean128");
    // The list holds start, data and check symbol, but not the stop. The check symbol is the start
    // value plus each value times its position, modulo 103. For 12345678 that is 105 + 12 + 68 +
    // 168 + 312 = 665, which leaves 47.
    QTest::addColumn<QList<int>>("symbols");
    QTest::newRow("8 digits: start C") << u"12345678"_s << false << QList<int>{105, 12, 34, 56, 78, 47};
    QTest::newRow("7 digits: C, then CODE B")
        << u"1234567"_s << false << QList<int>{105, 12, 34, 56, 100, 23, 44};
    QTest::newRow("letters: start B") << u"ABC"_s << false << QList<int>{104, 33, 34, 35, 1};
    QTest::newRow("control first: start A") << u"\tA"_s << false << QList<int>{103, 73, 33, 36};
    QTest::newRow("control inside B: SHIFT") << u"a\tb"_s << false << QList<int>{104, 65, 98, 73, 66, 24};
    // Two lower case letters in a row are worth a change of set (100), while the single one in the
    // next row costs only a SHIFT (98).
    QTest::newRow("lower case after A: CODE B") << u"\tab"_s << false << QList<int>{103, 73, 100, 65, 66, 11};
    QTest::newRow("one lower case in A: SHIFT") << u"\ta\t"_s << false << QList<int>{103, 73, 98, 65, 73, 35};
    QTest::newRow("run of 4 digits: CODE C")
        << u"AB1234"_s << false << QList<int>{104, 33, 34, 99, 12, 34, 102};
    QTest::newRow("run of 3 digits stays") << u"A123B"_s << false << QList<int>{104, 33, 17, 18, 19, 34, 59};
    QTest::newRow("EAN-128: FNC1 after start")
        << u"0112345678901231"_s << true << QList<int>{105, 102, 1, 12, 34, 56, 78, 90, 12, 31, 74};
    // Ç is byte 199. FNC4, which is 100 in set B, adds 128 to the next character, so 71 follows,
    // and its symbol value is 71 - 32 = 39.
    QTest::newRow("above 127: FNC4") << u"Ç"_s << false << QList<int>{104, 100, 39, 76};
    // With no data the check symbol comes from the start alone: 104 modulo 103 is 1.
    QTest::newRow("empty") << QString() << false << QList<int>{104, 1};
}

void TestBarcodeCore::code128Symbols()
{
    QFETCH(QString, text);
    QFETCH(bool, ean128);
    QFETCH(QList<int>, symbols);
    QCOMPARE(Barcode::code128Symbols(text, ean128), symbols);
}

void TestBarcodeCore::code128ModulesMatchZint()
{
    // All-digit texts of even length are start C and pairs for zint too.
    for (const QByteArray& data : {QByteArray("12345678"), QByteArray("00998877665544332211")}) {
        // A symbol has 11 modules and the stop, which is not in the list, has 13. Six symbols make
        // 6 * 11 + 13 = 79 modules.
        const int S = int(Barcode::code128Symbols(QString::fromLatin1(data), false).size());
        for (int m = 1; m <= 3; ++m) {
            // The width is exactly that of the symbol, so there are no margins and the whole
            // scanline can be compared.
            const auto d = sym(Type::Code128, QString::fromLatin1(data), (11 * S + 13) * m, 40);
            QCOMPARE(oracle::modules(oracle::scanline(d, 20), m), oracle::zintRow(BARCODE_CODE128, data));
        }
    }
}

void TestBarcodeCore::code128StaysInsideWidth()
{
    const QString text = u"Tezvan-128"_s;
    const int S = int(Barcode::code128Symbols(text, false).size());
    const int unit = 11 * S + 13;
    // Goes from the smallest width that fits to four times that. Steps of 7 px leave varying
    // remainders, odd ones too.
    for (int W = unit; W <= 4 * unit; W += 7) {
        const auto d = sym(Type::Code128, text, W, 30);
        QVERIFY(d.drawn);
        const int m = W / unit;
        const QString line = oracle::scanline(d, 10);
        const int first = int(line.indexOf(u'1'));
        const int last = int(line.lastIndexOf(u'1'));
        // The symbol begins and ends with a bar, so the distance between the outer dark pixels is
        // its full width.
        QCOMPARE(last - first + 1, unit * m);
        // The spare pixels are halved and rounded down. If S is 12, the unit is 145, and W = 152
        // puts the first bar at 3.
        QCOMPARE(first, (W - unit * m) / 2);
        for (const Item& i : d.items)
            QVERIFY2(i.rect.right() < W, qPrintable(QString::number(W)));
    }
}

void TestBarcodeCore::code128TooNarrow()
{
    // "ABC" has 5 symbols with start and check, so the unit is 5 * 11 + 13 = 68 px. No quiet zone
    // is demanded on top of that.
    const int unit = 11 * int(Barcode::code128Symbols(u"ABC"_s, false).size()) + 13;
    QVERIFY(!sym(Type::Code128, u"ABC"_s, unit - 1, 30).drawn);
    QVERIFY(sym(Type::Code128, u"ABC"_s, unit, 30).drawn);
    // EAN-128 puts FNC1 after the start symbol, which costs 11 modules more: 79 px.
    const int unit128 = unit + 11;
    QVERIFY(!sym(Type::EAN128, u"ABC"_s, unit128 - 1, 30).drawn);
    QVERIFY(sym(Type::EAN128, u"ABC"_s, unit128, 30).drawn);
}

void TestBarcodeCore::code128HighCharacters_data()
{
    QTest::addColumn<QString>("character");
    // The values are those of the Turkish Windows code page 1254, with a question mark for what it
    // lacks. Þ is U+00DE, but byte 0xDE is Ş in that page, so a plain Latin-1 conversion would
    // fail here.
    QTest::addColumn<int>("byte");
    QTest::newRow("Ç") << u"Ç"_s << 0xC7;
    QTest::newRow("ş") << u"ş"_s << 0xFE;
    QTest::newRow("İ") << u"İ"_s << 0xDD;
    QTest::newRow("ğ") << u"ğ"_s << 0xF0;
    QTest::newRow("euro") << u"€"_s << 0x80;
    QTest::newRow("not in the code page") << u"ж"_s << int('?');
    QTest::newRow("Latin-1 letter replaced by a Turkish one") << u"Þ"_s << int('?');
}

void TestBarcodeCore::code128HighCharacters()
{
    QFETCH(QString, character);
    QFETCH(int, byte);
    QCOMPARE(Barcode::code128Byte(character.toUcs4().at(0)), byte);
}

// --- POSTNET and FIM -------------------------------------------------------------------

void TestBarcodeCore::postnetMatchesZint_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("ZIP") << int(Type::PostnetZip) << u"12345"_s;
    QTest::newRow("ZIP+4") << int(Type::PostNetZipPlus4) << u"123456789"_s;
    QTest::newRow("11 digits") << int(Type::Postnet11) << u"12345678901"_s;
    QTest::newRow("PostNet by length 5") << int(Type::PostNet) << u"55555"_s;
    QTest::newRow("PostNet by length 9") << int(Type::PostNet) << u"987654321"_s;
    QTest::newRow("PostNet by length 11") << int(Type::PostNet) << u"01234567890"_s;
}

void TestBarcodeCore::postnetMatchesZint()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // The element is only 10 x 10 px; POSTNET takes its size from the resolution, not from the
    // element.
    const auto d = sym(Type(type), text, 10, 10, 96);
    QVERIFY(d.drawn);
    // Bars stand on the bottom line: the top row shows the full bars only.
    const int full = (96 + 4) / 8;
    // Row 0 of the zint symbol has dark modules only where a bar is tall, row 1 at every bar.
    // Together they tell full bars (F) from half bars (H).
    const QString tall = oracle::zintRow(BARCODE_POSTNET, text.toLatin1(), 0);
    const QString all = oracle::zintRow(BARCODE_POSTNET, text.toLatin1(), 1);
    QString zintHeights, ours;
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i) == u'1')
            zintHeights += tall.at(i) == u'1' ? u'F' : u'H';
    const QString top = oracle::scanline(d, 0), bottom = oracle::scanline(d, full - 1);
    const int p = (96 + 11) / 22;
    // A bar starts at every multiple of the pitch p, which is 107 / 22 = 4 px here, so one pixel
    // per step is enough.
    for (int x = 0; x < bottom.size(); x += p)
        if (bottom.at(x) == u'1')
            ours += top.at(x) == u'1' ? u'F' : u'H';
    QCOMPARE(ours, zintHeights);
}

void TestBarcodeCore::postnetGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("digits"); // drawn, with the check digit if added
    QTest::newRow("96 dpi") << int(Type::PostnetZip) << u"12345"_s << 96 << 6;
    QTest::newRow("300 dpi") << int(Type::PostnetZip) << u"12345"_s << 300 << 6;
    // A check digit is added unless the text is longer than the type expects: 3 digits become 4
    // here, while the 7 digits of the next row stay 7.
    QTest::newRow("short text gets a check digit") << int(Type::PostNetZipPlus4) << u"123"_s << 96 << 4;
    QTest::newRow("long text gets none") << int(Type::PostnetZip) << u"1234567"_s << 96 << 7;
    QTest::newRow("PostNet with 6 counts as 9") << int(Type::PostNet) << u"123456"_s << 96 << 7;
}

void TestBarcodeCore::postnetGeometry()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, resolution);
    QFETCH(int, digits);
    // These are 1/22, 1/8 and 1/20 inch, rounded to the nearest pixel. At 96 dpi they are 4, 12
    // and 5 px, at 300 dpi 14, 38 and 15.
    const int p = (resolution + 11) / 22, full = (resolution + 4) / 8, half = (resolution + 10) / 20;
    // The width and height of the element are not used.
    const auto d = sym(Type(type), text, 5, 5, resolution);
    int fulls = 0, halves = 0;
    for (const Item& i : ofKind(d, Item::Bar)) {
        QCOMPARE(i.rect.width(), p / 2);
        // Full and half bars share their bottom row, so they differ only in how far up they reach.
        QCOMPARE(i.rect.bottom(), full - 1);
        QCOMPARE(i.rect.left() % p, 0);
        ++(i.rect.height() == full ? fulls : halves);
        QVERIFY(i.rect.height() == full || i.rect.height() == half);
    }
    // Two frame bars plus five bars per digit: 6 digits give 32 bars.
    QCOMPARE(fulls + halves, 2 + 5 * digits);
    // The frame bars are full, and so are two of the five bars in each digit, which makes 14 for 6
    // digits.
    QCOMPARE(fulls, 2 + 2 * digits);
    // At 10 dpi the pitch is 21 / 22 = 0, and so is the bar width.
    QVERIFY(!sym(Type(type), text, 5, 5, 10).drawn); // bars of no width
}

void TestBarcodeCore::fimMatchesZint_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("zintData");
    QTest::newRow("A") << int(Type::FIMA) << QByteArray("A");
    QTest::newRow("B") << int(Type::FIMB) << QByteArray("B");
    QTest::newRow("C") << int(Type::FIMC) << QByteArray("C");
}

void TestBarcodeCore::fimMatchesZint()
{
    QFETCH(int, type);
    QFETCH(QByteArray, zintData);
    for (int r : {96, 300}) {
        // A module is 1/32 inch rounded to the nearest pixel: 3 px at 96 dpi, 9 px at 300 dpi.
        const int q = (r + 16) / 32;
        const auto d = sym(Type(type), QString(), 1000, 1000, r);
        QVERIFY(d.drawn);
        // The height is 5/8 inch, 60 px at 96 dpi, although the element is 1000 px high.
        QCOMPARE(d.items.first().rect.height(), (5 * r + 4) / 8);
        const QString zint = oracle::zintRow(BARCODE_FIM, zintData);
        const QString ours = oracle::modules(oracle::scanline(d, 0).left(18 * q), q);
        // Eighteen modules are sampled, but zint's row ends with the last bar after 17, so one
        // light module is added to it.
        QCOMPARE(ours, zint + u'0');
    }
}

// --- printing and names ----------------------------------------------------------------

void TestBarcodeCore::printText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::newRow("EAN13 of a bound 123456789") << int(Type::EAN13) << u"123456789"_s << u"000123456789"_s;
    QTest::newRow("EAN13 of 12 unchanged") << int(Type::EAN13) << u"590123412345"_s << u"590123412345"_s;
    // Padding to 12 digits changes the kind of symbol: drawn as it stands, this text would be an
    // EAN-8.
    QTest::newRow("EAN13 of 8 digits becomes 12") << int(Type::EAN13) << u"96385074"_s << u"000096385074"_s;
    QTest::newRow("ITF14") << int(Type::ITF14) << u"123"_s << u"000000000123"_s;
    // EAN8 is filled up to 7 digits, which leaves the check digit to the drawing.
    QTest::newRow("EAN8") << int(Type::EAN8) << u"12345"_s << u"0012345"_s;
    QTest::newRow("EAN unchanged") << int(Type::EAN) << u"12345"_s << u"12345"_s;
    QTest::newRow("Code128 unchanged") << int(Type::Code128) << u"12"_s << u"12"_s;
}

void TestBarcodeCore::printText()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, printed);
    // Only the zeros in front are tested here; drawing does not add them, as the EAN rows with 10
    // digits show.
    QCOMPARE(Barcode::printText(Type(type), text), printed);
}

void TestBarcodeCore::devicePixelsEdgeByEdge()
{
    // 300 dpi in millimetres: two elements of 10.1 mm side by side.
    const double ppmm = 300 / 25.4;
    // Position and offset are added in millimetres, and then each edge is rounded by itself.
    const QRect a = Barcode::devicePixels(QRectF(0.7, 2.3, 10.1, 5.05), QPointF(3.2, 40.0), ppmm);
    const QRect b = Barcode::devicePixels(QRectF(10.8, 2.3, 10.1, 5.05), QPointF(3.2, 40.0), ppmm);
    QCOMPARE(a.left(), int(std::lround(3.9 * ppmm)));
    QCOMPARE(a.top(), int(std::lround(42.3 * ppmm)));
    // The common edge at 14.0 mm falls on pixel 165 for both, so there is neither a gap nor an
    // overlap. Equal elements may differ by a pixel for that: the first is 119 px wide, the
    // second, from 165 to 285, is 120.
    QCOMPARE(a.right() + 1, b.left());
    QCOMPARE(a.left() + a.width(), int(std::lround(14.0 * ppmm)));
    // The lower edge is 559.25, rounded to 559, and the upper one 499.6, rounded to 500, so the
    // height is 59 px. Rounding 5.05 mm by itself would give 60.
    QCOMPARE(a.top() + a.height(), int(std::lround(47.35 * ppmm)));
}

void TestBarcodeCore::typeNames()
{
    // The order is that of the enum, because the index is converted to a Type below. A type
    // inserted in the middle has to be inserted here too.
    const QStringList names = {u"Code39"_s,     u"Interleaved2Of5"_s,
                               u"Code128"_s,    u"PostNet"_s,
                               u"PostnetZip"_s, u"PostNetZipPlus4"_s,
                               u"Postnet11"_s,  u"EAN"_s,
                               u"EAN8"_s,       u"EAN13"_s,
                               u"ITF14"_s,      u"FIMA"_s,
                               u"FIMB"_s,       u"FIMC"_s,
                               u"EAN128"_s};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(Barcode::typeName(Type(i)), names.at(i));
        // Looked up in lower case, so the spelling of the capitals must not matter.
        QCOMPARE(Barcode::typeFromName(names.at(i).toLower()), std::optional<Type>(Type(i)));
    }
    // An unknown name gives no value instead of falling back to some type.
    QCOMPARE(Barcode::typeFromName(u"QR"_s), std::nullopt);
}

QTEST_GUILESS_MAIN(TestBarcodeCore)
#include "tst_barcodecore.moc"
