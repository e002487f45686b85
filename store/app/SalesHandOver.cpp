#include "store/app/SalesHandOver.h"

#include "common/database/DatabasePath.h"
#include "common/platform/Installation.h"
#include "common/platform/Keyboard.h"
#include "common/platform/SystemSounds.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "common/ui/windows/Buttons.h"
#include "store/cash/windows/SalesCashButtons.h"
#include "store/devices/windows/DevicePanels.h"
#include "store/sales/DepositRefund.h"
#include "store/sales/Logging.h"
#include "store/sales/PictureKeys.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/ScreenSwitch.h"
#include "store/sales/StoredReceipts.h"
#include "store/sales/SupervisorBand.h"
#include "store/sales/panels/windows/CustomerPanelWidget.h"
#include "store/sales/panels/windows/SupplierPanel.h"
#include "store/sales/receipt/ReceiptPrinter.h"
#include "store/sales/windows/ScanSafeDialogs.h"
#include "store/sales/windows/Unit21.h"
#include "store/sales/windows/UntAnapas.h"
#include "store/stock/StockWindowGate.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

// Keys typed into the screen just left, in the moment before the window
// manager has brought the other one in front (a scan right after the box
// that sent the cashier over), belong to the screen taking over.
class HandOverKeys : public QObject {
public:
    using QObject::QObject;
    void handOver(QLineEdit* from, QLineEdit* to)
    {
        m_from = from;
        m_to = to;
        m_since.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || watched != m_from || !m_to ||
            !m_since.isValid() || m_since.hasExpired(1000))
            return false;
        // Only where the window left behind has the keyboard, as the window manager gave it.
        const QWindow* focused = QGuiApplication::focusWindow();
        if (!focused || focused != m_from->window()->windowHandle())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // At once, so that the keys still on their way arrive after it.
        QKeyEvent moved(type, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(m_to, &moved);
        return true;
    }

private:
    QPointer<QLineEdit> m_from, m_to;
    QElapsedTimer m_since;
};

SalesHandOver::SalesHandOver(Dialogs& dialogs, const Installation& installation, DatabaseLogin login,
                             std::function<void()> programExit, const QString& pdfFolderSetting)
    : m_dialogs(dialogs), m_installation(installation), m_login(std::move(login)),
      m_programExit(std::move(programExit)), m_devices(m_db, dialogs, &m_till),
      m_sounds(std::make_unique<SystemSounds>(installation.errorSound())),
      m_output(std::make_unique<ReportOutput>(dialogs, &m_printer)),
      m_receipts(std::make_unique<ReceiptPrinter>(*m_output, dialogs, m_clock)),
      m_caps(std::make_unique<Keyboard>())
{
    m_output->setPdfFolderSetting(pdfFolderSetting);
}

SalesHandOver::~SalesHandOver()
{
    if (qApp)
        qApp->removeEventFilter(&m_keys);
    for (const QPointer<QWidget>& window : std::as_const(m_beside))
        delete window.data();
    m_switch.reset();
    m_quickWindow.reset();
    m_quick.reset();
    m_quickDialogs.reset();
    m_window.reset();
    m_deposit.reset();
    m_band.reset();
    m_pictures.reset();
    m_screen.reset();
    m_screenDialogs.reset();
}

namespace {

// Both name one file: a single till keeps one connection.
bool sameFile(const QString& a, const QString& b)
{
    if (DatabasePath::isServerPath(a) || DatabasePath::isServerPath(b))
        return false;
    const QString fa = QFileInfo(DatabasePath::resolveLocal(a)).canonicalFilePath();
    return !fa.isEmpty() && fa == QFileInfo(DatabasePath::resolveLocal(b)).canonicalFilePath();
}

} // namespace

// Tills sharing a data path each keep their open receipt in their own file;
// a line and a completion then land in both databases or in neither.
bool SalesHandOver::openLocal(const QString& dataPath)
{
    const bool own = !sameFile(dataPath, m_installation.localDatabase());
    if (m_ownLines && *m_ownLines != own) {
        m_dialogs.error(QStringLiteral("Veri yolu değişti. Satış ekranını yeni veri yoluyla açmak için "
                                       "programı kapatıp yeniden açın."));
        return false;
    }
    m_ownLines = own;
    if (own) {
        m_local.open(m_installation.localDatabase(), m_login);
        m_db.shareTransactionWith(m_local);
    }
    return true;
}

