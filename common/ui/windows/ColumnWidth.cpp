/*
 * Limits an edit's length by its column's width and the field's own limit.
 */
#include "common/ui/windows/ColumnWidth.h"

#include "common/database/Schema.h"

#include <QLineEdit>
#include <algorithm>

void fitToColumn(QLineEdit* edit, const QString& table, const QString& column, int typed)
{
    const int width = storeSchema().width(table, column);
    // Widths 40 and 25 give 25; where only one is above 0, max picks that one.
    const int limit = width > 0 && typed > 0 ? std::min(width, typed) : std::max(width, typed);
    if (limit > 0)
        edit->setMaxLength(limit);
}
