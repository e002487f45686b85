#pragma once

#include "store/sales/windows/SaleWindow.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class Dialogs;
class PictureKeys;

// The sales screen: controls bound to a SaleScreen. The F-keys come from the
// program-wide SaleKeyFilter; the buttons here call the same keys.
class TAnaform : public SaleWindow {
    Q_OBJECT
public:
    // pictures: the picture keys; none where the screen runs without them.
    explicit TAnaform(SaleScreen& screen, PictureKeys* pictures = nullptr, QWidget* parent = nullptr);

    QLabel* Lbl_UrunAdi;
    QLabel* Lbl_UrunBarkod;
    QLabel* Lbl_UrunStok;
    QPushButton* Btn_Fiyat1;
    QPushButton* Btn_Fiyat2;
    QComboBox* Cmb_ParaUstu;
    QPushButton* Btn_Yazici;
    QPushButton* Btn_FisBas;
    QPushButton* Btn_Kapat;
    QLineEdit* Edt_HizliFisNum; // the quick-sale screen's receipt number

    void showQuickReceiptNo(int receiptNo);

    // Where the shortcuts window prints: the PDF folder in force (empty: the
    // printer), and the boxes that tell a failure.
    std::function<QString()> pdfFolder;
    Dialogs* dialogs = nullptr;

signals:
    // "KAPAT  " closed the screen: the program is to end.
    void programExitRequested();

private:
    void showItem();
    void closeClicked();
    void showPictureGroup(int group); // 1: keys 1-21, 2: keys 22-35
    void rotateTitle();
    void showShortcuts();

    QTimer* m_title;
};