bool SalesHandOver::open(const QString& dataPath, const SignedInUser& user)
{
    QString resolved;
    const auto opened = guarded(m_dialogs, lcSales, "opening the data path", [&] {
        if (m_local.isOpen())
            m_local.close();
        if (m_db.isOpen())
            m_db.close();
        // Stored paths may name the original installation folder ("C:\Tezvan\...").
        resolved = m_installation.resolvePath(dataPath);
        m_db.open(resolved, m_login);
        m_db.setActionTimeout(tillActionLimit);
        if (!openLocal(resolved)) {
            m_db.close();
            return false;
        }
        return true;
    });
    if (!opened.value_or(false))
        return false;
    if (!m_screen) {
        m_user = user;
        // The screen's boxes hold a scan made while they are open for the barcode box.
        m_screenDialogs = std::make_unique<ScanSafeDialogs>(m_dialogs);
        m_screen =
            std::make_unique<SaleScreen>(SaleScreen::Services{m_db, *m_screenDialogs, m_devices, *m_sounds,
                                                              *m_receipts, m_clock, &linesDatabase()},
                                         user);
        m_pictures = std::make_unique<PictureKeys>(m_db, m_dialogs, m_installation);
        m_window = std::make_unique<TAnaform>(*m_screen, m_pictures.get());
        m_screenDialogs->setTarget(m_window->Edt_Barkod);
        m_window->pdfFolder = [this] { return m_output->pdfFolder(); };
        m_window->dialogs = &m_dialogs;
        m_window->addSidePanel(
            new DevicePanels(m_devices, [w = m_window.get()] { w->Edt_Barkod->setFocus(); }));
        // The panels' boxes answer a name typed into the panel: Enter closes them. A scan made
        // while one of their questions is open must not answer it.
        Dialogs& panelDialogs = m_screenDialogs->questionsOnly();
        m_window->addSidePanel(new SupplierPanel(m_db, panelDialogs, m_clock, *m_screen));
        attachSalePanels(
            *m_screen, m_db, panelDialogs, m_clock, [w = m_window.get()](QWidget* p) { w->addSidePanel(p); },
            [w = m_window.get()] { w->Edt_Barkod->setFocus(); });
        m_keys.addScreen(m_screen.get(), m_window.get());
        qApp->installEventFilter(&m_keys);
        QObject::connect(m_window.get(), &TAnaform::programExitRequested, m_window.get(), [this] {
            m_switch->closeWithProgram();
            m_quickWindow->hide();
            if (m_programExit)
                m_programExit();
        });
        buildMenu(user);
        openQuickSale(user);
    }
    m_switch->show();
    m_band->screenShown();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->Edt_Barkod->setFocus();
    // A clock set back, or a day end the program did not live to open the next day of.
    m_cashButtons->atStart();
    // What the screen took up: after a crash or a power cut, the receipt that was open.
    const SaleTotals& t = m_screen->totals();
    qCInfo(lcSales, "sales screen open on %s: %d open lines, %.2f TL", qPrintable(resolved), t.lines,
           t.amount);
    return true;
}

