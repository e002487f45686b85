#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class Database;

// A STOK row for a test, built by name and written with add():
//
//   stockItem(u"55555"_s, u"YUMURTA"_s).type(u"ADET"_s).prices(1, 2).stock(300).add(db);
//
// Columns left unset stay empty, except the required KDV and prices (0).
class NewStockItem {
public:
    NewStockItem(const QString& barcode, const QString& name);

    NewStockItem& id(int key); // default: drawn from STOK_STK_IDN_GEN
    NewStockItem& type(const QString& saleType);
    NewStockItem& vat(double rate);
    NewStockItem& prices(double purchase, double sale, std::optional<double> sale2 = std::nullopt);
    NewStockItem& stock(double onHand);
    NewStockItem& group(const QString& group);
    NewStockItem& number(int stokNum);
    NewStockItem& column(const QString& name, const QVariant& value); // any other column

    // Writes the row (not committed); its STK_IDN.
    int add(Database& db) const;

private:
    int m_id = 0;
    QVariantMap m_columns;
};

// Makes the store one carried over from before item codes were unique, so
// that two items may share a code (committed).
void allowSharedCodes(Database& db);

inline NewStockItem stockItem(const QString& barcode, const QString& name)
{
    return NewStockItem(barcode, name);
}
