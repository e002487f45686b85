/*
 * Turns a report and its records into pages of elements at fixed millimetre positions.
 * layoutReport() runs one Engine, whose place() puts a band at the cursor m_y, evaluates its
 * elements against the shared m_state and moves the cursor down. Each startPage() must be matched
 * by a finishPage() before the next page opens, since the footer and page edges are added only
 * there. Text is measured with the same toQFont() the painter uses, so a change of font settings
 * there moves both together.
 */
#include "ReportLayout.h"

#include "BandState.h"
#include "ReportData.h"
#include "ReportPainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace {

// Text is measured at a fine resolution so that the widths hold on every device.
constexpr double measureDpi = 1200;

const QImage& measureDevice()
{
    // One pixel is enough, as only the resolution matters to font metrics: 1200 / 0.0254 rounds to
    // 47244 dots per metre.
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(measureDpi / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}

// Slack in millimetres for sums of doubles: 0.1 + 0.1 + 0.1 comes out just above 0.3 and must
// still fit into 0.3.
constexpr double epsilon = 1e-6;

// Holds the state of a single layout. The report and data are kept by reference and pointer, so
// both must outlive run(), and run() moves the document out, so an engine serves once.
class Engine {
public:
    Engine(const Report& report, const ReportData& data, const QDateTime& printedAt)
        : m_report(report), m_content(report.page().contentRect())
    {
        m_state.data = &data;
        m_state.printedAt = printedAt;
        m_doc.name = report.name();
        m_doc.page = report.page();
        m_doc.printedAt = printedAt;
        // Read up front because fits() must keep the footer's space free long before the footer is
        // placed; without a footer, bands may reach the bottom of the content area.
        if (const Band* f = report.findBand(BandKind::PageFooter))
            m_footerHeight = f->height();
    }

    ReportDocument run()
    {
        const Band* detail = m_report.findBand(BandKind::Detail);
        const int n = m_state.data->count();
        startPage();
        for (int i = 0; detail && i < n; ++i) {
            // A page breaks only once it holds a detail. A band taller than the free space of a
            // fresh page would otherwise leave a page of headings behind; it is placed there and
            // runs over instead.
            if (!fits(detail->height()) && m_detailsOnPage > 0) {
                finishPage();
                startPage();
            }
            // Set only after a possible page break: when record 21 does not fit, the old page's
            // footer and the new page's headings still see record 20.
            m_state.record = i + 1;
            place(*detail);
            ++m_detailsOnPage;
        }
        // Matters for a report without a detail band, where the loop never ran: the summary still
        // sees the last record and sums over all of them.
        m_state.record = n;
        if (const Band* summary = m_report.findBand(BandKind::Summary)) {
            if (!fits(summary->height()) && m_detailsOnPage > 0) {
                finishPage();
                startPage();
            }
            place(*summary);
        }
        finishPage();
        return std::move(m_doc);
    }

private:
    // With the content ending at 287 and a footer of 10, the limit is 277: at m_y 270 a band of 7
    // fits and one of 7.1 does not.
    bool fits(double height) const { return m_y + height <= footerTop() + epsilon; }
    double footerTop() const { return m_content.bottom() - m_footerHeight; }

    void startPage()
    {
        LaidOutPage page;
        page.number = int(m_doc.pages.size()) + 1;
        m_doc.pages.append(page);
        // Must be current before the first band is placed, since its elements may print the page
        // number.
        m_state.page = page.number;
        m_y = m_content.top();
        m_detailsOnPage = 0;
        if (page.number == 1)
            placeIfAny(BandKind::Title);
        placeIfAny(BandKind::PageHeader);
        placeIfAny(BandKind::ColumnHeader);
    }

    void finishPage()
    {
        if (const Band* footer = m_report.findBand(BandKind::PageFooter)) {
            // The footer stands at the page's bottom however little the page holds, rather than
            // following the last band.
            m_y = footerTop();
            place(*footer);
        }
        const Edges& e = m_report.pageEdges();
        // The lines around the page belong to no band, so they are filed under PageHeader with
        // record 0; no PlacedBand is added, which leaves bandCount() unaffected.
        if (e.any())
            addEdges(e, m_content, BandKind::PageHeader, 0);
    }

    void placeIfAny(BandKind kind)
    {
        if (const Band* b = m_report.findBand(kind))
            place(*b);
    }

    LaidOutPage& page() { return m_doc.pages.last(); }

    void addLine(const QLineF& line, double pen, BandKind band, int record)
    {
        PlacedElement p;
        p.kind = ReportElement::Kind::Line;
        p.band = band;
        p.record = record;
        p.line = line;
        // Normalizing gives a line drawn leftwards or upwards a box of positive size too.
        p.box = QRectF(line.p1(), line.p2()).normalized();
        p.pen = pen;
        page().elements.append(p);
    }

    void addEdges(const Edges& e, const QRectF& r, BandKind band, int record)
    {
        if (e.top)
            addLine(QLineF(r.topLeft(), r.topRight()), e.pen, band, record);
        if (e.bottom)
            addLine(QLineF(r.bottomLeft(), r.bottomRight()), e.pen, band, record);
        if (e.left)
            addLine(QLineF(r.topLeft(), r.bottomLeft()), e.pen, band, record);
        if (e.right)
            addLine(QLineF(r.topRight(), r.bottomRight()), e.pen, band, record);
    }

    void place(const Band& band)
    {
        // Only details are tagged with their record; the values of other bands still read
        // m_state.record through the context.
        const int record = band.kind() == BandKind::Detail ? m_state.record : 0;
        const QRectF rect(m_content.left(), m_y, m_content.width(), band.height());
        page().bands.append(PlacedBand{band.kind(), record, rect});
        const BandContext context(m_state);
        const ReportFont bandFont = band.font().value_or(m_report.font());
        for (const ReportElement& e : band.elements())
            page().elements.append(placeElement(e, band.kind(), record, rect, bandFont, context));
        if (band.edges().any())
            addEdges(band.edges(), rect, band.kind(), record);
        m_y += band.height();
    }

    PlacedElement placeElement(const ReportElement& e, BandKind kind, int record, const QRectF& bandRect,
                               const ReportFont& bandFont, const BandContext& context) const
    {
        PlacedElement p;
        p.kind = e.kind();
        p.band = kind;
        p.record = record;
        p.align = e.alignment();
        p.pen = e.pen();
        p.slot = e.slot();
        const double left = bandRect.left() + e.x();
        const double top = bandRect.top() + e.y();
        switch (e.kind()) {
        case ReportElement::Kind::Line:
            p.line = e.lineMm().translated(bandRect.topLeft());
            p.box = QRectF(p.line.p1(), p.line.p2()).normalized();
            return p;
        case ReportElement::Kind::Frame:
            p.box = QRectF(left, top, e.boxWidth(), e.boxHeight());
            return p;
        case ReportElement::Kind::Barcode:
            p.box = QRectF(left, top, e.boxWidth(), e.boxHeight());
            p.text = e.valueFn() ? e.valueFn()(context) : QString();
            return p;
        case ReportElement::Kind::Text:
            break;
        }

        p.font = e.ownFont().value_or(bandFont);
        // Own boldness overrides just this flag, so such an element keeps the family and size of
        // its band.
        if (e.ownBold())
            p.font.bold = *e.ownBold();
        const QString full = e.valueFn() ? e.valueFn()(context) : QString();
        // Nothing may pass the right edge of the content: with left at 150 and the edge at 200, a
        // box of 60 gets a room of 50.
        const double pageRoom = qMax(0.0, m_content.right() - left);
        const bool column = e.spansBand() || e.boxWidth() > 0;
        double room = pageRoom;
        if (e.spansBand())
            room = qMax(0.0, bandRect.right() - left);
        else if (e.boxWidth() > 0)
            room = qMin(e.boxWidth(), pageRoom);

        double width = textWidthMm(p.font, full);
        p.text = full;
        if (const auto smallest = e.smallestPointSize(); smallest && width > room + epsilon) {
            // Widths scale with the size: start from the proportional size, step down on rounding.
            double size = std::max(*smallest, std::floor(p.font.pointSize * room / width * 10) / 10);
            // At 8 points with a width of 41 and a room of 30, the first try is 5.8 (5.85 rounded
            // down to a tenth), then 5.7 and so on. The loop ends at the minimum at the latest,
            // and text still too wide there is cut below.
            ReportFont smaller = p.font;
            for (;; size = std::max(*smallest, size - 0.1)) {
                smaller.pointSize = size;
                width = textWidthMm(smaller, full);
                if (width <= room + epsilon || size <= *smallest)
                    break;
            }
            p.font = smaller;
        }
        if (width > room + epsilon) {
            // A space left at the cut would move centred and right-aligned text off its place.
            p.text = cutToWidth(p.font, full, room);
            while (p.text.endsWith(u' '))
                p.text.chop(1);
            p.cut = true;
            width = textWidthMm(p.font, p.text);
        }
        // Taken after any shrinking, so a box without its own height follows the final font size.
        const double height = e.boxHeight() > 0 ? e.boxHeight() : lineHeightMm(p.font);
        p.box = QRectF(left, top, column ? room : width, height);
        // Alignment acts only inside a column: with left 10, room 30 and width 12 the text starts
        // at 28 when right-aligned and at 19 when centred. Other text starts at left.
        double textLeft = left;
        if (column && p.align == Align::Right)
            textLeft = left + room - width;
        else if (column && p.align == Align::Centre)
            textLeft = left + (room - width) / 2;
        p.textRect = QRectF(textLeft, top, width, height);
        return p;
    }

    const Report& m_report;
    QRectF m_content;
    BandContext::State m_state;
    ReportDocument m_doc;
    double m_footerHeight = 0;
    double m_y = 0;
    int m_detailsOnPage = 0;
};

} // namespace

