#pragma once

#include <QString>

#include <functional>

class Database;

// The receipt of a completed sale: the open lines of `linesTable` ("GECICI" on
// the sales screen, "GCR" on the quick-sale screen) in key order, the SATIS row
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
    virtual PrintJob readReceipt(Database& db, const QString& linesTable, int satisId, int userId) = 0;
    // Where the till keeps its lines and users in a file of its own (`local`)
    // and the sale is on the data path (`db`).
    virtual PrintJob readReceipt(Database& db, Database& local, const QString& linesTable, int satisId,
                                 int userId)
    {
        return &local == &db ? readReceipt(db, linesTable, satisId, userId) : PrintJob{};
    }

    // Both steps at once.
    void printReceipt(Database& db, const QString& linesTable, int satisId, int userId)
    {
        if (const PrintJob job = readReceipt(db, linesTable, satisId, userId))
            job();
    }
};
