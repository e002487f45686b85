#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class Clock;
class Database;

// What the status beside a supplier's balance reads. BAKIYE above 0: the store
// owes the supplier; below 0: the supplier owes the store. A balance is taken
// to the kuruş, so that a sum of doubles that should be 0 reads as 0.
enum class StatusWording { Listed, Saved }; // Saved: right after the card was saved
QString supplierStatus(double balance, StatusWording wording = StatusWording::Listed);

// The four parts of a payment to a supplier.
struct SupplierPayment {
    double cash = 0;      // TUTAR; the only part that passes through the till
    double card = 0;      // KREDIKARTI
    double note = 0;      // SODEX: promissory note
    double cheque = 0;    // MULTINET
    double total() const; // to the kuruş
};

// A supplier's balance columns after a movement.
struct SupplierBalance {
    double bakiye = 0;
    double tutar = 0;
    double kalan = 0;
};

// One line of a goods-in receipt booked to a supplier.
struct GoodsInLine {
    QString name;    // ADI
    QString barcode; // BARKOD
    double quantity = 0;
    double price = 0;
    double vat = 0; // KDV
    double amount = 0;
};

// The supplier balance rule and the rows each supplier movement writes. Every
// balance is changed where it is stored, never written back from a figure read
// earlier. Each call is one unit: all of its rows land or none; the caller
// commits. Throws DatabaseError.
class SupplierAccount {
public:
    SupplierAccount(Database& db, const Clock& clock, QString cashier);

    // A purchase on account entered in the suppliers window: BAKIYE + amount,
    // TUTAR = amount, KALAN = the new BAKIYE, and a "mal alıs" movement. The
    // cash book is not touched.
    SupplierBalance purchase(int firmaId, double amount, const QString& invoiceNo);

    // A payment: BAKIYE - total, TUTAR = 0, KALAN = the new BAKIYE, a "Ödeme"
    // movement, a cash-detail row of the total and the newest cash-book row
    // changed by the cash part. The key of the movement.
    int pay(int firmaId, const QString& supplierName, const SupplierPayment& payment);

    // A goods-in receipt of the sales screen: BAKIYE + total and TUTAR + total,
    // KALAN unchanged; one movement per line, the last carrying the new BAKIYE.
    SupplierBalance goodsIn(int firmaId, double total, const QList<GoodsInLine>& lines,
                            const QString& invoiceNo, int receiptNo);

private:
    enum class Rule { WindowPurchase, ScreenPurchase, Payment };
    SupplierBalance apply(Rule rule, int firmaId, double amount, const QDateTime& now);

    Database& m_db;
    const Clock& m_clock;
    QString m_cashier;
};