void SalesHandOver::openQuickSale(const SignedInUser& user)
{
    m_quickDialogs = std::make_unique<ScanSafeDialogs>(m_dialogs);
    m_quick = std::make_unique<SaleScreen>(SaleScreen::Services{m_db, *m_quickDialogs, m_devices, *m_sounds,
                                                                *m_receipts, m_clock, &linesDatabase()},
                                           user, SaleProfile::quickSale());
    m_switch = std::make_unique<ScreenSwitch>(*m_screen, *m_quick, *m_quickDialogs);
    m_quickWindow = std::make_unique<TAnaform1>(*m_quick, m_pictures.get());
    m_quickDialogs->setTarget(m_quickWindow->Edt_Barkod);
    m_quickWindow->mayClose = [this] { return m_switch->closeQuick(); };
    m_keys.addScreen(m_quick.get(), m_quickWindow.get());
    QObject::connect(m_quick.get(), &SaleScreen::receiptNoChanged, m_window.get(),
                     &TAnaform::showQuickReceiptNo);
    QObject::connect(m_window.get(), &SaleWindow::fullScreenChanged, m_quickWindow.get(),
                     &SaleWindow::setFullScreen);
    QObject::connect(m_quickWindow.get(), &SaleWindow::fullScreenChanged, m_window.get(),
                     &SaleWindow::setFullScreen);
    QObject::connect(m_switch.get(), &ScreenSwitch::quickShown, m_quickWindow.get(), [this] {
        followActiveScreen();
        m_quickWindow->setGeometry(m_window->geometry());
        m_quickWindow->show();
        m_quickWindow->raise();
        m_quickWindow->activateWindow();
        m_quickWindow->Edt_Barkod->setFocus();
    });
    QObject::connect(m_switch.get(), &ScreenSwitch::salesShown, m_window.get(), [this](bool hideQuick) {
        followActiveScreen();
        if (hideQuick)
            m_quickWindow->hide();
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        m_window->Edt_Barkod->setFocus();
    });
    m_handOverKeys = new HandOverKeys(m_window.get());
    m_window->Edt_Barkod->installEventFilter(m_handOverKeys);
    m_quickWindow->Edt_Barkod->installEventFilter(m_handOverKeys);
    // A window manager may give the keyboard back to the window a closed box
    // belonged to, after the switch asked for the other one: checked as each
    // window comes in front, and once more after the switch has settled.
    for (SaleWindow* w :
         {static_cast<SaleWindow*>(m_window.get()), static_cast<SaleWindow*>(m_quickWindow.get())})
        QObject::connect(
            w, &SaleWindow::cameToFront, w, [this] { keepActiveScreenInFront(); }, Qt::QueuedConnection);
    for (SaleScreen* s : {m_screen.get(), m_quick.get()})
        QObject::connect(s, &SaleScreen::awayInputRefused, m_window.get(),
                         [this] { keepActiveScreenInFront(); });
}

void SalesHandOver::followActiveScreen()
{
    const bool quick = m_quick->isActive();
    QLineEdit* box = quick ? m_quickWindow->Edt_Barkod : m_window->Edt_Barkod;
    m_screenDialogs->setTarget(box);
    m_quickDialogs->setTarget(box);
    m_handOverKeys->handOver(quick ? m_window->Edt_Barkod : m_quickWindow->Edt_Barkod, box);
    m_frontRetries = 0;
    QTimer::singleShot(200, m_window.get(), [this] { keepActiveScreenInFront(); });
}

void SalesHandOver::keepActiveScreenInFront()
{
    if (!m_quickWindow || QApplication::activeModalWidget())
        return;
    const bool quick = m_quick->isActive();
    SaleWindow* active = quick ? static_cast<SaleWindow*>(m_quickWindow.get()) : m_window.get();
    SaleWindow* away = quick ? static_cast<SaleWindow*>(m_window.get()) : m_quickWindow.get();
    if (!active->isVisible() || !away->isActiveWindow())
        return;
    if (!m_frontSince.isValid() || m_frontSince.hasExpired(2000)) {
        m_frontSince.start();
        m_frontRetries = 0;
    }
    if (++m_frontRetries > 10) {
        qCWarning(lcSales, "the window manager keeps the screen that does not take keys in front");
        return;
    }
    active->raise();
    active->activateWindow();
    active->Edt_Barkod->setFocus();
}

void SalesHandOver::takeKeyboardBack()
{
    if (!m_window)
        return;
    m_screen->setBarcodeText({});
    m_window->Edt_Barkod->clear();
    m_window->Edt_Barkod->setFocus();
    // A window that is closing is still the active one: the screen takes the
    // keyboard once it has gone.
    const auto take = [w = m_window.get()] {
        const QWindow* focused = QGuiApplication::focusWindow();
        if (w->isVisible() && (!focused || !focused->isVisible()))
            w->activateWindow();
        w->Edt_Barkod->setFocus();
    };
    QTimer::singleShot(0, m_window.get(), take);
}

void SalesHandOver::commitOpenWork()
{
    guarded(m_dialogs, lcSales, "committing the open work", [&] { m_db.commit(); });
}

void SalesHandOver::setOpener(SalesMenu::Target target, std::function<void(QWidget*)> opener)
{
    m_openers[target] = std::move(opener);
    if (m_menu)
        installOpener(target);
}

