/*
 * Places label texts and barcodes on a page and reports the parts that do not fit. build() makes a
 * report whose detail band is one row of labels, and layout() runs it for as many records as there
 * are rows. The same label repeats everywhere unless the content holds a batch, whose labels are
 * dealt out row by row. All columns are measured before any text is placed, as a text's room ends
 * where its right-hand neighbour begins, even in the next column.
 */
#include "LabelLayout.h"

#include "common/report/ReportData.h"
#include "labels/barcode/BarcodeSymbol.h"

#include <memory>

namespace {

// Absorbs floating-point rounding, so that a box lying exactly on the page edge still counts as
// inside.
constexpr double slack = 1e-6;
// Shelf labels are read at arm's length.
constexpr double smallestPointSize = 7;

bool inside(const QRectF& box, const QSizeF& area)
{
    return box.left() >= -slack && box.top() >= -slack && box.right() <= area.width() + slack &&
           box.bottom() <= area.height() + slack;
}

bool overlaps(const QRectF& box, const QSizeF& area)
{
    return box.left() < area.width() && box.top() < area.height() && box.right() > 0 && box.bottom() > 0;
}

// Holds a pointer to a LabelTexts member instead of a text, so one table serves every label of a
// batch.
struct TextField {
    bool printed;
    QString caption;
    QString LabelTexts::*text;
    LabelSettings::Key x, y;
};

// For these texts the settings hold the print switch, whereas the other four take theirs from the
// content.
TextField extra(const LabelSettings& s, LabelSettings::Extra e, QString LabelTexts::*text)
{
    return {s.printed(e), LabelSettings::caption(e), text, LabelSettings::xOf(e), LabelSettings::yOf(e)};
}

} // namespace

ReportFont LabelLayout::font()
{
    return ReportFont::pixels(QStringLiteral("Tahoma"), 15, true);
}

