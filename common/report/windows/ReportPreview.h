#pragma once

#include "common/report/ReportLayout.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class ReportOutput;

// The preview window: shows the laid-out pages one at a time; "Yazdır" sends
// them through the report output (printer or PDF folder). A long report shows
// its first page at once and lays out the rest in the background, with a
// progress bar, or as the person pages on or prints.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(ReportDocument document, ReportOutput& output, QWidget* parent = nullptr);
    ReportPreview(std::shared_ptr<ReportPages> pages, ReportOutput& output, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int currentPage() const { return m_page; } // 0-based
    void showPage(int index);
    const ReportPages& pages() const { return *m_pages; }

    QPushButton* Btn_Yazdir;
    QPushButton* Btn_Ilk;
    QPushButton* Btn_Onceki;
    QPushButton* Btn_Sonraki;
    QPushButton* Btn_Son;
    QPushButton* Btn_Buyut;
    QPushButton* Btn_Kucult;
    QPushButton* Btn_Kapat;
    QLabel* Lbl_Sayfa;
    QLabel* Img_Sayfa;
    QProgressBar* Prg_Sayfalar;

private:
    void printDocument();
    void zoom(double factor);
    void layOutSome();   // a slice of the background layout
    void showProgress(); // the bar and the page label follow the layout
    void stepped();      // after each page laid out while the person waits

    std::shared_ptr<ReportPages> m_pages;
    ReportOutput& m_output;
    QScrollArea* m_scroll;
    QTimer* m_background;
    int m_page = 0;
    double m_dpi = 96;
    bool m_failureShown = false;
};
