/*
 * Renders a barcode element into images and reads the result back with an independent decoder.
 * Most tests go through printed(), which paints the element into a white image; oracle::decode()
 * then gives the format and text, and narrowest() measures the module width in pixels. Widget
 * grabs cover the screen side and are compared with the printed pixels. The remaining tests check
 * text taken from a bound record, placement on a 600 dpi page, painter state, property defaults
 * and inch conversions. Expected sizes come from the modules of the symbologies, so a changed
 * quiet zone or rounding rule shows up here as a pixel difference.
 */
#include "BarcodeOracles.h"
#include "StockItems.h"
#include "TestDatabase.h"
#include "labels/barcode/windows/barqr5.h"

#include "common/database/Database.h"
#include "common/database/RecordList.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using Barcode::Type;
using ZXing::BarcodeFormat;

// The data tables below keep the decoder's format enum in a column, and QFETCH takes it out again
// by its meta type.
Q_DECLARE_METATYPE(ZXing::BarcodeFormat)

namespace {

// What the element prints into a w x h rectangle, on white.
QImage printed(const TQRBarcode& element, const QString& text, int w, int h)
{
    // RGB32 is also the format the other images are converted to or created in, because QImage
    // equality fails when the formats differ.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Painting goes through the BarcodeSlot interface, so these tests cover the call as a holder
    // of that interface makes it.
    const BarcodeSlot& slot = element;
    slot.paint(p, QRect(0, 0, w, h), text);
    return image;
}

// The narrowest run of dark or light pixels between the first and last dark
// pixel of row y.
int narrowest(const QImage& image, int y)
{
    // The row becomes a string of 1 for dark and 0 for light, split at grey 128, which is the form
    // oracle::runs() takes.
    QString line;
    for (int x = 0; x < image.width(); ++x)
        line += qGray(image.pixel(x, y)) < 128 ? u'1' : u'0';
    // Cutting at the outer dark pixels drops the quiet zones, which would otherwise count as runs
    // of their own.
    const qsizetype first = line.indexOf(u'1'), last = line.lastIndexOf(u'1');
    // A row without dark pixels gives 0. The return also keeps min_element from being dereferenced
    // on an empty list.
    if (first < 0)
        return 0;
    const QList<int> r = oracle::runs(line.mid(first, last - first + 1));
    return *std::min_element(r.begin(), r.end());
}

// Width in pixels at m pixels per module: 11 modules for each symbol and 13 for the stop pattern.
// Ten symbols at m = 2 need (110 + 13) * 2 = 246 px. The count comes from the encoder's own symbol
// list, so a different choice of code sets changes the width with it.
int code128Width(const QString& text, bool ean128, int m)
{
    return (11 * int(Barcode::code128Symbols(text, ean128).size()) + 13) * m;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data has added.
// Slots without such a partner run once.
class TestTQRBarcode : public QObject {
    Q_OBJECT
private slots:
    void printedSymbolsDecode_data();
    void printedSymbolsDecode();
    void screenPaintDecodes();
    void screenShowsOutlineWhereNothingCanBeDrawn_data();
    void screenShowsOutlineWhereNothingCanBeDrawn();
    void unboundTextPrintsUnchanged_data();
    void unboundTextPrintsUnchanged();
    void boundFieldIsPrinted_data();
    void boundFieldIsPrinted();
    void printPlacesAtWholeDevicePixels();
    void printUsesScreenResolution();
    void painterStateIsKept();
    void defaultsAndTextLimit();
    void inchProperties();
};

void TestTQRBarcode::printedSymbolsDecode_data()
{
    // The type travels as an int and is cast back to Type in the test, so the enum needs no column
    // type of its own.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("module"); // expected narrowest element in pixels
    QTest::addColumn<BarcodeFormat>("format");
    QTest::addColumn<QString>("decoded");

    const int ean13 = int(Type::EAN13), c39 = int(Type::Code39), i25 = int(Type::Interleaved2Of5);
    const int itf = int(Type::ITF14), c128 = int(Type::Code128), e128 = int(Type::EAN128);
    for (int m = 1; m <= 3; ++m) {
        // An EAN-13 symbol is 95 modules wide; 113 adds a quiet zone of 11 on the left and 7 on
        // the right. Width 113 * m therefore fits m pixels per module exactly. Twelve digits go in
        // and the decoder returns thirteen, with the check digit 7 appended.
        QTest::addRow("EAN-13 %d px", m)
            << ean13 << u"590123412345"_s << 113 * m << m << BarcodeFormat::EAN13 << u"5901234123457"_s;
        QTest::addRow("EAN type, 13 digits %d px", m) << int(Type::EAN) << u"4006381333931"_s << 113 * m << m
                                                      << BarcodeFormat::EAN13 << u"4006381333931"_s;
        // EAN-8 has 67 modules, and 7 on either side make 81. The seven digits 9638507 get the
        // check digit 4.
        QTest::addRow("EAN-8 %d px", m)
            << int(Type::EAN8) << u"9638507"_s << 81 * m << m << BarcodeFormat::EAN8 << u"96385074"_s;
        // Eight digits under the EAN13 type select the shorter symbol, so the width is counted
        // with 81 modules here too.
        QTest::addRow("EAN13 type, 8 digits is EAN-8 %d px", m)
            << ean13 << u"55123457"_s << 81 * m << m << BarcodeFormat::EAN8 << u"55123457"_s;
        const QString t128 = u"Tezvan 128-ab"_s;
        QTest::addRow("Code 128 %d px", m)
            << c128 << t128 << code128Width(t128, false, m) << m << BarcodeFormat::Code128 << t128;
        // Set C packs two digits into one symbol, so seven digits leave one over that needs
        // another set.
        QTest::addRow("Code 128 C then B %d px", m)
            << c128 << u"1234567"_s << code128Width(u"1234567"_s, false, m) << m << BarcodeFormat::Code128
            << u"1234567"_s;
        // Tab and line feed exist in set A and lower case in set B, so a lone control character
        // between letters calls for SHIFT, while the run of eight digits pays for a switch to set
        // C.
        const QString shifted = u"Ab\tc\n12345678x"_s;
        QTest::addRow("Code 128 SHIFT and C inside %d px", m)
            << c128 << shifted << code128Width(shifted, false, m) << m << BarcodeFormat::Code128 << shifted;
        // The literal is split because C and D are hexadecimal digits: written in one piece,
        // \x01CD would be read as a single character.
        const QString upper = u"\tAB\x01"
                              "CD"_s;
        QTest::addRow("Code 128 set A %d px", m)
            << c128 << upper << code128Width(upper, false, m) << m << BarcodeFormat::Code128 << upper;
        const QString high = u"ÇÖÜçöü"_s; // the same bytes in the store's code page and ISO 8859-1
        QTest::addRow("Code 128 above 127 %d px", m)
            << c128 << high << code128Width(high, false, m) << m << BarcodeFormat::Code128 << high;
        const QString gs1 = u"0112345678901231"_s;
        QTest::addRow("EAN-128 %d px", m)
            << e128 << gs1 << code128Width(gs1, true, m) << m << BarcodeFormat::Code128 << gs1;
    }
    // Code 39 and 2 of 5 choose their widths from the space: (3,1), (6,2), (8,3).
    QTest::newRow("Code 39 1 px") << c39 << u"CODE-39"_s << 170 << 1 << BarcodeFormat::Code39 << u"CODE-39"_s;
    QTest::newRow("Code 39 2 px") << c39 << u"CODE-39"_s << 330 << 2 << BarcodeFormat::Code39 << u"CODE-39"_s;
    QTest::newRow("Code 39 3 px") << c39 << u"CODE-39"_s << 470 << 3 << BarcodeFormat::Code39 << u"CODE-39"_s;
    // Eight digits with start and stop take 81, 162 and 226 px at the three width pairs; the rest
    // of the space is left for the quiet zones.
    QTest::newRow("2 of 5 1 px") << i25 << u"12345678"_s << 110 << 1 << BarcodeFormat::ITF << u"12345678"_s;
    QTest::newRow("2 of 5 2 px") << i25 << u"12345678"_s << 210 << 2 << BarcodeFormat::ITF << u"12345678"_s;
    QTest::newRow("2 of 5 3 px") << i25 << u"12345678"_s << 300 << 3 << BarcodeFormat::ITF << u"12345678"_s;
    // Interleaved 2 of 5 encodes digits in pairs, so an odd count gets a zero in front: 1234567
    // reads back as 01234567.
    QTest::newRow("2 of 5 odd") << i25 << u"1234567"_s << 300 << 3 << BarcodeFormat::ITF << u"01234567"_s;
    // Twelve digits are filled to thirteen with a leading zero, and the check digit follows:
    // 0123456789012 has the weighted sum 92, which gives 8.
    QTest::newRow("ITF-14 1 px") << itf << u"123456789012"_s << 160 << 1 << BarcodeFormat::ITF
                                 << u"01234567890128"_s;
    QTest::newRow("ITF-14 2 px") << itf << u"123456789012"_s << 320 << 2 << BarcodeFormat::ITF
                                 << u"01234567890128"_s;
    QTest::newRow("ITF-14 3 px") << itf << u"123456789012"_s << 450 << 3 << BarcodeFormat::ITF
                                 << u"01234567890128"_s;
}

void TestTQRBarcode::printedSymbolsDecode()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, module);
    QFETCH(BarcodeFormat, format);
    QFETCH(QString, decoded);
    TQRBarcode element;
    element.setBarCodeType(Type(type));
    // The height grows with the module so that the middle row, where the widths are measured, lies
    // within the bars: 60 px and row 30 at one pixel per module.
    const int height = 40 * module + 20;
    const QImage image = printed(element, text, width, height);
    // Measured before decoding, because a decoder also accepts a symbol drawn at another scale
    // than the one expected.
    QCOMPARE(narrowest(image, height / 2), module);
    const oracle::Decoded d = oracle::decode(image);
    QVERIFY2(d.valid, qPrintable(text));
    QCOMPARE(int(d.format), int(format));
    QCOMPARE(d.text, decoded);
    // ]C1 is the identifier for Code 128 with FNC1 in first position, which is what sets an
    // EAN-128 symbol apart from plain Code 128 holding the same digits.
    if (Type(type) == Type::EAN128)
        QCOMPARE(d.symbologyIdentifier, u"]C1"_s);
}

