/*
 * Turns text into Code 128 bars in two stages. The encoder maps the characters to bytes, then
 * walks them once in its constructor, choosing between three code sets and appending symbol
 * values, the check value last. drawCode128 takes that list, finds the widest whole-pixel module
 * that fits and lays the patterns from left to right. The current set links the steps: one symbol
 * value can mean different characters in different sets, so the set must change exactly when a
 * switch symbol is appended.
 */
#include "BarcodeCore.h"
#include "BarcodeParts.h"

#include <array>

namespace Barcode {

namespace {

constexpr int startA = 103, startB = 104, startC = 105;
constexpr int codeA = 101, codeB = 100, codeC = 99, shift = 98, fnc1 = 102;

// Indexed by symbol value. The digits are widths in modules, bar and space in turn; a symbol takes
// 11 modules and the stop pattern 13, which the width sum in drawCode128 relies on.
const std::array<const char*, 106> code128Patterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232"};
const char* const code128Stop = "2331112";

enum class Set { A, B, C };

class Code128Encoder {
public:
    Code128Encoder(const QString& text, bool ean128)
    {
        // Going by code points makes a character outside the BMP a single '?', where its two
        // UTF-16 units would give two.
        for (char32_t c : text.toUcs4())
            m_bytes.append(code128Byte(c));
        encode(ean128);
    }
    QList<int> symbols() const { return m_symbols; }

private:
    static int low(int byte) { return byte & 0x7f; }
    static bool canEncode(Set set, int lowCode) { return set == Set::A ? lowCode < 96 : lowCode >= 32; }
    // Codes 32 to 95 have the same value in A and B. Above that the sets differ: 73 is a tab (9 +
    // 64) in A but 'i' (105 - 32) in B.
    static int value(int lowCode) { return lowCode >= 32 ? lowCode - 32 : lowCode + 64; }

    int digitRun(int i) const
    {
        int j = i;
        while (j < m_bytes.size() && m_bytes[j] >= '0' && m_bytes[j] <= '9')
            ++j;
        return j - i;
    }
    // The next position where a run of four or more digits starts.
    int nextRun(int i) const
    {
        for (int j = i; j < m_bytes.size(); ++j)
            if (digitRun(j) >= 4)
                return j;
        return int(m_bytes.size());
    }
    // A or B for the characters from i up to the next digit run: B when one of
    // code 96 or more comes before any below 32, or neither comes.
    Set favoured(int i) const
    {
        // The search ends at the next long run because that run is coded in C, and the set is
        // chosen afresh after it.
        const int end = nextRun(i);
        for (int j = i; j < end; ++j) {
            const int c = low(m_bytes[j]);
            if (c >= 96)
                return Set::B;
            if (c < 32)
                return Set::A;
        }
        return Set::B;
    }
    void switchTo(Set set)
    {
        m_symbols.append(set == Set::A ? codeA : set == Set::B ? codeB : codeC);
        m_set = set;
    }

