/*
 * Checks what LabelLayout::layout makes of label settings and label content: which texts and
 * barcodes appear, where they stand in millimetres, how labels spread over columns, rows and
 * pages, and which parts are reported as outside. These tests inspect the laid-out document
 * directly. The last test goes further: it writes the document to a PDF, renders that with
 * pdftoppm and compares the ink of each word with the same text drawn in memory. The data slots
 * supply the rows, and item() supplies the content that each test then adjusts.
 */
#include "LabelFixture.h"
#include "common/report/PdfOutput.h"
#include "common/report/ReportLayout.h"
#include "labels/layout/LabelLayout.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using K = LabelSettings;

namespace {

// The blanks around the barcode and the name are deliberate: the tests expect both to come out
// trimmed. The print flags keep their defaults, under which the name and the price print but the
// stock code and the message do not.
LabelContent item()
{
    LabelContent c;
    c.barcode = u" 2712345007504 "_s;
    c.stockCode = u"77"_s;
    c.name = u"  KAŞAR  "_s;
    c.price = u"Fiyatı 120 TL"_s;
    c.message = u"Tutar 90 Tl"_s;
    return c;
}

// The pointers lead into page.elements, so the page must outlive the list and stay unchanged while
// it is used. The order is that of the elements on the page, which columnsAndRows() relies on.
QList<const PlacedElement*> barcodes(const LaidOutPage& page)
{
    QList<const PlacedElement*> found;
    for (const PlacedElement& e : page.elements)
        if (e.kind == ReportElement::Kind::Barcode)
            found << &e;
    return found;
}

// Shared by the rendered PDF, the reference image and the conversions to pixels. Blot counts can
// only be compared while all of them use the same resolution.
constexpr int scanDpi = 300;

// The first page as a scanner sees paper: through the real PDF, 300 dpi, grey.
QImage scanned(const ReportDocument& document)
{
    const QDir folder(testdb::tempFolder());
    const QString pdf = folder.filePath(u"etiket.pdf"_s), stem = folder.filePath(u"etiket"_s);
    if (!writePdf(document, pdf))
        return {};
    // With -singlefile, pdftoppm adds just ".png" to the stem and no page number, so the name of
    // the result is known beforehand.
    QProcess p;
    p.start(u"pdftoppm"_s, {u"-r"_s, QString::number(scanDpi), u"-gray"_s, u"-png"_s, u"-singlefile"_s,
                            u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, stem});
    // waitForFinished() also returns false when the program cannot be started. The null image
    // makes the caller's isNull() check fail.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(stem + u".png"_s).convertToFormat(QImage::Format_Grayscale8);
}

// The words of a line of print, each as its number of separate blots of ink:
// "PEYNİR" is seven (the dot of İ apart), "ĞÜÖ" eight. Words are told apart by
// gaps wider than a fifth of the letter height.
QList<int> blotsPerWord(const QImage& image, const QRect& area, double emPixels)
{
    // Clipping to the image matters because ink() answers false outside r before it touches a
    // pixel. The fill below can therefore probe neighbours beyond the edge without reading out of
    // range.
    const QRect r = area.intersected(image.rect());
    // Anything lighter than mid grey counts as paper, so the pale fringe of smoothed letters does
    // not join neighbouring blots.
    const auto ink = [&](int x, int y) { return r.contains(x, y) && qGray(image.pixel(x, y)) < 128; };
    QList<QPair<int, int>> words; // first and last column
    int gap = 0;
    // First pass: a column with ink in any row belongs to a word, and runs of empty columns
    // separate the words.
    for (int x = r.left(); x <= r.right(); ++x) {
        bool any = false;
        for (int y = r.top(); y <= r.bottom() && !any; ++y)
            any = ink(x, y);
        if (!any) {
            ++gap;
            continue;
        }
        // At 12 points and 300 dpi the em is 50 pixels, so a gap of 10 empty columns still joins
        // two letters and 11 start a new word. The test for an empty list opens the first word
        // whatever the left margin is.
        if (words.isEmpty() || gap > emPixels / 5)
            words.append({x, x});
        words.last().second = x;
        gap = 0;
    }
    QList<int> blots;
    // Second pass: each pixel of ink not yet seen starts a new blot, and the fill then marks
    // everything connected to it. A broken stroke raises the count, and a dot that has run into
    // its letter lowers it.
    for (const auto& [from, to] : words) {
        QSet<QPair<int, int>> seen;
        int count = 0;
        for (int x = from; x <= to; ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                if (!ink(x, y) || seen.contains({x, y}))
                    continue;
                ++count;
                QList<QPair<int, int>> stack{{x, y}};
                // Pixels are marked when they are pushed, not when they are taken off, so none
                // enters the stack twice.
                seen.insert({x, y});
                while (!stack.isEmpty()) {
                    const auto [px, py] = stack.takeLast();
                    // All eight neighbours count, so strokes that touch only at a corner are one
                    // blot. The fill stays between the first and last column of its own word.
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy)
                            if (px + dx >= from && px + dx <= to && ink(px + dx, py + dy) &&
                                !seen.contains({px + dx, py + dy})) {
                                seen.insert({px + dx, py + dy});
                                stack.append({px + dx, py + dy});
                            }
                }
            }
        blots.append(count);
    }
    return blots;
}

