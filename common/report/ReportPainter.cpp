#include "ReportPainter.h"
#include "common/report/Logging.h"

#include "BarcodeSlot.h"
#include "ReportLayout.h"

#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <cmath>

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
                {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}};
    if (f == QLatin1String("arial") || f == QLatin1String("helvetica"))
        return {{family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                 QStringLiteral("Nimbus Sans")},
                {QStringLiteral("DejaVu Sans")}};
    // No face of Tahoma's widths ships whole with Debian; the labels measure
    // their texts in the face they print with, so a sans of near widths does.
    if (f == QLatin1String("tahoma"))
        return {{family, QStringLiteral("Liberation Sans")}, {QStringLiteral("DejaVu Sans")}};
    return {{family}, {QStringLiteral("DejaVu Sans")}};
}

// A face prints Turkish whole when each of its letters is the base letter with
// its mark, as wide as the base, with the mark inside the line the painter
// clips to: some look-alikes misplace İ or draw marks above their ascent.
bool hasWholeTurkishLetters(const QFont& font)
{
    QFont big = font;
    big.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(big);
    if (!raw.isValid())
        return false;
    constexpr double slack = 3; // pixels of 100
    static const std::pair<char16_t, char16_t> letters[] = {
        {u'Ç', u'C'}, {u'Ğ', u'G'}, {u'İ', u'I'}, {u'Ö', u'O'}, {u'Ş', u'S'}, {u'Ü', u'U'},
        {u'ç', u'c'}, {u'ğ', u'g'}, {u'ı', u'i'}, {u'ö', u'o'}, {u'ş', u's'}, {u'ü', u'u'}};
    for (const auto& [letter, base] : letters) {
        if (!raw.supportsCharacter(QChar(letter)))
            return false;
        const auto glyph = raw.glyphIndexesForString(QString(QChar(letter)));
        const auto baseGlyph = raw.glyphIndexesForString(QString(QChar(base)));
        if (glyph.size() != 1 || baseGlyph.size() != 1)
            return false;
        const QRectF ink = raw.pathForGlyph(glyph.first()).boundingRect();
        const QRectF baseInk = raw.pathForGlyph(baseGlyph.first()).boundingRect();
        const double advance = raw.advancesForGlyphIndexes(glyph).first().x();
        const double baseAdvance = raw.advancesForGlyphIndexes(baseGlyph).first().x();
        if (ink.isEmpty() || ink.top() < -raw.ascent() - slack || ink.bottom() > raw.descent() + slack)
            return false;
        if (ink.left() > baseInk.left() + slack || ink.right() < baseInk.right() - slack)
            return false;
        if (letter != u'ı' && std::abs(advance - baseAdvance) > 0.5)
            return false;
    }
    return true;
}

struct Resolved {
    QString face;
    bool metric = false;
};

// The first installed face of the font's list whose Turkish letters are whole.
Resolved resolve(const ReportFont& font)
{
    static QMutex mutex;
    static QHash<QPair<QString, bool>, Resolved> known;
    const QMutexLocker lock(&mutex);
    const QPair<QString, bool> key(font.family.toLower(), font.bold);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    const Faces faces = facesFor(font.family);
    Resolved chosen;
    for (const QString& candidate : faces.metric + faces.fallback) {
        QFont f(candidate);
        f.setBold(font.bold);
        if (QFontInfo(f).family().compare(candidate, Qt::CaseInsensitive) != 0)
            continue; // not installed: the system would substitute another
        if (!hasWholeTurkishLetters(f)) {
            qCInfo(lcReport, "face \"%s\" is passed over: its Turkish letters are not whole",
                   qUtf8Printable(candidate));
            continue;
        }
        chosen = {candidate, faces.metric.contains(candidate)};
        break;
    }
    // Told once per font, not once per weight.
    static QSet<QString> told;
    const bool tell = !told.contains(key.first);
    if (chosen.face.isEmpty()) {
        chosen.face = faces.fallback.last();
        if (tell)
            qCWarning(lcReport,
                      "no installed face for font \"%s\" prints Turkish letters whole; using \"%s\"",
                      qUtf8Printable(font.family), qUtf8Printable(chosen.face));
    } else if (!chosen.metric && tell) {
        qCWarning(lcReport,
                  "font \"%s\" is not installed and has no metric-compatible stand-in; "
                  "text is set in \"%s\" and may not fit its columns",
                  qUtf8Printable(font.family), qUtf8Printable(chosen.face));
    }
    if (!chosen.metric)
        told.insert(key.first);
    known.insert(key, chosen);
    return chosen;
}

} // namespace

QFont toQFont(const ReportFont& font)
{
    QFont f(resolve(font).face);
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
