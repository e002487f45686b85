/*
 * Turns a text into a list of filled rectangles and text items that make up a barcode, without
 * painting anything itself. draw() picks the routine for the symbology; the routines here add
 * items through a Builder and set d.drawn at the end, or return early and leave it false, in which
 * case draw() hands back no items. Bars are whole units wide, and what the chosen widths leave
 * over becomes margin. Code 128 and EAN-128 go to drawCode128().
 */
#include "BarcodeCore.h"
#include "BarcodeParts.h"

#include <QMetaEnum>

#include <algorithm>
#include <array>
#include <cmath>

namespace Barcode {

namespace {

using Parts::Builder;
using Parts::digitValue;
using Parts::drawCode128;
using Parts::isDigit;

// --- EAN-13 / EAN-8 ----------------------------------------------------------

const std::array<const char*, 10> eanL = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                          "0110001", "0101111", "0111011", "0110111", "0001011"};
// Indexed by the first EAN-13 digit, which has no bars of its own: the sets used for the six left
// digits encode it. A leading 8 draws them in L, G, L, G, G, L.
const std::array<const char*, 10> eanParity = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                               "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

// Modules of one digit, 1 = dark; empty for a character without a pattern.
QString eanDigitModules(QChar c, char set)
{
    // Seven light modules hold the place of the digit, so the symbol keeps its width.
    if (!isDigit(c))
        return QStringLiteral("0000000");
    QString l = QString::fromLatin1(eanL[digitValue(c)]);
    QString r;
    // R is L with dark and light swapped: 0 is 0001101 in L, 1110010 in R and 0100111 in G.
    for (QChar m : l)
        r += m == u'1' ? u'0' : u'1';
    if (set == 'L')
        return l;
    if (set == 'R')
        return r;
    std::reverse(r.begin(), r.end()); // G is R read backwards
    return r;
}

// The length alone picks the symbol: 12 or 13 characters give EAN-13, 7 or 8 give EAN-8, and
// others draw nothing. The shorter length of each pair gets a check digit added; the longer is
// drawn as given.
void drawEan(Drawing& d, const QString& text, int W, int H)
{
    const int len = int(text.size());
    const bool ean13 = len == 12 || len == 13;
    if (!ean13 && len != 7 && len != 8)
        return;
    // Modules across with margins: 11 + 95 + 7 = 113 for EAN-13, 7 + 67 + 7 = 81 for EAN-8. The
    // division rounds down, so a width of 300 gives modules of 2 and 3 units.
    const int m = W / (ean13 ? 113 : 81);
    if (m == 0)
        return;
    // Twelve modules of height go to the top gap, the longer guards and the digits: a height of
    // 100 with m = 2 leaves 76.
    const int b = H - 12 * m;
    if (b <= 0) // no room for the data bars: a symbol of guards alone would misread
        return;
    Builder out(d);
    d.fontFamily = QStringLiteral("Ariel");
    d.fontBold = true;
    const int cell = 14 * m;

    out.fill(0, 0, (ean13 ? 113 : 81) * m, b + 11 * m, false);
    if (ean13)
        out.text(5 * m, b, cell, text.left(1));

    int x = (ean13 ? 11 : 7) * m;
    const int y = m;
    QString digits = text;
    if (len == 12 || len == 7)
        digits += eanCheckDigit(text);

    // x is shared and moves on with each module, so the calls below must run from left to right.
    auto modules = [&](const QString& pattern, int height) {
        for (QChar c : pattern) {
            out.fill(x, y, m, height, c == u'1');
            x += m;
        }
    };
    auto digit = [&](QChar c, char set) {
        out.text(x, y + b - m, cell, QString(c));
        modules(eanDigitModules(c, set), b);
    };
    const int guard = b + 5 * m;
    modules(QStringLiteral("101"), guard);
    if (ean13) {
        const char* parity = eanParity[digitValue(digits.at(0))];
        for (int i = 1; i <= 6; ++i)
            digit(digits.at(i), parity[i - 1]);
    } else {
        for (int i = 0; i < 4; ++i)
            digit(digits.at(i), 'L');
    }
    modules(QStringLiteral("01010"), guard);
    for (int i = ean13 ? 7 : 4; i < int(digits.size()); ++i)
        digit(digits.at(i), 'R');
    modules(QStringLiteral("101"), guard);
    d.drawn = true;
}

// --- bar width choice shared by Code 39 and Interleaved 2 of 5 ---------------

struct Widths {
    int wide, narrow;
};

// Tries a scaled 8:3 pair when the element has room for 24 and 9, then takes the first fixed pair,
// from widest to narrowest, that fits() accepts.
template <typename Fits, typename Scaled> Widths chooseWidths(Fits fits, Scaled scaledUnit)
{
    if (fits(24, 9)) {
        const int u = scaledUnit();
        // A unit of 0 would give bars of no width and a margin divided by zero.
        if (u > 0)
            return {8 * u, 3 * u};
    }
    static constexpr std::array<Widths, 8> pairs = {
        {{20, 8}, {16, 6}, {13, 5}, {10, 4}, {8, 3}, {6, 2}, {5, 2}, {3, 1}}};
    for (const Widths& p : pairs)
        if (fits(p.wide, p.narrow))
            return p;
    // Returned without a test: the callers have already turned away widths too small for the
    // symbol at 2 and 1.
    return {2, 1};
}

// --- Code 39 --------------------------------------------------------------------

const char* code39Pattern(QChar c)
{
    static const QString chars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%");
    static constexpr std::array<const char*, 44> patterns = {
        "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000",
        "000100101", "100100100", "001100100", "100001001", "001001001", "101001000", "000011001",
        "100011000", "001011000", "000001101", "100001100", "001001100", "000011100", "100000011",
        "001000011", "101000010", "000010011", "100010010", "001010010", "000000111", "100000110",
        "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000",
        "011010000", "010000101", "110000100", "011000100", "010010100", "010101000", "010100010",
        "010001010", "000101010"};
    const qsizetype i = chars.indexOf(c);
    // An unknown character, lower-case letters included, becomes nine narrow elements and does not
    // stop the drawing.
    return i < 0 ? "000000000" : patterns[i];
}

void drawCode39(Drawing& d, const QString& text, int W, int H, bool clearZone)
{
    const int n = int(text.size());
    // n + 2 counts the start and stop asterisks. A character has three wide elements, six narrow
    // ones and a narrow gap: 13 units at 2 and 1.
    if (W < 13 * (n + 2) + 18)
        return;
    auto fits = [&](int w, int s) {
        const int z = !clearZone ? 0 : (w > 3 ? 20 : 16);
        return s * z + (3 * w + 7 * s) * (n + 2) <= W;
    };
    const Widths ws = chooseWidths(fits, [&] { return W / (145 * (n + 2) + (clearZone ? 0 : 171)); });
    const int w = ws.wide, s = ws.narrow;
    // Margin on each side, in narrow widths; + s takes back the gap after the last character. For
    // one character in a width of 200 without clear zone, 10 and 4 fit with 174 units, so k = (200
    // - 174 + 4) / 8 = 3.
    const int k = (W - (3 * w + 7 * s) * (n + 2) + s) / (2 * s);

    Builder out(d);
    int x = 0;
    auto element = [&](bool bar, int width) {
        out.fill(x, 0, width, H, bar);
        x += width;
    };
    for (int i = 0; i < k; ++i)
        element(false, s);
    const QString all = u'*' + text + u'*';
    for (QChar c : all) {
        const char* p = code39Pattern(c);
        for (int e = 0; e < 9; ++e)
            element(e % 2 == 0, p[e] == '1' ? w : s);
        element(false, s);
    }
    // One fewer than on the left, as the gap after the closing asterisk already counts as one.
    for (int i = 0; i < k - 1; ++i)
        element(false, s);
    d.drawn = true;
}

// --- Interleaved 2 of 5 and ITF-14 -------------------------------------------------

const char* i25Pattern(QChar c)
{
    static constexpr std::array<const char*, 10> patterns = {"00110", "10001", "01001", "11000", "00101",
                                                             "10100", "01100", "00011", "10010", "01010"};
    return isDigit(c) ? patterns[digitValue(c)] : "00000";
}

void drawInterleaved(Drawing& d, QString text, int W, int H, bool clearZone)
{
    // Digits are drawn in pairs, the first as bars and the second as the spaces between, so 123
    // becomes 01 and 23.
    if (text.size() % 2 == 1)
        text.prepend(u'0');
    const int n = int(text.size());
    if (W < 7 * n + 16)
        return;
    auto fits = [&](int w, int s) {
        const int z = !clearZone ? 0 : (w >= 4 ? 21 : w == 3 ? 20 : 12);
        return s * z + 8 * s + (2 * w + 3 * s) * n <= W;
    };
    const Widths ws = chooseWidths(fits, [&] { return W / (75 * (n + 2) + (clearZone ? 72 : 261)); });
    const int w = ws.wide, s = ws.narrow;
    const int k = (W - (2 * w + 3 * s) * n - 8 * s + s) / (2 * s);

    Builder out(d);
    int x = 0;
    auto element = [&](bool bar, int width) {
        out.fill(x, 0, width, H, bar);
        x += width;
    };
    for (int i = 0; i < k; ++i)
        element(false, s);
    const int start = x;
    element(true, s);
    element(false, s);
    element(true, s);
    element(false, s);
    for (int i = 0; i + 1 < n; i += 2) {
        const char* bars = i25Pattern(text.at(i));
        const char* spaces = i25Pattern(text.at(i + 1));
        for (int e = 0; e < 5; ++e) {
            element(true, bars[e] == '1' ? w : s);
            element(false, spaces[e] == '1' ? w : s);
        }
    }
    element(true, w);
    element(false, s);
    element(true, s);
    for (int i = 0; i < k - 1; ++i)
        element(false, s);
    const int bearerWidth = (2 * w + 3 * s) * n + 8 * s;
    out.fill(start, 0, bearerWidth, 2 * s, true);
    out.fill(start, H - 2 * s, bearerWidth, 2 * s, true);
    d.drawn = true;
}

void drawItf14(Drawing& d, QString text, int W, int H, bool clearZone)
{
    if (text.size() < 12)
        return;
    // The check digit must go on before the zero, taking 12 characters to 13 and then 14. The
    // leading zero adds nothing to the weighted sum, so the digit still holds.
    if (text.size() == 12)
        text += eanCheckDigit(text);
    if (text.size() == 13)
        text.prepend(u'0');
    drawInterleaved(d, text, W, H, clearZone);
}

// --- POSTNET and FIM ------------------------------------------------------------

void drawPostnet(Drawing& d, QString text, int count, int r)
{
    static constexpr std::array<const char*, 10> patterns = {"11000", "00011", "00101", "00110", "01001",
                                                             "01010", "01100", "10001", "10010", "10100"};
    // Up to count characters get a check digit that brings the sum to a multiple of ten: 12345
    // sums to 15 and gets a 5. A longer text is drawn as it is.
    if (text.size() <= count) {
        int sum = 0;
        for (QChar c : text)
            sum += digitValue(c);
        text += QChar(u'0' + (10 - sum % 10) % 10);
    }
    // A bar and its space together take a 22nd of the resolution, rounded: 300 gives 14, split
    // into 7 and 7. Below 33 a bar would have no width.
    const int p = (r + 11) / 22;
    if (p / 2 == 0)
        return;
    const int barWidth = p / 2, space = p - p / 2;
    const int full = (r + 4) / 8, half = (r + 10) / 20;
    Builder out(d);
    int x = 0;
    auto bar = [&](bool tall) {
        out.fill(x, tall ? 0 : full - half, barWidth, tall ? full : half, true);
        x += barWidth;
        out.fill(x, 0, space, full, false);
        x += space;
    };
    bar(true);
    for (QChar c : text) {
        const char* pt = isDigit(c) ? patterns[digitValue(c)] : "00000";
        for (int i = 0; i < 5; ++i)
            bar(pt[i] == '1');
    }
    bar(true);
    d.drawn = true;
}

void drawFim(Drawing& d, const char* pattern, int r)
{
    // A bar is a 32nd of the resolution wide, rounded, with an equal space after it; a '0' leaves
    // its place light. At 300 bars are 9 by 188.
    const int q = (r + 16) / 32;
    if (q == 0)
        return;
    const int h = (5 * r + 4) / 8;
    Builder out(d);
    int x = 0;
    for (int i = 0; pattern[i]; ++i) {
        out.fill(x, 0, q, h, pattern[i] == '1');
        out.fill(x + q, 0, q, h, false);
        x += 2 * q;
    }
    d.drawn = true;
}

} // namespace

