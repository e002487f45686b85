/*
 * Builds small reports out of bands and elements, lays them out over in-memory records and checks
 * where each piece lands, in millimetres from the page's top left corner. Most tests go through
 * layoutReport, which returns the finished document; two drive ReportPages, which lays pages out
 * on request. Where positions alone prove too little, renderPage paints a page and the pixels are
 * examined. The font tests check the faces that the text measurements rest on. The tests share the
 * small helpers at the top and the default locale, which initTestCase sets before any test runs.
 */
#include "common/report/BarcodeSlot.h"
#include "common/report/ReportData.h"
#include "common/report/ReportFormat.h"
#include "common/report/ReportLayout.h"
#include "common/report/ReportPainter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// A fixed print time handed to every layout here, so results do not depend on the clock and two
// layouts of one report can be compared piece by piece.
const QDateTime printed(QDate(2026, 12, 20), QTime(14, 5, 9));

bool near(double a, double b, double tolerance = 0.01)
{
    // The tolerance is inclusive and in the caller's unit: page positions use the default of a
    // hundredth of a millimetre, while the font test passes half a pixel.
    return std::abs(a - b) <= tolerance;
}

// A customer list in the shape of the A4 lists: title, column header, one
// line per row, a page footer with running values.
Report customerList()
{
    // The heights decide the page breaks that other tests rely on. A4 leaves 277 mm inside its
    // margins; less title 15, header 6 and footer 8, page one has 248 mm, room for 49 rows of 5
    // mm. Later pages have no title and hold 52. Changing a height moves these breaks.
    Report r(QStringLiteral("Müşteri Çari Listesi"), PageSetup::a4());
    r.setFont(ReportFont::pixels(QStringLiteral("Arial Narrow"), 11));
    r.band(BandKind::Title)
        .setHeight(15)
        .add(ReportElement::centred(3, QStringLiteral("Müşteri Çari Listesi")).bold());
    r.band(BandKind::ColumnHeader)
        .setHeight(6)
        .add(ReportElement::text(8.5, 0, QStringLiteral("Müşterinin Adı")).bold())
        .add(ReportElement::text(112.2, 0, QStringLiteral("Bakiye")).bold());
    r.band(BandKind::Detail)
        .setHeight(5)
        .add(ReportElement::value(8.5, 0, Values::text(QStringLiteral("MUS_ADI"))).width(70))
        .add(ReportElement::value(114.3, 0, Values::money(QStringLiteral("BAKIYE"))).width(25).right());
    // The x positions 57.1, 101.6 and 141.8 are also the keys by which tests look these values up
    // through valueAt, so moving an element here means changing the lookups too.
    r.band(BandKind::PageFooter)
        .setHeight(8)
        .add(ReportElement::text(38.1, 1, QStringLiteral("müşteri sayısı")))
        .add(ReportElement::value(57.1, 1, Values::recordCount()))
        .add(ReportElement::text(84.7, 1, QStringLiteral("sayfa no")))
        .add(ReportElement::value(101.6, 1, Values::pageNumber()))
        .add(ReportElement::text(118.5, 1, QStringLiteral("TOPLAM ALACAK")))
        .add(ReportElement::value(141.8, 1, Values::runningSum(QStringLiteral("BAKIYE"))));
    return r;
}

// Names count from 1 while records are indexed from 0: record 0 is "MÜŞTERİ 1" with 1.35. The term
// with the remainder of 7 makes the steps between balances uneven (record 6 has 8.75, not 8.85 or
// 9.45), so a row skipped or summed twice shows up in the running sums.
VariantRecords customers(int n)
{
    VariantRecords data;
    for (int i = 1; i <= n; ++i)
        data.append({{QStringLiteral("MUS_ADI"), QStringLiteral("MÜŞTERİ %1").arg(i)},
                     {QStringLiteral("BAKIYE"), i * 1.25 + (i % 7) * 0.1}});
    return data;
}

// The text standing right of `label` in the same band of the page.
QString valueAt(const LaidOutPage& page, double x, BandKind band)
{
    // The 10 is the left margin of PageSetup::a4(), so `x` is the position given to the element
    // and the helper suits only pages with that margin. It compares the box, not the text inside
    // it, which keeps alignment out of the lookup. The first match wins.
    for (const PlacedElement* e : page.texts(band))
        if (near(e->box.left(), 10 + x))
            return e->text;
    // A visible marker instead of an empty string, so a missing element cannot pass for one that
    // printed nothing.
    return QStringLiteral("<none>");
}

