#include "ReportPainter.h"
#include "common/report/Logging.h"

#include "BarcodeSlot.h"
#include "ReportLayout.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <mutex>

namespace {

struct Faces {
    QStringList metric;   // the font itself or a face with its widths
    QStringList fallback; // tried last: a layout measured for the font may not hold
};

Faces facesFor(const QString& family)
{
    const QString f = family.toLower();
    if (f.contains(QLatin1String("narrow")))
        return {{family, QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")},
                {QStringLiteral("DejaVu Sans Condensed")}};
    if (f == QLatin1String("arial") || f == QLatin1String("helvetica"))
        return {{family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                 QStringLiteral("Nimbus Sans")},
                {QStringLiteral("DejaVu Sans")}};
    if (f == QLatin1String("tahoma"))
        return {{family}, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}};
    return {{family}, {QStringLiteral("DejaVu Sans")}};
}

// Debian ships its Tahoma look-alike outside fontconfig's folders.
void addUnlistedFaces()
{
    // An installed Tahoma wins; the files are loaded only in its absence, regular and bold
    // separately, and a missing one is skipped.
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QLatin1String(file)))
            QFontDatabase::addApplicationFont(QLatin1String(file));
}

// Says once per family when the text is set in a face of other widths than
// the ones the layouts were measured with.
void checkResolvedFace(const QString& family, const QFont& font, const QStringList& metric)
{
    // The set is shared by every thread that asks for a font, hence the lock.
    static QMutex mutex;
    static QSet<QString> checked;
    const QMutexLocker lock(&mutex);
    if (checked.contains(family))
        return;
    checked.insert(family);
    // QFontInfo names the face really used, which may be any from the list or one the system
    // picked.
    const QString resolved = QFontInfo(font).family();
    if (!metric.contains(resolved, Qt::CaseInsensitive))
        qCWarning(lcReport,
                  "font \"%s\" is not installed and has no metric-compatible stand-in; "
                  "text is set in \"%s\" and may not fit its columns",
                  qUtf8Printable(family), qUtf8Printable(resolved));
}

} // namespace

QFont toQFont(const ReportFont& font)
{
    // The extra faces must be registered before the first font is resolved, and only once per run.
    static std::once_flag added;
    std::call_once(added, addUnlistedFaces);
    const Faces faces = facesFor(font.family);
    QFont f;
    f.setFamilies(faces.metric + faces.fallback);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    // Unhinted glyphs keep the widths measured at layout on every resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    checkResolvedFace(font.family, f, faces.metric);
    return f;
}

void paintPage(QPainter& painter, const LaidOutPage& page, double dpiX, double dpiY)
{
    // Each axis has its own scale, as a device's resolutions may differ: 10 mm at 300 dpi is about
    // 118 dots.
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
            // textRect is as wide as the measured text, so the alignment only decides which side
            // takes a rounding difference: right-aligned text keeps its right edge. TextDontClip
            // lets it pass textRect, leaving the box clip above as the limit.
            painter.drawText(toDevice(e.textRect), flags, e.text);
            painter.restore();
            break;
        }
        case ReportElement::Kind::Line:
            // At least one dot, so thin lines survive low resolutions: 0.2 mm is 0.76 dots at 96
            // dpi and becomes 1. The flat cap ends the line exactly at its end points.
            painter.setPen(QPen(Qt::black, qMax(1.0, e.pen * sx), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QLineF(e.line.x1() * sx, e.line.y1() * sy, e.line.x2() * sx, e.line.y2() * sy));
            break;
        case ReportElement::Kind::Frame:
            painter.setPen(QPen(Qt::black, qMax(1.0, e.pen * sx)));
            // Without a fill, elements drawn earlier inside the frame stay visible.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(toDevice(e.box));
            break;
        case ReportElement::Kind::Barcode:
            if (e.slot && !e.text.isEmpty()) {
                const QRectF r = toDevice(e.box);
                // A QRect built from two points includes both, hence the - 1: edges at 10.2 and
                // 50.4 give dots 10 to 49, a width of 40.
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
    // An A4 width of 210 mm at 96 dpi gives 794 pixels; the minimum of 1 avoids a null image,
    // which could not be painted on.
    QImage image(qMax(1, qRound(size.width() / 25.4 * dpi)), qMax(1, qRound(size.height() / 25.4 * dpi)),
                 QImage::Format_RGB32);
    // Fonts are sized in points, so the image must carry its resolution before the painter opens,
    // or text would not match the scaled positions.
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    // An index outside the document yields a blank white page.
    if (pageIndex >= 0 && pageIndex < document.pages.size()) {
        QPainter painter(&image);
        paintPage(painter, document.pages.at(pageIndex), dpi, dpi);
    }
    return image;
}
