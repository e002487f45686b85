/*
 * Builds the elements of a band and answers what their value functions ask during layout. A
 * factory fills in the fields of its kind, and the chained setters then change that same object.
 * Text and barcode elements hold a function instead of a finished string; the layout calls it with
 * a BandContext when it places the band, so one element can read differently on each record or
 * page. The context looks straight into the layout's state, where sums are cached per column.
 */
#include "ReportElement.h"

#include "BandState.h"
#include "PageSetup.h"
#include "ReportData.h"
#include "ReportFormat.h"

ReportFont ReportFont::pixels(const QString& family, double px, bool bold)
{
    return ReportFont{family, pointsFromPixels(px), bold};
}

const QList<double>& BandContext::State::prefixSums(const QString& column, int upTo) const
{
    // Entry i is the sum of the first i records, so amounts 10, 5 and 7 give 0, 10, 15, 22. The
    // upper-case key lets spellings that differ only in case share one list.
    QList<double>& prefix = sums[column.toUpper()];
    if (prefix.isEmpty())
        prefix.append(0);
    const int n = qMin(upTo, data ? data->count() : 0);
    // The list has one entry more than the records summed, so size - 1 is the first record still
    // to add; earlier ones are not read again.
    for (int i = int(prefix.size()) - 1; i < n; ++i)
        prefix.append(prefix.constLast() + data->value(i, column).toDouble());
    return prefix;
}

int BandContext::pageNumber() const
{
    return m_state.page;
}

int BandContext::recordNumber() const
{
    return m_state.record;
}

int BandContext::recordCount() const
{
    return m_state.data ? m_state.data->count() : 0;
}

QDateTime BandContext::printedAt() const
{
    return m_state.printedAt;
}

QVariant BandContext::value(const QString& column) const
{
    // Records count from 1 here but from 0 in the data. Outside 1 to count() there is no row to
    // ask for, as before the first record.
    if (!m_state.data || m_state.record < 1 || m_state.record > m_state.data->count())
        return {};
    return m_state.data->value(m_state.record - 1, column);
}

double BandContext::runningSum(const QString& column) const
{
    // The list may already reach past the current record when total() ran first, so the entry is
    // picked by record number, not taken from the end.
    const QList<double>& prefix = m_state.prefixSums(column, m_state.record);
    return prefix.value(qBound(0, m_state.record, int(prefix.size()) - 1));
}

double BandContext::total(const QString& column) const
{
    // Reads the records not yet summed right up to the last, so a paged source loads its remaining
    // pages at once.
    return m_state.prefixSums(column, recordCount()).constLast();
}

namespace Values {

ValueFn fixed(const QString& text)
{
    return [text](const BandContext&) { return text; };
}

ValueFn text(const QString& column)
{
    return [column](const BandContext& c) { return ReportFormat::plain(c.value(column)); };
}

ValueFn money(const QString& column)
{
    return [column](const BandContext& c) { return ReportFormat::money(c.value(column)); };
}

ValueFn dateTime(const QString& column)
{
    return [column](const BandContext& c) {
        const QVariant v = c.value(column);
        // A null column prints as nothing instead of being formatted as an invalid time.
        return v.isNull() ? QString() : ReportFormat::dateTime(v.toDateTime());
    };
}

ValueFn date(const QString& column)
{
    return [column](const BandContext& c) {
        const QVariant v = c.value(column);
        return v.isNull() ? QString() : ReportFormat::date(v.toDateTime().date());
    };
}

ValueFn pageNumber()
{
    return [](const BandContext& c) { return QString::number(c.pageNumber()); };
}

ValueFn recordNumber()
{
    return [](const BandContext& c) { return QString::number(c.recordNumber()); };
}

ValueFn recordCount()
{
    return [](const BandContext& c) { return QString::number(c.recordCount()); };
}

ValueFn runningSum(const QString& column)
{
    return [column](const BandContext& c) { return ReportFormat::money(c.runningSum(column)); };
}

ValueFn printedAt()
{
    return [](const BandContext& c) { return ReportFormat::dateTime(c.printedAt()); };
}

ValueFn printedDate()
{
    return [](const BandContext& c) { return ReportFormat::date(c.printedAt().date()); };
}

ValueFn printedTime()
{
    return [](const BandContext& c) { return ReportFormat::time(c.printedAt().time()); };
}

} // namespace Values

ReportElement ReportElement::text(double x, double y, const QString& fixedText)
{
    return value(x, y, Values::fixed(fixedText));
}

ReportElement ReportElement::value(double x, double y, ValueFn value)
{
    ReportElement e;
    e.m_kind = Kind::Text;
    e.m_x = x;
    e.m_y = y;
    e.m_value = std::move(value);
    return e;
}

ReportElement ReportElement::centred(double y, const QString& fixedText)
{
    ReportElement e = text(0, y, fixedText);
    e.m_spansBand = true;
    e.m_align = Align::Centre;
    return e;
}

ReportElement ReportElement::line(double x1, double y1, double x2, double y2, double penMm)
{
    ReportElement e;
    e.m_kind = Kind::Line;
    e.m_line = QLineF(x1, y1, x2, y2);
    e.m_x = qMin(x1, x2);
    e.m_y = qMin(y1, y2);
    e.m_width = qAbs(x2 - x1);
    e.m_height = qAbs(y2 - y1);
    e.m_pen = penMm;
    return e;
}

ReportElement ReportElement::frame(double x, double y, double width, double height, double penMm)
{
    ReportElement e;
    e.m_kind = Kind::Frame;
    e.m_x = x;
    e.m_y = y;
    e.m_width = width;
    e.m_height = height;
    e.m_pen = penMm;
    return e;
}

ReportElement ReportElement::barcode(double x, double y, double width, double height, ValueFn value,
                                     std::shared_ptr<const BarcodeSlot> slot)
{
    ReportElement e;
    e.m_kind = Kind::Barcode;
    e.m_x = x;
    e.m_y = y;
    e.m_width = width;
    e.m_height = height;
    e.m_value = std::move(value);
    e.m_slot = std::move(slot);
    return e;
}

ReportElement& ReportElement::width(double mm)
{
    m_width = mm;
    // A box of its own replaces the full band width set by centred().
    m_spansBand = false;
    return *this;
}

ReportElement& ReportElement::height(double mm)
{
    m_height = mm;
    return *this;
}

ReportElement& ReportElement::between(double fromMm, double toMm)
{
    m_x = fromMm;
    // Equal or reversed edges give a width of zero or less, which the layout treats as no column.
    return width(toMm - fromMm);
}

ReportElement& ReportElement::align(Align a)
{
    m_align = a;
    return *this;
}

ReportElement& ReportElement::font(const ReportFont& f)
{
    m_font = f;
    return *this;
}

ReportElement& ReportElement::bold(bool b)
{
    // Kept apart from the font, so it can change the weight of an inherited font without replacing
    // the rest.
    m_bold = b;
    return *this;
}

ReportElement& ReportElement::shrinkToFit(double minimumPointSize)
{
    m_smallest = minimumPointSize;
    return *this;
}
