/*
 * Describes four A4 list reports as bands of placed texts and values, and lays rows out over them.
 * Each layout starts from a4(), then adds a title, a column header with its detail line, and a
 * page footer through the shared helpers. Horizontal positions and widths are in millimetres,
 * while font sizes and the detail line's height are given in pixels. A caller either takes the
 * bare layout and supplies records itself, or passes all its rows to one of the last four
 * functions and gets a finished document.
 */
#include "ListLayouts.h"

#include "common/database/Row.h"
#include "common/report/ReportData.h"
#include "common/report/ReportFormat.h"

namespace ListLayouts {

namespace {

const QString narrow = QStringLiteral("Arial Narrow");

ReportFont body()
{
    return ReportFont::pixels(narrow, 11);
}

// The caption and the value below it are placed separately, because a short caption often stands
// over the middle of a wide value. In the stock list "Malın Adı" starts at 42.3, while its names
// start at 2.1 and are 70.1 wide. Width and alignment apply to the value, not to the caption.
struct Column {
    QString caption;
    double captionAt;
    QString column;
    double valueAt;
    double width;
    Align align = Align::Left;
};

// The font set here is also the one captioned() callers measure with, so a change to body() moves
// the footer values along with the captions.
Report a4(const QString& name)
{
    Report r(name, PageSetup::a4());
    r.setFont(body());
    return r;
}

void addTitle(Report& r, const QString& title, const ReportFont& font, double height, Edges edges = {})
{
    r.band(BandKind::Title)
        .setHeight(height)
        .setEdges(edges)
        .add(ReportElement::centred(2, title).font(font));
}

// The column headers in bold (their own font where given) and the detail line under them.
void addColumns(Report& r, const QList<Column>& columns, const ReportFont& headerFont, Edges headerEdges,
                const QList<std::pair<QString, ReportFont>>& ownFonts = {})
{
    // The header and detail bands are filled side by side from one column list, so a column added
    // to that list gets both its caption and its value.
    Band& header = r.band(BandKind::ColumnHeader).setHeight(7).setEdges(headerEdges);
    Band& detail = r.band(BandKind::Detail).setHeightPixels(17);
    for (const Column& c : columns) {
        // A caption's own font is found by exact text, trailing spaces included ("Telefonu " is
        // not "Telefonu"). If a caption is listed twice, the later entry wins, since the search
        // does not stop at the first match.
        ReportFont font = headerFont;
        for (const auto& [caption, own] : ownFonts)
            if (caption == c.caption)
                font = own;
        header.add(ReportElement::text(c.captionAt, 1.5, c.caption).font(font));
        detail.add(
            ReportElement::value(c.valueAt, 0.5, Values::text(c.column)).width(c.width).align(c.align));
    }
}

// A caption and, just after it, its value.
void captioned(Band& band, double x, const QString& caption, ValueFn value, const ReportFont& font)
{
    band.add(ReportElement::text(x, 1.5, caption));
    // The value starts 1.5 mm after the measured end of the caption: one placed at 12.7 and 20 mm
    // wide puts its value at 34.2. The font serves for measuring and is not set on the caption, so
    // it has to be the font the band draws with.
    band.add(ReportElement::value(x + textWidthMm(font, caption) + 1.5, 1.5, std::move(value)));
}

ValueFn runningNumberSum(const QString& column)
{
    // The column name is copied into the returned function, because it is called during layout,
    // after the caller's string may have gone.
    return [column](const BandContext& c) { return ReportFormat::number(c.runningSum(column)); };
}

} // namespace

Report customerListReport()
{
    Report r = a4(QStringLiteral("Müşteri Çari Listesi"));
    // The four flags stand for one side, the top, the other side and the bottom. The page draws
    // just its two sides here; the horizontal lines come from the title, the column header and the
    // footer.
    r.setPageEdges({true, false, true, false});
    const Edges aboveAndBelow{false, true, false, true};
    addTitle(r, QStringLiteral("Müşteri Çari Listesi"), ReportFont::pixels(narrow, 16, true), 10,
             aboveAndBelow);
    // Each value ends before the next one starts, which has to be kept when a width changes: the
    // name runs from 8.5 to 81.5 and the telephone starts at 82.5, the balance runs from 114.3 to
    // 142.3 and the date starts at 158.8.
    addColumns(r,
               {{QStringLiteral("Müşterinin Adı"), 8.5, QStringLiteral("MUS_ADI"), 8.5, 73, Align::Centre},
                {QStringLiteral("Telefonu "), 82.5, QStringLiteral("MUS_TEL"), 82.5, 29, Align::Centre},
                {QStringLiteral("Bakiye"), 112.2, QStringLiteral("BAKIYE"), 114.3, 28, Align::Right},
                {QStringLiteral("Son Ödeme yaptıgı Tarih"), 143.9, QStringLiteral("TARIH"), 158.8, 31.2,
                 Align::Centre}},
               ReportFont::pixels(narrow, 12, true), {false, false, false, true});
    const ReportFont font = body();
    Band& footer = r.band(BandKind::PageFooter).setHeight(8).setEdges(aboveAndBelow);
    captioned(footer, 4.2, QStringLiteral("Tarih"), Values::printedAt(), font);
    // These captions and values stand at fixed positions, unlike the measured one above. A longer
    // caption here would run into its value unless the value's position is moved too.
    footer.add(ReportElement::text(38.1, 1.5, QStringLiteral("müşteri sayısı")));
    footer.add(ReportElement::value(57.1, 1.5, Values::recordCount()));
    footer.add(ReportElement::text(84.7, 1.5, QStringLiteral("sayfa no")));
    footer.add(ReportElement::value(101.6, 1.5, Values::pageNumber()));
    footer.add(ReportElement::text(118.5, 1.5, QStringLiteral("TOPLAM ALACAK")));
    footer.add(ReportElement::value(141.8, 1.5, runningNumberSum(QStringLiteral("BAKIYE"))));
    return r;
}

Report dailySalesReport()
{
    Report r = a4(QStringLiteral("Gün Gün Satış"));
    // The page has a frame all round, so the title and the column header add just a line below
    // themselves.
    r.setPageEdges(Edges::around());
    const Edges below{false, false, false, true};
    addTitle(r, QStringLiteral("Gün Gün Satış"), ReportFont::pixels(narrow, 13, true), 9, below);
    const Align right = Align::Right;
    // Nine columns share the width with little to spare: the total ends at 122.8 + 18.5 = 141.3
    // and the profit starts at 141.8, and the profit ends at 154.0 before 154.5. Widening one
    // means moving those to its right.
    addColumns(r,
               {{QStringLiteral("Tarih "), 6.3, QStringLiteral("TARIH"), 6.1, 18.8, Align::Centre},
                {QStringLiteral("Nakit"), 25.4, QStringLiteral("NAKIT"), 25.4, 20, right},
                {QStringLiteral("Çari"), 46.6, QStringLiteral("CARI"), 48.7, 14.3, right},
                {QStringLiteral("Kredi KARTI "), 65.6, QStringLiteral("KREDIKARTI"), 63.5, 20, right},
                {QStringLiteral("Eve Giden"), 93.1, QStringLiteral("EVEGIDEN"), 93.1, 20, right},
                {QStringLiteral("Toplam Satış"), 116.4, QStringLiteral("TUTAR"), 122.8, 18.5, right},
                {QStringLiteral("Kar"), 141.8, QStringLiteral("KAR"), 141.8, 12.2, right},
                {QStringLiteral("tahsilat"), 154.5, QStringLiteral("TAHTOP"), 154.5, 20.7, right},
                {QStringLiteral("ödeme"), 175.7, QStringLiteral("ODTOP"), 175.7, 13.3, right}},
               body().withBold(), below);
    const ReportFont font = body();
    Band& footer = r.band(BandKind::PageFooter).setHeight(8).setEdges({false, true, false, true});
    captioned(footer, 12.7, QStringLiteral("Tarih"), Values::printedAt(), font);
    footer.add(ReportElement::text(44.5, 1.5, QStringLiteral("sayfa no")));
    footer.add(ReportElement::value(59.3, 1.5, Values::pageNumber()));
    footer.add(ReportElement::text(78.3, 1.5, QStringLiteral("gün sayısı")));
    footer.add(ReportElement::value(93.1, 1.5, Values::recordNumber()));
    return r;
}

Report stockListReport()
{
    Report r = a4(QStringLiteral("Stok Listesi"));
    // The page draws its sides and bottom but no top, and the title has no edges either, so the
    // first horizontal line is the one above the column header.
    r.setPageEdges({true, false, true, true});
    const Edges aboveAndBelow{false, true, false, true};
    addTitle(r, QStringLiteral("Stok Listesi"), ReportFont::pixels(narrow, 13, true), 9);
    const Align right = Align::Right;
    addColumns(r,
               {{QStringLiteral("Malın Adı"), 42.3, QStringLiteral("STK_ADI"), 2.1, 70.1, Align::Centre},
                {QStringLiteral("Barkodu"), 86.8, QStringLiteral("STOK_BARKOD"), 74.1, 29.9, right},
                {QStringLiteral("Alış Fiyatı"), 122.8, QStringLiteral("STK_ALIS"), 112.2, 21.4, right},
                {QStringLiteral("Satış Fiyatı"), 141.8, QStringLiteral("STK_SATIS"), 135.5, 19.3, right},
                {QStringLiteral("Adedi"), 175.7, QStringLiteral("STOK_MEVCUTU"), 156.6, 25.7, right}},
               body().withBold(), aboveAndBelow);
    // Asks for the detail band that addColumns() has already set up, so this must come after it:
    // the line below takes its length from that band's height.
    Band& detail = r.band(BandKind::Detail);
    // The upright stands at 72.7, half a millimetre past the end of the name (2.1 + 70.1 = 72.2)
    // and before the barcode at 74.1. It covers the full height of one detail line, so that the
    // pieces of successive lines meet. The sum repeats the name column's numbers and has to change
    // with them.
    detail.add(ReportElement::line(2.1 + 70.1 + 0.5, 0, 2.1 + 70.1 + 0.5, detail.height()));
    const ReportFont font = body();
    Band& footer = r.band(BandKind::PageFooter).setHeight(8).setEdges(aboveAndBelow);
    // All three values follow their measured captions, so a caption can change without moving its
    // value by hand, as long as the pair ends before the next one starts.
    captioned(footer, 12.7, QStringLiteral("Tarih  :"), Values::printedAt(), font);
    captioned(footer, 82.5, QStringLiteral("Toplam ürün sayısı  :"), Values::recordCount(), font);
    captioned(footer, 139.7, QStringLiteral("sayfa no  :"), Values::pageNumber(), font);
    return r;
}

// The one list without page or band edges. Its columns name no alignment and so take the default,
// left.
Report supplierListReport()
{
    Report r = a4(QStringLiteral("Firma Cari HESApları"));
    addTitle(r, QStringLiteral("Firma Cari HESApları"), body(), 8);
    const ReportFont captions = body().withBold();
    const ReportFont larger = ReportFont::pixels(narrow, 13, true);
    // Values are packed half a millimetre or less apart, which is why the account value starts at
    // 135.5, to the left of its caption at 137.6: the balance ends at 135.0 and the next column
    // starts at 160.9. The last two captions get the larger font by matching their text.
    addColumns(r,
               {{QStringLiteral("Firma Adı"), 0, QStringLiteral("ADI"), 0, 44},
                {QStringLiteral("Firma No"), 44.5, QStringLiteral("FIRMAID"), 44.5, 29.1},
                {QStringLiteral("Firma Tel "), 74.1, QStringLiteral("TEL1"), 74.1, 33.4},
                {QStringLiteral("Bakiye"), 108.0, QStringLiteral("BAKIYE"), 108.0, 27},
                {QStringLiteral("iban"), 137.6, QStringLiteral("BANHESAP"), 135.5, 25},
                {QStringLiteral("yetkili"), 160.9, QStringLiteral("YETKILI"), 160.9, 29.1}},
               captions, {}, {{QStringLiteral("iban"), larger}, {QStringLiteral("yetkili"), larger}});
    Band& footer = r.band(BandKind::PageFooter).setHeight(8);
    captioned(footer, 10.6, QStringLiteral("Tarih"), Values::printedAt(), body());
    return r;
}

// The rows must carry the columns the layout names, here MUS_ADI, MUS_TEL, BAKIYE and TARIH. The
// names are plain strings, so the compiler cannot notice a mismatch. The printing time is passed
// in and reaches the footer through Values::printedAt().
ReportDocument customerList(const QList<Row>& rows, const QDateTime& printedAt)
{
    return layoutReport(customerListReport(), RowRecords<Row>(rows), printedAt);
}

ReportDocument dailySales(const QList<Row>& rows, const QDateTime& printedAt)
{
    return layoutReport(dailySalesReport(), RowRecords<Row>(rows), printedAt);
}

ReportDocument stockList(const QList<Row>& rows, const QDateTime& printedAt)
{
    return layoutReport(stockListReport(), RowRecords<Row>(rows), printedAt);
}

ReportDocument supplierList(const QList<Row>& rows, const QDateTime& printedAt)
{
    return layoutReport(supplierListReport(), RowRecords<Row>(rows), printedAt);
}

} // namespace ListLayouts
