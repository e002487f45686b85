#pragma once

#include <QString>

class Row;

// The columns of a STOK row that line entry works with.
struct StockItem {
    int id = 0; // STK_IDN
    QString barcode;
    QString name;
    QString group;
    QString saleType; // SATISTURU as stored, trimmed
    int number = 0;   // STOK_NUM
    double vatRate = 0;
    double purchasePrice = 0;
    double salePrice1 = 0;
    double salePrice2 = 0;
    double stock = 0;

    bool weighed() const { return saleType == QStringLiteral("KİLO"); }

    // The columns read by StockItem::fromRow, for SELECT lists.
    static QString columns();
    static StockItem fromRow(const Row& row);
};
