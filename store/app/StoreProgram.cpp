/*
 * Starts the store program and takes it apart again. start() puts up the splash, claims the
 * single-copy guard, then builds the login screen, the program exit, the sales screens and the
 * main menu, each on top of the ones before it, and joins them with signals. Signing in leads from
 * the login window to the main menu, and exit requests from either meet in ProgramExit. Every box
 * goes through a wrapper that hides the splash for as long as the box is open.
 */
#include "store/app/StoreProgram.h"
#include "store/shell/Logging.h"

#include "common/database/Database.h"
#include "common/platform/SingleInstance.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/windows/PasswordCapsLock.h"
#include "store/app/BackOffice.h"
#include "store/app/SalesHandOver.h"
#include "store/cash/lists/windows/ReportsOpener.h"
#include "store/shell/LoginScreen.h"
#include "store/shell/MainMenu.h"
#include "store/shell/ProcessEnd.h"
#include "store/shell/ProgramExit.h"
#include "store/shell/windows/TForm17.h"
#include "store/shell/windows/TForm22.h"
#include "store/shell/windows/Tanamenu.h"
#include "store/shell/windows/sifreiste.h"

#include <QApplication>
#include <QPointer>

namespace {

// The splash stays on top of every window, so a box opened while it shows
// would lie under it and the program would look hung: the splash steps
// aside while a box is open.
class UncoveredDialogs : public Dialogs {
public:
    UncoveredDialogs(Dialogs& inner, QWidget& cover) : m_inner(inner), m_cover(&cover) {}

    void message(const QString& text, const QString& caption) override
    {
        aside([&] { m_inner.message(text, caption); });
    }
    void error(const QString& text) override
    {
        aside([&] { m_inner.error(text); });
    }
    bool confirm(const QString& text, const QString& caption, Icon icon) override
    {
        return aside([&] { return m_inner.confirm(text, caption, icon); });
    }
    bool confirmDelete(const QString& text, const QString& caption, Icon icon) override
    {
        return aside([&] { return m_inner.confirmDelete(text, caption, icon); });
    }
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 Echo echo) override
    {
        return aside([&] { return m_inner.input(caption, prompt, initial, echo); });
    }
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override
    {
        return aside([&] { return m_inner.openFile(title, folder, filter); });
    }

private:
    // Runs the box and hands back its answer; the decltype return lets the same template serve
    // boxes that return nothing. A box opened while another is open finds the splash hidden
    // already, so only the outermost call brings it back.
    template <class F> auto aside(F&& box) -> decltype(box())
    {
        const bool shown = m_cover && m_cover->isVisible();
        if (shown)
            m_cover->hide();
        // The destructor runs after box() has given its result and also when it throws, so no way
        // out of the call leaves the splash hidden.
        struct Back {
            QPointer<QWidget>& cover;
            bool shown;
            ~Back()
            {
                if (shown && cover)
                    cover->show();
            }
        } back{m_cover, shown};
        return box();
    }

    Dialogs& m_inner;
    // Turns null when the splash is destroyed. m_dialogs outlives m_splash in StoreProgram, so a
    // box shown late in the teardown simply skips the hiding.
    QPointer<QWidget> m_cover;
};

} // namespace

QString StoreProgram::secondCopyMessage()
{
    return QStringLiteral("Tezvan Programı Çalışıyor programı ikinci defa açmaya çalışıyorsunuz");
}

StoreProgram::StoreProgram(Services services, QObject* parent) : QObject(parent), m_s(std::move(services)) {}

StoreProgram::~StoreProgram()
{
    // Windows go before the logic they are bound to.
    m_menuWindow.reset();
    // The order here is explicit because it differs from the reverse of the declarations. What is
    // not reset in this body, such as the menu, the exit, the login and their two connections,
    // follows as members afterwards, with m_dialogs near the end since the others hold references
    // to it.
    m_loginWindow.reset();
    m_splash.reset();
    m_ownSales.reset();
    m_passwordCaps.reset();
}

// Shows the text before ending the process with code 1. The constant false lets start() report and
// leave in one return statement.
bool StoreProgram::fail(const QString& text)
{
    m_dialogs->error(text);
    m_s.end.endProcess(1);
    return false;
}

// The exit exists only once start() has got past the single-copy guard and built it. A request
// before that ends the process directly with code 0.
void StoreProgram::endOnRequest()
{
    if (m_exit)
        m_exit->run();
    else
        m_s.end.endProcess(0);
}