QString typeName(Type type)
{
    // The names are the enumerator keys, so renaming an enumerator changes what typeFromName()
    // accepts too.
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(int(type)));
}

std::optional<Type> typeFromName(const QString& name)
{
    const QMetaEnum e = QMetaEnum::fromType<Type>();
    for (int i = 0; i < e.keyCount(); ++i)
        if (name.compare(QLatin1String(e.key(i)), Qt::CaseInsensitive) == 0)
            return Type(e.value(i));
    return std::nullopt;
}

QChar eanCheckDigit(const QString& body)
{
    // Weight 3 falls on the digits at an odd distance from the end of the body.
    int sum = 0;
    const int n = int(body.size());
    for (int i = 0; i < n; ++i)
        sum += digitValue(body.at(i)) * ((n - i) % 2 == 1 ? 3 : 1);
    // 1234567 gives 3 + 2 + 9 + 4 + 15 + 6 + 21 = 60; a multiple of ten must give 0, not 10.
    return QChar(u'0' + (sum % 10 == 0 ? 0 : 10 - sum % 10));
}

QString printText(Type type, const QString& text)
{
    // The shortest body each drawing accepts before its check digit: 123 becomes 0000123 for
    // EAN-8. draw() does not pad, so shorter texts of these types draw nothing without this.
    const int minimum = type == Type::EAN13 || type == Type::ITF14 ? 12 : type == Type::EAN8 ? 7 : 0;
    QString t = text;
    while (t.size() < minimum)
        t.prepend(u'0');
    return t;
}

