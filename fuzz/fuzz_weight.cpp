// Scale frames: the parser takes any bytes, and how the bytes are cut into
// reads does not change the weight it ends with.
#include "store/devices/WeightParser.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses how the rest is cut into reads.
    const size_t step = data[0] % 7 + 1;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    WeightParser whole;
    const std::optional<QString> atOnce = whole.feed(bytes);

    WeightParser pieces;
    std::optional<QString> last;
    for (qsizetype at = 0; at < bytes.size(); at += qsizetype(step)) {
        if (auto w = pieces.feed(bytes.sliced(at, qMin(qsizetype(step), bytes.size() - at))))
            last = w;
    }
    if (atOnce && atOnce != last)
        std::abort();
    if (pieces.pending() > WeightParser::maxFrame)
        std::abort();
    (void)weightFromFrame(bytes);
    return 0;
}
