#pragma once

#include "store/cash/records/SoldLines.h"

#include <QHash>
#include <QWidget>

class Clock;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class RecordNavigator;
class RecordTableModel;

// The sold-lines window "KAYIT": the lines of GUNLUKSATIS by date or between
// two dates, their sums by item and the VAT total; read-only.
class Tfrmkayit : public QWidget {
    Q_OBJECT
public:
    Tfrmkayit(Database& db, const Clock& clock, Dialogs& dialogs, const QString& managerPassword,
              QWidget* parent = nullptr);

    SoldLines& lines() { return m_lines; }
    // The grid on show: the line listing or one of the two grids of sums.
    QTableView* shownGrid() const;

    QDateEdit* Dt_Baslangic;
    QDateEdit* Dt_Bitis;
    QLabel* Lbl_IslemSekli;
    QLabel* Lbl_Tarihler;
    QTableView* Grd_Kayitlar;
    QTableView* Grd_Toplam;
    QTableView* Grd_Kdv;
    RecordNavigator* Nav_Kayitlar;
    QPushButton* Btn_TariheGore;
    QPushButton* Btn_IkiTarihArasi;
    QPushButton* Btn_ToplamTutar;
    QPushButton* Btn_ToplamMiktar;
    QPushButton* Btn_ToplamKdv;
    QPushButton* Btn_YazdirmaOzellikleri;
    QPushButton* Btn_Yazdir;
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
    QTableView* gridFor(SoldLines::View view) const;

    const Clock& m_clock;
    SoldLines m_lines;
    QHash<RecordList*, RecordTableModel*> m_models;
};