QRect devicePixels(const QRectF& rect, const QPointF& bandOffset, double pixelsPerUnit)
{
    auto px = [&](double units) { return int(std::lround(units * pixelsPerUnit)); };
    const double x = bandOffset.x() + rect.left(), y = bandOffset.y() + rect.top();
    // Edges are rounded, not widths, so rectangles that touch still touch in pixels: at 1.5 pixels
    // per unit, two of width 1 cover 0 to 2 and 2 to 3.
    const int left = px(x), top = px(y);
    return QRect(left, top, px(x + rect.width()) - left, px(y + rect.height()) - top);
}

Drawing draw(Type type, const QString& text, int width, int height, int resolution, bool clearZone)
{
    Drawing d;
    d.size = QSize(width, height);
    if (width <= 0 || height <= 0)
        return d;
    switch (type) {
    case Type::Code39:
        drawCode39(d, text, width, height, clearZone);
        break;
    case Type::Interleaved2Of5:
        drawInterleaved(d, text, width, height, clearZone);
        break;
    case Type::Code128:
        drawCode128(d, text, width, height, false);
        break;
    case Type::EAN128:
        drawCode128(d, text, width, height, true);
        break;
    case Type::PostNet: {
        // The count follows the length, so a text of up to 11 characters gets a check digit here
        // even if it already carries one.
        const int count = text.size() > 9 ? 11 : text.size() > 5 ? 9 : 5;
        drawPostnet(d, text, count, resolution);
        break;
    }
    case Type::PostnetZip:
        drawPostnet(d, text, 5, resolution);
        break;
    case Type::PostNetZipPlus4:
        drawPostnet(d, text, 9, resolution);
        break;
    case Type::Postnet11:
        drawPostnet(d, text, 11, resolution);
        break;
    case Type::EAN:
    case Type::EAN8:
    case Type::EAN13:
        drawEan(d, text, width, height);
        break;
    case Type::ITF14:
        drawItf14(d, text, width, height, clearZone);
        break;
    case Type::FIMA:
        drawFim(d, "110010011", resolution);
        break;
    case Type::FIMB:
        drawFim(d, "101101101", resolution);
        break;
    case Type::FIMC:
        drawFim(d, "110101011", resolution);
        break;
    }
    if (!d.drawn) {
        d.items.clear();
        return d;
    }
    // The symbologies drawn into the element's space never paint past it (a short or narrow
    // element would otherwise cover its neighbours on the label); POSTNET and the facing marks
    // have their own printed size and start at the left edge whatever the element's.
    const bool fixedSize =
        (type >= Type::PostNet && type <= Type::Postnet11) || (type >= Type::FIMA && type <= Type::FIMC);
    // The ranges rest on the order of the enumerators: one added between their ends would count as
    // fixed in size.
    if (!fixedSize) {
        const QRect space(0, 0, width, height);
        QList<Item> inside;
        inside.reserve(d.items.size());
        for (Item item : std::as_const(d.items)) {
            // Text items pass unclipped. A bar can start above the element: a bearer bar 18 thick
            // in a height of 10 starts at -8 and is cut to the 10 inside.
            if (item.kind != Item::Text) {
                item.rect = item.rect.intersected(space);
                if (item.rect.isEmpty())
                    continue;
            }
            inside.append(item);
        }
        d.items = std::move(inside);
    }
    return d;
}

} // namespace Barcode
