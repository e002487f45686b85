#pragma once

#include <QString>

// What tells one sales screen from the other: the table of its open receipt
// and its own wording. The line-entry and completion engine reads these
// instead of knowing which screen it serves.
struct SaleProfile {
    QString linesTable;     // the provisional lines
    QString linesGenerator; // their key generator
    bool hasDevices = true; // cash register and scale links
    bool flashesRed = true; // a code that matches no item turns the window red
    // A picture key's barcode follows what the box holds instead of replacing it.
    bool pictureKeyAppends = false;

    QString deleteLineText, deleteLineCaption;       // "S"
    QString deleteReceiptText, deleteReceiptCaption; // "Y"
    QString notFoundText, notFoundEmptyText;         // receipt with lines / empty receipt

    static SaleProfile salesScreen()
    {
        SaleProfile p;
        p.linesTable = QStringLiteral("GECICI");
        p.linesGenerator = QStringLiteral("GECICI_GSC_IDN_GEN");
        p.deleteLineText = QStringLiteral("Son satış Silinecek");
        p.deleteLineCaption = QStringLiteral("satış Silme");
        p.deleteReceiptText = QStringLiteral("Fiş komple silinecek");
        p.deleteReceiptCaption = QStringLiteral("Fiş Silme");
        p.notFoundText = QStringLiteral("   Stok Bulunamadı ");
        p.notFoundEmptyText = QStringLiteral("Stok Bulunamadı");
        return p;
    }
};