double textWidthMm(const ReportFont& font, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QFontMetricsF fm(toQFont(font), &measureDevice());
    // An advance of 600 dots at 1200 dpi is half an inch, 12.7 mm.
    return fm.horizontalAdvance(text) / measureDpi * 25.4;
}

double lineHeightMm(const ReportFont& font)
{
    const QFontMetricsF fm(toQFont(font), &measureDevice());
    return fm.height() / measureDpi * 25.4;
}

QString cutToWidth(const ReportFont& font, const QString& text, double widthMm)
{
    if (textWidthMm(font, text) <= widthMm + epsilon)
        return text;
    // Widths grow with the length: the longest start that fits, by halving.
    qsizetype lo = 0, hi = text.size();
    // The first lo characters always fit. Rounding mid up makes each step progress; rounded down,
    // lo 3 and hi 4 would give mid 3 forever. With 3 of 5 characters fitting, mid 3 fits, mid 4
    // does not, and 3 remain.
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (textWidthMm(font, text.left(mid)) <= widthMm + epsilon)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(lo);
}

ReportDocument layoutReport(const Report& report, const ReportData& data, const QDateTime& printedAt)
{
    return Engine(report, data, printedAt).run();
}

// Compares with the printed text, so a cut text is found only in its cut form. The pointer leads
// into `elements` and lasts only while that list is unchanged.
const PlacedElement* LaidOutPage::findText(const QString& text) const
{
    for (const PlacedElement& e : elements)
        if (e.isText() && e.text == text)
            return &e;
    return nullptr;
}

QList<const PlacedElement*> LaidOutPage::texts(BandKind band) const
{
    QList<const PlacedElement*> out;
    for (const PlacedElement& e : elements)
        if (e.isText() && e.band == band)
            out.append(&e);
    return out;
}

QList<const PlacedElement*> LaidOutPage::textsOfRecord(int record) const
{
    QList<const PlacedElement*> out;
    for (const PlacedElement& e : elements)
        if (e.isText() && e.band == BandKind::Detail && e.record == record)
            out.append(&e);
    return out;
}

QStringList LaidOutPage::allTexts() const
{
    QStringList out;
    for (const PlacedElement& e : elements)
        if (e.isText())
            out.append(e.text);
    return out;
}

int LaidOutPage::bandCount(BandKind kind) const
{
    int n = 0;
    for (const PlacedBand& b : bands)
        n += b.kind == kind ? 1 : 0;
    return n;
}