void TestTQRBarcode::screenPaintDecodes()
{
    TQRBarcode element;
    element.setBarCodeType(Type::EAN13);
    element.setText(u"590123412345"_s);
    element.setBarColor(Qt::darkBlue);
    // 226 is 2 * 113, so the symbol fills the widget at two pixels per module.
    element.resize(226, 100);
    const QImage shown = element.grab().toImage();
    // The pixel positions below hold only when the grab has one image pixel per widget pixel; a
    // scaled screen would fail here first.
    QCOMPARE(shown.size(), QSize(226, 100));
    QCOMPARE(shown.pixelColor(11 * 2, 10), QColor(Qt::darkBlue)); // first bar of the start guard
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::white));
    const oracle::Decoded d = oracle::decode(shown);
    QVERIFY(d.valid);
    QCOMPARE(int(d.format), int(BarcodeFormat::EAN13));
    QCOMPARE(d.text, u"5901234123457"_s);
    // The screen and the printed page show the same pixels.
    element.setBarColor(Qt::black);
    // The grab may come in another format, so it is converted to RGB32 before the comparison with
    // the printed image.
    QCOMPARE(element.grab().toImage().convertToFormat(QImage::Format_RGB32),
             printed(element, element.text(), 226, 100));
}

void TestTQRBarcode::screenShowsOutlineWhereNothingCanBeDrawn_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // Each row fails for one reason: a digit count the type does not take, or a space too small
    // for one pixel per module. 112 px is one short of the 113 that EAN-13 needs.
    QTest::newRow("EAN13 of 10 digits") << int(Type::EAN13) << u"1234567890"_s << 226;
    QTest::newRow("EAN13 of 9 digits") << int(Type::EAN13) << u"123456789"_s << 226;
    QTest::newRow("EAN-13 in 112 px") << int(Type::EAN13) << u"590123412345"_s << 112;
    QTest::newRow("ITF-14 too short") << int(Type::ITF14) << u"12345678901"_s << 400;
    // Start, eight letters and check symbol make ten symbols, so 10 * 11 + 13 = 123 modules do not
    // fit into 120 px.
    QTest::newRow("Code 128 too narrow") << int(Type::Code128) << u"ABCDEFGH"_s << 120;
    // Ten characters at the smallest width pair (3,1) take 10 * 15 + 9 = 159 px, more than the 140
    // given.
    QTest::newRow("Code 39 too narrow") << int(Type::Code39) << u"ABCDEFGH"_s << 140;
}

