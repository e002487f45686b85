#pragma once

#include "CustomerAccounts.h"

#include "common/report/ReportLayout.h"
#include "store/accounts/company/OwnCompany.h"

// The customer's printed documents, laid out for the preview, the printer or the PDF folder.
namespace CustomerReports {

// A4: the customer's movements, one line each, with the print date, time and page in the footer.
ReportDocument statement(const Customer& customer, const QList<Row>& movements, const QDateTime& printedAt);
// A4, once: the collection just written, the customer who paid and the store that took it.
ReportDocument collectionReceipt(const Row& movement, const Customer& customer, const OwnCompany& company,
                                 const QDateTime& printedAt);

} // namespace CustomerReports
