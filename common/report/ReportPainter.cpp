#include "ReportPainter.h"

#include "BarcodeSlot.h"
#include "ReportLayout.h"

#include <QImage>
#include <QPainter>

namespace {
// Look-alikes of the layouts' Windows fonts, tried in order where the font itself is missing.
QStringList familiesFor(const QString& family)
{
    const QString f = family.toLower();
    if (f.contains(QLatin1String("narrow")))
        return {family, QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                QStringLiteral("DejaVu Sans Condensed")};
    if (f == QLatin1String("arial") || f == QLatin1String("helvetica"))
        return {family, QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                QStringLiteral("DejaVu Sans")};
    if (f == QLatin1String("tahoma") || f == QLatin1String("verdana"))
        return {family, QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    return {family, QStringLiteral("DejaVu Sans")};
}
} // namespace

QFont toQFont(const ReportFont& font)
{
    QFont f;
    f.setFamilies(familiesFor(font.family));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    // Unhinted glyphs keep the widths measured at layout on every resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

void paintPage(QPainter& painter, const LaidOutPage& page, double dpiX, double dpiY)
{
    const double sx = dpiX / 25.4;
    const double sy = dpiY / 25.4;
    const auto toDevice = [&](const QRectF& r) {
        return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PlacedElement& e : page.elements) {
        switch (e.kind) {
        case ReportElement::Kind::Text: {
            if (e.text.isEmpty())
                break;
            painter.setFont(toQFont(e.font));
            painter.setPen(Qt::black);
            // The layout has already cut the text to its box; the clip keeps a
            // last glyph from spilling over where a device rounds differently.
            painter.save();
            painter.setClipRect(toDevice(e.box).adjusted(-0.2 * sx, -0.2 * sy, 0.2 * sx, 0.2 * sy));
            const int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip |
                              (e.align == Align::Right    ? Qt::AlignRight
                               : e.align == Align::Centre ? Qt::AlignHCenter
                                                          : Qt::AlignLeft);
            painter.drawText(toDevice(e.textRect), flags, e.text);
            painter.restore();
            break;
        }
        case ReportElement::Kind::Line:
            painter.setPen(QPen(Qt::black, qMax(1.0, e.pen * sx), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QLineF(e.line.x1() * sx, e.line.y1() * sy, e.line.x2() * sx, e.line.y2() * sy));
            break;
        case ReportElement::Kind::Frame:
            painter.setPen(QPen(Qt::black, qMax(1.0, e.pen * sx)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(toDevice(e.box));
            break;
        case ReportElement::Kind::Barcode:
            if (e.slot && !e.text.isEmpty()) {
                const QRectF r = toDevice(e.box);
                const QRect whole(QPoint(qRound(r.left()), qRound(r.top())),
                                  QPoint(qRound(r.right()) - 1, qRound(r.bottom()) - 1));
                e.slot->paint(painter, whole, e.text);
            }
            break;
        }
    }
    painter.restore();
}

QImage renderPage(const ReportDocument& document, int pageIndex, double dpi)
{
    const QSizeF size = document.page.size();
    QImage image(qMax(1, qRound(size.width() / 25.4 * dpi)), qMax(1, qRound(size.height() / 25.4 * dpi)),
                 QImage::Format_RGB32);
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    if (pageIndex >= 0 && pageIndex < document.pages.size()) {
        QPainter painter(&image);
        paintPage(painter, document.pages.at(pageIndex), dpi, dpi);
    }
    return image;
}
