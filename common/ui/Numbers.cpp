/*
 * Reads numbers from typed text and writes numbers and dates for display. parseNumber and
 * parseInteger check the shape of the text before Qt converts it; readTyped is stricter, refusing
 * signs and exponents and applying the limits of a table it shares with withinTypedRange and
 * typedNumberRule. Refused text gives nullopt, which the OrZero forms turn into 0. Shown numbers
 * use a fixed Turkish locale, so the system's settings do not change them.
 */
#include "Numbers.h"

#include <QLocale>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Checks the shape by hand: QLocale would also accept group separators and
// the C library would accept hex, "inf" and "nan".
std::optional<QString> normalised(const QString& input)
{
    const QString text = input.trimmed();
    QString out;
    out.reserve(text.size());
    int i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        out += text[i++];
    int digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            out += c;
            ++digits;
        } else if ((c == u',' || c == u'.') && !separator) {
            out += u'.';
            separator = true;
        } else {
            break;
        }
    }
    // Digits may stand on either side of the separator: ",5" and "5," both pass, a lone "," or "-"
    // does not.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        out += u'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            out += text[i++];
        int expDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++expDigits)
            out += text[i];
        if (expDigits == 0)
            return std::nullopt;
    }
    // Anything left over, such as a unit or a blank between digits, refuses the whole text.
    if (i != text.size())
        return std::nullopt;
    return out;
}

QLocale programLocale()
{
    QLocale l(QLocale::Turkish, QLocale::Turkey);
    // Without this option 1234,5 would be shown as 1.234,5.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    const std::optional<QString> n = normalised(text);
    if (!n)
        return std::nullopt;
    bool ok = false;
    const double v = n->toDouble(&ok);
    // Well-formed text can still be too large for a double, as "1e999" is.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double numberOrZero(const QString& text)
{
    return parseNumber(text).value_or(0.0);
}

std::optional<int> parseInteger(const QString& input)
{
    const QString text = input.trimmed();
    int start = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (text.size() == start)
        return std::nullopt;
    for (int i = start; i < text.size(); ++i)
        if (!isDigit(text[i]))
            return std::nullopt;
    bool ok = false;
    // Only digits are left by now, so a failure means the value is outside int: 2147483648 gives
    // nullopt.
    const int v = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

int integerOrZero(const QString& text)
{
    return parseInteger(text).value_or(0);
}

namespace {

// Limits of one kind of typed number. The maximum is always included, the minimum only if
// minIncluded is set; decimals of 0 also means that the value must be whole.
struct TypedRange {
    double min;
    bool minIncluded;
    double max;
    int decimals;
    const char16_t* rule;
};

const TypedRange& typedRange(TypedNumber kind)
{
    static const TypedRange pieces{0, false, 9999, 3,
                                   u"Adet 0'dan büyük ve en fazla 9999 olmalıdır (örnek: 3 veya 1,5)."};
    static const TypedRange wholePieces{1, true, 9999, 0,
                                        u"Adet 1 ile 9999 arasında bir tam sayı olmalıdır."};
    static const TypedRange grams{1, true, 99999, 0,
                                  u"Ağırlık 1 ile 99999 gram arasında bir tam sayı olmalıdır."};
    static const TypedRange money{0, true, 9999999.99, 2,
                                  u"Tutar 0 ile 9999999,99 TL arasında olmalıdır (en fazla iki ondalık)."};
    switch (kind) {
    case TypedNumber::Pieces:
        return pieces;
    case TypedNumber::WholePieces:
        return wholePieces;
    case TypedNumber::Grams:
        return grams;
    case TypedNumber::Money:
        break;
    }
    return money;
}

} // namespace

std::optional<double> readTyped(const QString& input, TypedNumber kind)
{
    const TypedRange& range = typedRange(kind);
    const QString text = input.trimmed();
    QString plain;
    int digits = 0;
    // Becomes 0 at the separator and then counts the digits after it: "1,50" ends at 2 and "3"
    // stays at -1. "3," ends at 0 and so passes even for the whole kinds.
    int decimals = -1; // -1: no separator yet
    for (const QChar c : text) {
        if (isDigit(c)) {
            plain += c;
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else if ((c == u',' || c == u'.') && decimals < 0) {
            plain += u'.';
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || decimals > range.decimals)
        return std::nullopt;
    const double v = plain.toDouble();
    if (!withinTypedRange(v, kind))
        return std::nullopt;
    return v;
}

bool withinTypedRange(double value, TypedNumber kind)
{
    const TypedRange& range = typedRange(kind);
    // Fractions are checked only for the whole kinds. A computed 1.505 passes as Money, while
    // readTyped refuses the typed "1,505" for its third decimal.
    if (range.decimals == 0 && value != std::trunc(value))
        return false;
    return value <= range.max && (range.minIncluded ? value >= range.min : value > range.min);
}

QString typedNumberRule(TypedNumber kind)
{
    return QString::fromUtf16(typedRange(kind).rule);
}

QString formatMoney(double value)
{
    QString s = programLocale().toString(value, 'f', 2);
    // A small negative value such as -0.004 rounds to "-0,00", so its sign is removed.
    if (s.startsWith(u'-') && std::abs(value) < 0.005)
        s.remove(0, 1);
    return s;
}

QString formatDate(const QDate& date)
{
    return date.toString(u"dd.MM.yyyy"_s);
}

QString formatNumber(double value)
{
    // Negative zero compares equal to 0.0 as well, so it is shown without a sign.
    if (value == 0.0)
        return u"0"_s;
    const QLocale l = programLocale();
    // Fifteen digits hide binary rounding noise; from 1e15 on the result is in exponent form.
    QString s = l.toString(value, 'g', 15);
    return s;
}
