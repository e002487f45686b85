#pragma once

#include "store/stock/StockItem.h"

#include <QList>
#include <QObject>

class Database;
class Dialogs;
class SaleScreen;

// The sales screen's product picker ("L"): the stock items by name, searched
// as typed; the chosen one becomes a line of the open receipt. Weighed items
// are refused: they are sold through the scale.
class ProductPicker : public QObject {
    Q_OBJECT
public:
    enum class Path { Typed, List, DoubleClick };

    ProductPicker(SaleScreen& screen, Database& db, Dialogs& dialogs, QObject* parent = nullptr);

    void open();
    void close();
    bool isOpen() const { return m_open; }

    const QList<StockItem>& items() const { return m_items; }
    int current() const { return m_current; }
    void setCurrent(int row);
    // A blank sale type reads "ADET".
    QString saleTypeText() const;
    void search(const QString& text);
    void confirm(Path path, const QString& typed = {});

signals:
    void opened();
    void closed();
    void itemsChanged();
    void currentChanged(int row);
    void focusSearch();

private:
    SaleScreen& m_screen;
    Database& m_db;
    Dialogs& m_dialogs;
    QList<StockItem> m_items;
    int m_current = -1;
    bool m_open = false;
};
