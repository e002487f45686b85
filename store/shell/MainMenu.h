#pragma once

#include "common/database/DataPathStore.h"
#include "store/users/SignedInUser.h"

#include <QObject>
#include <QString>
#include <functional>

class Database;
class Dialogs;
class Installation;
class Launcher;
class SalesScreens;

// The main menu's logic: its buttons, the data path panel over VERI, and the
// hand-over to the sales screens.
class MainMenu : public QObject {
    Q_OBJECT
public:
    struct Services {
        Dialogs& dialogs;
        const Installation& installation;
        Launcher& launcher;       // programs that run beside the store program
        Launcher& launcherAtExit; // programs that take over when it has ended
        SalesScreens& sales;
        std::function<void()> capsLockOn;
    };

    // veriDb: the connection the data path list lives on.
    MainMenu(Database& veriDb, Services services, QObject* parent = nullptr);

    static QString banner();
    static QString networkHintText();

    void setSignedInUser(const SignedInUser& user) { m_user = user; }
    const SignedInUser& signedInUser() const { return m_user; }

    void shown();
    void activated();

    void userManagement(); // "KULLANICI ISLEMLERİ"
    void webcam();         // "WEBCAM"
    void reports();        // "&RAPORLAR"
    void about();          // "HAKKINDA"
    void backup();         // "YEDEKLE"
    void labels();         // "RAF ETİKETİ"
    void openSales();      // "ŞATIS YAP (SATIŞ EKRANINI AÇAR)"
    void exit();           // "KAPAT ", and the window closed by the system

    // The data path panel.
    DataPathStore& dataPaths() { return m_veri; }
    const QString& pathText() const { return m_pathText; }
    void setPathText(const QString& text); // typed into "Veri yolu": a pending change
    QString idText() const;
    void setIdText(const QString& text); // typed into "Veriyolu id"
    void editDataPath();                 // "Veriyolu Düzenle"
    void networkHint();                  // "Ağ da kullanım için ipuçu"

    bool userManagementVisible() const { return m_userManagementVisible; }
    bool dataPathEditVisible() const { return m_dataPathEditVisible; }
    bool salesOpened() const { return m_salesOpened; }
    // The path handed to the sales screens when they were last opened.
    const QString& lastOpenedPath() const { return m_lastOpenedPath; }

signals:
    void hideSplash();
    void openUserManagement();
    void openReports();
    void openAbout();
    void minimise();
    void showCover();
    void hideCover();
    void hideMenu();
    void exitRequested();
    void pathTextChanged(const QString& text);
    void userManagementVisibleChanged(bool visible);
    void dataPathEditVisibleChanged(bool visible);

private:
    void openPaths();
    void syncPathText();

    Services m_s;
    Database& m_db;
    DataPathStore m_veri;
    SignedInUser m_user;
    QString m_pathText;
    QString m_lastOpenedPath;
    bool m_userManagementVisible = true;
    bool m_dataPathEditVisible = true;
    bool m_salesOpened = false;
    bool m_opening = false;
};
