#pragma once

#include "store/cash/records/SalesRecords.h"

#include <QHash>
#include <QWidget>

class Clock;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class RecordNavigator;
class RecordTableModel;

// The sales-record window "İşlem Kayıtları": the receipts of SATIS by date,
// between two dates or by payment kind, with their sum; read-only.
class Tfrmsatis : public QWidget {
    Q_OBJECT
public:
    Tfrmsatis(Database& db, const Clock& clock, Dialogs& dialogs, const QString& managerPassword,
              QWidget* parent = nullptr);

    SalesRecords& records() { return m_records; }

    QDateEdit* Dt_Baslangic;
    QDateEdit* Dt_Bitis;
    QLabel* Lbl_IslemSekli;
    QLabel* Lbl_Tarihler;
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

signals:
    // Another window became active, or this one closed: the sales screen's
    // barcode entry is cleared and takes the next character.
    void barcodeFocusWanted();
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showState();
    void takeDates();

    const Clock& m_clock;
    SalesRecords m_records;
    QHash<RecordList*, RecordTableModel*> m_models;
};