bool StoreProgram::start()
{
    m_splash = std::make_unique<TForm22>();
    // Built before the guard is asked, because the message about a second copy already needs a box
    // that the splash does not cover.
    m_dialogs = std::make_unique<UncoveredDialogs>(m_s.dialogs, *m_splash);
    m_splash->showCover();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tezvan"));
    // The program ends through its exit only, never because a window closed.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Every masked box of the program, the input boxes of the manager password too.
    if (m_s.capsLock) {
        m_passwordCaps = std::make_unique<PasswordCapsLock>(*m_s.capsLock);
        qApp->installEventFilter(m_passwordCaps.get());
    }

    // Before any database is opened: a running copy may hold the file.
    if (!m_s.guard.acquire()) {
        m_dialogs->message(secondCopyMessage());
        m_s.end.endProcess(1);
        return false;
    }
    // acquire() can succeed and still leave an error text. That is only logged, and the program
    // starts all the same.
    if (!m_s.guard.error().isEmpty())
        qCWarning(lcShell, "single-copy guard unavailable: %s", qPrintable(m_s.guard.error()));

    m_loginDb = std::make_unique<Database>();
    m_login = std::make_unique<LoginScreen>(*m_loginDb, m_s.databaseLogin.password, m_s.installation,
                                            *m_dialogs, m_s.launcherAtExit, m_s.end);
    // Shares the login's connection and takes its users, so it can be built only after m_login.
    m_exit = std::make_unique<ProgramExit>(*m_loginDb, m_login->users(), *m_dialogs, m_s.end);
    if (!m_login->create())
        return false;
    m_loginWindow = std::make_unique<TPasswordDlg>(*m_login, *m_dialogs);

    // The data path list of the main menu has a connection of its own on the store database.
    m_menuDb = std::make_unique<Database>();
    try {
        m_menuDb->open(m_s.installation.storeDatabase(), m_s.databaseLogin);
    } catch (const DatabaseError& e) {
        logDatabaseError(lcShell, "opening the main menu's database", e);
        return fail(e.text());
    }
    // Sales screens given by the services are used as they are: m_ownSales stays null, and neither
    // the back office nor the password window is attached here.
    SalesScreens* sales = m_s.sales;
    if (!sales) {
        // The exit is looked up through this when the callback runs; it has been built above.
        m_ownSales = std::make_unique<SalesHandOver>(
            *m_dialogs, m_s.installation, m_s.databaseLogin, [this] { m_exit->run(); }, m_s.pdfFolder);
        sales = m_ownSales.get();
        handInBackOffice(*m_ownSales);
        // exec() holds the sales window until the password window is closed, so a window on the
        // stack is enough. It works on the sales connection, which follows the data path of the
        // menu.
        m_ownSales->setOpener(SalesMenu::Target::PasswordChange, [this](QWidget* salesWindow) {
            TForm17 change(m_ownSales->database(), *m_dialogs, salesWindow);
            change.exec();
        });
    }
    m_menu =
        std::make_unique<MainMenu>(*m_menuDb, MainMenu::Services{*m_dialogs, m_s.installation, m_s.launcher,
                                                                 m_s.launcherAtExit, *sales, m_s.capsLockOn});
    m_menuWindow = std::make_unique<Tanamenu>(*m_menu, *m_login, *m_dialogs, m_splash.get());
    // The reports read the store the data path names, as the sales screen would.
    m_menuWindow->setReportsOpener([this](QWidget* menuWindow) {
        // Path and rights are read when the reports are opened, not when the opener is set, so a
        // path changed in the menu counts. A path of blanks only is trimmed to empty and falls
        // back to the store database.
        const QString path = m_menu->pathText().trimmed();
        openReportsWindow(
            m_s.installation.resolvePath(path.isEmpty() ? m_s.installation.storeDatabase() : path),
            m_s.databaseLogin, *m_dialogs, m_s.pdfFolder, menuWindow, m_menu->signedInUser().rights);
    });

    connect(m_login.get(), &LoginScreen::hideSplash, m_splash.get(), &QWidget::hide);
    // The menu learns the user before its window shows, and the login window hides last, so a
    // program window is on screen throughout.
    connect(m_login.get(), &LoginScreen::signedIn, this, [this](const SignedInUser& user) {
        m_menu->setSignedInUser(user);
        m_menuWindow->show();
        m_loginWindow->hide();
    });
    connect(m_login.get(), &LoginScreen::exitRequested, m_exit.get(), &ProgramExit::run);
    connect(m_menu.get(), &MainMenu::exitRequested, m_exit.get(), &ProgramExit::run);
    // The windows are only hidden here; they stay alive until the destructor, so code still
    // running in one of them keeps its object.
    connect(m_exit.get(), &ProgramExit::closingWindows, this, [this] {
        m_splash->hide();
        m_loginWindow->hide();
        m_menuWindow->hide();
    });

    m_loginWindow->show();
    qCDebug(lcShell, "login window shown");
    // main() enters the message loop only on true, so an end asked for during the start is not
    // followed by a loop.
    return !m_s.end.ended();
}
