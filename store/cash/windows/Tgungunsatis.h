#pragma once

#include "store/cash/DayEnd.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class ReportOutput;
class RowsModel;

// The day-by-day window "Gün Gün Satış Degerleri": the closed days listed by
// date or between two dates, printed, or deleted with the manager password.
class Tgungunsatis : public QWidget {
    Q_OBJECT
public:
    Tgungunsatis(Database& db, const Clock& clock, Dialogs& dialogs, const QString& managerPassword,
                 ReportOutput& output, QWidget* parent = nullptr);

    DailySales& days() { return m_days; }

    QDateEdit* Dt_Baslangic;
    QDateEdit* Dt_Bitis;
    QLabel* Lbl_IslemSekli;
    QTableView* Grd_GunGun;
    QLabel* Lbl_Kdv; // the VAT by rate of the grid's current day
    QPushButton* Btn_TariheGore;
    QPushButton* Btn_IkiTarihArasi;
    QPushButton* Btn_Yazdir;
    QPushButton* Btn_Sil;
    QPushButton* Btn_Kapat;

signals:
    void closed();
    // Another window became active: the sales screen empties and focuses its barcode box.
    void deactivated();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showState();
    void takeDates();
    void showVat();

    const Clock& m_clock;
    ReportOutput& m_output;
    DailySales m_days;
    RowsModel* m_model;
};
