#include "LabelLayout.h"

#include "common/report/ReportData.h"
#include "labels/barcode/BarcodeSymbol.h"

#include <memory>

namespace {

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
    const double line = lineHeightMm(f);
    // Every part of the row as it stands, so that a text takes the room up to
    // the next part to its right on its line and is never printed over.
    QList<QRectF> parts;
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
        for (const TextField& t : texts) {
            if (!t.printed)
                continue;
            const QString text = t.text.trimmed();
            const QRectF at(s[t.x] + shift, s[t.y], 0, line);
            const double room = roomOf(at);
            // A long text is set smaller until it fits its room; below the
            // smallest size it would no longer read, so it is cut and told.
            const QRectF smallestBox(at.topLeft(), QSizeF(textWidthMm(smallest, text), line));
            if (!inside(QRectF(at.topLeft(), QSizeF(0, line)), area) || smallestBox.width() > room + slack)
                result.outside << named(t.caption);
            if (overlaps(smallestBox, area) || smallestBox.width() <= 0)
                band.add(ReportElement::text(at.x(), at.y(), text)
                             .width(qMax(room, 0.0))
                             .shrinkToFit(smallestPointSize));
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
    if (outside)
        *outside = r.outside;
    return layoutReport(r.report, CountedRecords(qMax(0, content.rows)), printedAt);
}
