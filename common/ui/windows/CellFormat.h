#pragma once

#include <QString>
#include <QVariant>

// How a grid shows a stored value.
enum class CellFormat { Text, Money, Number, Date, DateTime };

// The text of a cell through the program's number and date formats.
QString cellText(const QVariant& value, CellFormat format);
// Money and numbers stand to the right of their cells.
bool alignsRight(CellFormat format);
