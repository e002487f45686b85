#pragma once

#include <QString>

// The sums of the open receipt's lines; empty sums count as 0.
struct SaleTotals {
    int lines = 0;
    double amount = 0;   // Tutar: sum of GCC_TUTARI
    double quantity = 0; // Adedi: pieces and grams added together
    double vat = 0;      // TKDV: sum of GCC_KDVS
    double profit = 0;   // kar: sum of KAR

    QString amountText() const; // the total panel
    QString materialText() const;
    QString vatText() const;
    QString profitText() const;
};