void SalesHandOver::installOpener(SalesMenu::Target target)
{
    const std::function<void(QWidget*)> opener = m_openers.value(target);
    if (!opener) {
        m_menu->setOpener(target, {});
        return;
    }
    m_menu->setOpener(target, [this, target, opener] {
        if (target == SalesMenu::Target::StockWindow) {
            const bool quickSaleHasLines = m_quick && m_quick->totals().lines > 0;
            if (!StockWindowGate::mayOpen(*m_screenDialogs, m_screen->totals().lines > 0,
                                          quickSaleHasLines)) {
                takeKeyboardBack();
                return;
            }
        }
        commitOpenWork();
        opener(m_window.get());
    });
}

void SalesHandOver::setDaySummaryOpener(std::function<void(QWidget*)> opener)
{
    m_daySummaryOpener = std::move(opener);
}

void SalesHandOver::besideScreen(const QString& name, const std::function<QWidget*()>& make)
{
    commitOpenWork();
    QPointer<QWidget>& window = m_beside[name];
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Going, it may leave no window active.
        QObject::connect(window, &QObject::destroyed, m_window.get(), [this] { takeKeyboardBack(); });
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void SalesHandOver::buildMenu(const SignedInUser& user)
{
    using T = SalesMenu::Target;
    TAnaform* w = m_window.get();
    m_band = std::make_unique<SupervisorBand>(m_db, *m_screenDialogs, m_clock, user.rights);
    m_deposit = std::make_unique<DepositRefund>(m_db, *m_screenDialogs, m_clock, user.userName);
    m_menu = new SalesMenu(*m_screen, *m_band, w->Edt_Barkod, w);
    w->addSideMenu(m_menu);
    m_menu->setModeBox(w->Cmb_Islem);

    m_tillReceipts = std::make_unique<StoredReceipts>(m_db, linesDatabase());
    m_cashButtons = new SalesCashButtons(m_db, m_clock, m_dialogs, user, *m_output, *m_tillReceipts, w);
    m_cashButtons->receiptNo = [this] { return m_screen->receiptNo(); };
    m_cashButtons->rights = &m_band->rights();
    m_menu->addToMenu(m_cashButtons->Btn_KasaIslemleri, SupervisorBand::Control::CashBook);
    m_menu->addToMenu(m_cashButtons->Btn_GunSonuYeniGun, SupervisorBand::Control::DayEnd);
    m_menu->addToPanel(SalesMenu::Panel::SalesReview, m_cashButtons->Btn_GunSonu,
                       SupervisorBand::Control::DayEnd);
    m_menu->addToPanel(SalesMenu::Panel::SalesReview, m_cashButtons->Btn_GunGun);
    auto* summary = namedButton(QStringLiteral("Günün Özeti"), QStringLiteral("Btn_GununOzeti"), w);
    m_menu->addToPanel(SalesMenu::Panel::SalesReview, summary, SupervisorBand::Control::Reports);
    QObject::connect(summary, &QPushButton::clicked, w, [this, w] {
        if (!m_band->admit(Right::SatisRaporu) || !m_daySummaryOpener) {
            takeKeyboardBack();
            return;
        }
        m_daySummaryOpener(w);
    });
    QObject::connect(m_cashButtons, &SalesCashButtons::dayClosed, w, [this] {
        // A till with its own file numbers its receipts from 1 again; the shared counter was reset.
        if (m_ownLines.value_or(false))
            m_screen->numberFromOne();
        m_switch->restartReceipts();
    });
    QObject::connect(m_cashButtons, &SalesCashButtons::returnFocus, w, [this] { takeKeyboardBack(); });
    QObject::connect(m_cashButtons, &SalesCashButtons::barcodeReset, w, [this, w] {
        m_screen->setBarcodeText({});
        w->Edt_Barkod->clear();
        w->Edt_Barkod->setFocus();
    });

    m_menu->setOpener(T::PictureChange, [this, w] {
        if (m_pictures->changePicture())
            w->showPictures();
        takeKeyboardBack();
    });
    m_menu->setOpener(T::DepositRefund, [this] {
        m_deposit->run(m_screen->receiptNo());
        m_band->readTotals();
        m_menu->showBand();
        takeKeyboardBack();
    });
    for (T target : {T::StockWindow, T::PriceCheck, T::GoodsReceiving, T::Groups, T::SoldItems, T::Records,
                     T::Suppliers, T::Customers, T::CustomerList, T::PasswordChange})
        installOpener(target);
}
