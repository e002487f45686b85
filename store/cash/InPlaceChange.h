#pragma once

#include <QString>

// The money movements that change the newest cash-book row in place rather
// than append one, each with the cash-detail row that records it.
enum class InPlaceOperation {
    Collection,         // cash window "&Tahsilat"
    Payment,            // cash window "&Ödeme"
    CashPutIn,          // cash window "Kasaya Nakit Gir", also the day's float
    CustomerCollection, // a customer pays in cash and by card
    AccountClosing,     // a customer's balance is closed in cash
    DealerLoan,         // cash given to a dealer
    SupplierPayment,    // a supplier paid: only the cash part passes through the till
    DepositRefund,      // sales screen "Depozito Al"
};

// What one in-place change adds to the running columns. TOPLAM is not listed:
// the book derives it from BAKIYE + KBAKIYE + CBAKIYE.
struct InPlaceChange {
    QString detailDirection; // KASASETAY.ISLEMSEK
    QString detailKind;      // KASASETAY.ISLEMTUR; empty: the reason the user typed
    double cashBalance = 0;  // BAKIYE
    double cardBalance = 0;  // KBAKIYE
    double collections = 0;  // TAHTOP
    double payments = 0;     // ODTOP
    double dayStart = 0;     // GUNBASI

    // The change for an amount; card is the card part where the operation has one.
    static InPlaceChange of(InPlaceOperation operation, double amount, double card = 0);
};
