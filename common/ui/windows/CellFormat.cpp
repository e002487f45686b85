/*
 * Turns a stored value into cell text by its format, and tells which formats align right.
 */
#include "common/ui/windows/CellFormat.h"

#include "common/ui/Numbers.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QString cellText(const QVariant& value, CellFormat format)
{
    // Without this check a missing amount would be shown as 0,00 rather than as an empty cell.
    if (value.isNull())
        return {};
    switch (format) {
    case CellFormat::Money:
        return formatMoney(value.toDouble());
    case CellFormat::Number:
        return formatNumber(value.toDouble());
    case CellFormat::Date:
        return formatDate(value.toDateTime().date());
    case CellFormat::DateTime:
        return value.toDateTime().toString(u"dd.MM.yyyy HH:mm:ss"_s);
    case CellFormat::Text:
        break;
    }
    return value.toString();
}

bool alignsRight(CellFormat format)
{
    return format == CellFormat::Money || format == CellFormat::Number;
}
