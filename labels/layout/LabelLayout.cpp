/*
 * Turns label settings and content into a printable report. build() makes one detail band that
 * holds every column of a label row and collects the captions of parts that leave the printable
 * area; layout() then repeats that band once per row. One font serves both the measuring and the
 * report, so the widths checked are those of the printed text.
 */
#include "LabelLayout.h"

#include "common/report/ReportData.h"
#include "labels/barcode/BarcodeSymbol.h"

#include <memory>

namespace {

// Tolerance for rounding in the sums, so that a box ending exactly on the edge still counts as
// inside.
constexpr double slack = 1e-6;

bool inside(const QRectF& box, const QSizeF& area)
{
    return box.left() >= -slack && box.top() >= -slack && box.right() <= area.width() + slack &&
           box.bottom() <= area.height() + slack;
}

// Strict comparisons: a box that merely touches an edge shows nothing on the page and does not
// count.
bool overlaps(const QRectF& box, const QSizeF& area)
{
    return box.left() < area.width() && box.top() < area.height() && box.right() > 0 && box.bottom() > 0;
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
    struct TextField {
        bool printed;
        QString caption, text;
        LabelSettings::Key x, y;
    };
    const TextField texts[] = {
        {content.printStockCode, QStringLiteral("Stok Kodu"), content.stockCode, LabelSettings::StokKoduX,
         LabelSettings::StokKoduY},
        {content.printName, QStringLiteral("Stok Adı"), content.name, LabelSettings::StokAdiX,
         LabelSettings::StokAdiY},
        {content.printPrice, QStringLiteral("Fiyat"), content.price, LabelSettings::FiyatX,
         LabelSettings::FiyatY},
        {content.printMessage, QStringLiteral("Özel Mesaj"), content.message, LabelSettings::MesajX,
         LabelSettings::MesajY},
    };

    const int columns = qMax(1, content.columns);
    for (int i = 0; i < columns; ++i) {
        // With EtiketX 30 and FiyatX 5, the price stands at 5 in the first column, 35 in the
        // second and 65 in the third; a non-empty price there is past the 58 mm page, so it is
        // reported and not added.
        const double shift = double(i) * s[LabelSettings::EtiketX];
        const auto named = [&](const QString& caption) {
            return columns > 1 ? QStringLiteral("%1 (%2. kolon)").arg(caption).arg(i + 1) : caption;
        };
        for (const TextField& t : texts) {
            if (!t.printed)
                continue;
            const QString text = t.text.trimmed();
            const QRectF box(s[t.x] + shift, s[t.y], textWidthMm(f, text), lineHeightMm(f));
            if (!inside(box, area))
                result.outside << named(t.caption);
            // A partly visible text is therefore both reported and printed. A box without width is
            // added wherever it stands.
            if (overlaps(box, area) || box.width() <= 0)
                band.add(ReportElement::text(box.x(), box.y(), text));
        }
        const QRectF code(s[LabelSettings::BarkodX] + shift, s[LabelSettings::BarkodY],
                          s[LabelSettings::BarkodGenislik], s[LabelSettings::BarkodYukseklik]);
        if (inside(code, area))
            band.add(ReportElement::barcode(code.x(), code.y(), code.width(), code.height(),
                                            Values::fixed(content.barcode.trimmed()), symbol));
        else
            result.outside << named(QStringLiteral("Barkod"));
    }
    return result;
}

ReportDocument LabelLayout::layout(const LabelSettings& settings, const LabelContent& content,
                                   QStringList* outside, const QDateTime& printedAt)
{
    const Result r = build(settings, content);
    // Replaces the caller's list rather than adding to it.
    if (outside)
        *outside = r.outside;
    // A negative row count becomes zero records.
    return layoutReport(r.report, CountedRecords(qMax(0, content.rows)), printedAt);
}
