/*
 * Flows a report's bands down successive pages and turns their elements into boxes and texts at
 * fixed positions in millimetres. The engine keeps one cursor, m_y, and one state with the current
 * page and record; value functions read that state, so it must be set before a band is placed.
 * Each nextPage() call starts a page, places detail bands until one no longer fits, and closes the
 * page with its footer. ReportPages drives the engine on demand and drops it when the layout ends
 * or fails, while layoutReport() runs it to the end in one go.
 */
#include "ReportLayout.h"

#include "BandState.h"
#include "ReportData.h"
#include "ReportPainter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <cmath>

namespace {

// Text is measured at a fine resolution so that the widths hold on every device.
constexpr double measureDpi = 1200;

const QImage& measureDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        // Dots per inch over 0.0254 metres per inch: 1200 becomes 47244 dots per metre.
        const int dpm = qRound(measureDpi / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}

// Slack in millimetres, so that rounding in added heights and widths does not push out something
// that fits exactly.
constexpr double epsilon = 1e-6;

// Metrics per font, made once: a long list measures the same few fonts over and over.
const QFontMetricsF& metricsOf(const ReportFont& font)
{
    // One map per thread needs no lock. The metrics sit behind a pointer, so a reference handed
    // out stays good when the map grows.
    thread_local QHash<QString, std::shared_ptr<QFontMetricsF>> made;
    const QString key =
        font.family + u'|' + QString::number(font.pointSize, 'g', 17) + (font.bold ? u'b' : u'r');
    auto it = made.find(key);
    if (it == made.end())
        it = made.insert(key, std::make_shared<QFontMetricsF>(toQFont(font), &measureDevice()));
    return **it;
}

} // namespace

// Lays the pages out one after the other into a document, each only when asked for.
class ReportPages::Engine {
public:
    // Report, data and document are held by reference and must outlive the engine.
    Engine(const Report& report, const ReportData& data, const QDateTime& printedAt, ReportDocument& doc)
        : m_report(report), m_content(report.page().contentRect()), m_doc(doc)
    {
        m_state.data = &data;
        m_state.printedAt = printedAt;
        m_doc.name = report.name();
        m_doc.page = report.page();
        m_doc.printedAt = printedAt;
        // The document's name and page are filled in before this call, so they stand even if the
        // source throws here.
        m_count = data.count();
        if (const Band* f = report.findBand(BandKind::PageFooter))
            m_footerHeight = f->height();
    }

    int count() const { return m_count; }
    int placed() const { return m_next; }
    bool done() const { return m_done; }

    // Lays out the next page; false when every page already is.
    bool nextPage()
    {
        if (m_done)
            return false;
        const Band* detail = m_report.findBand(BandKind::Detail);
        startPage();
        while (detail && m_next < m_count) {
            // A band higher than the free space still goes on a page that has no detail yet;
            // otherwise it would move on to new pages without end. When the page closes here, the
            // state still names the last record placed, so the footer's running sums end there.
            if (!fits(detail->height()) && m_detailsOnPage > 0) {
                finishPage();
                return true;
            }
            // Set before placing, since the band's values are read from this record.
            m_state.record = m_next + 1;
            place(*detail);
            ++m_detailsOnPage;
            ++m_next;
        }
        // Puts the summary at the last record, so a running sum there equals the total, even for a
        // report without a detail band.
        m_state.record = m_count;
        if (const Band* summary = m_report.findBand(BandKind::Summary)) {
            // If the summary moves on, the next call starts a page, skips the finished detail loop
            // and places it there, as that page has no details.
            if (!fits(summary->height()) && m_detailsOnPage > 0) {
                finishPage();
                return true;
            }
            place(*summary);
        }
        finishPage();
        m_done = true;
        return true;
    }

private:
    // With the content ending at 287 and a footer of 10, the limit is 277: a 5 mm band fits at 272
    // but not at 273.
    bool fits(double height) const { return m_y + height <= footerTop() + epsilon; }
    double footerTop() const { return m_content.bottom() - m_footerHeight; }

