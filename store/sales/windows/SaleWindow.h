#pragma once

#include "store/sales/SaleScreen.h"
#include "store/sales/windows/SaleControls.h"

#include <QLabel>
#include <QMargins>
#include <QPalette>
#include <QWidget>
#include <optional>

class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QVBoxLayout;
class PictureKeys;
class SaleLinesModel;

// What both sales windows are built of: the barcode and quantity boxes, the
// line grid, the totals, the quantity keys, the keypad, the line buttons and
// their edit panel, the letter-command buttons, the picture keys, the clock,
// and the focus rule over every button. Each window lays these out with its
// own controls around them.
class SaleWindow : public QWidget {
    Q_OBJECT
public:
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
    QLabel* Pnl_Islem;
    QComboBox* Cmb_Islem;
    QFrame* Pnl_Duzenle;
    QLineEdit* Edt_DuzAdet;
    QLineEdit* Edt_DuzFiyat;
    QLabel* Lbl_DuzAdi;
    QFrame* Pnl_TusTakimi;
    QFrame* Pnl_Urunler;
    QPushButton* Btn_Tamekran;
    QList<QPushButton*> Btn_Resim; // the picture keys from 1 on

    // The picture keys read again, as each showing of the screen does.
    void showPictures();
    // "Tamekran" and "Kckekran" without the press: the other sales window follows this one.
    void setFullScreen(bool full);

signals:
    void fullScreenChanged(bool full);
    // The window took the keyboard (a click, a window manager's choice, a box that closed).
    void cameToFront();

protected:
    enum class KeyCase { Upper, Lower };
    SaleWindow(SaleScreen& screen, PictureKeys* pictures, int pictureKeys, KeyCase keyCase,
               QWidget* parent = nullptr);

    QPushButton* button(const QString& name, const QString& caption);
    // A button that stands for a function key.
    QPushButton* keyButton(const QString& name, const QString& caption, int key);
    // A picture key's further button, pressing the same key.
    QPushButton* pictureButton(const QString& name, int key);

    // The parts, each built once by the constructor; the window places them.
    QHBoxLayout* topBand(const QList<QWidget*>& afterMode); // mode, what the window adds, receipt, clock
    QHBoxLayout* entryRow();                                // barcode and quantity boxes
    QVBoxLayout* totals(int width);                         // total, lines, VAT
    QGridLayout* quantityKeys();
    QHBoxLayout* lineButtons();
    QGridLayout* commandButtons();        // the letter commands and the keypad's opener
    void addCommand(QPushButton* button); // a further button on that row
    QVBoxLayout* extras() const { return m_extras; }
    QHBoxLayout* m_middle = nullptr; // side menu, grid, totals: set by the window that lays them out
    // The middle of the window, between the top band and the key rows: it
    // takes the height those leave and never claims more, so nothing it
    // shows can push the keys or the window off the screen.
    QWidget* middleArea(QHBoxLayout* middle);

    // Connects the logic to the controls and every button to the focus rule;
    // the window calls it last.
    void finish();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showPicture(QPushButton* button, const QString& file);
    // 1024 x 768 centred, or the desktop in full screen, the window
    // manager's frame included.
    void fitToScreen();
    void refitIfFramed();
    void refocus();
    // The barcode box takes the keyboard, unless a panel below the grid took
    // it on purpose (the product picker's search, an account panel's name).
    void focusBarcodeBox();
    void toggleFullScreen();

    SaleScreen& m_screen;
    PictureKeys* m_pictures;
    SaleLinesModel* m_model;

private:
    void showTotals(const SaleTotals& totals);
    void showMode(SaleScreen::Mode mode);
    void showCurrentLine(int lineId);
    void flashRed();
    void tick();
    void openEditPanel();

    KeyCase m_keyCase;
    bool m_fullScreen = false;
    QMargins m_frame; // the frame the window was last fitted with
    QTimer* m_clock;
    QVBoxLayout* m_extras;
    QList<QWidget*> m_sidePanels;
    QGridLayout* m_commands = nullptr;
    int m_commandCount = 0;
    // What the red flash changed, given back when it ends; empty while none runs.
    struct Unflashed {
        QPalette palette;
        bool autoFill;
    };
    std::optional<Unflashed> m_unflashed;
};