void TestTQRBarcode::screenShowsOutlineWhereNothingCanBeDrawn()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, width);
    TQRBarcode element;
    element.setBarCodeType(Type(type));
    element.setText(text);
    element.setBarColor(Qt::red);
    element.resize(width, 60);
    QVERIFY(!element.screenDrawing().drawn);
    const QImage shown = element.grab().toImage();
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < 60; ++y) {
            // The outline is exactly one pixel wide and lies on the outermost pixels of the
            // widget; everything inside must be background.
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == 59;
            QCOMPARE(shown.pixelColor(x, y), edge ? QColor(Qt::red) : QColor(Qt::white));
        }
    // The printed page shows nothing at all where nothing can be drawn.
    QImage white(width, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(printed(element, text, width, 60), white);
}

void TestTQRBarcode::unboundTextPrintsUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<BarcodeFormat>("format"); // None: nothing printed
    QTest::addColumn<QString>("decoded");
    // An element without a data set prints its text as it stands. Nine digits are not filled up
    // with zeros here, whereas a bound field with the same nine digits is.
    QTest::newRow("12 digits") << u"590123412345"_s << 226 << BarcodeFormat::EAN13 << u"5901234123457"_s;
    QTest::newRow("8 digits stay EAN-8") << u"96385074"_s << 226 << BarcodeFormat::EAN8 << u"96385074"_s;
    QTest::newRow("10 digits print nothing") << u"1234567890"_s << 226 << BarcodeFormat::None << QString();
    QTest::newRow("9 digits print nothing") << u"123456789"_s << 226 << BarcodeFormat::None << QString();
}