    void startPage()
    {
        LaidOutPage page;
        page.number = ++m_pages;
        // Appended before any band is placed, because page() means the last page of the document.
        m_doc.pages.append(page);
        m_state.page = page.number;
        m_y = m_content.top();
        m_detailsOnPage = 0;
        if (page.number == 1)
            placeIfAny(BandKind::Title);
        // On later pages the state still holds the previous page's last record here, so a running
        // sum in a header is the amount carried forward.
        placeIfAny(BandKind::PageHeader);
        placeIfAny(BandKind::ColumnHeader);
    }

    void finishPage()
    {
        if (const Band* footer = m_report.findBand(BandKind::PageFooter)) {
            // The footer stands at the bottom of the content area however full the page is.
            m_y = footerTop();
            place(*footer);
        }
        const Edges& e = m_report.pageEdges();
        // The page's own edges go round the whole content area and are filed under the page
        // header, with no record.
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
        // Other bands get 0 even though their values can still read the current record.
        // ReportPages relies on this when it finds the record count from the placed bands.
        const int record = band.kind() == BandKind::Detail ? m_state.record : 0;
        const QRectF rect(m_content.left(), m_y, m_content.width(), band.height());
        page().bands.append(PlacedBand{band.kind(), record, rect});
        const BandContext context(m_state);
        // Fonts fall back from element to band to report; the element's turn comes in
        // placeElement().
        const ReportFont bandFont = band.font().value_or(m_report.font());
        for (const ReportElement& e : band.elements())
            page().elements.append(placeElement(e, band.kind(), record, rect, bandFont, context));
        if (band.edges().any())
            addEdges(band.edges(), rect, band.kind(), record);
        // Moves the cursor by the band's set height, not by what its elements cover.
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
            // Element positions count from the band's corner, so the line is shifted to page
            // positions.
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
        if (e.ownBold())
            p.font.bold = *e.ownBold();
        const QString full = e.valueFn() ? e.valueFn()(context) : QString();
        // Text may run to the right edge of the content area, not of the paper; an element
        // starting beyond it has no room.
        const double pageRoom = qMax(0.0, m_content.right() - left);
        const bool column = e.spansBand() || e.boxWidth() > 0;
        double room = pageRoom;
        if (e.spansBand())
            room = qMax(0.0, bandRect.right() - left);
        else if (e.boxWidth() > 0)
            room = qMin(e.boxWidth(), pageRoom);

        double width = textWidthMm(p.font, full);
        p.text = full;
        // For example, 8 points at 30 mm in a 20 mm box starts at 5.3, rounded down to a tenth. If
        // that is still too wide it tries 5.2 and so on, stopping at the smallest size allowed.
        if (const auto smallest = e.smallestPointSize(); smallest && width > room + epsilon) {
            // Widths scale with the size: start from the proportional size, step down on rounding.
            double size = std::max(*smallest, std::floor(p.font.pointSize * room / width * 10) / 10);
            ReportFont smaller = p.font;
            for (;; size = std::max(*smallest, size - 0.1)) {
                smaller.pointSize = size;
                width = textWidthMm(smaller, full);
                if (width <= room + epsilon || size <= *smallest)
                    break;
            }
            p.font = smaller;
        }
        // Reached without shrinking, or when even the smallest size is too wide.
        if (width > room + epsilon) {
            // A space left at the cut would move centred and right-aligned text off its place.
            p.text = cutToWidth(p.font, full, room);
            while (p.text.endsWith(u' '))
                p.text.chop(1);
            p.cut = true;
            // Measured again because the alignment below needs the width that is really printed.
            width = textWidthMm(p.font, p.text);
        }
        const double height = e.boxHeight() > 0 ? e.boxHeight() : lineHeightMm(p.font);
        // A column keeps its full box, less what lies past the content's right edge; other text
        // gets a box of its own width.
        p.box = QRectF(left, top, column ? room : width, height);
        double textLeft = left;
        // With left 100, room 30 and width 12, right-aligned text starts at 118 and centred text
        // at 109. Text without a column stays at its x whatever its alignment.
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
    ReportDocument& m_doc;
    double m_footerHeight = 0;
    double m_y = 0;
    int m_detailsOnPage = 0;
    int m_count = 0;
    int m_next = 0; // records placed
    int m_pages = 0;
    bool m_done = false;
};

double textWidthMm(const ReportFont& font, const QString& text)
{
    if (text.isEmpty())
        return 0;
    // Dots at 1200 per inch to millimetres: 2400 dots are 50.8 mm.
    return metricsOf(font).horizontalAdvance(text) / measureDpi * 25.4;
}

double lineHeightMm(const ReportFont& font)
{
    return metricsOf(font).height() / measureDpi * 25.4;
}

QString cutToWidth(const ReportFont& font, const QString& text, double widthMm)
{
    if (textWidthMm(font, text) <= widthMm + epsilon)
        return text;
    // Widths grow with the length: the longest start that fits, by halving.
    qsizetype lo = 0, hi = text.size();
    // The first lo characters are known to fit and more than hi are known not to. The middle
    // rounds up because with lo 3 and hi 4 rounding down would test 3 again forever. If nothing
    // fits, the result is empty.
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
    ReportDocument doc;
    ReportPages::Engine engine(report, data, printedAt, doc);
    // The first call lays out a page even without records. An exception from the data passes to
    // the caller here, unlike in ReportPages.
    while (engine.nextPage()) {
    }
    return doc;
}

ReportPages::ReportPages(Report report, std::shared_ptr<const ReportData> data, const QDateTime& printedAt)
    : m_data(std::move(data)), m_report(std::make_unique<Report>(std::move(report)))
{
    try {
        // The engine refers to the report, data and document held by this object, which is why it
        // cannot be copied. The data pointer must not be null. If counting fails, no engine
        // remains and the object is finished with no pages.
        m_engine = std::make_unique<Engine>(*m_report, *m_data, printedAt, m_doc);
        m_records = m_engine->count();
    } catch (const std::exception& e) {
        m_failure = QString::fromUtf8(e.what());
    }
}

ReportPages::ReportPages(ReportDocument laidOut) : m_doc(std::move(laidOut))
{
    // Without a source, the highest record number on a placed band serves as the record count.
    for (const LaidOutPage& p : m_doc.pages)
        for (const PlacedBand& b : p.bands)
            m_records = qMax(m_records, b.record);
    m_placed = m_records;
}

// Defined here because Engine is an incomplete type in the header.
ReportPages::~ReportPages() = default;

int ReportPages::recordsPlaced() const
{
    // Once the engine is gone, this falls back to the count saved after the last whole page.
    return m_engine ? m_engine->placed() : m_placed;
}

bool ReportPages::layOutNext()
{
    if (!m_engine)
        return false;
    const qsizetype before = m_doc.pages.size();
    try {
        const bool more = m_engine->nextPage();
        m_placed = m_engine->placed();
        // The engine goes as soon as the last page stands, so finished() is true at once, while
        // this call still returns true for that page.
        if (m_engine->done())
            m_engine.reset();
        return more;
    } catch (const std::exception& e) {
        // The pages laid out whole stay; no page follows.
        m_doc.pages.resize(before);
        m_failure = QString::fromUtf8(e.what());
        m_engine.reset();
        return false;
    }
}

const LaidOutPage* ReportPages::page(int index)
{
    // A negative index lays out nothing and gives nullptr. The pointer returned holds only until
    // more pages are laid out, as the list may move.
    while (index >= laidOut() && layOutNext()) {
    }
    return index >= 0 && index < laidOut() ? &m_doc.pages.at(index) : nullptr;
}

const ReportDocument& ReportPages::document(const std::function<void(const ReportPages&)>& step)
{
    // After a failure this returns the pages that were completed, so failure() has to be checked
    // as well.
    while (layOutNext())
        if (step)
            step(*this);
    return m_doc;
}

const PlacedElement* LaidOutPage::findText(const QString& text) const
{
    // Compares with the text as printed, so a text cut to its box is not found by its full
    // wording.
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
    // The band is checked too, since elements outside detail bands carry record 0.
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
