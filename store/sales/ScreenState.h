#pragma once

#include "SaleMode.h"
#include "SaleTotals.h"

#include <QString>
#include <optional>

// The line the grid stands on: after an entry the line just written, after a
// click the clicked line.
struct CurrentLine {
    int id = 0;
    QString barcode;
    double quantity = 0;
};

// The open receipt of the other sales screen, which keeps the receipt numbers
// of the two screens apart.
struct OtherScreenReceipt {
    bool hasLines = false;
    int receiptNo = 0;
};

// What the sales screen holds, as the screen and its parts read and change it.
struct ScreenState {
    QString barcode;              // the barcode box
    QString quantity;             // the quantity box; empty: one
    std::optional<double> repeat; // the repeat counter
    SaleMode mode = SaleMode::Sale;
    int priceList = 1;
    int receiptNo = 1;
    bool calculateChange = false;
    // Set by the banknote buttons and " Alınan Parayı Girin"; the cash sale
    // shows the change from it and forgets it.
    std::optional<double> moneyReceived;
    OtherScreenReceipt other;
    SaleTotals totals;
    std::optional<CurrentLine> current;

    bool hasLines() const { return totals.lines > 0; }
    // Sales take stock away, goods in bring it.
    double stockSign() const { return mode == SaleMode::Sale ? -1.0 : 1.0; }
    QString modeText() const
    {
        return mode == SaleMode::Sale ? QStringLiteral("satis") : QStringLiteral("giris");
    }
    QString changeSettingText() const
    {
        return calculateChange ? QStringLiteral("paraustu hesapla") : QStringLiteral("hesaplama");
    }
};