// A barcode slot that draws no bars: it notes where it was asked to paint and what, and fills the
// area black so that a test can find it in the image. The lists are mutable because paint() is
// const. They grow with each call, so a test wanting one entry must paint one page.
class RecordingSlot : public BarcodeSlot {
public:
    void paint(QPainter& painter, const QRect& deviceRect, const QString& text) const override
    {
        rects.append(deviceRect);
        texts.append(text);
        painter.fillRect(deviceRect, Qt::black);
    }
    mutable QList<QRect> rects;
    mutable QStringList texts;
};
// Customers as above that remember the furthest record read.
class WatchedCustomers : public ReportData {
public:
    explicit WatchedCustomers(int n) : m_data(customers(n)) {}
    int count() const override { return m_data.count(); }
    // Every read passes through here, which makes `furthest` the highest zero-based index asked
    // for; it stays -1 while nothing has been read. Asking for count() leaves it alone, since
    // knowing the length is not reading ahead.
    QVariant value(int record, const QString& column) const override
    {
        furthest = std::max(furthest, record);
        return m_data.value(record, column);
    }
    mutable int furthest = -1;

private:
    VariantRecords m_data;
};

// What a page holds, element by element, for comparing two layouts of it.
QStringList described(const LaidOutPage& page)
{
    // Numbers become text so that QCOMPARE can name the first line that differs. The order of
    // bands and elements counts as well. Box widths, fonts and the cut flag are not part of the
    // description; add them here if a comparison must cover them.
    QStringList out{QString::number(page.number)};
    for (const PlacedBand& b : page.bands)
        out << u"band %1 %2 %3,%4"_s.arg(int(b.kind)).arg(b.record).arg(b.rect.top()).arg(b.rect.height());
    for (const PlacedElement& e : page.elements)
        out << u"%1 %2 %3 %4,%5 %6 %7"_s.arg(int(e.kind))
                   .arg(int(e.band))
                   .arg(e.record)
                   .arg(e.box.left())
                   .arg(e.box.top())
                   .arg(e.text)
                   .arg(e.textRect.left());
    return out;
}

} // namespace

