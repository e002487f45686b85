/*
 * Declares a dialog that loads its list during construction and leaves the total to a button
 * handler.
 */
#pragma once

#include <QDialog>

class Database;
class Dialogs;
class QLabel;
class QPushButton;
class QTableView;
class RecordList;
class RecordNavigator;

// "Müşteri Listesi": every customer read-only, and the sum of their balances.
class TForm16 : public QDialog {
    Q_OBJECT
public:
    TForm16(Database& db, Dialogs& dialogs, QWidget* parent = nullptr);

    QLabel* Lbl_Musteriler = nullptr;
    QTableView* Grd_Musteri = nullptr;
    RecordNavigator* Nav_Musteri = nullptr;
    QPushButton* Btn_ToplamCari = nullptr;
    QLabel* Lbl_ToplamCari = nullptr;
    QLabel* Lbl_Toplam = nullptr;
    QPushButton* Btn_Kapat = nullptr;

private:
    void showTotal();

    // Both are held by reference, because showTotal uses them long after construction, so they
    // must outlive the dialog.
    Database& m_db;
    Dialogs& m_dialogs;
    RecordList* m_list = nullptr;
};
