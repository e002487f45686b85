#pragma once

#include "BarcodeCore.h"

#include <QColor>

class QPainter;

namespace Barcode {

// Paints a drawing of the core with its top left at origin: bars in barColor,
// spaces, backgrounds and the cells behind texts in background. Where nothing
// could be drawn, outlineIfEmpty draws the element's outline instead (screen
// only), so that an empty element stays visible. Pen, brush and font of the
// painter are left as they were; nothing is painted outside the W x H box.
void paint(QPainter& painter, const Drawing& drawing, const QPoint& origin, const QColor& barColor,
           const QColor& background, bool outlineIfEmpty);

} // namespace Barcode
