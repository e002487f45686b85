/*
 * Takes the login from the first database connection to an accepted password. create() opens the
 * store database, firstShown() moves to the local file and firstActivated() opens that file anew;
 * each reopens the user list, and a failure ends the process. After that the user is picked by
 * name or by stepping through the rows, and accept() checks the password against the current row.
 * The window is steered by signals only.
 */
#include "LoginScreen.h"
#include "store/shell/Logging.h"

#include "ProcessEnd.h"
#include "common/database/Database.h"
#include "common/platform/Installation.h"
#include "common/platform/Launcher.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"

#include <QFileInfo>
#include <QLocale>

namespace {
const QString kUserName = QStringLiteral("KULLANICIADI");
}

LoginScreen::LoginScreen(Database& db, QString databasePassword, const Installation& installation,
                         Dialogs& dialogs, Launcher& launcher, ProcessEnd& end, QObject* parent)
    : QObject(parent), m_db(db), m_databasePassword(std::move(databasePassword)),
      m_installation(installation), m_dialogs(dialogs), m_launcher(launcher), m_end(end),
      m_users(db, QStringLiteral("select * from SIFRE"), QStringLiteral("SIFRE"), QStringLiteral("SIFID"),
              QStringLiteral("SIFID"))
{
    // Any change of row clears both marks, also one made by userNameLeft(). They therefore hold
    // only while the user stays on the end row.
    connect(&m_users, &RecordList::currentChanged, this, [this] {
        m_pastLast = false;
        m_pastFirst = false;
    });
}

QString LoginScreen::notice()
{
    return QStringLiteral("YENİ VERİTABANINDA İLK KULLANICININ ŞİFRESİNİ, VERİTABANINI TEZVAN-DB İLE "
                          "OLUŞTURAN YÖNETİCİ BELİRLEDİ");
}

QString LoginScreen::caption()
{
    return QStringLiteral("Kullanıcı Şifre Girişi  ") + notice();
}

QString LoginScreen::noticeHint()
{
    // The Turkish locale matters: it turns "I" into "ı" and "İ" into "i", so "KULLANICININ"
    // becomes "kullanıcının". The plain toLower() would give a dotted i there.
    return QLocale(QLocale::Turkish).toLower(notice());
}

QString LoginScreen::enterHint()
{
    return QStringLiteral("şifre girilmiş durumda tamam tuşuna basın ");
}

// An open connection is closed first, as m_db is used for one file after the other. A
// DatabaseError goes on to the caller, and each caller treats it differently.
void LoginScreen::openConnection(const QString& path)
{
    if (m_db.isOpen())
        m_db.close();
    m_db.open(path, m_databasePassword);
}

bool LoginScreen::create()
{
    m_failed = 0;
    const bool opened = guarded(m_dialogs, lcShell, "opening the store database at the start", [&] {
        // The connection's own failure is not reported; the list's second
        // attempt is, and it stops the start.
        try {
            openConnection(m_installation.storeDatabase());
        } catch (const DatabaseError&) {
        }
        // Reached with a closed connection only if the first attempt failed. An error thrown here
        // leaves the lambda, so guarded() returns false and the process is ended.
        if (!m_db.isOpen())
            openConnection(m_installation.storeDatabase());
        m_users.open();
    });
    if (!opened)
        m_end.endProcess(1);
    return opened;
}

bool LoginScreen::firstShown()
{
    const QString path = m_installation.localDatabase();
    try {
        // The list is closed before its connection is exchanged and opened again on the new one;
        // keep this order.
        m_users.close();
        openConnection(path);
        m_users.open();
    } catch (const DatabaseError& e) {
        qCWarning(lcShell, "%s: %s", qPrintable(path), qPrintable(e.text()));
        m_end.endProcess(1);
        return false;
    }
    m_failed = 0;
    return true;
}

bool LoginScreen::firstActivated()
{
    if (m_activated)
        return true;
    // Set before the attempt, not after it: the message box of a failure can make the window
    // active again, and that second call must not open everything once more.
    m_activated = true;
    try {
        m_users.close();
        openConnection(m_installation.localDatabase());
        m_users.open();
    } catch (const DatabaseError& e) {
        logDatabaseError(lcShell, "opening the till's own database", e);
        installerCase(e.text());
        return false;
    }
    emit hideSplash();
    emit focusPassword();
    m_failed = 0;
    return true;
}

