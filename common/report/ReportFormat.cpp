/*
 * Turns values into the text a report prints, with plain() choosing the number, date or timestamp
 * form from the type the QVariant holds and the other functions each fixing one form.
 */
#include "ReportFormat.h"

#include "common/ui/Numbers.h"

namespace {
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}
} // namespace

namespace ReportFormat {

QString money(double value)
{
    return formatMoney(value);
}

QString money(const QVariant& value)
{
    // A null converts to 0 and prints as zero money, whereas number() leaves a null empty.
    return money(value.toDouble());
}

QString number(double value)
{
    return formatNumber(value);
}

QString number(const QVariant& value)
{
    return value.isNull() ? QString() : number(value.toDouble());
}

QString date(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString time(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString dateTime(const QDateTime& dateTime)
{
    return date(dateTime.date()) + QLatin1Char(' ') + time(dateTime.time());
}

QString plain(const QVariant& value)
{
    // A null can still carry a numeric type, so without this test it would print as 0.
    if (value.isNull())
        return {};
    if (isNumber(value))
        return number(value.toDouble());
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        // Midnight counts as carrying no time: 20.12.2026 00:00:00 prints as "20.12.2026".
        return dt.time() == QTime(0, 0) ? date(dt.date()) : dateTime(dt);
    }
    if (value.typeId() == QMetaType::QDate)
        return date(value.toDate());
    return value.toString();
}

} // namespace ReportFormat
