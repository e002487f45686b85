#pragma once

#include <QString>

class Database;

// Prints the receipt of a completed sale: the open lines of `linesTable`
// ("GECICI" on the sales screen, "GCR" on the quick-sale screen) in key order,
// the SATIS row `satisId` and the signed-in user's SIFRE row `userId`.
// Called before the lines are deleted. A failure to print is shown to the user
// by the printer itself and never undoes the sale.
class ReceiptPort {
public:
    virtual ~ReceiptPort() = default;
    virtual void printReceipt(Database& db, const QString& linesTable, int satisId, int userId) = 0;
};
