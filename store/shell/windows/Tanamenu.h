#pragma once

#include <QMainWindow>
#include <functional>

class Dialogs;
class LoginScreen;
class MainMenu;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QGroupBox;
class RecordList;
class RecordNavigator;
class TForm22;

// The main menu window: the column of buttons with their pictures, the menu
// bar and the data path panel.
class Tanamenu : public QMainWindow {
    Q_OBJECT
public:
    // login: the login window's logic, whose user list user management works on.
    Tanamenu(MainMenu& menu, LoginScreen& login, Dialogs& dialogs, TForm22* splash,
             QWidget* parent = nullptr);

    // The reports window belongs to the reports; until one is given the button does nothing.
    void setReportsOpener(std::function<void(QWidget* menuWindow)> open) { m_openReports = std::move(open); }

    QPushButton* Btn_Kullanici;
    QToolButton* Img_Kullanici;
    QPushButton* Btn_Webcam;
    QToolButton* Img_Webcam;
    QPushButton* Btn_Raporlar;
    QToolButton* Img_Raporlar;
    QPushButton* Btn_Hakkinda;
    QToolButton* Img_Hakkinda;
    QPushButton* Btn_Yedekle;
    QToolButton* Img_Yedekle;
    QPushButton* Btn_RafEtiketi;
    QToolButton* Img_RafEtiketi;
    QPushButton* Btn_Satis;
    QToolButton* Img_Satis;
    QPushButton* Btn_Kapat;
    QToolButton* Img_Kapat;

    QMenu* Mnu_ParakendeSatis;
    QAction* Mnu_Raporlar1;
    QAction* Mnu_Yazarkasa;
    QAction* Mnu_StokListesi;
    QAction* Mnu_SifreDeg;
    QAction* Mnu_KulAdDeg;
    QAction* Mnu_Yedekle;
    QAction* Mnu_Raporlar;

    QGroupBox* Pnl_Veriyolu;
    QLabel* Lbl_Yol;
    QLineEdit* Edt_Yol;
    QLabel* Lbl_Verid;
    QLineEdit* Edt_Verid;
    RecordNavigator* Nav_Veri;
    QPushButton* Btn_VeriyoluDuzenle;
    QPushButton* Btn_AgIpucu;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openUserManagement();
    void openAbout();
    void showPathRow();

    MainMenu& m_menu;
    LoginScreen& m_login;
    Dialogs& m_dialogs;
    TForm22* m_splash;
    std::function<void(QWidget*)> m_openReports;
};
