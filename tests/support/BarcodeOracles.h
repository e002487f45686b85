#pragma once

#include "BarcodeCore.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <ZXing/BarcodeFormat.h>

// Independent views of a drawing: zint's module rows, zxing-cpp's reading of
// a rendered image, and a plain rasteriser of the core's rectangles.
namespace oracle {

// One row of zint's symbol as '1' (dark) / '0'; row -1 = the last row.
QString zintRow(int symbology, const QByteArray& data, int row = -1);

// Pixels of the drawing along the horizontal line y, '1' where the last
// rectangle covering the pixel is a bar.
QString scanline(const Barcode::Drawing& d, int y);
// Pixels grouped into modules of m pixels; empty if a module is not uniform.
QString modules(const QString& pixels, int m);
// Run lengths of alternating colours, starting with the first pixel's colour.
QList<int> runs(const QString& pixels);
// 'W' / 'N' for each run, a run counting as wide when longer than the narrowest.
QString wideNarrow(const QString& pixels);
// The same from zint's modules (runs longer than one module are wide).
QString zintWideNarrow(int symbology, const QByteArray& data);

struct Decoded {
    bool valid = false;
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
    QString text;
    QByteArray bytes;
    QString symbologyIdentifier;
};
// Reads the image set on a white margin, as a label on white paper.
Decoded decode(const QImage& image);

// The drawing painted with the product painter on white.
QImage render(const Barcode::Drawing& d);

} // namespace oracle
