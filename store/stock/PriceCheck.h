#pragma once

#include <QObject>
#include <QString>

class Database;
class Dialogs;

// The price checker: a scanned code, in any letter case, gives the item's name
// and sale price.
class PriceCheck : public QObject {
    Q_OBJECT
public:
    PriceCheck(Database& db, Dialogs& dialogs, QObject* parent = nullptr);

    QString barcodeText() const { return m_barcode; }
    QString name() const { return m_name; }
    QString price() const { return m_price; }
    static int maxBarcode() { return 20; }

    void open(); // on showing: everything empty
    void setBarcodeText(const QString& text);
    void enter();

signals:
    void changed(); // barcode box, name or price
    void focusBarcode();

private:
    Database& m_db;
    Dialogs& m_dialogs;
    QString m_barcode, m_name, m_price;
};
