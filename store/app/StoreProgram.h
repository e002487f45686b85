#pragma once

#include "common/database/DatabaseLogin.h"
#include "common/platform/Installation.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class CapsLock;
class Database;
class Dialogs;
class PasswordCapsLock;
class Launcher;
class LoginScreen;
class MainMenu;
class ProcessEnd;
class ProgramExit;
class SalesHandOver;
class SalesScreens;
class SingleInstance;
class Tanamenu;
class TForm22;
class TPasswordDlg;

// The store program from its start to its exit: the splash, the single-copy
// guard, the long-lived windows in their order with the login window first,
// and the program exit that ends it.
class StoreProgram : public QObject {
    Q_OBJECT
public:
    struct Services {
        Dialogs& dialogs;
        Launcher& launcher;       // programs that run beside the store program
        Launcher& launcherAtExit; // programs that take over when it has ended
        ProcessEnd& end;
        SingleInstance& guard;
        Installation installation;
        DatabaseLogin databaseLogin; // the user a store server knows this till by
        std::function<void()> capsLockOn;
        // The sales screens the main menu opens; the program's own where null.
        SalesScreens* sales = nullptr;
        // Where printed documents go as PDF files instead of the printer (empty: the printer).
        QString pdfFolder = {};
        // The desktop's keyboard: Caps Lock goes off while a password is typed. None: left alone.
        CapsLock* capsLock = nullptr;
    };

    static QString secondCopyMessage();

    explicit StoreProgram(Services services, QObject* parent = nullptr);
    ~StoreProgram() override;

    // Everything up to the message loop. False where the process has been
    // ended on the way (a second copy, a database that cannot be opened).
    bool start();
    // The system asks the program to end (SIGTERM when the machine shuts
    // down): the same orderly end as the program's own exit.
    void endOnRequest();

    TForm22* splash() const { return m_splash.get(); }
    TPasswordDlg* loginWindow() const { return m_loginWindow.get(); }
    Tanamenu* mainMenuWindow() const { return m_menuWindow.get(); }
    LoginScreen* login() const { return m_login.get(); }
    MainMenu* menu() const { return m_menu.get(); }
    ProgramExit* programExit() const { return m_exit.get(); }
    // The program's own sales screens; null where the services gave others.
    SalesHandOver* sales() const { return m_ownSales.get(); }

private:
    bool fail(const QString& text);

    Services m_s;
    // The boxes of the whole program: none opens under the always-on-top splash.
    std::unique_ptr<Dialogs> m_dialogs;
    // Declared in the order they are built; torn down the other way round,
    // windows first and connections last (a connection commits as it closes).
    std::unique_ptr<Database> m_loginDb;
    std::unique_ptr<Database> m_menuDb;
    std::unique_ptr<LoginScreen> m_login;
    std::unique_ptr<ProgramExit> m_exit;
    std::unique_ptr<SalesHandOver> m_ownSales;
    std::unique_ptr<MainMenu> m_menu;
    std::unique_ptr<TForm22> m_splash;
    std::unique_ptr<TPasswordDlg> m_loginWindow;
    std::unique_ptr<Tanamenu> m_menuWindow;
    std::unique_ptr<PasswordCapsLock> m_passwordCaps;
};
