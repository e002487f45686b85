/*
 * Declares the group window, a view over the GroupList it creates and exposes through groups().
 */
#pragma once

#include <QWidget>

class Database;
class Dialogs;
class GroupList;
class RecordNavigator;
class QLineEdit;
class QPushButton;
class QTableView;
class RowsModel;

// The group window "Grup Gir".
class Tfrmgrupgir : public QWidget {
    Q_OBJECT
public:
    Tfrmgrupgir(Database& db, Dialogs& dialogs, QWidget* parent = nullptr);
    ~Tfrmgrupgir() override;

    GroupList& groups() { return *m_groups; }

    QLineEdit* Edt_GrupAdi;
    QTableView* Grd_Gruplar;
    RecordNavigator* Nav_Gruplar;
    QPushButton* Btn_GrupGir;
    QPushButton* Btn_GrupSil;
    QPushButton* Btn_Kapat;

signals:
    // Emitted at the end of closeEvent(); merely hiding the window does not raise it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();
    void showCurrent(int row);
    // Child of the window, so a reference taken from groups() ends with it.
    GroupList* m_groups;
    RowsModel* m_rows;
};
