#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class Database;

// An item whose shelf label no longer shows its price.
struct ChangedItem {
    int id = 0;
    int change = 0; // the newest price change (FGID) the label will show
    QString barcode, name, stockCode;
    QVariant price, oldPrice; // STK_SATIS now, and before its last change
    QDateTime changedAt;
    QVariant newPrice; // what the last change set; another price now means the date is not known
    QString saleType, origin;
    QVariant netAmount; // NETMIKTAR in NETBIRIM
    QString netUnit;
};

// The items whose first sale price (the one a label shows) changed since the
// label program last printed their label, and the record of what it printed.
class ChangedPrices {
public:
    explicit ChangedPrices(Database& db) : m_db(db) {}

    // Of one sale type ("ADET", "KİLO", "SAYIM"), in name order. A price changed
    // back to the one on the label needs no new label.
    QList<ChangedItem> items(const QString& saleType);
    // The labels of these items as printed now (committed together).
    void printed(const QList<ChangedItem>& items, const QDateTime& at);
    // One item's label printed with this price, covering its changes so far.
    void printedOne(int item, const QVariant& price, const QDateTime& at);

private:
    Database& m_db;
};