void TestTQRBarcode::unboundTextPrintsUnchanged()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(BarcodeFormat, format);
    QFETCH(QString, decoded);
    TQRBarcode element;
    element.setBarCodeType(Type::EAN13);
    element.setText(text);
    const QImage page = printed(element, text, width, 100);
    const oracle::Decoded d = oracle::decode(page);
    // A failed decode alone could also come from a damaged symbol, so the branch below
    // additionally demands a page that is entirely white.
    QCOMPARE(d.valid, format != BarcodeFormat::None);
    if (format == BarcodeFormat::None) {
        // No outline on a printed page either.
        QImage white(page.size(), page.format());
        white.fill(Qt::white);
        QCOMPARE(page, white);
        return;
    }
    QCOMPARE(int(d.format), int(format));
    QCOMPARE(d.text, decoded);
}

void TestTQRBarcode::boundFieldIsPrinted_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("width");
    QTest::addColumn<BarcodeFormat>("format");
    QTest::addColumn<QString>("decoded");
    // STOK_NUM 123456789, STOK_BARKOD "12345", KASAADI "123" in the row below.
    QTest::newRow("EAN13 of the number 123456789")
        << int(Type::EAN13) << u"STOK_NUM"_s << 226 << BarcodeFormat::EAN13 << u"0001234567895"_s;
    // Filled to seven digits, 0012345 has the weighted sum 33 and so the check digit 7. The width
    // 162 is 2 * 81.
    QTest::newRow("EAN8 of the text 12345")
        << int(Type::EAN8) << u"STOK_BARKOD"_s << 162 << BarcodeFormat::EAN8 << u"00123457"_s;
    // Filled to thirteen digits, the weighted sum is 1 * 3 + 2 + 3 * 3 = 14, which gives the check
    // digit 6.
    QTest::newRow("ITF14 of the text 123")
        << int(Type::ITF14) << u"KASAADI"_s << 320 << BarcodeFormat::ITF << u"00000000001236"_s;
    QTest::newRow("Code128 unchanged")
        << int(Type::Code128) << u"STOK_BARKOD"_s << 200 << BarcodeFormat::Code128 << u"12345"_s;
    QTest::newRow("no such field: the element's text")
        << int(Type::Code128) << u"NO_SUCH_FIELD"_s << 200 << BarcodeFormat::Code128 << u"OWN"_s;
    QTest::newRow("no field name: the element's text")
        << int(Type::Code128) << QString() << 200 << BarcodeFormat::Code128 << u"OWN"_s;
}