// The same text set in a face whose Turkish letters are known to be whole.
QList<int> blotsInWholeFace(const QString& text, const ReportFont& font)
{
    QFont face(u"DejaVu Sans"_s);
    face.setPointSizeF(font.pointSize);
    face.setBold(font.bold);
    // The baseline at y = 120 leaves 120 pixels above for accents and 80 below for descenders. The
    // text must fit in the 2400 pixels of width, or its last letters would be missing from the
    // count.
    QImage image(2400, 200, QImage::Format_Grayscale8);
    // A point size becomes pixels through the resolution of the image. 300 / 0.0254 rounds to
    // 11811 dots per metre, which gives the letters the same size as in the rendered PDF.
    image.setDotsPerMeterX(qRound(scanDpi / 0.0254));
    image.setDotsPerMeterY(qRound(scanDpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(face);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20, 120), text);
    // Ends the painting before the pixels are read.
    painter.end();
    return blotsPerWord(image, image.rect(), font.pointSize / 72.0 * scanDpi);
}

} // namespace

// Qt Test runs a slot ending in _data to fill the table for the slot of the same name, which then
// runs once for each row.
class TestLabelLayout : public QObject {
    Q_OBJECT
private slots:
    void checkBoxesChooseTheTexts_data();
    void checkBoxesChooseTheTexts();
    void partsStandWhereTheSettingsSay();
    void columnsAndRows_data();
    void columnsAndRows();
    void partsOutsideTheLabel_data();
    void partsOutsideTheLabel();
    void missingSettingsPrintNothingUsable();
    void turkishLettersPrintWhole_data();
    void turkishLettersPrintWhole();
};

// The texts are compared as a list, so their order is checked too: stock code, name, price,
// message.
void TestLabelLayout::checkBoxesChooseTheTexts_data()
{
    QTest::addColumn<bool>("stockCode");
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("price");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("as the window opens")
        << false << true << true << false << QStringList{u"KAŞAR"_s, u"Fiyatı 120 TL"_s};
    QTest::newRow("all four") << true << true << true << true
                              << QStringList{u"77"_s, u"KAŞAR"_s, u"Fiyatı 120 TL"_s, u"Tutar 90 Tl"_s};
    QTest::newRow("only the code and the message")
        << true << false << false << true << QStringList{u"77"_s, u"Tutar 90 Tl"_s};
    QTest::newRow("none: the barcode alone") << false << false << false << false << QStringList{};
}

void TestLabelLayout::checkBoxesChooseTheTexts()
{
    QFETCH(bool, stockCode);
    QFETCH(bool, name);
    QFETCH(bool, price);
    QFETCH(bool, message);
    QFETCH(QStringList, texts);
    LabelContent c = item();
    c.printStockCode = stockCode;
    c.printName = name;
    c.printPrice = price;
    c.printMessage = message;
    QStringList outside;
    const ReportDocument doc = LabelLayout::layout(usualLabel(), c, &outside);
    QCOMPARE(outside, QStringList{});
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(doc.pages.first().allTexts(), texts);
    // The barcode has no check box, so exactly one is expected in every row, also when all the
    // texts are off.
    const auto codes = barcodes(doc.pages.first());
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes.first()->text, u"2712345007504"_s);
}

void TestLabelLayout::partsStandWhereTheSettingsSay()
{
    LabelContent c = item();
    c.printStockCode = c.printMessage = true;
    const ReportDocument doc = LabelLayout::layout(usualLabel(), c);
    const LaidOutPage& page = doc.pages.first();
    // Millimetres from the label's corner, inside the 2 mm margins of the page.
    const auto at = [&](const QString& text) { return page.findText(text)->box.topLeft(); };
    // Each expected point is the page margin plus the position in the settings. The stock code at
    // 40, 6 on the label stands at 42, 8 on the page.
    QCOMPARE(at(u"77"_s), QPointF(2 + 40, 2 + 6));
    QCOMPARE(at(u"KAŞAR"_s), QPointF(2 + 1, 2 + 1));
    QCOMPARE(at(u"Fiyatı 120 TL"_s), QPointF(2 + 1, 2 + 6));
    QCOMPARE(at(u"Tutar 90 Tl"_s), QPointF(2 + 1, 2 + 11));
    // The size comes from the settings unchanged; only the corner is shifted by the margin.
    QCOMPARE(barcodes(page).first()->box, QRectF(2 + 2, 2 + 16, 50, 16));
    QCOMPARE(page.findText(u"KAŞAR"_s)->font, LabelLayout::font());
}