class tst_ReportLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test. The default locale holds for the whole
    // process, and the expected texts are Turkish in form, such as "12,5" with a decimal comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // The layouts' fonts come out in faces of their own widths; the install
    // script brings them.
    void namedFontsHaveMetricFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("faces");
        QTest::newRow("Arial") << u"Arial"_s << QStringList{u"Arial"_s, u"Liberation Sans"_s, u"Arimo"_s};
        QTest::newRow("Arial Narrow")
            << u"Arial Narrow"_s << QStringList{u"Arial Narrow"_s, u"Liberation Sans Narrow"_s};
        QTest::newRow("Tahoma") << u"Tahoma"_s << QStringList{u"Tahoma"_s, u"Liberation Sans"_s};
    }
    void namedFontsHaveMetricFaces()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, faces);
        // QFontInfo tells which face was really matched, whereas the QFont would only repeat the
        // family that was asked for. Any face in the row's list passes; an unlisted substitute
        // fails with its name in the message.
        const QString resolved = QFontInfo(toQFont(ReportFont{family, 8})).family();
        QVERIFY2(faces.contains(resolved), qPrintable(family + QStringLiteral(" is set in ") + resolved));
    }

    // Each Turkish letter must be its base letter with its mark: the same
    // advance, the base's ink where the base has it, and the mark above
    // (dots, breve) or below (cedilla); the dotless i has no dot.
    void namedFontsHaveWholeTurkishLetters_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        for (const QString& family : {u"Arial"_s, u"Arial Narrow"_s, u"Tahoma"_s})
            for (const bool bold : {false, true})
                QTest::newRow(qPrintable(family + (bold ? u" bold"_s : u""_s))) << family << bold;
    }
    void namedFontsHaveWholeTurkishLetters()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFont font = toQFont(ReportFont{family, 11.25, bold});
        const QString resolved = QFontInfo(font).family();
        QVERIFY2(QFontDatabase::families().contains(resolved), qPrintable(resolved));
        // Taken before the font is resized, so these metrics belong to the 11.25 size a report
        // would use. The raw font below is measured at 100 pixels, where one pixel is a hundredth
        // of the font size and the tolerances read as percentages.
        const QFontMetricsF metrics(font);
        font.setPixelSize(100);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        // The raw font must be the very face that was resolved, otherwise the outlines measured
        // below would say nothing about the face that prints.
        QCOMPARE(raw.familyName(), resolved);
        enum Mark { Above, Below, NoDot };
        // Each letter is paired with the plain letter it is measured against. The dotless ı is the
        // reverse case: its base i carries the extra ink, so the letter must come out lower than
        // its base.
        const struct {
            char16_t letter, base;
            Mark mark;
        } letters[] = {{u'Ç', u'C', Below}, {u'Ğ', u'G', Above}, {u'İ', u'I', Above}, {u'Ö', u'O', Above},
                       {u'Ş', u'S', Below}, {u'Ü', u'U', Above}, {u'ç', u'c', Below}, {u'ğ', u'g', Above},
                       {u'ı', u'i', NoDot}, {u'ö', u'o', Above}, {u'ş', u's', Below}, {u'ü', u'u', Above}};
        const double tolerance = 3; // of 100 pixels
        for (const auto& l : letters) {
            const QString letter(QChar(l.letter)), base(QChar(l.base));
            const QString what = resolved + u": "_s + letter;
            QVERIFY2(metrics.inFont(QChar(l.letter)) && raw.supportsCharacter(QChar(l.letter)),
                     qPrintable(what + u" is missing"_s));
            // Both outlines come from the same raw font at the same size, so their boxes can be
            // compared directly. Glyph coordinates have the baseline at 0 and y growing downwards:
            // ink above the baseline has a negative top, and a higher mark means a smaller number.
            const auto glyph = raw.glyphIndexesForString(letter), baseGlyph = raw.glyphIndexesForString(base);
            const QRectF ink = raw.pathForGlyph(glyph.first()).boundingRect();
            const QRectF baseInk = raw.pathForGlyph(baseGlyph.first()).boundingRect();
            QVERIFY2(!ink.isEmpty(), qPrintable(what + u" draws nothing"_s));
            // The painter clips each text to its line.
            QVERIFY2(ink.top() >= -raw.ascent() - tolerance && ink.bottom() <= raw.descent() + tolerance,
                     qPrintable(what + u" reaches out of its line"_s));
            // The dotless ı is left out because a face may give it another advance than i. For the
            // others a differing advance would shift the rest of the line.
            if (l.mark != NoDot)
                QVERIFY2(near(raw.advancesForGlyphIndexes(glyph).first().x(),
                              raw.advancesForGlyphIndexes(baseGlyph).first().x(), 0.5),
                         qPrintable(what + u" is not as wide as "_s + base));
            // The letter may be wider than its base but must cover it: a mark can overhang at the
            // sides, while ink that starts well to the right or ends well to the left means the
            // base letter is displaced.
            QVERIFY2(ink.left() <= baseInk.left() + tolerance && ink.right() >= baseInk.right() - tolerance,
                     qPrintable(what + u" does not stand where "_s + base + u" stands"_s));
            // The mark must stand out by more than 6 pixels of 100, twice the tolerance. If C ends
            // 1 pixel below the baseline, Ç has to reach beyond 7, so slight differences in
            // outline do not count as a cedilla.
            switch (l.mark) {
            case Above:
                QVERIFY2(ink.top() < baseInk.top() - 2 * tolerance, qPrintable(what + u" has no mark"_s));
                break;
            case Below:
                QVERIFY2(ink.bottom() > baseInk.bottom() + 2 * tolerance,
                         qPrintable(what + u" has no cedilla"_s));
                break;
            case NoDot:
                QVERIFY2(ink.top() > baseInk.top() + 2 * tolerance, qPrintable(what + u" has a dot"_s));
                break;
            }
        }
    }

    void fallbackFaceIsToldOncePerFont()
    {
        // The two calls below together mean exactly once: ignoreMessage uses up one matching
        // warning and fails the test if none comes, and failOnWarning fails it on a second. The
        // made-up family appears in no other test here, so its single warning falls within this
        // one.
        const QRegularExpression told(QStringLiteral("\"Yok Böyle Yazı\".*\"DejaVu Sans\""));
        QTest::ignoreMessage(QtWarningMsg, told);
        QTest::failOnWarning(told);
        const ReportFont missing{QStringLiteral("Yok Böyle Yazı"), 8};
        // Regular, bold and another size are all measured, so the warning has to go by the family
        // and not by each font variant. The widths must still be positive, since a substitute face
        // does the measuring.
        QVERIFY(textWidthMm(missing, QStringLiteral("fiş")) > 0);
        QVERIFY(textWidthMm(missing.withBold(), QStringLiteral("fiş")) > 0);
        QVERIFY(lineHeightMm(ReportFont{missing.family, 12}) > 0);
    }

    void valuesPrintAsStored_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("plain");
        // Whole numbers lose their decimals even when stored as double, and no thousands separator
        // is added. A date at midnight counts as a bare date, so 05.01.2026 00:00:00 prints
        // without a time, while 07:03:09 is kept to the second. Null prints as nothing.
        QTest::newRow("grams") << QVariant(1234.0) << QStringLiteral("1234");
        QTest::newRow("fraction") << QVariant(12.5) << QStringLiteral("12,5");
        QTest::newRow("integer") << QVariant(17) << QStringLiteral("17");
        QTest::newRow("no grouping") << QVariant(1234567.0) << QStringLiteral("1234567");
        QTest::newRow("working date")
            << QVariant(QDateTime(QDate(2026, 1, 5), QTime(0, 0))) << QStringLiteral("05.01.2026");
        QTest::newRow("time of day") << QVariant(QDateTime(QDate(2026, 1, 5), QTime(7, 3, 9)))
                                     << QStringLiteral("05.01.2026 07:03:09");
        QTest::newRow("text") << QVariant(QStringLiteral("Perakende Müşteri"))
                              << QStringLiteral("Perakende Müşteri");
        QTest::newRow("null") << QVariant() << QString();
    }
    void valuesPrintAsStored()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, plain);
        QCOMPARE(ReportFormat::plain(value), plain);
    }

    void pageSizes_data()
    {
        QTest::addColumn<PageSetup>("page");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRectF>("content");
        // The content rectangle is the page less its margins. The landscape row has four different
        // ones to pin their order: left 5, top 6, right 7, bottom 8 give a width of 297 - 5 - 7 =
        // 285 and a height of 210 - 6 - 8 = 196.
        QTest::newRow("receipt") << PageSetup::receipt() << QSizeF(57.4, 382.9) << QRectF(0, 0, 57.4, 382.9);
        QTest::newRow("z report") << PageSetup::zReport() << QSizeF(58, 100) << QRectF(1, 1, 56, 98);
        QTest::newRow("label") << PageSetup::label() << QSizeF(58, 37) << QRectF(2, 2, 54, 33);
        QTest::newRow("210x148") << PageSetup::halfA4() << QSizeF(210, 148) << QRectF(0, 0, 210, 148);
        QTest::newRow("a4") << PageSetup::a4() << QSizeF(210, 297) << QRectF(10, 10, 190, 277);
        QTest::newRow("a4 landscape")
            << PageSetup::a4(PageMargins{5, 6, 7, 8}, PageSetup::Orientation::Landscape) << QSizeF(297, 210)
            << QRectF(5, 6, 285, 196);
    }
    void pageSizes()
    {
        QFETCH(PageSetup, page);
        QFETCH(QSizeF, size);
        QFETCH(QRectF, content);
        Report r(QStringLiteral("x"), page);
        // An element at 0,0 in the first band must land exactly on the content corner, which shows
        // that the layout itself applies the margins and not just contentRect().
        r.band(BandKind::Detail).setHeight(4).add(ReportElement::text(0, 0, QStringLiteral("A")));
        const ReportDocument doc = layoutReport(r, CountedRecords(1), printed);
        QCOMPARE(doc.page.size(), size);
        QCOMPARE(page.contentRect(), content);
        const PlacedElement* a = doc.pages.at(0).findText(QStringLiteral("A"));
        QVERIFY(a);
        QCOMPARE(a->box.topLeft(), content.topLeft());
    }

    // Positions are measured from the band's left edge and top; alignment
    // places the text inside its column.
    void placement_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("edge"); // which edge of the text is expected where
        QTest::addColumn<double>("at");
        // The leading 10 is the page margin. The column runs from 21.2 to 21.2 + 6.6 = 27.8 with
        // its middle at 24.5, and each row names the text edge that must meet one of these. Width
        // 0 leaves the element without a column.
        QTest::newRow("left, own width") << int(Align::Left) << 0.0 << "left" << 10 + 21.2;
        QTest::newRow("left in column") << int(Align::Left) << 6.6 << "left" << 10 + 21.2;
        QTest::newRow("right in column") << int(Align::Right) << 6.6 << "right" << 10 + 27.8;
        QTest::newRow("centre in column") << int(Align::Centre) << 6.6 << "centre" << 10 + 24.5;
    }
    void placement()
    {
        QFETCH(int, align);
        QFETCH(double, width);
        QFETCH(QString, edge);
        QFETCH(double, at);
        Report r(QStringLiteral("x"), PageSetup::a4());
        r.setFont(ReportFont{QStringLiteral("Arial Narrow"), 8});
        // The title has no elements; its height alone must push the details down. Asking for the
        // detail band again further on adds to the same band, so the height of 4.2 set here still
        // holds.
        r.band(BandKind::Title).setHeight(12.5);
        r.band(BandKind::Detail).setHeight(4.2);
        ReportElement e = ReportElement::value(21.2, 1.5, Values::text(QStringLiteral("ADEDI")));
        e.align(Align(align));
        if (width > 0)
            e.width(width);
        r.band(BandKind::Detail).add(e);
        VariantRecords data({{{QStringLiteral("ADEDI"), 1234.0}}, {{QStringLiteral("ADEDI"), 7.0}}});
        const ReportDocument doc = layoutReport(r, data, printed);
        const LaidOutPage& page = doc.pages.at(0);
        // The second row is the one checked, because its top depends on everything before it:
        // margin 10, title 12.5, one detail of 4.2 and the element's own 1.5 make 28.2. The placed
        // record number counts from 1.
        const PlacedElement* second = page.findText(QStringLiteral("7"));
        QVERIFY(page.findText(QStringLiteral("1234")));
        QVERIFY(second);
        QVERIFY(near(second->box.top(), 10 + 12.5 + 4.2 + 1.5));
        QCOMPARE(second->record, 2);
        const QRectF t = second->textRect;
        const double got = edge == u"left" ? t.left() : edge == u"right" ? t.right() : t.center().x();
        QVERIFY2(near(got, at),
                 qPrintable(QStringLiteral("%1 edge at %2, expected %3").arg(edge).arg(got).arg(at)));
    }

    void textIsCutAtItsColumn_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("edge"); // right edge the text must stay within (page mm)
        QTest::newRow("column 6.1-21.5") << 6.1 << 15.4 << 21.5;
        QTest::newRow("own width, page edge") << 40.0 << 0.0 << 57.4;
    }
    void textIsCutAtItsColumn()
    {
        QFETCH(double, x);
        QFETCH(double, width);
        QFETCH(double, edge);
        const QString name = QStringLiteral("ÇOK UZUN BİR ÜRÜN ADI ŞEKERLİ GOFRET");
        Report r(QStringLiteral("x"), PageSetup::receipt());
        // Centring makes this stricter: a text that is too long could spill over both edges of its
        // column, so the left edge is checked as well as the right.
        ReportElement e = ReportElement::value(x, 0, Values::text(QStringLiteral("AD"))).centre();
        if (width > 0)
            e.width(width);
        r.band(BandKind::Detail).setHeight(4.2).add(e);
        const ReportDocument doc = layoutReport(r, VariantRecords({{{QStringLiteral("AD"), name}}}), printed);
        const PlacedElement& p = doc.pages.at(0).elements.at(0);
        QVERIFY(p.cut);
        QVERIFY(!p.text.isEmpty());
        QVERIFY(name.startsWith(p.text));
        QVERIFY(p.text.size() < name.size());
        QVERIFY(p.textRect.right() <= edge + 1e-6);
        QVERIFY(p.textRect.left() >= x - 1e-6);
        // The cut keeps as much as fits: one more letter would cross the edge
        // (spaces at the cut are dropped).
        qsizetype next = p.text.size();
        // Steps over dropped spaces to the first letter that was left out. If "ÇOK" remained,
        // index 3 is a space, so `next` becomes 4 and "ÇOK U" must be too wide. The loop stops in
        // time because the text is shorter than the name and the name ends in a letter.
        while (name.at(next) == u' ')
            ++next;
        QVERIFY(textWidthMm(p.font, name.left(next + 1)) > edge - x);
        QVERIFY(!p.text.endsWith(u' '));

        // Painted, no ink stands right of the edge.
        const double dpi = 300;
        const QImage img = renderPage(doc, 0, dpi);
        // A quarter of a millimetre is allowed for smoothing and overhang at the edge. For the
        // edge at 21.5 mm, 21.75 / 25.4 * 300 gives 256.9, so columns are checked from pixel 257
        // over the 50 rows of the band.
        const int from = qCeil((edge + 0.25) / 25.4 * dpi);
        const int rows = qCeil(4.2 / 25.4 * dpi);
        for (int px = from; px < img.width(); ++px)
            for (int py = 0; py < rows; ++py)
                QVERIFY2(qGray(img.pixel(px, py)) > 128, "text painted past its column");
    }

    // 200 rows break into pages; each page's footer carries the running sum of
    // the rows printed so far, the last one the total.
    // A value that must print whole is set smaller to fit its column; below
    // the smallest size it is cut after all.
    void shrinkToFit_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("whole");
        QTest::newRow("fits as it is") << 30.0 << true;
        QTest::newRow("set smaller") << 9.0 << true;
        QTest::newRow("too narrow even at the smallest size") << 3.0 << false;
    }
    void shrinkToFit()
    {
        QFETCH(double, width);
        QFETCH(bool, whole);
        const QString amount = QStringLiteral("99999,99");
        const ReportFont font{QStringLiteral("Arial Narrow"), 10};
        Report r(QStringLiteral("x"), PageSetup::receipt());
        r.band(BandKind::Detail)
            .setHeight(5)
            .setFont(font)
            .add(ReportElement::value(0, 0, Values::text(QStringLiteral("T")))
                     .between(10, 10 + width)
                     .right()
                     .shrinkToFit(6));
        const ReportDocument doc =
            layoutReport(r, VariantRecords({{{QStringLiteral("T"), amount}}}), printed);
        const PlacedElement& p = doc.pages.at(0).elements.at(0);
        QCOMPARE(p.text == amount, whole);
        QCOMPARE(p.cut, !whole);
        QVERIFY(p.textRect.left() >= 10 - 1e-6 && p.textRect.right() <= 10 + width + 1e-6);
        // Whether the amount fits at 10 points depends on the face in use, so it is measured here
        // rather than fixed in the data. The size may stay at 10 only when it does fit; otherwise
        // it must have been reduced, even if the text is cut in the end.
        const bool fitsAsItIs = textWidthMm(font, amount) <= width;
        QCOMPARE(p.font.pointSize == font.pointSize, fitsAsItIs);
        QVERIFY(p.font.pointSize >= 6 - 1e-9);
        // The size found may lie at most 0.2 points below the largest that fits. If 7.4 was
        // chosen, the amount at 7.6 must already be wider than the column.
        if (!fitsAsItIs && whole) // as large as fits
            QVERIFY(textWidthMm(ReportFont{font.family, p.font.pointSize + 0.2}, amount) > width);
    }

    void longListBreaksIntoPagesWithRunningSums()
    {
        const Report r = customerList();
        const VariantRecords data = customers(200);
        const ReportDocument doc = layoutReport(r, data, printed);
        QVERIFY(doc.pages.size() > 2);

        const QRectF content = r.page().contentRect();
        // `nextRecord` and `sumSoFar` run on across the pages. Each footer is compared after the
        // details of its own page have been added, so it must hold the sum up to that page's last
        // row and nothing from the next.
        int nextRecord = 1;
        double sumSoFar = 0;
        double total = 0;
        for (int i = 0; i < data.count(); ++i)
            total += data.value(i, QStringLiteral("BAKIYE")).toDouble();
        for (const LaidOutPage& page : doc.pages) {
            QCOMPARE(page.bandCount(BandKind::Title), page.number == 1 ? 1 : 0);
            QCOMPARE(page.bandCount(BandKind::ColumnHeader), 1);
            QCOMPARE(page.bandCount(BandKind::PageFooter), 1);
            QVERIFY(page.findText(QStringLiteral("Müşterinin Adı")));
            double footerTop = 0;
            for (const PlacedBand& b : page.bands)
                if (b.kind == BandKind::PageFooter)
                    footerTop = b.rect.top();
            // The footer sits at the foot of the content area, at 287 - 8 = 279 mm, on the last
            // page too, however few rows stand above it.
            QVERIFY(near(footerTop, content.bottom() - 8));
            QVERIFY(page.bandCount(BandKind::Detail) > 0);
            for (const PlacedBand& b : page.bands) {
                if (b.kind != BandKind::Detail)
                    continue;
                QCOMPARE(b.record, nextRecord);
                QVERIFY2(b.rect.bottom() <= footerTop + 1e-6, "detail band runs into the page footer");
                const QList<const PlacedElement*> texts = page.textsOfRecord(b.record);
                QCOMPARE(texts.at(0)->text, QStringLiteral("MÜŞTERİ %1").arg(b.record));
                // Placed records count from 1 and the data from 0, hence the - 1.
                sumSoFar += data.value(b.record - 1, QStringLiteral("BAKIYE")).toDouble();
                ++nextRecord;
            }
            // The free room left above the footer is less than one detail line,
            // except on the last page.
            if (page.number < doc.pages.size())
                QVERIFY(footerTop - page.bands.constLast().rect.bottom() < 8 + 5);
            QCOMPARE(valueAt(page, 141.8, BandKind::PageFooter), ReportFormat::money(sumSoFar));
            QCOMPARE(valueAt(page, 101.6, BandKind::PageFooter), QString::number(page.number));
            // Unlike the running sum, the record count is the full 200 from the first page on.
            QCOMPARE(valueAt(page, 57.1, BandKind::PageFooter), QStringLiteral("200"));
        }
        // Ending at 201 proves that every row was placed once and in order, with none lost at a
        // page break.
        QCOMPARE(nextRecord, 201);
        QCOMPARE(valueAt(doc.pages.constLast(), 141.8, BandKind::PageFooter), ReportFormat::money(total));
        QVERIFY(ReportFormat::money(total).contains(QLatin1Char(',')));
    }

    // Laid out as the pages are asked for: the first page reads no record
    // beyond its own, and page by page the layout is the same as at once,
    // the summary's own page and the running sums too.
    void pagesLaidOutAsAskedFor_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("a long list") << 500;
    }
    void pagesLaidOutAsAskedFor()
    {
        QFETCH(int, records);
        Report r = customerList();
        r.band(BandKind::Summary)
            .setHeight(40)
            .add(ReportElement::value(0, 0, Values::runningSum(u"BAKIYE"_s)));
        const ReportDocument whole = layoutReport(r, customers(records), printed);

        // Held as a shared pointer so that the test can still read `furthest` while the pages use
        // the same source.
        auto data = std::make_shared<WatchedCustomers>(records);
        ReportPages pages(r, data, printed);
        const LaidOutPage* first = pages.page(0);
        QVERIFY(first);
        const int onFirst = first->bandCount(BandKind::Detail);
        QCOMPARE(pages.laidOut(), 1);
        // With n rows on the first page the highest index allowed is n - 1, so even a look at the
        // next record to decide the break would fail. With no records this reads -1 < 0.
        QVERIFY2(data->furthest < onFirst, qPrintable(u"%1 of %2"_s.arg(data->furthest).arg(onFirst)));
        QCOMPARE(pages.recordsPlaced(), onFirst);
        QCOMPARE(pages.finished(), whole.pages.size() == 1);

        // Asking for the document lays out all remaining pages after the first was already taken
        // on its own. The running sums must carry on from there as if there had been no pause.
        const ReportDocument& late = pages.document();
        QVERIFY(pages.finished());
        QCOMPARE(pages.recordsPlaced(), records);
        QCOMPARE(late.pages.size(), whole.pages.size());
        for (int i = 0; i < whole.pages.size(); ++i)
            QCOMPARE(described(late.pages.at(i)), described(whole.pages.at(i)));
        QVERIFY(!pages.page(int(whole.pages.size())));
        QVERIFY(pages.failure().isEmpty());
    }

    // A source that fails half-way (a database gone) keeps the pages before
    // it and says why no more follow.
    void failingSourceEndsTheLayout()
    {
        class Failing : public ReportData {
        public:
            int count() const override { return 500; }
            QVariant value(int record, const QString&) const override
            {
                // Indexes start at 0, so the first 200 records can be read and the 201st throws.
                // With 49 rows on page one and 52 on each later page, the failure comes while the
                // fourth page is being filled.
                if (record >= 200)
                    throw std::runtime_error("bağlantı koptu");
                return record;
            }
        };
        ReportPages pages(customerList(), std::make_shared<Failing>(), printed);
        // The exception must not come out of this call; it ends the layout and its text becomes
        // failure(). The bounds below are loose and do not settle whether rows of the unfinished
        // page are kept.
        pages.document();
        QVERIFY(pages.finished());
        QCOMPARE(pages.failure(), u"bağlantı koptu"_s);
        QVERIFY(pages.laidOut() >= 2);
        QVERIFY(pages.recordsPlaced() <= 200);
    }

    void emptyListPrintsItsBands()
    {
        Report r = customerList();
        r.band(BandKind::Summary).setHeight(6).add(ReportElement::text(0, 0, QStringLiteral("Son")));
        const ReportDocument doc = layoutReport(r, NoRecords(), printed);
        QCOMPARE(doc.pages.size(), 1);
        const LaidOutPage& page = doc.pages.at(0);
        for (BandKind k : {BandKind::Title, BandKind::ColumnHeader, BandKind::Summary, BandKind::PageFooter})
            QCOMPARE(page.bandCount(k), 1);
        QCOMPARE(page.bandCount(BandKind::Detail), 0);
        QVERIFY(page.findText(QStringLiteral("Müşteri Çari Listesi")));
        QVERIFY(page.findText(QStringLiteral("Son")));
        // With no rows the values still print: the sum as a formatted zero and the count as 0, not
        // as blanks.
        QCOMPARE(valueAt(page, 141.8, BandKind::PageFooter), QStringLiteral("0,00"));
        QCOMPARE(valueAt(page, 57.1, BandKind::PageFooter), QStringLiteral("0"));
    }

    void summaryThatDoesNotFitMovesToANewPage()
    {
        Report r(QStringLiteral("x"), PageSetup::zReport()); // 98 mm inside the margins
        r.band(BandKind::ColumnHeader).setHeight(10).add(ReportElement::text(0, 0, QStringLiteral("Başlık")));
        r.band(BandKind::Detail).setHeight(20).add(ReportElement::value(0, 0, Values::recordNumber()));
        r.band(BandKind::Summary).setHeight(30).add(ReportElement::text(0, 0, QStringLiteral("Özet")));
        const ReportDocument doc = layoutReport(r, CountedRecords(4), printed); // 10 + 80 fills page 1
        // Header and four details take 90 of the 98 mm, and the remaining 8 cannot hold a summary
        // of 30. The summary moves as a whole, and the column header is repeated above it although
        // no detail follows.
        QCOMPARE(doc.pages.size(), 2);
        QCOMPARE(doc.pages.at(0).bandCount(BandKind::Detail), 4);
        QVERIFY(!doc.pages.at(0).findText(QStringLiteral("Özet")));
        const PlacedElement* s = doc.pages.at(1).findText(QStringLiteral("Özet"));
        QVERIFY(s);
        QVERIFY(near(s->box.top(), 1 + 10)); // under the column header of the new page
    }

    // A label row taller than the label still prints, one row per page.
    void bandTallerThanThePageGetsAPageOfItsOwn()
    {
        Report r(QStringLiteral("Etiket"), PageSetup::label());
        auto slot = std::make_shared<RecordingSlot>();
        r.band(BandKind::Detail)
            .setHeightPixels(140)
            .add(ReportElement::text(3, 1, QStringLiteral("ELMA")))
            .add(ReportElement::barcode(5, 12, 40, 15, Values::fixed(QStringLiteral("2712345007505")), slot));
        const ReportDocument doc = layoutReport(r, CountedRecords(3), printed);
        QCOMPARE(doc.pages.size(), 3);
        for (const LaidOutPage& page : doc.pages) {
            QCOMPARE(page.bandCount(BandKind::Detail), 1);
            const PlacedElement* text = page.findText(QStringLiteral("ELMA"));
            QVERIFY(text);
            QCOMPARE(text->box.topLeft(), QPointF(2 + 3, 2 + 1));
        }

        const double dpi = 300;
        // The page index counts from 0, so this paints the second label. Only painting calls the
        // slot, which is why exactly one text is recorded although three labels were laid out.
        const QImage img = renderPage(doc, 1, dpi);
        QCOMPARE(slot->texts, QStringList{QStringLiteral("2712345007505")});
        // The label margin of 2 is added to the element's 5 and 12, giving 7 and 14 mm. At 300 dpi
        // that is pixel 83 across and 165 down, with a size of 472 by 177. One pixel of difference
        // is allowed because edges and sizes may be rounded separately.
        const QRect expected(qRound(7 / 25.4 * dpi), qRound(14 / 25.4 * dpi), qRound(40 / 25.4 * dpi),
                             qRound(15 / 25.4 * dpi));
        QVERIFY(std::abs(slot->rects.at(0).left() - expected.left()) <= 1);
        QVERIFY(std::abs(slot->rects.at(0).top() - expected.top()) <= 1);
        QVERIFY(std::abs(slot->rects.at(0).width() - expected.width()) <= 1);
        QVERIFY(std::abs(slot->rects.at(0).height() - expected.height()) <= 1);
        QCOMPARE(qGray(img.pixel(expected.center())), 0);
    }

    void runningValuesInDetailAndFooter()
    {
        Report r(QStringLiteral("Gün Gün Satış"), PageSetup::a4());
        r.band(BandKind::Detail)
            .setHeight(100)
            .add(ReportElement::value(0, 0, Values::recordNumber()))
            .add(ReportElement::value(20, 0, Values::runningSum(QStringLiteral("TUTAR"))));
        r.band(BandKind::PageFooter).setHeight(10).add(ReportElement::value(93.1, 0, Values::recordNumber()));
        VariantRecords data;
        for (double v : {10.5, 20.25, -3.0, 4.0, 100.0})
            data.append({{QStringLiteral("TUTAR"), v}});
        // The footer leaves 267 mm, enough for two details of 100, so five rows need three pages.
        const ReportDocument doc = layoutReport(r, data, printed); // two details a page
        QCOMPARE(doc.pages.size(), 3);
        QStringList sums;
        QStringList footers;
        for (const LaidOutPage& p : doc.pages) {
            for (const PlacedElement* e : p.texts(BandKind::Detail))
                if (near(e->box.left(), 30))
                    sums << e->text;
            footers << p.texts(BandKind::PageFooter).at(0)->text;
        }
        // The sums run on over the page breaks and follow a negative amount downwards, from 30,75
        // to 27,75. In the footer the record number is that of the last row on the page, hence 2,
        // 4 and 5.
        QCOMPARE(sums, (QStringList{QStringLiteral("10,50"), QStringLiteral("30,75"), QStringLiteral("27,75"),
                                    QStringLiteral("31,75"), QStringLiteral("131,75")}));
        QCOMPARE(footers, (QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}));
    }

    void frameLinesFollowTheirBands()
    {
        Report r(QStringLiteral("Stok Listesi"), PageSetup::a4());
        // The flags are ordered left, top, right, bottom: the page has all but the top edge, and
        // the column header supplies its own top and bottom lines.
        r.setPageEdges(Edges{true, false, true, true});
        r.band(BandKind::ColumnHeader).setHeight(6).setEdges(Edges{false, true, false, true});
        r.band(BandKind::Detail).setHeight(5).add(ReportElement::line(72.2, 0, 72.2, 5));
        const ReportDocument doc = layoutReport(r, CountedRecords(2), printed);
        QList<QLineF> lines;
        for (const PlacedElement& e : doc.pages.at(0).elements)
            if (e.kind == ReportElement::Kind::Line)
                lines << e.line;
        // Two QLineF are equal only if they run in the same direction, so these checks also fix
        // start and end. The bottom border is accepted either way round. The second detail starts
        // at 10 + 6 + 5 = 21, and its line stands at 10 + 72.2.
        QVERIFY(lines.contains(QLineF(10, 10, 200, 10)));    // above the column header
        QVERIFY(lines.contains(QLineF(10, 16, 200, 16)));    // below it
        QVERIFY(lines.contains(QLineF(82.2, 21, 82.2, 26))); // second detail's line
        QVERIFY(lines.contains(QLineF(10, 10, 10, 287)));    // left page border
        QVERIFY(lines.contains(QLineF(200, 287, 10, 287)) || lines.contains(QLineF(10, 287, 200, 287)));
    }
};

// Fonts and painting need a GUI application object, which this macro creates before running the
// tests.
QTEST_MAIN(tst_ReportLayout)
#include "tst_ReportLayout.moc"
