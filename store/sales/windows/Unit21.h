#pragma once

#include "store/sales/windows/SaleWindow.h"

#include <functional>

class QPushButton;
class PictureKeys;

// The quick-sale screen: the second sales window, on a SaleScreen of the
// quick-sale profile. Built of the same parts as the sales screen; F1 or a
// click on its banner goes back there.
class TAnaform1 : public SaleWindow {
    Q_OBJECT
public:
    explicit TAnaform1(SaleScreen& screen, PictureKeys* pictures = nullptr, QWidget* parent = nullptr);

    // Asked before the window closes: false keeps it open.
    std::function<bool()> mayClose;

    QPushButton* Btn_AnaEkran; // the banner
    QPushButton* Btn_Resim11b; // key 11's second button

protected:
    void closeEvent(QCloseEvent* event) override;
};
