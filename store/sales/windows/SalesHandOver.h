#pragma once

#include "common/database/Database.h"
#include "common/platform/Clock.h"
#include "common/platform/Settings.h"
#include "common/report/ReportOutput.h"
#include "common/report/windows/SystemPrinter.h"
#include "store/devices/SerialDevices.h"
#include "store/sales/SalesScreens.h"
#include "store/sales/windows/SaleKeyFilter.h"

#include <functional>
#include <memory>
#include <optional>

class Dialogs;
class Installation;
class PictureKeys;
class ScanSafeDialogs;
class ReceiptPrinter;
class SalesCashButtons;
class SaleScreen;
class SystemSounds;
class TAnaform;

// Opens the sales screen for the main menu: the sales connection moves to the
// data path each time, and the screen is built for the signed-in user the
// first time it opens. Until the quick-sale screen exists, this one screen is
// what "the sales screens" open.
class SalesHandOver : public SalesScreens {
public:
    SalesHandOver(Dialogs& dialogs, const Installation& installation, QString databasePassword,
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

private:
    Dialogs& m_dialogs;
    const Installation& m_installation;
    QString m_password;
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
    SaleKeyFilter m_keys;
    std::unique_ptr<ScanSafeDialogs> m_screenDialogs;
    std::unique_ptr<SaleScreen> m_screen;
    std::unique_ptr<PictureKeys> m_pictures;
    std::unique_ptr<TAnaform> m_window;
    SalesCashButtons* m_cashButtons = nullptr; // owned by the window
};
