#pragma once

#include "CashMovement.h"

#include <QDateTime>

class Database;
class Clock;

// The running balances of the cash book as the newest KASA row holds them.
struct CashBalances {
    int kasid = 0;             // 0: the book is empty
    double cashBalance = 0;    // BAKIYE
    double cardBalance = 0;    // KBAKIYE
    double accountBalance = 0; // CBAKIYE
    double returns = 0;        // IBAKIYE
    double ownUse = 0;         // EBAKIYE
    double collections = 0;    // TAHTOP
    double payments = 0;       // ODTOP
    double dayStart = 0;       // GUNBASI
    double profit = 0;         // KAR
    double total = 0;          // TOPLAM

    double sum() const { return cashBalance + cardBalance + accountBalance; }
};

// The one place that appends to the cash book: every writer takes the newest
// row's balances, applies its movement and keeps TOPLAM = BAKIYE + KBAKIYE + CBAKIYE.
class CashBook {
public:
    CashBook(Database& db, const Clock& clock) : m_db(db), m_clock(clock) {}

    // An empty book reads as all 0.
    CashBalances newest();
    static QString newestSql();

    // Appends the row of the movement on top of the newest row; the new balances.
    // The newest row stays locked until the transaction ends, so that two tills
    // never carry the same balances forward; a till that keeps it locked too
    // long makes this throw.
    CashBalances append(const CashMovement& movement);

private:
    CashBalances lockNewest();

    Database& m_db;
    const Clock& m_clock;
};
