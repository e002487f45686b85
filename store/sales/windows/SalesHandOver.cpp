/*
 * Opens the sales database and shows the sales window, building both sales screens on the first
 * successful opening and reusing them afterwards. The two screens share the database, devices,
 * sounds, receipt printer and clock, but each has its own dialogs, which hold scans for its own
 * barcode box. A ScreenSwitch decides which of the two is in front, and its signals are turned
 * here into showing, hiding and focusing windows. Objects refer to one another by reference or
 * plain pointer, so the order of building and of tearing down matters.
 */
#include "store/sales/windows/SalesHandOver.h"

#include "common/platform/Installation.h"
#include "common/platform/SystemSounds.h"
#include "common/ui/Dialogs.h"
#include "store/accounts/suppliers/windows/SupplierPanel.h"
#include "store/cash/windows/SalesCashButtons.h"
#include "store/devices/windows/DevicePanels.h"
#include "store/sales/PictureKeys.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/ScreenSwitch.h"
#include "store/sales/receipt/ReceiptPrinter.h"
#include "store/sales/windows/ScanSafeDialogs.h"
#include "store/sales/windows/Unit21.h"
#include "store/sales/windows/UntAnapas.h"

#include <QApplication>
#include <QLineEdit>

// Members are initialised in the order the class declares them, which is why m_devices can take
// m_db and m_till, and m_receipts can take *m_output and m_clock.
SalesHandOver::SalesHandOver(Dialogs& dialogs, const Installation& installation, QString databasePassword,
                             std::function<void()> programExit, const QString& pdfFolderSetting)
    : m_dialogs(dialogs), m_installation(installation), m_password(std::move(databasePassword)),
      m_programExit(std::move(programExit)), m_devices(m_db, dialogs, &m_till),
      m_sounds(std::make_unique<SystemSounds>(installation.errorSound())),
      m_output(std::make_unique<ReportOutput>(dialogs, &m_printer)),
      m_receipts(std::make_unique<ReceiptPrinter>(*m_output, dialogs, m_clock))
{
    m_output->setPdfFolderSetting(pdfFolderSetting);
}

SalesHandOver::~SalesHandOver()
{
    // The application object may already be gone when this runs, in which case there is no filter
    // to remove.
    if (qApp)
        qApp->removeEventFilter(&m_keys);
    // Users go before what they use: the switch refers to both screens, each window to its screen,
    // and both windows to the picture keys. The dialogs go after the screen that was given them.
    m_switch.reset();
    m_quickWindow.reset();
    m_quick.reset();
    m_quickDialogs.reset();
    m_window.reset();
    m_pictures.reset();
    m_screen.reset();
    m_screenDialogs.reset();
}

