#pragma once

#include <QDialog>

class Dialogs;
class LoginScreen;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordNavigator;

// The login window: borderless, cut to its ellipse, the first window of the
// program. Closing it ends the program through the program exit.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    TPasswordDlg(LoginScreen& login, Dialogs& dialogs, QWidget* parent = nullptr);

    QLabel* Lbl_Kullanici;
    QLineEdit* Edt_Kullanici;
    QLabel* Lbl_Sifre;
    QLineEdit* Edt_Sifre;
    QPushButton* Btn_Sonraki;
    QPushButton* Btn_Onceki;
    RecordNavigator* Nav_Kullanici;
    QPushButton* Btn_Tamam;
    QPushButton* Btn_Cikis;
    QLabel* Lbl_Ipucu;
    QLabel* Lbl_Ipucu2;
    QLabel* Img_Banner;

    void reject() override; // Escape: "CIKIS"

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showUserName();

    LoginScreen& m_login;
    bool m_shown = false;
};
