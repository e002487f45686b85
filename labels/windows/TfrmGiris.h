#pragma once

#include <QDialog>

class LabelStart;
class QLabel;
class QPushButton;
class QTimer;

// The label program's start window, cut to its ellipse, with the banner
// scrolling in its caption.
class TfrmGiris : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGiris(LabelStart& start, QWidget* parent = nullptr);

    QLabel* Lbl_Baslik;
    QPushButton* Btn_Tamam;
    QPushButton* Btn_Kapat;
    QTimer* Tmr_Baslik;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
