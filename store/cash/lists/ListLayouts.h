#pragma once

#include "common/report/ReportLayout.h"

#include <QDateTime>
#include <QList>

class Row;

// The four A4 list reports of the reports window, each over the rows of one
// whole table: a title on the first page, the column headers and a footer on
// every page, one line per row.
namespace ListLayouts {

ReportDocument customerList(const QList<Row>& cariler, const QDateTime& printedAt);   // CARILER
ReportDocument dailySales(const QList<Row>& gungunsatis, const QDateTime& printedAt); // GUNGUNSATIS
ReportDocument stockList(const QList<Row>& stok, const QDateTime& printedAt);         // STOK
ReportDocument supplierList(const QList<Row>& firma, const QDateTime& printedAt);     // FIRMA

// The same reports as layouts, for records read as the pages are laid out.
Report customerListReport();
Report dailySalesReport();
Report stockListReport();
Report supplierListReport();

} // namespace ListLayouts
