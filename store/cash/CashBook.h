#pragma once

#include "CashMovement.h"
#include "InPlaceChange.h"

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

// Who and what a cash-detail row names besides the change's kind.
// Every member has its initialiser, so that a movement names only what it sets.
struct CashDetail {
    double amount = 0;   // TUTAR
    QString reason{};    // ISLEMTUR where the change leaves it to the user
    QString cashier{};   // KASIYER
    QString payerName{}; // MUSADI: payer, payee or customer
    int customerNo = 0;  // MUSNO; 0: none
    int supplierNo = 0;  // FIRMAID; 0: none
    QString supplier{};  // FIRADI: the supplier's name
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

    // Changes the newest row in place and records the movement in a KASASETAY
    // row; both land or neither. An empty book gets its first row. The new balances.
    CashBalances change(const InPlaceChange& change, const CashDetail& detail);

    // Sets every running column of the newest row to 0 and returns the
    // balances it held; kind, receipt number and movement columns stay.
    CashBalances zeroNewest();

private:
    CashBalances lockNewest();
    void writeRunning(const CashBalances& b);

    Database& m_db;
    const Clock& m_clock;
};
