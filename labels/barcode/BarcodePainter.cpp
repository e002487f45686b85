/*
 * Turns a finished Drawing into QPainter calls, item by item in list order, so a later item covers
 * an earlier one. Every item rectangle is relative to the drawing's own corner and is shifted by
 * origin here.
 */
#include "BarcodePainter.h"

#include <QFontMetrics>
#include <QPainter>

namespace Barcode {

namespace {

// A font whose character cell (ascent + descent) is at most cellHeight pixels.
QFont cellFont(const Drawing& d, int cellHeight)
{
    QFont f(d.fontFamily);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(d.fontBold);
    f.setPixelSize(qMax(1, cellHeight));
    const int h = QFontMetrics(f).height();
    // Font height can exceed the pixel size asked for, so the size is scaled down in proportion: a
    // cell of 20 with a measured height of 24 gives 20 * 20 / 24 = 16.
    if (h > cellHeight)
        f.setPixelSize(qMax(1, cellHeight * cellHeight / h));
    return f;
}

} // namespace

void paint(QPainter& painter, const Drawing& drawing, const QPoint& origin, const QColor& barColor,
           const QColor& background, bool outlineIfEmpty)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QRect box(origin, drawing.size);
    if (!drawing.drawn) {
        if (outlineIfEmpty && !box.isEmpty()) {
            painter.setPen(QPen(barColor, 0));
            painter.setBrush(Qt::NoBrush);
            // The outline of a rectangle lands one pixel beyond its width and height, so 120 x 60
            // is drawn as 119 x 59 to stay inside the box.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        painter.restore();
        return;
    }
    painter.setClipRect(box, Qt::IntersectClip);
    QFont font;
    int fontCell = -1;
    for (const Item& item : drawing.items) {
        switch (item.kind) {
        case Item::Bar:
            painter.fillRect(item.rect.translated(origin), barColor);
            break;
        case Item::Space:
            painter.fillRect(item.rect.translated(origin), background);
            break;
        case Item::Text: {
            if (fontCell != item.rect.height()) {
                fontCell = item.rect.height();
                font = cellFont(drawing, fontCell);
                painter.setFont(font);
            }
            const QFontMetrics fm = painter.fontMetrics();
            const QPoint at = item.rect.topLeft() + origin;
            // The cell is blanked first because bars may already lie under the text.
            painter.fillRect(QRect(at, QSize(fm.horizontalAdvance(item.text), fm.height())), background);
            painter.setPen(barColor);
            // drawText expects the baseline, hence the ascent added to the cell's top.
            painter.drawText(at + QPoint(0, fm.ascent()), item.text);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace Barcode
