/*
 * Places each column's heading and value at the same x positions in the header and detail bands,
 * and can first divide a width evenly among the columns.
 */
#include "common/report/ReportColumns.h"

void addColumns(Report& report, const QList<ReportColumn>& columns)
{
    Band& header = report.band(BandKind::ColumnHeader).setHeight(6).setEdges({false, false, false, true});
    Band& detail = report.band(BandKind::Detail).setHeight(5);
    for (const ReportColumn& c : columns) {
        ReportElement h = ReportElement::text(0, 0.5, c.heading).between(c.from, c.to).bold();
        ReportElement v = ReportElement::value(0, 0.5, c.value).between(c.from, c.to);
        if (c.amount) {
            h.right();
            v.right().shrinkToFit();
        }
        header.add(h);
        detail.add(v);
    }
}

QList<ReportColumn> evenColumns(QList<ReportColumn> columns, double width)
{
    const double each = width / double(columns.size());
    double x = 0;
    for (ReportColumn& c : columns) {
        c.from = x;
        // The last millimetre of each share stays empty as a gap: width 190 over 4 columns gives 0
        // to 46.5, then 47.5 to 94.
        c.to = x + each - 1;
        x += each;
    }
    return columns;
}
