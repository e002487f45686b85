// The barcode drawing core: any text in any symbology and size draws or says
// it cannot, and no bar it draws falls outside the space it was given (POSTNET
// and the facing marks have a fixed printed size and start at the left edge
// whatever the space).
#include "labels/barcode/BarcodeCore.h"

#include <QRect>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const auto type = Barcode::Type(data[0] % (int(Barcode::Type::EAN128) + 1));
    const int width = 20 + data[1] * 4;
    const int height = 10 + data[2];
    const bool clearZone = data[3] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));

    const Barcode::Drawing d = Barcode::draw(type, text, width, height, 300, clearZone);
    const bool fixedSize = (type >= Barcode::Type::PostNet && type <= Barcode::Type::Postnet11) ||
                           (type >= Barcode::Type::FIMA && type <= Barcode::Type::FIMC);
    if (d.drawn && !fixedSize) {
        const QRect space(0, 0, width, height);
        for (const Barcode::Item& item : d.items) {
            if (item.kind == Barcode::Item::Bar && !space.contains(item.rect)) {
                std::fprintf(stderr, "type %d, %d x %d, text '%s': bar at %d,%d %d x %d\n", int(type), width,
                             height, qPrintable(text), item.rect.x(), item.rect.y(), item.rect.width(),
                             item.rect.height());
                std::abort();
            }
        }
    }
    (void)Barcode::printText(type, text);
    return 0;
}
