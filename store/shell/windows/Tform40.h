#pragma once

#include "store/shell/LanAddress.h"

#include <QDialog>

class Dialogs;
class QLabel;
class QPushButton;
class QToolButton;

// The LAN address window: the address to use as the server address of a data path.
class Tform40 : public QDialog {
    Q_OBJECT
public:
    explicit Tform40(Dialogs& dialogs, LanAddress::LookUp lookUp = {}, QWidget* parent = nullptr);

    QPushButton* Btn_LanIp;
    QLabel* Lbl_LanIp;
    QLabel* Lbl_Adres;
    QPushButton* Btn_Kapat;
    QToolButton* Img_Kapat;

private:
    LanAddress m_address;
};