// isFile() is false for a missing path and for a folder, so the installer is started only where
// there is a file. Without it the message carries the database's error text. Both ways end the
// process with code 1.
void LoginScreen::installerCase(const QString& errorText)
{
    const QString installer = m_installation.databaseInstaller();
    if (QFileInfo(installer).isFile()) {
        m_dialogs.message(
            QStringLiteral("BİLGİSAYARINIZA ÖNCE FİREBİRD VERİ TABANI KURULACAK !!\n"
                           "VERİTABANI KURULDUKTAN SONRA TEZVAN PROGRAMINI TEKRAR ÇALIŞTIRIN !!"));
        m_launcher.start(installer);
    } else {
        // No installer to start here: the client comes with the system's packages.
        m_dialogs.message(QStringLiteral("BİLGİSAYARINIZDA FİREBİRD VERİTABANI İSTEMCİSİ EKSİK !!\n"
                                         "README DOSYASINDAKİ KURULUM KOMUTUYLA KURUN, SONRA TEZVAN "
                                         "PROGRAMINI TEKRAR ÇALIŞTIRIN !!\n\n") +
                          errorText);
    }
    m_end.endProcess(1);
}

void LoginScreen::setPasswordText(const QString& text)
{
    // Equal text raises no signal, which stops an echo between the box and this object when each
    // passes its text to the other.
    if (text == m_password)
        return;
    m_password = text;
    emit passwordTextChanged(m_password);
}

void LoginScreen::clearPassword()
{
    setPasswordText(QString());
    emit focusPassword();
}

// The result of the search isn't looked at. accept() works with whichever row is current
// afterwards.
void LoginScreen::userNameLeft(const QString& text)
{
    if (m_users.isOpen())
        m_users.locate(kUserName, text, RecordList::Match::Exact);
}

// Reaching the last row gives no message. The next call there only sets m_pastLast, and the one
// after that shows the message, as does each further one until the row changes. The password is
// emptied in every case, since it was typed for another user.
void LoginScreen::nextUser()
{
    if (m_pastLast) {
        m_dialogs.message(QStringLiteral("son kayıttasınız "), QStringLiteral("dikkat"));
        emit focusPreviousButton();
    }
    if (m_users.isOpen()) {
        if (m_users.atLast()) {
            // Cleared by hand because the row doesn't change here, so currentChanged doesn't do
            // it. With a single user the row is both first and last, and only one mark may stand.
            m_pastFirst = false;
            m_pastLast = true;
        } else {
            m_users.next();
        }
    }
    clearPassword();
}

// The mirror of nextUser(): the first call on the first row sets m_pastFirst, the second brings
// the message.
void LoginScreen::previousUser()
{
    if (m_pastFirst) {
        m_dialogs.message(QStringLiteral("ilk kayıttasınız"), QStringLiteral("dikkat"));
        emit focusNextButton();
    }
    if (m_users.isOpen()) {
        if (m_users.atFirst()) {
            m_pastLast = false;
            m_pastFirst = true;
        } else {
            m_users.previous();
        }
    }
    clearPassword();
}

void LoginScreen::accept()
{
    // With no user to sign in as, no password is right.
    if (m_users.isOpen() && !m_users.isEmpty() && m_password == m_users.text(QStringLiteral("SIFRE"))) {
        m_user = SignedInUser::fromRow(m_users.current());
        emit signedIn(*m_user);
        return;
    }
    // The first wrong try empties the box, the second also warns that one is left, and the third
    // asks for the exit. A successful opening of the local database sets the count back to 0.
    ++m_failed;
    if (m_failed == 2)
        m_dialogs.message(QStringLiteral("son hakkınız yanlış değer girerseniz\nprogram kapatılaçak !!!!"));
    if (m_failed < 3)
        clearPassword();
    else
        emit exitRequested();
}

void LoginScreen::cancel()
{
    emit exitRequested();
}
