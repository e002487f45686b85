#pragma once

#include <QRect>
#include <QString>

class QPainter;

// What a report's barcode element needs from a barcode symbol: draw `text`
// into `deviceRect` (device pixels of the painter) at whole pixels.
// The label program supplies the symbols; the report engine only places them.
class BarcodeSlot {
public:
    virtual ~BarcodeSlot() = default;
    virtual void paint(QPainter& painter, const QRect& deviceRect, const QString& text) const = 0;
};
