#pragma once

#include <QString>
#include <optional>

// What one appended cash-book row changes: its kind, the movement columns it
// sets and the amounts it adds to the running columns it does not just carry.
struct CashMovement {
    QString kind;    // ISLEMTUR
    QString subKind; // ISLEMSEK
    int receiptNo = 0;

    // Movement columns; left empty when the kind does not write them.
    std::optional<double> cash;    // NAKIT
    std::optional<double> card;    // KREDIKARTI
    std::optional<double> account; // CARI

    // Added to the running columns carried from the newest row.
    double cashBalance = 0;    // BAKIYE
    double cardBalance = 0;    // KBAKIYE
    double accountBalance = 0; // CBAKIYE
    double returns = 0;        // IBAKIYE
    double ownUse = 0;         // EBAKIYE
    double profit = 0;         // KAR

    static CashMovement marker(int receiptNo); // "anamenu"
    static CashMovement cashSale(int receiptNo, double total, double profit);
    static CashMovement cardSale(int receiptNo, double total, double profit);
    static CashMovement mixedSale(int receiptNo, double cashPart, double cardPart, double profit);
    static CashMovement ownConsumption(int receiptNo, double total);
    static CashMovement counterReturn(int receiptNo, double total, double profit);
    static CashMovement accountSale(int receiptNo, double total, double profit);
    // Goods a customer brings back onto the account: the till's money does not move.
    static CashMovement customerReturn(int receiptNo, double total, double profit);
};
