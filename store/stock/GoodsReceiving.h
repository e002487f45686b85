#pragma once

#include "StockCatalog.h"

#include <QObject>
#include <QString>

class Database;
class Dialogs;

// The goods-receiving window's rules: one item chosen by its code, its level
// raised by goods received, lowered by waste or set to zero.
class GoodsReceiving : public QObject {
    Q_OBJECT
public:
    GoodsReceiving(Database& db, Dialogs& dialogs, QObject* parent = nullptr);

    int currentId() const { return m_id; } // 0: none chosen
    QString barcodeText() const { return m_barcode; }

    void setBarcodeText(const QString& text);
    void enter();                       // Enter in the barcode box
    void search();                      // "Ürün&Ara"
    void choose(int id);                // the navigator's current row
    void step(StockCatalog::Step step); // the navigator's moves, in name order from the current item
    void receive();                     // "Adet gram &Gir"
    void waste();                       // "Fire Gir"
    void zero();                        // "Stok &Sıfırla"
    void rename(const QString& name);   // the editable name field

    struct Shown {
        QString barcode, name, level, purchasePrice;
    };
    Shown shown(); // the current item as the window shows it; empty: none

signals:
    void currentChanged(int id);
    void barcodeTextChanged(const QString& text);
    void focusBarcode();

private:
    void move(const QString& caption, const QString& prompt, int sign);
    void clearBarcode();
    Database& m_db;
    Dialogs& m_dialogs;
    int m_id = 0;
    QString m_barcode;
};
