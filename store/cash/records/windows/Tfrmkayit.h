#pragma once

#include "RecordWindow.h"
#include "store/cash/records/SoldLines.h"

class QPushButton;
class QTableView;
class RecordNavigator;

// The sold-lines window "KAYIT": the lines of GUNLUKSATIS by date or between
// two dates, their sums by item and the VAT total; read-only.
class Tfrmkayit : public RecordWindow {
    Q_OBJECT
public:
    Tfrmkayit(Database& db, const Clock& clock, Dialogs& dialogs, const QString& managerPassword,
              ReportOutput& output, QWidget* parent = nullptr);

    SoldLines& lines() { return m_lines; }
    // The grid on show: the line listing or one of the two grids of sums.
    QTableView* shownGrid() const;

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

protected:
    RecordBrowser& browser() override { return m_lines; }
    // Leaving the window closes its listing.
    void otherWindowActivated() override { m_lines.clear(); }

private:
    void showState();
    QTableView* gridFor(SoldLines::View view) const;

    SoldLines m_lines;
};
