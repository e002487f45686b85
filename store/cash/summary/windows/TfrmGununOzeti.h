#pragma once

#include "store/cash/summary/DaySummary.h"

#include <QWidget>
#include <memory>

class Clock;
class Database;
class Dialogs;
class PrinterSetup;
class ReportOutput;
class WindowPrint;
class QBarSeries;
class QChartView;
class QLabel;
class QLineSeries;
class QPieSeries;
class QPushButton;
class QTableView;
class QTimer;

// "Günün Özeti": the day at a glance, drawn from DaySummary and read again every minute
// while the window is open. "Yazdır" puts the window as it stands on one A4 page.
class TfrmGununOzeti : public QWidget {
    Q_OBJECT
public:
    static constexpr int refreshMs = 60 * 1000;

    // reorderLevel: as DaySummary takes it; without one, the store's setting.
    TfrmGununOzeti(Database& db, const Clock& clock, std::optional<double> reorderLevel, ReportOutput& output,
                   Dialogs& dialogs, QWidget* parent = nullptr);
    ~TfrmGununOzeti() override;

    // Reads the figures again and redraws.
    void refresh();
    const DaySummaryFigures& figures() const { return m_figures; }
    // The print dialog; tests script it.
    void setPrinterSetup(PrinterSetup* setup);
    // The window as it stands; the PDF written, where it went to the folder.
    QString print();

    QChartView* Cht_Saatler;  // today and the same weekday a week before, by hour
    QChartView* Cht_Odemeler; // the split by payment
    QChartView* Cht_Gunler;   // the last 30 days
    QBarSeries* hours = nullptr;
    QPieSeries* payments = nullptr;
    QLineSeries* days = nullptr;
    QTableView* Grd_EnCokTutar;
    QTableView* Grd_EnCokMiktar;
    QTableView* Grd_Siparis;
    QTableView* Grd_LimitAsan;
    QLabel* Lbl_Alacak;
    QLabel* Lbl_Baslik;
    QLabel* Lbl_Guncelleme;
    QPushButton* Btn_Yenile;
    QPushButton* Btn_Yazdir;
    QPushButton* Btn_Kapat;
    QTimer* m_timer;

private:
    void drawHours();
    void drawPayments();
    void drawDays();

    DaySummary m_summary;
    const Clock& m_clock;
    DaySummaryFigures m_figures;
    std::unique_ptr<WindowPrint> m_print;
};
