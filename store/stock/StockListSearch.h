#pragma once

#include "StockCatalog.h"

#include <QObject>
#include <QString>
#include <optional>

class CapsLock;
class Database;
class Dialogs;

// The stock list's two search boxes. The list follows `found` to the item.
class StockListSearch : public QObject {
    Q_OBJECT
public:
    StockListSearch(Database& db, Dialogs& dialogs, CapsLock& capsLock, QObject* parent = nullptr);

    static int maxName() { return 30; }
    static int maxBarcode() { return 20; }

    // Every change of a box; the box's text as it should stand afterwards.
    QString nameChanged(const QString& text);
    QString barcodeChanged(const QString& text);
    // Enter in the name box: an item whose code equals the text in any case.
    void nameEnter(const QString& text);

signals:
    void found(const StockCatalog::ListKey& key);
    void clearBox(); // the box that was typed in is emptied and keeps the focus

private:
    bool capsOn();
    StockCatalog m_catalog;
    Database& m_db;
    Dialogs& m_dialogs;
    CapsLock& m_caps;
    bool m_warned = false;
};
