/*
 * Converts a bound QVariant into the scaled integer, double or code page text that a column takes.
 * The numeric conversions return a NumberProblem instead of throwing, because they know neither
 * the parameter's name nor its column's range. The caller passes that problem to numberError(),
 * with a range that rangeText() can write out, to get the error to raise.
 */
#include "ParameterValues.h"

#include "DecimalText.h"
#include "Win1254.h"

#include <QDateTime>
#include <cmath>
#include <firebird/Interface.h>
#include <limits>

namespace {

constexpr qint64 int64Max = std::numeric_limits<qint64>::max();

// ULongLong is left out on purpose: its upper half does not fit a qint64, so scaledInteger()
// checks it first.
bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

std::variant<qint64, NumberProblem> scaledInteger(const QVariant& v, int scale)
{
    // Scale is zero or negative for a column with decimals: -2 gives a shift of 2, and the integer
    // 12 becomes 1200.
    const qint64 shift = -scale;
    // Text is scaled from its parsed decimal form and never passes through a double here.
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        const auto d = parseDecimal(v.toString());
        if (!d)
            return NumberProblem{NumberProblem::NotANumber};
        const auto n = scaledDecimal(*d, d->exponent + shift);
        if (!n)
            return NumberProblem{NumberProblem::OutOfRange};
        return *n;
    }
    if (v.typeId() == QMetaType::ULongLong) {
        if (v.toULongLong() > quint64(int64Max))
            return NumberProblem{NumberProblem::OutOfRange};
    }
    if (isIntegral(v) || v.typeId() == QMetaType::ULongLong) {
        qint64 n = v.toLongLong();
        for (qint64 i = 0; i < shift; ++i) {
            // The check comes before the multiplication because signed overflow is undefined.
            // Division truncates towards zero, so a value equal to either bound can still be
            // multiplied by ten.
            if (n > int64Max / 10 || n < std::numeric_limits<qint64>::min() / 10)
                return NumberProblem{NumberProblem::OutOfRange};
            n *= 10;
        }
        return n;
    }
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok)
        return NumberProblem{NumberProblem::NotANumber};
    const double scaled = x * std::pow(10.0, double(shift));
    // 2^63 is exact as a double; anything at or beyond it cannot be rounded into 64 bits.
    constexpr double limit = 9223372036854775808.0;
    // The bounds differ because -2^63 itself fits in 64 bits and 2^63 does not. NaN and infinity
    // are refused here too, before llround(), whose result for them is unspecified. Halves round
    // away from zero: 2.5 at scale 0 gives 3, and -2.5 gives -3.
    if (!std::isfinite(scaled) || scaled >= limit || scaled < -limit)
        return NumberProblem{NumberProblem::OutOfRange};
    return qint64(std::llround(scaled));
}

std::variant<double, NumberProblem> floating(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString text = v.toString().trimmed();
        if (!parseDecimal(text))
            return NumberProblem{NumberProblem::NotANumber};
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double x = text.toDouble(&ok);
        if (!ok)
            return NumberProblem{NumberProblem::OutOfRange};
        return x;
    }
    bool ok = false;
    const double x = v.toDouble(&ok);
    if (!ok)
        return NumberProblem{NumberProblem::NotANumber};
    return x;
}

QByteArray toText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QByteArrayLiteral("True") : QByteArrayLiteral("False");
    case QMetaType::QDate:
        return toWin1254(v.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    case QMetaType::QDateTime:
        return toWin1254(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    default:
        return toWin1254(v.toString());
    }
}

QString rangeText(qint64 low, qint64 high, int scale)
{
    auto show = [scale](qint64 n) {
        if (scale == 0)
            return QString::number(n);
        // The magnitude is built as -(n + 1) + 1 in unsigned arithmetic, since the lowest qint64
        // cannot be negated. Padding to one digit more than the decimals keeps a zero before the
        // point: at scale -2, 5 becomes "005" and shows as 0.05, while -32768 shows as -327.68.
        const QString digits = QString::number(n < 0 ? -(n + 1) + 1ULL : quint64(n))
                                   .rightJustified(-scale + 1, QLatin1Char('0'));
        return (n < 0 ? QStringLiteral("-") : QString()) + digits.left(digits.size() + scale) +
               QLatin1Char('.') + digits.right(-scale);
    };
    return show(low) + QStringLiteral(" .. ") + show(high);
}

// The range is used only for a number that does not fit; for text that is no number it is ignored.
DatabaseError numberError(const NumberProblem& p, const QString& name, const QVariant& v,
                          const QString& range)
{
    if (p.kind == NumberProblem::NotANumber)
        return DatabaseError(QStringLiteral("Sayı değil: %1 için verilen \"%2\"").arg(name, v.toString()),
                             {isc_convert_error}, QStringLiteral("22018"));
    return DatabaseError(QStringLiteral("Sayı sütuna sığmıyor: %1 için verilen %2 (alabileceği: %3)")
                             .arg(name, v.toString(), range),
                         {isc_arith_except, isc_numeric_out_of_range}, QStringLiteral("22003"));
}
