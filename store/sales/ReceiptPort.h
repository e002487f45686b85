#pragma once

#include <QString>

#include <functional>

class Database;

// Where a receipt's rows are: its SATIS row on the data path (`sales`), the
// open lines of `linesTable` ("GECICI" on the sales screen, "GCR" on the
// quick-sale screen) and the signed-in user where the till keeps them
// (`lines`, the same database on a till with one file). The sales screens
// take it from their line store, which knows both.
struct ReceiptSource {
    Database& sales;
    Database& lines;
    QString linesTable;

    // A store in one file: every row in `db`.
    static ReceiptSource oneFile(Database& db, const QString& linesTable) { return {db, db, linesTable}; }
};

// The receipt of a completed sale: the open lines in key order, the SATIS row
// `satisId` and the signed-in user's SIFRE row `userId`.
//
// Reading and printing are two steps. The completion reads the receipt while
// its lines are still there, inside the unit that writes the sale, and prints
// it only once that unit has landed: a sale the database refused leaves no
// paper behind, and a slow or missing printer never holds the sale's rows open.
class ReceiptPort {
public:
    // Prints what was read; a failure is shown to the user and undoes nothing.
    using PrintJob = std::function<void()>;

    virtual ~ReceiptPort() = default;
    // An empty job where nothing could be read (the user has been told).
    virtual PrintJob readReceipt(const ReceiptSource& from, int satisId, int userId) = 0;

    // Both steps at once.
    void printReceipt(const ReceiptSource& from, int satisId, int userId)
    {
        if (const PrintJob job = readReceipt(from, satisId, userId))
            job();
    }
};
