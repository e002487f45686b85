#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class Database;

// One row of the book of receipts: a completed sale, a cancelled receipt, a
// deposit refund or a purchase from a supplier. Null QVariants stay empty.
struct SaleRow {
    int receiptNo = 0; // FIS_NO
    QDateTime date;    // TARIH: the working date
    QVariant time;     // SATZAMANI
    double amount = 0; // TUTAR
    QString kind;      // SAT_SEKLI
    QString to;        // KIME
    QVariant vat;      // SATIS_TKDV
    QVariant cashier;  // KASIYER
};

// The one writer of SATIS.
class SalesBook {
public:
    explicit SalesBook(Database& db) : m_db(db) {}

    // The row under a new key of its generator; the key.
    int write(const SaleRow& row);

private:
    Database& m_db;
};
