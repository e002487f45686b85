/*
 * Gives tests independent readings of a barcode drawing in forms that can be compared. zintRow and
 * scanline both yield strings of '1' and '0', which modules, runs and the W/N functions reduce to
 * patterns that no longer depend on pixel size. On a separate path, render paints a drawing into
 * an image, and decode passes an image to ZXing and copies out what it read.
 */
#define ZX_USE_UTF8 // text() as UTF-8

#include "BarcodeOracles.h"

#include "BarcodePainter.h"

#include <QPainter>

#include <ZXing/ReadBarcode.h>
#include <zint.h>

namespace oracle {

// Warnings, which rank below ZINT_ERROR, still give a row; from ZINT_ERROR upwards the result is
// an empty string. The symbol is deleted either way.
QString zintRow(int symbology, const QByteArray& data, int row)
{
    zint_symbol* s = ZBarcode_Create();
    s->symbology = symbology;
    QString out;
    const int err =
        ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    if (err < ZINT_ERROR) {
        const int r = row < 0 ? s->rows - 1 : row;
        // Modules are packed eight to a byte, lowest bit first: x = 10 reads bit 2 of byte 1.
        for (int x = 0; x < s->width; ++x)
            out += (s->encoded_data[r][x >> 3] >> (x & 7)) & 1 ? u'1' : u'0';
    }
    ZBarcode_Delete(s);
    return out;
}

QString scanline(const Barcode::Drawing& d, int y)
{
    // POSTNET and FIM may run past the element's width.
    int width = d.size.width();
    for (const Barcode::Item& item : d.items)
        width = qMax(width, item.rect.right() + 1);
    QString px(width, u'0');
    // Items apply in list order, so a later rectangle that is not a bar clears the bars beneath
    // it, while text leaves the pixels alone.
    for (const Barcode::Item& item : d.items) {
        if (item.kind == Barcode::Item::Text || y < item.rect.top() || y > item.rect.bottom())
            continue;
        for (int x = qMax(0, item.rect.left()); x <= qMin(int(px.size()) - 1, item.rect.right()); ++x)
            px[x] = item.kind == Barcode::Item::Bar ? u'1' : u'0';
    }
    return px;
}

QString modules(const QString& pixels, int m)
{
    QString out;
    // A tail shorter than m is dropped unchecked: 10 pixels at m = 3 give three modules. m must be
    // at least 1.
    for (int i = 0; i + m <= pixels.size(); i += m) {
        const QString part = pixels.mid(i, m);
        if (part.count(part.at(0)) != m)
            return {};
        out += part.at(0);
    }
    return out;
}

QList<int> runs(const QString& pixels)
{
    QList<int> r;
    for (int i = 0; i < pixels.size();) {
        int j = i;
        while (j < pixels.size() && pixels.at(j) == pixels.at(i))
            ++j;
        r.append(j - i);
        i = j;
    }
    return r;
}

// Runs of 2, 4, 2 and 6 pixels give "NWNW". There must be at least one pixel, or there is no
// narrowest run to compare with.
QString wideNarrow(const QString& pixels)
{
    const QList<int> r = runs(pixels);
    const int narrow = *std::min_element(r.begin(), r.end());
    QString out;
    for (int n : r)
        out += n > narrow ? u'W' : u'N';
    return out;
}

QString zintWideNarrow(int symbology, const QByteArray& data)
{
    QString out;
    for (int n : runs(zintRow(symbology, data)))
        out += n > 1 ? u'W' : u'N';
    return out;
}

Decoded decode(const QImage& image)
{
    const int margin = 40;
    QImage page(image.width() + 2 * margin, image.height() + 2 * margin, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        p.drawImage(margin, margin, image);
    }
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(false);
    // Without UPC-A an EAN-13 with a leading 0 reads as itself.
    hints.setFormats(ZXing::BarcodeFormat::Codabar | ZXing::BarcodeFormat::Code39 |
                     ZXing::BarcodeFormat::Code93 | ZXing::BarcodeFormat::Code128 |
                     ZXing::BarcodeFormat::EAN8 | ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::ITF);
    // The view borrows the pixels, so page must outlive the read. The stride is passed because
    // QImage pads rows to four bytes: a page 101 pixels wide takes 104.
    const ZXing::ImageView view(page.constBits(), page.width(), page.height(), ZXing::ImageFormat::Lum,
                                int(page.bytesPerLine()));
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    Decoded d;
    d.valid = r.isValid();
    d.format = r.format();
    d.text = QString::fromStdString(r.text());
    const ZXing::ByteArray& b = r.bytes();
    d.bytes = QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    d.symbologyIdentifier = QString::fromStdString(r.symbologyIdentifier());
    return d;
}

QImage render(const Barcode::Drawing& d)
{
    // A drawing of zero size would give a null image, which cannot be painted on.
    QImage image(d.size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    Barcode::paint(p, d, QPoint(0, 0), Qt::black, Qt::white, true);
    return image;
}

} // namespace oracle