bool SalesHandOver::open(const QString& dataPath, const SignedInUser& user)
{
    try {
        // The old connection is closed before the new path is tried, so after a failure the
        // earlier database is no longer open. The caller gets false and no window is shown or
        // built.
        if (m_db.isOpen())
            m_db.close();
        // Stored paths may name the original installation folder ("C:\Tezvan\...").
        m_db.open(m_installation.resolvePath(dataPath), m_password);
    } catch (const DatabaseError& e) {
        m_dialogs.error(e.text());
        return false;
    }
    // Only the first successful opening builds the screens, so the user passed in later calls is
    // not used.
    if (!m_screen) {
        // The screen's boxes hold a scan made while they are open for the barcode box.
        m_screenDialogs = std::make_unique<ScanSafeDialogs>(m_dialogs);
        m_screen = std::make_unique<SaleScreen>(
            SaleScreen::Services{m_db, *m_screenDialogs, m_devices, *m_sounds, *m_receipts, m_clock}, user);
        m_pictures = std::make_unique<PictureKeys>(m_db, m_dialogs, m_installation);
        m_window = std::make_unique<TAnaform>(*m_screen, m_pictures.get());
        // The dialogs must exist before the screen and the barcode box only exists with the
        // window, so the target is set afterwards.
        m_screenDialogs->setTarget(m_window->Edt_Barkod);
        m_window->addSidePanel(
            new DevicePanels(m_devices, [w = m_window.get()] { w->Edt_Barkod->setFocus(); }));
        // Its boxes answer a name typed into the panel, not a scan: Enter closes them.
        m_window->addSidePanel(new SupplierPanel(m_db, m_dialogs, m_clock, *m_screen));
        m_keys.addScreen(m_screen.get());
        qApp->installEventFilter(&m_keys);
        // The lambda reads m_switch and m_quickWindow when the signal comes, so it may be
        // connected before openQuickSale has created them.
        QObject::connect(m_window.get(), &TAnaform::programExitRequested, m_window.get(), [this] {
            m_switch->closeWithProgram();
            m_quickWindow->hide();
            if (m_programExit)
                m_programExit();
        });
        m_cashButtons = new SalesCashButtons(m_db, m_clock, m_dialogs, user, *m_output, m_window.get());
        m_cashButtons->receiptNo = [this] { return m_screen->receiptNo(); };
        m_window->addButtonRow({m_cashButtons->Btn_KasaIslemleri, m_cashButtons->Btn_GunSonu,
                                m_cashButtons->Btn_GunSonuYeniGun, m_cashButtons->Btn_GunGun});
        QObject::connect(m_cashButtons, &SalesCashButtons::dayClosed, m_window.get(),
                         [this] { m_switch->restartReceipts(); });
        // The text is cleared in the screen as well as in the box, so that both start empty for
        // the next scan.
        QObject::connect(m_cashButtons, &SalesCashButtons::returnFocus, m_window.get(), [this] {
            m_screen->setBarcodeText({});
            m_window->Edt_Barkod->clear();
            m_window->Edt_Barkod->setFocus();
        });
        openQuickSale(user);
    }
    m_switch->show();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->Edt_Barkod->setFocus();
    return true;
}

// Relies on m_screen, m_window and m_pictures being built already.
void SalesHandOver::openQuickSale(const SignedInUser& user)
{
    m_quickDialogs = std::make_unique<ScanSafeDialogs>(m_dialogs);
    m_quick = std::make_unique<SaleScreen>(
        SaleScreen::Services{m_db, *m_quickDialogs, m_devices, *m_sounds, *m_receipts, m_clock}, user,
        SaleProfile::quickSale());
    m_switch = std::make_unique<ScreenSwitch>(*m_screen, *m_quick, *m_quickDialogs);
    m_quickWindow = std::make_unique<TAnaform1>(*m_quick, m_pictures.get());
    m_quickDialogs->setTarget(m_quickWindow->Edt_Barkod);
    m_quickWindow->mayClose = [this] { return m_switch->closeQuick(); };
    m_keys.addScreen(m_quick.get());
    QObject::connect(m_quick.get(), &SaleScreen::receiptNoChanged, m_window.get(),
                     &TAnaform::showQuickReceiptNo);
    // Connected both ways, so whichever window changes to or from full screen, the other follows.
    QObject::connect(m_window.get(), &SaleWindow::fullScreenChanged, m_quickWindow.get(),
                     &SaleWindow::setFullScreen);
    QObject::connect(m_quickWindow.get(), &SaleWindow::fullScreenChanged, m_window.get(),
                     &SaleWindow::setFullScreen);
    // The quick window takes over the main window's geometry each time it is shown, so it appears
    // in the same place even after the main window was moved.
    QObject::connect(m_switch.get(), &ScreenSwitch::quickShown, m_quickWindow.get(), [this] {
        m_quickWindow->setGeometry(m_window->geometry());
        m_quickWindow->show();
        m_quickWindow->raise();
        m_quickWindow->activateWindow();
        m_quickWindow->Edt_Barkod->setFocus();
    });
    // When hideQuick is false the quick window stays shown and the main window is only raised
    // above it.
    QObject::connect(m_switch.get(), &ScreenSwitch::salesShown, m_window.get(), [this](bool hideQuick) {
        if (hideQuick)
            m_quickWindow->hide();
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        m_window->Edt_Barkod->setFocus();
    });
}
