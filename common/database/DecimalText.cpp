/*
 * Reads decimal text into a sign, a digit string and a power of ten, then turns those into a
 * 64-bit integer at the scale a caller asks for. No step passes through floating point, so
 * rounding is decided on the decimal digits.
 */
#include "DecimalText.h"

#include <QRegularExpression>
#include <limits>

std::optional<DecimalText> parseDecimal(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?)([0-9]*)(?:[.,]([0-9]*))?(?:[eE]([+-]?[0-9]{1,9}))?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        return std::nullopt;
    DecimalText d;
    d.negative = m.captured(1) == QLatin1String("-");
    d.digits = m.captured(2) + m.captured(3);
    // Fraction digits join the integer ones, so each lowers the exponent by one: "12.50e1" becomes
    // 1250 with exponent 1 - 2 = -1, that is 125.
    d.exponent = m.captured(4).toLongLong() - m.capturedLength(3);
    qsizetype zeros = 0;
    while (zeros < d.digits.size() && d.digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    d.digits.remove(0, zeros);
    return d;
}

std::optional<qint64> scaledDecimal(const DecimalText& d, qint64 shift)
{
    constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
    if (d.digits.isEmpty())
        return 0;
    QString kept = d.digits;
    bool roundUp = false;
    if (shift < 0) {
        // 12345 at shift -2 keeps 123, and the first dropped digit, 4, rounds down. At keep 0 that
        // digit still counts: 5 at shift -1 gives 1, while 5 at shift -2 gives 0.
        const qint64 keep = d.digits.size() + shift;
        if (keep < 0)
            return 0;
        roundUp = d.digits.at(qsizetype(keep)) >= QLatin1Char('5');
        kept = d.digits.left(qsizetype(keep));
        shift = 0;
    }
    if (kept.size() + shift > 19)
        return std::nullopt;
    // At most 19 digits: below 10^19, which an unsigned 64-bit number holds.
    quint64 n = 0;
    for (QChar c : std::as_const(kept))
        n = n * 10 + unsigned(c.digitValue());
    for (qint64 i = 0; i < shift; ++i)
        n *= 10;
    if (roundUp)
        ++n;
    if (n > quint64(int64Max) + (d.negative ? 1 : 0))
        return std::nullopt;
    return d.negative ? qint64(0 - n) : qint64(n);
}