void TestTQRBarcode::boundFieldIsPrinted()
{
    QFETCH(int, type);
    QFETCH(QString, field);
    QFETCH(int, width);
    QFETCH(BarcodeFormat, format);
    QFETCH(QString, decoded);

    Database db;
    db.open(testdb::freshCopy(), testdb::password());
    stockItem(u"12345"_s, u"ETIKET DENEME"_s)
        .id(987654)
        .vat(18)
        .prices(1, 2)
        .number(123456789)
        .column(u"KASAADI"_s, u"123"_s)
        .add(db);
    // The list is declared after the database and before the element that points to it, so
    // destruction runs element, list, database and no one outlives what it uses.
    RecordList stock(db, u"select * from STOK where STK_IDN = ?"_s, u"STOK"_s, u"STK_IDN"_s);
    stock.setParams({987654});
    stock.open();
    QCOMPARE(stock.count(), 1);

    TQRBarcode element;
    element.setBarCodeType(Type(type));
    element.setText(u"OWN"_s);
    element.setDataSet(&stock);
    element.setDataField(field);
    // The element's own text is passed in as the argument, yet the field's value must win over it
    // as long as the field exists in the data set.
    const oracle::Decoded d = oracle::decode(printed(element, element.text(), width, 100));
    QVERIFY(d.valid);
    QCOMPARE(int(d.format), int(format));
    QCOMPARE(d.text, decoded);
    QCOMPARE(element.text(), u"OWN"_s); // the element keeps its own text

    // Without a data set the field name has no effect and OWN is used again. Only Code 128 can
    // encode letters; the digit types print nothing, and the decoded text is empty.
    element.setDataSet(nullptr);
    QCOMPARE(oracle::decode(printed(element, element.text(), width, 100)).text,
             Type(type) == Type::Code128 ? u"OWN"_s : QString());
}

void TestTQRBarcode::printPlacesAtWholeDevicePixels()
{
    // A 600 dpi page in millimetres; the element 20.05 mm x 8.3 mm at (3.3, 1.7) in a band at (10, 50).
    const double ppmm = 600 / 25.4;
    QImage page(int(60 * ppmm), int(70 * ppmm), QImage::Format_RGB32);
    page.fill(Qt::white);
    TQRBarcode element;
    element.setBarCodeType(Type::EAN13);
    element.setText(u"590123412345"_s);
    {
        QPainter p(&page);
        element.print(p, QRectF(3.3, 1.7, 20.05, 8.3), QPointF(10.0, 50.0), ppmm);
    }
    // The edges are rounded and the size is their difference. At 23.622 px per mm the left edge
    // 314.17 becomes 314 and the right edge 787.8 becomes 788, so the box is 474 px wide.
    const QRect box(int(std::lround(13.3 * ppmm)), int(std::lround(51.7 * ppmm)),
                    int(std::lround(33.35 * ppmm)) - int(std::lround(13.3 * ppmm)),
                    int(std::lround(60.0 * ppmm)) - int(std::lround(51.7 * ppmm)));
    // Whole pixels per module: 474 / 113 gives 4, so the symbol takes 452 px and 22 stay unused.
    const int m = box.width() / 113;
    // Grows to the rectangle around the dark pixels of the entire page, so ink outside the box is
    // noticed wherever it falls.
    QRect dark;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                dark |= QRect(x, y, 1, 1);
    QVERIFY(box.contains(dark));
    QCOMPARE(dark.top(), box.top() + m);
    int firstBar = 0;
    // The row two modules below the top edge is safely inside the bars, which start one module
    // down. With the numbers above the first bar is at 314 + 44 = 358.
    while (qGray(page.pixel(firstBar, box.top() + 2 * m)) >= 128)
        ++firstBar;
    QCOMPARE(firstBar, box.left() + 11 * m); // the start guard after the quiet zone
    QCOMPARE(narrowest(page, box.top() + 2 * m), m);
    const oracle::Decoded d = oracle::decode(page.copy(box));
    QVERIFY(d.valid);
    QCOMPARE(d.text, u"5901234123457"_s);
}

