#pragma once

#include "RecordWindow.h"
#include "store/cash/records/SalesRecords.h"

class QListWidget;
class QPushButton;
class QTableView;
class RecordNavigator;

// The sales-record window "İşlem Kayıtları": the receipts of SATIS by date,
// between two dates or by payment kind, with their sum; read-only.
class Tfrmsatis : public RecordWindow {
    Q_OBJECT
public:
    Tfrmsatis(Database& db, const Clock& clock, Dialogs& dialogs, const QString& managerPassword,
              ReportOutput& output, QWidget* parent = nullptr);

    SalesRecords& records() { return m_records; }

    QTableView* Grd_Satis;
    RecordNavigator* Nav_Satis;
    QLabel* Lbl_ToplamSatis;
    QListWidget* Lst_SatisSekli;
    QPushButton* Btn_TariheGore;
    QPushButton* Btn_IkiTarihArasi;
    QPushButton* Btn_SatisSekli;
    QPushButton* Btn_ToplamSatis;
    QPushButton* Btn_YaziciOzellikleri;
    QPushButton* Btn_SayfayiYazdir;
    QPushButton* Btn_TumunuSil;
    QPushButton* Btn_Kapat;

protected:
    RecordBrowser& browser() override { return m_records; }

private:
    void showState();

    SalesRecords m_records;
};
