/*
 * Declares a window whose widgets are public members, reachable by name from outside. The grid's
 * model and the search object are its QObject children, while the catalog the model reads through
 * is a plain member.
 */
#pragma once

#include "store/stock/StockCatalog.h"

#include <QWidget>

class CapsLock;
class Database;
class Dialogs;
class StockListModel;
class StockListSearch;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordNavigator;

// The stock list "Stok Listesi": every item in name order, found by the
// beginning of its name or code.
class TForm15 : public QWidget {
    Q_OBJECT
public:
    TForm15(Database& db, Dialogs& dialogs, CapsLock& capsLock, QWidget* parent = nullptr);

    StockListModel& model() { return *m_model; }

    QLineEdit* Edt_BarkodNo;
    QLineEdit* Edt_UrunAdi;
    QLineEdit* Edt_Mevcutu;
    QLabel* Lbl_AdaGore;
    QLineEdit* Edt_AdaGore;
    QLabel* Lbl_BarkodaGore;
    QLineEdit* Edt_BarkodaGore;
    QTableView* Grd_Stok;
    RecordNavigator* Nav_Stok;
    QPushButton* Btn_Yazdir;
    QPushButton* Btn_Kapat;

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrent();
    void moveTo(const StockCatalog::ListKey& key);
    // Takes the RecordNavigator::Button as an int, so a forward declaration of that class is
    // enough here.
    void step(int button);
    void print();
    // Must stay declared before m_model, whose constructor is given a reference to it.
    StockCatalog m_catalog;
    StockListModel* m_model;
    StockListSearch* m_search;
    // The box a clearBox signal applies to; null until a search box is used.
    QLineEdit* m_typedIn = nullptr;
};
