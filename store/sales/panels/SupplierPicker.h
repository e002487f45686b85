#pragma once

#include "common/database/RecordList.h"

#include <QObject>

class Clock;
class Database;
class Dialogs;
class SaleScreen;

// The supplier panel of the sales screen ("Firma Sec"): the suppliers searched
// as the name is typed, and the open goods-in receipt booked to the chosen one
// on account with its invoice number. The booking and the completion of the
// receipt land together or not at all.
class SupplierPicker : public QObject {
    Q_OBJECT
public:
    // How the choice was confirmed: Enter in the search box, Enter in the
    // grid, a double click on a row. The receipt's kind says which.
    enum class Path { Typed, ListEnter, DoubleClick };

    SupplierPicker(Database& db, Dialogs& dialogs, const Clock& clock, SaleScreen& screen,
                   QObject* parent = nullptr);

    RecordList& suppliers() { return m_suppliers; }
    bool isShown() const { return m_shown; }
    const QString& searchText() const { return m_search; }

    // F10 opened the panel: the suppliers read afresh, the search box empty and focused.
    void show();
    // "Kapat", and every way the panel ends: hidden, the suppliers read
    // again, the barcode box empty and focused.
    void hide();
    // The search box as typed: the first name that begins with the text, then
    // the one that equals it, case aside.
    void setSearchText(const QString& text);
    // Confirms the grid's current supplier; the typed path first checks that
    // the typed name exists.
    void confirm(Path path);

signals:
    void shownChanged(bool shown);
    void searchTextChanged(const QString& text);
    void focusSearch();
    void focusBarcode();

private:
    void book(Path path, int firmaId, const QString& name);
    void reread();

    Database& m_db;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    SaleScreen& m_screen;
    RecordList m_suppliers;
    QString m_search;
    bool m_shown = false;
};
