// Typed numbers: whatever a person types, the readers never crash, never give
// a number that is not finite, and what readTyped accepts lies in its range.
#include "common/ui/Numbers.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto n = parseNumber(text)) {
        if (!std::isfinite(*n))
            std::abort();
        // What the program shows of a number reads back as the same number.
        const auto back = parseNumber(formatNumber(*n));
        if (!back || std::abs(*back - *n) > std::abs(*n) * 1e-14 + 1e-300)
            std::abort();
    }
    (void)parseInteger(text);
    for (TypedNumber kind :
         {TypedNumber::Pieces, TypedNumber::WholePieces, TypedNumber::Grams, TypedNumber::Money}) {
        if (const auto v = readTyped(text, kind)) {
            if (!std::isfinite(*v) || !withinTypedRange(*v, kind))
                std::abort();
            (void)formatMoney(*v);
        }
    }
    return 0;
}
