#pragma once

#include "common/report/Report.h"
#include "common/report/ReportLayout.h"
#include "store/cash/VatByRate.h"
#include "store/sales/ReceiptPort.h"

#include <QList>
#include <QVariantHash>

class Clock;
class Dialogs;
class ReportOutput;

// The information receipt on the 57.4 mm roll: a column header with the
// cashier and the receipt number, one line per open sale line in key order,
// and a summary with the totals of the SATIS row and its VAT by rate. It prints on the printer
// without a dialog; a failure is told to the user and never undoes the sale.
class ReceiptPrinter : public ReceiptPort {
public:
    ReceiptPrinter(ReportOutput& output, Dialogs& dialogs, const Clock& clock);

    PrintJob readReceipt(OpenReceipt& receipt, int satisId, int userId) override;

    // What is printed, read from the database now (throws DatabaseError).
    struct Content {
        QVariantHash satis; // the SATIS row, empty where none
        QVariantHash user;  // the SIFRE row, empty where none
        QList<QVariantHash> lines;
        QList<RateVat> vat; // the lines' VAT per rate, signed as the SATIS row's VAT total
    };
    static Content read(OpenReceipt& receipt, int satisId, int userId);

    // The receipt's layout with the header and summary values filled in.
    Report report(const Content& content) const;
    ReportDocument layout(const Content& content) const;

private:
    ReportOutput& m_output;
    Dialogs& m_dialogs;
    const Clock& m_clock;
};