void TestLabelLayout::columnsAndRows_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rowHeight"); // EtiketY, pixels
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("labelsOnFirstPage");
    // 124 pixels at 96 to the inch are 32.8 mm, which takes up the 33 mm between the margins, so
    // one row fills a page. 60 pixels are 15.875 mm and leave room for two.
    QTest::newRow("one") << 1 << 1 << 124 << 1 << 1;
    QTest::newRow("three rows, a page each") << 1 << 3 << 124 << 3 << 1;
    QTest::newRow("two columns side by side") << 2 << 1 << 124 << 1 << 2;
    QTest::newRow("two columns, three rows") << 2 << 3 << 124 << 3 << 2;
    // A lower row height puts several rows on one page, as the settings ask.
    QTest::newRow("rows of 60 pixels: two a page") << 1 << 3 << 60 << 2 << 2;
}

void TestLabelLayout::columnsAndRows()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, rowHeight);
    QFETCH(int, pages);
    QFETCH(int, labelsOnFirstPage);
    // Keys not set here stay 0, which puts the name at the very top of its label.
    LabelSettings s;
    s[K::BarkodGenislik] = 20;
    s[K::BarkodYukseklik] = 8;
    s[K::EtiketX] = 30;
    s[K::EtiketY] = rowHeight;
    s[K::StokAdiX] = 1;
    s[K::FiyatX] = 1;
    s[K::FiyatY] = 4;
    s[K::BarkodX] = 1;
    // With its height of 8 mm the barcode ends at 16 mm, a little past the 15.875 mm pitch of the
    // 60 pixel rows. Nothing is expected to be reported as outside even then.
    s[K::BarkodY] = 8;
    LabelContent c = item();
    c.name = u"ÇAY"_s;
    c.price = u"9 TL"_s;
    c.columns = columns;
    c.rows = rows;
    QStringList outside;
    const ReportDocument doc = LabelLayout::layout(s, c, &outside);
    QCOMPARE(outside, QStringList{});
    QCOMPARE(doc.pages.size(), pages);
    int labels = 0;
    for (const LaidOutPage& page : doc.pages) {
        const auto codes = barcodes(page);
        labels += int(codes.size());
        // Every label of the run is the same, its columns 30 mm apart.
        for (int i = 0; i < codes.size(); ++i) {
            QCOMPARE(codes.at(i)->text, u"2712345007504"_s);
            // i % columns gives the column because the labels of a page come row by row, left to
            // right. With two columns, i = 1 stands at 2 + 1 + 30 = 33 mm and i = 2 is back at 3
            // mm.
            QCOMPARE(codes.at(i)->box.left(), 2 + 1 + (i % columns) * 30.0);
        }
        QCOMPARE(page.allTexts().count(u"ÇAY"_s), codes.size());
        QCOMPARE(page.allTexts().count(u"9 TL"_s), codes.size());
    }
    // Three rows of 60 pixels give two labels on the first page and one on the second, which makes
    // the 3 asked for.
    QCOMPARE(labels, columns * rows);
    QCOMPARE(barcodes(doc.pages.first()).size(), labelsOnFirstPage);
}

void TestLabelLayout::partsOutsideTheLabel_data()
{
    // Each row changes a single setting of usualLabel(). The key travels as an int and is cast
    // back in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("outside");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("barcodeCount");
    const QStringList both{u"KAŞAR"_s, u"Fiyatı 120 TL"_s};
    // 1 is the value FiyatX already has in usualLabel(), so this row shows that the unchanged
    // label reports nothing.
    QTest::newRow("fits") << int(K::FiyatX) << 1 << 1 << QStringList{} << both << 1;
    QTest::newRow("price beyond the right edge")
        << int(K::FiyatX) << 60 << 1 << QStringList{u"Fiyat"_s} << QStringList{u"KAŞAR"_s} << 1;
    QTest::newRow("price cut at the right edge: what fits prints")
        << int(K::FiyatX) << 40 << 1 << QStringList{u"Fiyat"_s} << both << 1;
    QTest::newRow("name below the label")
        << int(K::StokAdiY) << 40 << 1 << QStringList{u"Stok Adı"_s} << QStringList{u"Fiyatı 120 TL"_s} << 1;
    // A barcode that does not fit is left off entirely, while a text is cut and its beginning
    // kept.
    QTest::newRow("barcode too wide")
        << int(K::BarkodGenislik) << 60 << 1 << QStringList{u"Barkod"_s} << both << 0;
    QTest::newRow("barcode too high")
        << int(K::BarkodYukseklik) << 30 << 1 << QStringList{u"Barkod"_s} << both << 0;
    // The second column starts at 2 + 56 = 58 mm, the full width of the page. Its three parts are
    // reported with the column number added, and the first column prints as usual.
    QTest::newRow("second column off the page")
        << int(K::EtiketX) << 56 << 2
        << QStringList{u"Stok Adı (2. kolon)"_s, u"Fiyat (2. kolon)"_s, u"Barkod (2. kolon)"_s} << both << 1;
}

