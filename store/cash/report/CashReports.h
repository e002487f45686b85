#pragma once

#include "common/report/Report.h"
#include "common/report/ReportLayout.h"
#include "store/accounts/company/OwnCompany.h"
#include "store/cash/CashBook.h"
#include "store/cash/VatByRate.h"

#include <QDate>
#include <QList>
#include <QVariantHash>

class Database;
class Row;

// The printed documents of the cash book and the day end, laid out and ready
// for the preview or the PDF folder.
namespace CashReports {

// "KASA DÖKÜMÜ", 210 x 148 mm: the newest row's balances, the store's own name, telephone and address under
// them.
ReportDocument cashListing(const CashBalances& b, const QDate& rowDate, const OwnCompany& company,
                           const QDateTime& printedAt);
// "KASA DETAYI", A4: the listed cash-detail rows.
ReportDocument cashDetail(const QList<Row>& rows, const QDateTime& printedAt);
// "Z RAPORU", 58 x 100 mm, Arial Narrow: the day's balances before they are zeroed, then its VAT by rate.
ReportDocument zReport(const CashBalances& b, const QList<RateVat>& vat, const QDateTime& printedAt);
// "GÜN GÜN SATIŞ", A4: the listed day rows.
ReportDocument dailySales(const QList<Row>& rows, const QDateTime& printedAt);

} // namespace CashReports
