#pragma once

#include "common/report/ReportLayout.h"

#include <QDateTime>
#include <QList>

class Row;
struct OwnCompany;

// The suppliers window's printed documents, laid out and ready for the
// preview, the printer or the PDF folder.
namespace SupplierReports {

// The supplier's statement on A4: its name and KALAN as the account total, one
// line per movement (FCARIDETAY rows in key order), the print date and the
// page number at the foot of every page.
ReportDocument statement(const Row& supplier, const QList<Row>& movements, const QDateTime& printedAt);

// "Ödeme  Fişi" on A4: the store as the payer (its details as stored now), the
// four parts of the payment movement and their total, the supplier as the payee.
ReportDocument paymentReceipt(const OwnCompany& store, const Row& supplier, const Row& payment,
                              const QDateTime& printedAt);

} // namespace SupplierReports