void TestLabelLayout::partsOutsideTheLabel()
{
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(int, columns);
    QFETCH(QStringList, outside);
    QFETCH(QStringList, texts);
    QFETCH(int, barcodeCount);
    LabelSettings s = usualLabel();
    s[K::Key(key)] = value;
    LabelContent c = item();
    c.columns = columns;
    QStringList said;
    const ReportDocument doc = LabelLayout::layout(s, c, &said);
    QCOMPARE(said, outside);
    // A text that runs over the edge is cut there: the start of it prints.
    const QStringList printed = doc.pages.first().allTexts();
    // Comparing the sizes first keeps the index in the loop below within the printed list.
    QCOMPARE(printed.size(), texts.size());
    // An empty text must be ruled out separately, because every string starts with the empty one.
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY2(!printed.at(i).isEmpty() && texts.at(i).startsWith(printed.at(i)),
                 qPrintable(printed.at(i)));
    QCOMPARE(barcodes(doc.pages.first()).size(), barcodeCount);
}

void TestLabelLayout::missingSettingsPrintNothingUsable()
{
    // Every position and size 0: the texts pile up in the corner, the barcode has no room.
    const ReportDocument doc = LabelLayout::layout(LabelSettings{}, item());
    QCOMPARE(doc.pages.size(), 1);
    const LaidOutPage& page = doc.pages.first();
    QCOMPARE(page.findText(u"KAŞAR"_s)->box.topLeft(), QPointF(2, 2));
    QCOMPARE(page.findText(u"Fiyatı 120 TL"_s)->box.topLeft(), QPointF(2, 2));
    const auto codes = barcodes(page);
    // A barcode of no size still fits the label, so it stays on the page with an empty box, unlike
    // one that is too large.
    QCOMPARE(codes.size(), 1);
    QCOMPARE(codes.first()->box.size(), QSizeF(0, 0));
}

// The words are rich in letters with detached marks. In "ğüöı" the letters make 2 + 3 + 3 + 1 = 9
// blots, and a lost breve or dot would change that number.
void TestLabelLayout::turkishLettersPrintWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::newRow("capitals") << u"PEYNİR ĞÜÖ"_s << u"İNCİR RİZE"_s;
    QTest::newRow("small letters") << u"ğüöı iğne"_s << u"süt ılık"_s;
}

void TestLabelLayout::turkishLettersPrintWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, price);
    LabelContent c = item();
    c.name = name;
    c.price = price;
    const ReportDocument doc = LabelLayout::layout(usualLabel(), c);
    const QImage page = scanned(doc);
    QVERIFY(!page.isNull());
    // 300 / 25.4 is about 11.8 pixels to the millimetre.
    const double pixelsPerMm = scanDpi / 25.4;
    for (const QString& text : {name, price}) {
        const PlacedElement* e = doc.pages.first().findText(text);
        QVERIFY2(e, qPrintable(text));
        // Uses the rectangle of the text itself, not the box it was placed in, so that other parts
        // of the label stay out of the count.
        const QRectF mm = e->textRect;
        // Rounding the corner down and the size up, with two columns to spare, keeps the edge of
        // the last letter inside. A left edge at 3 mm is 35.4 pixels and becomes 35.
        const QRect area(qFloor(mm.left() * pixelsPerMm), qFloor(mm.top() * pixelsPerMm),
                         qCeil(mm.width() * pixelsPerMm) + 2, qCeil(mm.height() * pixelsPerMm));
        const QList<int> printed = blotsPerWord(page, area, e->font.pointSize / 72.0 * scanDpi);
        // Comparing lists checks the number of words as well as the blots in each.
        QCOMPARE(printed, blotsInWholeFace(text, e->font));
    }
}

// Drawing text with QFont needs a GUI application, which this macro creates.
QTEST_MAIN(TestLabelLayout)
#include "tst_labellayout.moc"
