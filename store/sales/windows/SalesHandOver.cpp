#include "store/sales/windows/SalesHandOver.h"

#include "common/database/DatabasePath.h"
#include "common/platform/Installation.h"
#include "common/platform/SystemSounds.h"
#include "common/ui/Dialogs.h"
#include "store/cash/windows/SalesCashButtons.h"
#include "store/devices/windows/DevicePanels.h"
#include "store/sales/PictureKeys.h"
#include "store/sales/SaleScreen.h"
#include "store/sales/receipt/ReceiptPrinter.h"
#include "store/sales/windows/ScanSafeDialogs.h"
#include "store/sales/windows/UntAnapas.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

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
    if (qApp)
        qApp->removeEventFilter(&m_keys);
    m_window.reset();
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
        m_local.open(m_installation.localDatabase(), m_password);
        m_local.shareTransactionWith(m_db);
    }
    return true;
}

bool SalesHandOver::open(const QString& dataPath, const SignedInUser& user)
{
    try {
        if (m_local.isOpen())
            m_local.close();
        if (m_db.isOpen())
            m_db.close();
        // Stored paths may name the original installation folder ("C:\Tezvan\...").
        const QString resolved = m_installation.resolvePath(dataPath);
        m_db.open(resolved, m_password);
        if (!openLocal(resolved)) {
            m_db.close();
            return false;
        }
    } catch (const DatabaseError& e) {
        m_dialogs.error(e.text());
        return false;
    }
    if (!m_screen) {
        // The screen's boxes hold a scan made while they are open for the barcode box.
        m_screenDialogs = std::make_unique<ScanSafeDialogs>(m_dialogs);
        m_screen =
            std::make_unique<SaleScreen>(SaleScreen::Services{m_db, *m_screenDialogs, m_devices, *m_sounds,
                                                              *m_receipts, m_clock, &linesDatabase()},
                                         user);
        m_pictures = std::make_unique<PictureKeys>(m_db, m_dialogs, m_installation);
        m_window = std::make_unique<TAnaform>(*m_screen, m_pictures.get());
        m_screenDialogs->setTarget(m_window->Edt_Barkod);
        m_window->addSidePanel(
            new DevicePanels(m_devices, [w = m_window.get()] { w->Edt_Barkod->setFocus(); }));
        m_keys.addScreen(m_screen.get());
        qApp->installEventFilter(&m_keys);
        QObject::connect(m_window.get(), &TAnaform::programExitRequested, m_window.get(), [this] {
            if (m_programExit)
                m_programExit();
        });
        m_cashButtons = new SalesCashButtons(m_db, m_clock, m_dialogs, user, *m_output, m_window.get());
        m_cashButtons->receiptNo = [this] { return m_screen->receiptNo(); };
        m_cashButtons->linesDatabase = &linesDatabase();
        m_window->addButtonRow({m_cashButtons->Btn_KasaIslemleri, m_cashButtons->Btn_GunSonu,
                                m_cashButtons->Btn_GunSonuYeniGun, m_cashButtons->Btn_GunGun});
        QObject::connect(m_cashButtons, &SalesCashButtons::dayClosed, m_window.get(), [this] {
            if (m_ownLines.value_or(false))
                m_screen->numberFromOne();
            m_screen->show();
        });
        QObject::connect(m_cashButtons, &SalesCashButtons::returnFocus, m_window.get(), [this] {
            m_screen->setBarcodeText({});
            m_window->Edt_Barkod->clear();
            m_window->Edt_Barkod->setFocus();
        });
    }
    m_screen->show();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->Edt_Barkod->setFocus();
    return true;
}
