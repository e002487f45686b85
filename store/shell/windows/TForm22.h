#pragma once

#include "store/shell/SplashProgress.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The splash window: on screen from the start until the login window is
// active, and again as a cover while the sales screens open. It takes no
// input.
class TForm22 : public QWidget {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);

    // Shows the window at once, in front, painted.
    void showCover();

    QProgressBar* Pgb_Veritabani;
    QProgressBar* Pgb_Dosyalar;
    QLabel* Lbl_Veritabani;
    QLabel* Lbl_Dosyalar;
    QLabel* Img_Banner;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SplashProgress m_progress;
};
