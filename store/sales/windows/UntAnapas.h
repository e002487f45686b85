#pragma once

#include "store/sales/SaleScreen.h"

#include <QPalette>
#include <QWidget>
#include <optional>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QVBoxLayout;
class PictureKeys;
class SaleLinesModel;

// The sales screen: controls bound to a SaleScreen. The F-keys come from the
// program-wide SaleKeyFilter; the buttons here call the same keys.
class TAnaform : public QWidget {
    Q_OBJECT
public:
    // pictures: the picture keys; none where the screen runs without them.
    explicit TAnaform(SaleScreen& screen, PictureKeys* pictures = nullptr, QWidget* parent = nullptr);

    SaleScreen& screen() { return m_screen; }
    // A panel of another subsystem (the serial links' ports), below the grid.
    void addSidePanel(QWidget* panel);
    // A row of buttons other subsystems hand in (the cash desk), below the grid.
    void addButtonRow(const QList<QPushButton*>& buttons);
    // The side menu, a column left of the grid.
    void addSideMenu(QWidget* menu);

    QLineEdit* Edt_Barkod;
    QLineEdit* Edt_Adedi;
    QLineEdit* Edt_FisNum;
    QTableView* Grd_Satis;
    QLabel* Pnl_Toplam;
    QLabel* Lbl_Malzeme;
    QLabel* Pnl_Kdv;
    QLabel* Pnl_Kar;
    QLabel* Lbl_Tarih;
    QLabel* Lbl_Saat;
    QLabel* Lbl_UrunAdi;
    QLabel* Lbl_UrunBarkod;
    QLabel* Lbl_UrunStok;
    QLabel* Pnl_Islem;
    QComboBox* Cmb_Islem;
    QPushButton* Btn_Fiyat1;
    QPushButton* Btn_Fiyat2;
    QComboBox* Cmb_ParaUstu;
    QPushButton* Btn_Yazici;
    QPushButton* Btn_FisBas;
    QPushButton* Btn_Kapat;
    QFrame* Pnl_Duzenle;
    QLineEdit* Edt_DuzAdet;
    QLineEdit* Edt_DuzFiyat;
    QLabel* Lbl_DuzAdi;
    QFrame* Pnl_TusTakimi;
    QFrame* Pnl_Urunler;
    QPushButton* Btn_Tamekran;
    QList<QPushButton*> Btn_Resim; // picture keys 1 to 35

    // The picture keys read again, as each showing of the screen does.
    void showPictures();

signals:
    // "KAPAT  " closed the screen: the program is to end.
    void programExitRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* keyButton(const QString& name, const QString& caption, int key);
    QPushButton* button(const QString& name, const QString& caption);
    void showTotals(const SaleTotals& totals);
    void showMode(SaleScreen::Mode mode);
    void showItem();
    void showCurrentLine(int lineId);
    void flashRed();
    void tick();
    void openEditPanel();
    void closeClicked();
    void showPicture(QPushButton* button, const QString& file);
    void showPictureGroup(int group); // 1: keys 1-21, 2: keys 22-35
    void centre();
    void refocus();
    void toggleFullScreen();
    void rotateTitle();
    void showShortcuts();

    SaleScreen& m_screen;
    SaleLinesModel* m_model;
    QTimer* m_clock;
    QVBoxLayout* m_extras; // below the grid
    QHBoxLayout* m_middle; // side menu, grid, totals
    QTimer* m_title;
    PictureKeys* m_pictures;
    // What the red flash changed, given back when it ends; empty while none runs.
    struct Unflashed {
        QPalette palette;
        bool autoFill;
    };
    std::optional<Unflashed> m_unflashed;
};