LabelLayout::Result LabelLayout::build(const LabelSettings& s, const LabelContent& content)
{
    Result result{Report(QStringLiteral("Etiket"), PageSetup::label()), {}};
    Report& r = result.report;
    r.setFont(font());
    Band& band = r.band(BandKind::Detail).setHeightPixels(s[LabelSettings::EtiketY]);
    const QSizeF area = r.page().contentRect().size();
    const ReportFont f = font();

    static const auto symbol =
        std::make_shared<const BarcodeSymbol>(BarcodeSymbol::Style{.type = Barcode::Type::EAN13});
    const TextField texts[] = {
        {content.printStockCode, QStringLiteral("Stok Kodu"), &LabelTexts::stockCode,
         LabelSettings::StokKoduX, LabelSettings::StokKoduY},
        {content.printName, QStringLiteral("Stok Adı"), &LabelTexts::name, LabelSettings::StokAdiX,
         LabelSettings::StokAdiY},
        {content.printPrice, QStringLiteral("Fiyat"), &LabelTexts::price, LabelSettings::FiyatX,
         LabelSettings::FiyatY},
        {content.printMessage, QStringLiteral("Özel Mesaj"), &LabelTexts::message, LabelSettings::MesajX,
         LabelSettings::MesajY},
        extra(s, LabelSettings::Extra::GrossPrice, &LabelTexts::grossPrice),
        extra(s, LabelSettings::Extra::UnitPrice, &LabelTexts::unitPrice),
        extra(s, LabelSettings::Extra::PriceDate, &LabelTexts::priceDate),
        extra(s, LabelSettings::Extra::Origin, &LabelTexts::origin),
    };

    const int columns = qMax(1, content.columns);
    // Every label of the run, and the labels of each column: one for all
    // (every label alike) or those of a batch, row by row.
    const bool batch = !content.batch.isEmpty();
    // Shared ownership is needed because the functions made by valueOf are called during
    // layoutReport(), after build() has returned. The braces fill LabelTexts by position, so their
    // order must follow its declaration.
    const auto labels = std::make_shared<const QList<LabelTexts>>(
        batch ? content.batch
              : QList<LabelTexts>{{content.barcode, content.stockCode, content.name, content.price,
                                   content.message, content.grossPrice, content.unitPrice, content.priceDate,
                                   content.origin}});
    // With 7 labels in 3 columns, column 1 holds labels 1 and 4, counted from 0.
    const auto labelsOf = [&](int column) {
        QList<LabelTexts> out;
        for (qsizetype k = batch ? column : 0; k < labels->size(); k += batch ? columns : 1)
            out << labels->at(k);
        return out;
    };
    // What a column prints in a row: the same text everywhere, or its batch label's.
    const auto valueOf = [&](int column, QString LabelTexts::*text) -> ValueFn {
        if (!batch)
            return Values::fixed((labels->first().*text).trimmed());
        return [labels, column, columns, text](const BandContext& c) {
            // Record numbers start at 1: in 3 columns, record 2 begins with label 3. In a last row
            // that is not full the index runs past the list and the place stays blank; with 7
            // labels, record 3 and column 1 give 7.
            const qsizetype k = qsizetype(c.recordNumber() - 1) * columns + column;
            return k >= 0 && k < labels->size() ? (labels->at(k).*text).trimmed() : QString();
        };
    };
    const double line = lineHeightMm(f);
    // Every part of the row as it stands, so that a text takes the room up to
    // the next part to its right on its line and is never printed over.
    QList<QRectF> parts;
    // Texts go in with zero width because only their left edge and their line limit a neighbour.
    for (int i = 0; i < columns; ++i) {
        const double shift = double(i) * s[LabelSettings::EtiketX];
        for (const TextField& t : texts)
            if (t.printed)
                parts << QRectF(s[t.x] + shift, s[t.y], 0, line);
        parts << QRectF(s[LabelSettings::BarkodX] + shift, s[LabelSettings::BarkodY],
                        s[LabelSettings::BarkodGenislik], s[LabelSettings::BarkodYukseklik]);
    }
    const auto roomOf = [&](const QRectF& at) {
        double right = area.width();
        // Requiring a part to start further right by more than the slack keeps a text from being
        // limited by itself. If the page is 100 wide, a text at 10 with a barcode at 40 on its
        // line has room for 30.
        for (const QRectF& p : parts)
            if (p.left() > at.left() + slack && p.top() < at.bottom() && p.bottom() > at.top())
                right = qMin(right, p.left());
        return right - at.left();
    };
    ReportFont smallest = f;
    smallest.pointSize = smallestPointSize;

    for (int i = 0; i < columns; ++i) {
        const double shift = double(i) * s[LabelSettings::EtiketX];
        const auto named = [&](const QString& caption) {
            return columns > 1 ? QStringLiteral("%1 (%2. kolon)").arg(caption).arg(i + 1) : caption;
        };
        const QList<LabelTexts> ofColumn = labelsOf(i);
        for (const TextField& t : texts) {
            if (!t.printed)
                continue;
            // Measured at the smallest size and over all labels of the column: if the longest one
            // fits like that, shrinking can make every one fit.
            double widest = 0;
            for (const LabelTexts& l : ofColumn)
                widest = qMax(widest, textWidthMm(smallest, (l.*t.text).trimmed()));
            const QRectF at(s[t.x] + shift, s[t.y], 0, line);
            const double room = roomOf(at);
            // A long text is set smaller until it fits its room; below the
            // smallest size it would no longer read, so it is cut and told.
            const QRectF smallestBox(at.topLeft(), QSizeF(widest, line));
            // The zero-width box tests only the starting point and the line's height; the text's
            // width is judged against its room.
            if (!inside(QRectF(at.topLeft(), QSizeF(0, line)), area) || smallestBox.width() > room + slack)
                result.outside << named(t.caption);
            // A text lying partly on the page is still added, though reported above; one wholly
            // outside is left out. An empty text passes as well, and may start beyond the right
            // edge, where the room is negative, hence the floor of 0.
            if (overlaps(smallestBox, area) || smallestBox.width() <= 0)
                band.add(ReportElement::value(at.x(), at.y(), valueOf(i, t.text))
                             .width(qMax(room, 0.0))
                             .shrinkToFit(smallestPointSize));
        }
        const QRectF code(s[LabelSettings::BarkodX] + shift, s[LabelSettings::BarkodY],
                          s[LabelSettings::BarkodGenislik], s[LabelSettings::BarkodYukseklik]);
        // A barcode must fit whole, since one cut at the edge cannot be scanned; unlike a text it
        // is left out altogether.
        if (inside(code, area))
            band.add(ReportElement::barcode(code.x(), code.y(), code.width(), code.height(),
                                            valueOf(i, &LabelTexts::barcode), symbol));
        else
            result.outside << named(QStringLiteral("Barkod"));
    }
    return result;
}

ReportDocument LabelLayout::layout(const LabelSettings& settings, const LabelContent& content,
                                   QStringList* outside, const QDateTime& printedAt)
{
    const Result r = build(settings, content);
    if (outside)
        *outside = r.outside;
    // Must be the same floor as in build(), whose index arithmetic relies on this column count.
    const int columns = qMax(1, content.columns);
    // A batch rounds up to full rows: 7 labels in 3 columns give (7 + 2) / 3 = 3. content.rows
    // counts only without a batch.
    const int rows =
        content.batch.isEmpty() ? qMax(0, content.rows) : int((content.batch.size() + columns - 1) / columns);
    return layoutReport(r.report, CountedRecords(rows), printedAt);
}