void TestTQRBarcode::printUsesScreenResolution()
{
    // POSTNET sizes its bars from the resolution: the screen's, also on a 600 dpi page.
    TQRBarcode element;
    element.setBarCodeType(Type::PostnetZip);
    const int r = element.logicalDpiX();
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    // 23622 dots per metre are 600 dpi. An element that asked the image for its resolution would
    // draw far wider bars.
    page.setDotsPerMeterX(23622);
    page.setDotsPerMeterY(23622);
    {
        QPainter p(&page);
        element.paint(p, QRect(0, 0, 400, 200), u"12345"_s);
    }
    // At 96 dpi this reads row 11 and expects bars 107 / 22 / 2 = 2 px wide in integer division.
    // Sizing from 600 dpi would give 13.
    QCOMPARE(narrowest(page, (r + 4) / 8 - 1), (r + 11) / 22 / 2);
}

void TestTQRBarcode::painterStateIsKept()
{
    TQRBarcode element;
    element.setBarCodeType(Type::EAN13);
    // Left unfilled, since no pixel is looked at; the test is about the painter alone.
    QImage page(300, 120, QImage::Format_RGB32);
    QPainter p(&page);
    // Pen, brush and font are all unusual values, so a painter reset to its defaults would not
    // pass as unchanged.
    const QPen pen(Qt::green, 3);
    const QBrush brush(Qt::yellow, Qt::Dense4Pattern);
    QFont font(u"Courier"_s);
    font.setPixelSize(7);
    p.setPen(pen);
    p.setBrush(brush);
    p.setFont(font);
    element.paint(p, QRect(10, 10, 226, 100), u"590123412345"_s);
    QCOMPARE(p.pen(), pen);
    QCOMPARE(p.brush(), brush);
    QCOMPARE(p.font(), font);
    QVERIFY(!p.hasClipping());
}

void TestTQRBarcode::defaultsAndTextLimit()
{
    TQRBarcode element;
    QCOMPARE(element.text(), u"12"_s);
    QCOMPARE(element.barCodeType(), Type::Code39);
    QVERIFY(element.clearZone());
    QCOMPARE(element.barColor(), QColor(Qt::black));
    QCOMPARE(element.backgroundColor(), QColor(Qt::white));
    QVERIFY(element.width() >= 120);
    QCOMPARE(element.property("BarCodeType").value<Type>(), Type::Code39);

    // Longer text is cut to its first 280 characters, without an error, through the setter and
    // through the property alike.
    element.setText(QString(300, u'A'));
    QCOMPARE(element.text(), QString(280, u'A'));
    // setProperty() returns true only for a declared property, so this also proves that the name
    // Text exists.
    QVERIFY(element.setProperty("Text", QString(281, u'B')));
    QCOMPARE(element.property("Text").toString(), QString(280, u'B'));
}

void TestTQRBarcode::inchProperties()
{
    TQRBarcode element;
    const int dx = element.logicalDpiX(), dy = element.logicalDpiY();
    element.setWidthInInches(1.25);
    element.setHeightInInches(0.5);
    element.setLeftInInches(0.3);
    element.setTopInInches(2.0);
    // Inches become whole pixels by rounding: at 96 dpi 1.25 in is 120 px, and 0.3 in is 28.8, so
    // 29 px.
    QCOMPARE(element.width(), int(std::lround(1.25 * dx)));
    QCOMPARE(element.height(), int(std::lround(0.5 * dy)));
    QCOMPARE(element.x(), int(std::lround(0.3 * dx)));
    QCOMPARE(element.y(), 2 * dy);
    element.resize(121, 37);
    // Reading back rounds to thousandths of an inch: 121 px at 96 dpi are 1.2604 in and read as
    // 1.26.
    QCOMPARE(element.widthInInches(), std::round(121.0 / dx * 1000) / 1000);
    QCOMPARE(element.heightInInches(), std::round(37.0 / dy * 1000) / 1000);
    QVERIFY(element.setProperty("LeftInInches", 1.0));
    QCOMPARE(element.x(), dx);
}

// The elements are widgets, which need the application object this macro creates before the tests
// run.
QTEST_MAIN(TestTQRBarcode)
#include "tst_tqrbarcode.moc"
