#pragma once

#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/SystemPrinter.h"
#include "store/devices/SerialDevices.h"
#include "store/sales/SalesScreens.h"
#include "store/sales/windows/SaleKeyFilter.h"
#include "store/sales/windows/SalesMenu.h"
#include "store/users/SignedInUser.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class CapsLock;
class DepositRefund;
class Dialogs;
class SupervisorBand;
class HandOverKeys;
class Installation;
class PictureKeys;
class ScanSafeDialogs;
class ReceiptPrinter;
class SalesCashButtons;
class SaleScreen;
class StoredReceipts;
class ScreenSwitch;
class SystemSounds;
class TAnaform;
class TAnaform1;

// Opens the sales screen for the main menu: the sales connection moves to the
// data path each time, and the screen is built for the signed-in user the
// first time it opens, with the quick-sale screen beside it.
class SalesHandOver : public SalesScreens {
public:
    SalesHandOver(Dialogs& dialogs, const Installation& installation, DatabaseLogin login,
                  std::function<void()> programExit, const QString& pdfFolderSetting = {});
    ~SalesHandOver() override;

    bool open(const QString& dataPath, const SignedInUser& user) override;

    Database& database() { return m_db; }
    // Where this till keeps its open lines: its own file when the data path
    // is another database, else the data path itself.
    Database& linesDatabase() { return m_ownLines.value_or(false) ? m_local : m_db; }
    TAnaform* window() const { return m_window.get(); }
    SerialDevices& devices() { return m_devices; }
    SaleScreen* screen() const { return m_screen.get(); }
    SalesCashButtons* cashButtons() const { return m_cashButtons; }
    TAnaform1* quickWindow() const { return m_quickWindow.get(); }
    SaleScreen* quickScreen() const { return m_quick.get(); }
    ScreenSwitch* screenSwitch() const { return m_switch.get(); }

    SalesMenu* menu() const { return m_menu; }
    SupervisorBand* band() const { return m_band.get(); }

    // What the openers build their windows with.
    Dialogs& dialogs() { return m_dialogs; }
    const Installation& installation() const { return m_installation; }
    const Clock& clock() const { return m_clock; }
    ReportOutput& output() { return *m_output; }
    CapsLock& capsLock() { return *m_caps; }
    // The user the screen was built for.
    const SignedInUser& user() const { return m_user; }

    // What a menu button opens where its window is built elsewhere (the
    // stock, the accounts, the records, the manager password window): the
    // button stays disabled until one is set. May be set before the screen
    // first opens. The opener gets the sales window to open over.
    void setOpener(SalesMenu::Target target, std::function<void(QWidget* salesWindow)> opener);
    // What the "Günün Özeti" button opens, for a user with the sales report right.
    void setDaySummaryOpener(std::function<void(QWidget* salesWindow)> opener);
    // Opens a window beside the screen, or raises the one of that name where
    // it is open already; it goes when the hand-over does.
    void besideScreen(const QString& name, const std::function<QWidget*()>& make);

    // Before a window over the shared tables opens, the screen's open work is
    // committed so that the window sees its latest rows.
    void commitOpenWork();
    // A window or panel closed: the scanner's next character lands in the barcode box.
    void takeKeyboardBack();

private:
    void openQuickSale(const SignedInUser& user);
    // The window of the screen that takes the keys goes in front again where
    // the other one took the keyboard; scans held by a box go to it.
    void keepActiveScreenInFront();
    void followActiveScreen();
    void buildMenu(const SignedInUser& user);
    void installOpener(SalesMenu::Target target);

    Dialogs& m_dialogs;
    const Installation& m_installation;
    DatabaseLogin m_login;
    std::function<void()> m_programExit;

    bool openLocal(const QString& dataPath);

    Database m_db;
    Database m_local;               // the till's own file, open while the data path is elsewhere
    std::optional<bool> m_ownLines; // chosen when the screen is built
    SystemClock m_clock;
    Settings m_till;
    SerialDevices m_devices;
    std::unique_ptr<SystemSounds> m_sounds;
    SystemPrinter m_printer;
    std::unique_ptr<ReportOutput> m_output;
    std::unique_ptr<ReceiptPrinter> m_receipts;
    std::unique_ptr<StoredReceipts> m_tillReceipts; // what the day end asks of the open receipts
    SaleKeyFilter m_keys;
    std::unique_ptr<ScanSafeDialogs> m_screenDialogs;
    std::unique_ptr<SaleScreen> m_screen;
    std::unique_ptr<PictureKeys> m_pictures;
    std::unique_ptr<TAnaform> m_window;
    std::unique_ptr<ScanSafeDialogs> m_quickDialogs;
    std::unique_ptr<SaleScreen> m_quick;
    std::unique_ptr<TAnaform1> m_quickWindow;
    std::unique_ptr<ScreenSwitch> m_switch;
    SalesCashButtons* m_cashButtons = nullptr; // owned by the window
    std::unique_ptr<CapsLock> m_caps;
    std::unique_ptr<SupervisorBand> m_band;
    std::unique_ptr<DepositRefund> m_deposit;
    SalesMenu* m_menu = nullptr; // owned by the window
    SignedInUser m_user;
    QHash<SalesMenu::Target, std::function<void(QWidget*)>> m_openers;
    std::function<void(QWidget*)> m_daySummaryOpener;
    QHash<QString, QPointer<QWidget>> m_beside;
    // Times the front was taken back lately: a window manager that keeps
    // taking it away must not set the two windows flickering for ever.
    HandOverKeys* m_handOverKeys = nullptr; // owned by the window
    int m_frontRetries = 0;
    QElapsedTimer m_frontSince;
};
