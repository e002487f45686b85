#pragma once

#include "common/report/Report.h"

#include <QList>

// One column of a listing: its bold heading over the records' values, placed
// between two x positions in millimetres.
struct ReportColumn {
    QString heading;
    ValueFn value;
    double from = 0, to = 0;
    // Amounts: heading and values stand to the right, and a value too wide shrinks to fit.
    bool amount = false;
};

// The listing's column header band (6 mm, ruled below) and detail band (5 mm),
// one heading and one value for each column.
void addColumns(Report& report, const QList<ReportColumn>& columns);

// Columns of one width side by side across `width` millimetres, from the left margin.
QList<ReportColumn> evenColumns(QList<ReportColumn> columns, double width);