    void encode(bool ean128)
    {
        if (digitRun(0) >= 4)
            m_set = Set::C;
        else
            m_set = favoured(0);
        m_symbols.append(m_set == Set::C ? startC : m_set == Set::B ? startB : startA);
        if (ean128)
            m_symbols.append(fnc1);

        const int n = int(m_bytes.size());
        int i = 0;
        while (i < n) {
            if (m_set == Set::C) {
                // Two digits must remain, so that m_bytes[i + 1] exists. "12345" gives 12, 34,
                // then 100 to enter B and 21 for the left-over 5.
                if (digitRun(i) >= 2) {
                    m_symbols.append((m_bytes[i] - '0') * 10 + (m_bytes[i + 1] - '0'));
                    i += 2;
                } else {
                    switchTo(favoured(i));
                }
                continue;
            }
            // Entering C takes four digits and leaving it fewer than two, so these switches, which
            // do not advance i, cannot alternate for ever.
            if (digitRun(i) >= 4) {
                switchTo(Set::C);
                continue;
            }
            const int byte = m_bytes[i];
            const int c = low(byte);
            const Set other = m_set == Set::A ? Set::B : Set::A;
            // A needed switch comes before FNC4, whose value depends on the set. 'ş' is byte 254
            // with low code 126, so in B it gives 100 and 94.
            if (byte >= 128) {
                // FNC4 (value 101 in A, 100 in B) marks the next character as code + 128.
                if (!canEncode(m_set, c))
                    switchTo(other);
                m_symbols.append(m_set == Set::A ? 101 : 100);
            } else if (!canEncode(m_set, c)) {
                // A shift covers one character and leaves m_set alone, so it suits a lone
                // exception: 'a', tab, 'b' gives 65, 98, 73, 66 after start B.
                if (favoured(i + 1) == m_set)
                    m_symbols.append(shift);
                else
                    switchTo(other);
            }
            m_symbols.append(value(c));
            ++i;
        }
        // The start value has weight 1, and so has the symbol after it, which is FNC1 for EAN-128.
        // "1234" gives 105 + 1 * 12 + 2 * 34 = 185, and 185 % 103 = 82.
        int check = m_symbols.at(0);
        for (int p = 1; p < m_symbols.size(); ++p)
            check += p * m_symbols.at(p);
        m_symbols.append(check % 103);
    }

    QList<int> m_bytes;
    QList<int> m_symbols;
    Set m_set = Set::B;
};

} // namespace

int code128Byte(char32_t c)
{
    if (c < 0x80)
        return int(c);
    switch (c) {
    case U'Ğ':
        return 0xD0;
    case U'İ':
        return 0xDD;
    case U'Ş':
        return 0xDE;
    case U'ğ':
        return 0xF0;
    case U'ı':
        return 0xFD;
    case U'ş':
        return 0xFE;
    // WIN1254 has Turkish letters at the Latin-1 places of these six, so the range test below
    // would turn 'Ð' into 'Ğ'.
    case U'Ð':
    case U'Ý':
    case U'Þ':
    case U'ð':
    case U'ý':
    case U'þ':
        return '?';
    default:
        break;
    }
    if (c >= 0xA0 && c <= 0xFF)
        return int(c);
    static constexpr std::array<char32_t, 32> cp80 = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};
    // The zero entries cannot match, because c is at least 0x80 here.
    for (int i = 0; i < int(cp80.size()); ++i)
        if (cp80[i] == c)
            return 0x80 + i;
    return '?';
}

QList<int> code128Symbols(const QString& text, bool ean128)
{
    return Code128Encoder(text, ean128).symbols();
}

namespace Parts {

void drawCode128(Drawing& d, const QString& text, int W, int H, bool ean128)
{
    const QList<int> symbols = code128Symbols(text, ean128);
    const int S = int(symbols.size());
    // "1234" makes 4 symbols and so 57 modules: a W of 200 gives m = 3 and leaves e = 29, split
    // into 14 and 15. With W from 0 to 56, m is 0 and nothing is added to d.
    const int m = W / (11 * S + 13);
    if (m == 0)
        return;
    const int e = W - (11 * S + 13) * m;
    Builder out(d);
    out.fill(0, 0, W, H, false);
    // The rest is shared out as quiet space on both sides, so that the stop
    // pattern always stays inside the element.
    int x = e / 2;
    out.fill(0, 0, x, H, false);
    auto pattern = [&](const char* widths) {
        for (int i = 0; widths[i]; ++i) {
            const int w = (widths[i] - '0') * m;
            // A symbol has six widths and ends on a space, so the next one starts with a bar
            // again.
            out.fill(x, 0, w, H, i % 2 == 0);
            x += w;
        }
    };
    for (int v : symbols)
        pattern(code128Patterns[v]);
    pattern(code128Stop);
    out.fill(x, 0, W - x, H, false);
    d.drawn = true;
}

} // namespace Parts

} // namespace Barcode
