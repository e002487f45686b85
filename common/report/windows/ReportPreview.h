#pragma once

#include "common/report/ReportLayout.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;
class ReportOutput;

// The preview window: shows the laid-out pages one at a time; "Yazdır" sends
// them through the report output (printer or PDF folder).
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(ReportDocument document, ReportOutput& output, QWidget* parent = nullptr);

    int currentPage() const { return m_page; } // 0-based
    void showPage(int index);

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

private:
    void printDocument();
    void zoom(double factor);

    ReportDocument m_document;
    ReportOutput& m_output;
    QScrollArea* m_scroll;
    int m_page = 0;
    double m_dpi = 96;
};
