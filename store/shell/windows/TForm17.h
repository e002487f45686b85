#pragma once

#include "store/shell/ManagerPasswordChange.h"

#include <QDialog>

class Database;
class Dialogs;
class QLabel;
class QPushButton;
class QToolButton;

// The manager password window, opened from the sales screen's supervisor band
// on the sales connection.
class TForm17 : public QDialog {
    Q_OBJECT
public:
    TForm17(Database& salesDb, Dialogs& dialogs, QWidget* parent = nullptr);

    ManagerPasswordChange& logic() { return m_change; }

    QLabel* Lbl_Baslik1;
    QLabel* Lbl_Baslik2;
    QPushButton* Btn_SifreDegistir;
    QToolButton* Img_SifreDegistir;
    QPushButton* Btn_Kapat;
    QToolButton* Img_Kapat;

signals:
    // The window has gone: the sales screen empties its barcode box and takes the focus back.
    void focusLost();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    ManagerPasswordChange m_change;
};
