/*
 * Carries out the main menu's choices. The data path text is kept in step with the current row of
 * m_veri, and openSales() hands that text and the user to the sales screens. Windows are opened,
 * hidden and minimised by signals, while messages and other programs go through the Services.
 * Programs that need the database free are queued for the exit instead of being started at once.
 */
#include "MainMenu.h"

#include "Logging.h"

#include "common/database/Database.h"
#include "common/platform/Installation.h"
#include "common/platform/Launcher.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"
#include "store/sales/SalesScreens.h"

namespace {
const QString kYol = QStringLiteral("YOL");
const QString kVerid = QStringLiteral("VERID");
} // namespace

MainMenu::MainMenu(Database& veriDb, Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services)), m_db(veriDb), m_veri(veriDb)
{
    // Moving to another row, reloading the rows and editing a value can each change the path, so
    // all three lead to syncPathText(), which drops the calls that change nothing.
    connect(&m_veri, &RecordList::currentChanged, this, &MainMenu::syncPathText);
    connect(&m_veri, &RecordList::rowsChanged, this, &MainMenu::syncPathText);
    connect(&m_veri, &RecordList::valueChanged, this, &MainMenu::syncPathText);
}

QString MainMenu::banner()
{
    return QStringLiteral(
        "                    TEZVAN YAZILIM  -  TEZVAN PRO MARKET PROGRAMI İŞİNİN UZMANI  -  "
        "www.tezvan.example                    ");
}

QString MainMenu::networkHintText()
{
    return QStringLiteral("Programı ağda kullanmak için Tezvan klasörünü paylaşıma açın \n"
                          " windows güvenlik duvarından  bağlantı noktası 3050 porta erişim izni  verin\n"
                          "örnek yazılması gereken veri yolu: 192.168.1.20/3050:/srv/tezvan/TezvanPro.gdb");
}

// Called on every showing and activation. An open list is left as it is, and after a failure the
// next activation tries again.
void MainMenu::openPaths()
{
    if (m_veri.isOpen())
        return;
    guarded(m_s.dialogs, lcShell, "opening the data paths", [&] { m_veri.open(); });
}

void MainMenu::shown()
{
    openPaths();
}

void MainMenu::activated()
{
    emit hideSplash();
    openPaths();
    // An already open list raises no signal here, so the text is compared once more by hand.
    syncPathText();
}

void MainMenu::syncPathText()
{
    const QString text = m_veri.isOpen() ? m_veri.currentPath() : QString();
    if (text == m_pathText)
        return;
    m_pathText = text;
    emit pathTextChanged(m_pathText);
}

void MainMenu::setPathText(const QString& text)
{
    if (text == m_pathText)
        return;
    // Set before the row is written: if valueChanged then runs syncPathText(), it finds the same
    // text and stays quiet, and the signal below is the only one. Without a row the text lives
    // only here, yet openSales() still uses it.
    m_pathText = text;
    if (m_veri.isOpen() && !m_veri.isEmpty())
        m_veri.setValue(kYol, text);
    emit pathTextChanged(m_pathText);
}

QString MainMenu::idText() const
{
    return m_veri.isOpen() && !m_veri.isEmpty() ? QString::number(m_veri.currentId()) : QString();
}

void MainMenu::setIdText(const QString& text)
{
    // Text equal to the present id writes nothing, so leaving the box unchanged doesn't touch the
    // row.
    if (!m_veri.isOpen() || m_veri.isEmpty() || text == idText())
        return;
    m_veri.setValue(kVerid, text.trimmed().toInt());
}

void MainMenu::editDataPath()
{
    const QString path =
        m_s.dialogs.input(QStringLiteral("veriyolu girin"), QStringLiteral("veri yolu")).value_or(QString());
    // Cancelling the input counts as an empty path, because value_or() turns both into an empty
    // string.
    if (path.isEmpty()) {
        m_s.dialogs.message(QStringLiteral("Veri yolunu boş gecemezsiniz işlem iptal edilecek"));
        return;
    }
    m_s.dialogs.message(QStringLiteral("seçtiginiz veri yolu ") + path);
    if (!m_s.dialogs.confirm(QStringLiteral("seçtiginiz veri yolunu onaylıyormusunuz"),
                             QStringLiteral("veri yolu onaylama"), Dialogs::Icon::Question))
        return;
    // Storing and committing share one guard. If either fails, the method returns before the edit
    // is hidden, so the user can try again. The list may still be closed after an earlier failure,
    // hence the open() here.
    if (!guarded(m_s.dialogs, lcShell, "storing the data path", [&] {
            if (!m_veri.isOpen())
                m_veri.open();
            m_veri.storePath(path);
            m_db.commit();
        }))
        return;
    syncPathText();
    m_dataPathEditVisible = false;
    emit dataPathEditVisibleChanged(false);
}

void MainMenu::networkHint()
{
    m_s.dialogs.message(networkHintText());
}

void MainMenu::userManagement()
{
    if (m_user.can(Right::Tanimlama))
        emit openUserManagement();
    else
        m_s.dialogs.message(QStringLiteral(" Yetkili değilsiniz"));
}

void MainMenu::webcam()
{
    m_s.dialogs.message(QStringLiteral("program minimize edilecek simge durumunda olacak "));
    emit minimise();
    // Uses the launcher that starts at once, as this program goes on running beside the camera
    // program.
    m_s.launcher.start(m_s.installation.cameraProgram());
}

void MainMenu::reports()
{
    emit openReports();
}

void MainMenu::about()
{
    emit openAbout();
}

void MainMenu::backup()
{
    m_s.dialogs.message(QStringLiteral("Program kapatılacak Program açıken yedekleme yapılamaz"));
    // Only queued here: the tool starts after this program has closed its database connections.
    // The exit request below is what gets it started.
    m_s.launcherAtExit.start(m_s.installation.backupTool());
    emit exitRequested();
}

void MainMenu::labels()
{
    m_s.dialogs.message(QStringLiteral("program KAPATILACAK RAF ETİKETİ PROGRAMI AÇILAÇAK "));
    // Queued for the exit in the same way as the backup tool.
    m_s.launcherAtExit.start(m_s.installation.labelProgram());
    emit exitRequested();
}

void MainMenu::openSales()
{
    // m_opening stops a second call that arrives while the screens are still being opened;
    // m_salesOpened stops any call after a success. A failed attempt sets neither for good, so the
    // user can try again.
    if (m_opening || m_salesOpened)
        return;
    m_opening = true;
    // A copy, because m_pathText can change during the opening. m_lastOpenedPath then holds the
    // path that was really used.
    const QString path = m_pathText;
    if (m_userManagementVisible) {
        m_userManagementVisible = false;
        emit userManagementVisibleChanged(false);
    }
    // The sales screens expect capital letters.
    if (m_s.capsLockOn)
        m_s.capsLockOn();
    emit showCover();
    const bool opened = m_s.sales.open(path, m_user);
    // The cover goes and m_opening is cleared before the result is looked at, so a failure leaves
    // the menu usable.
    emit hideCover();
    m_opening = false;
    if (!opened)
        return;
    m_lastOpenedPath = path;
    m_salesOpened = true;
    emit hideMenu();
}

void MainMenu::exit()
{
    emit exitRequested();
}
