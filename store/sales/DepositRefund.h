#pragma once

#include <QString>

class Clock;
class Database;
class Dialogs;

// "Depozito Al": money paid back for returned deposit bottles leaves the till.
// One cash-detail row, the in-place change of the current cash-book row and
// one SATIS row land together or not at all; the open receipt and the receipt
// number stay as they are.
class DepositRefund {
public:
    DepositRefund(Database& db, Dialogs& dialogs, const Clock& clock, QString cashier);

    // Asks the amount; true when the refund was booked.
    bool run(int receiptNo);

private:
    Database& m_db;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    QString m_cashier;
};
