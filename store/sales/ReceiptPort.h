#pragma once

#include <functional>

class OpenReceipt;

// The receipt of a completed sale: the open receipt's lines in key order, the
// SATIS row `satisId` and the signed-in user's SIFRE row `userId`, each read
// through the open receipt, which knows where the till keeps them.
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
    virtual PrintJob readReceipt(OpenReceipt& receipt, int satisId, int userId) = 0;

    // Both steps at once.
    void printReceipt(OpenReceipt& receipt, int satisId, int userId)
    {
        if (const PrintJob job = readReceipt(receipt, satisId, userId))
            job();
    }
};
