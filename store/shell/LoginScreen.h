#pragma once

#include "common/database/RecordList.h"
#include "store/users/SignedInUser.h"

#include <QObject>
#include <QString>
#include <optional>

class Database;
class Dialogs;
class Installation;
class Launcher;
class ProcessEnd;

// The login window's logic: its connection to the local database file, the
// user list over SIFRE, the password box and the failed-login counter.
class LoginScreen : public QObject {
    Q_OBJECT
public:
    LoginScreen(Database& db, QString databasePassword, const Installation& installation, Dialogs& dialogs,
                Launcher& launcher, ProcessEnd& end, QObject* parent = nullptr);

    // The texts of the window that tell where a new database's first password comes from.
    static QString caption();
    static QString notice();     // in capitals, as the caption carries it
    static QString noticeHint(); // the same in lower case, below the boxes
    static QString enterHint();

    // When the window is created: the connection opens on the store database
    // and the user list opens. A failure is shown and ends the process.
    bool create();
    // First showing: the connection moves to the local database file. A
    // failure ends the process without a message.
    bool firstShown();
    // First activation: the connection is opened again. A failure tells the
    // user to install the database client and ends the process.
    bool firstActivated();

    Database& database() { return m_db; }
    RecordList& users() { return m_users; }
    int failedLogins() const { return m_failed; }
    QString userName() const { return m_users.text(QStringLiteral("KULLANICIADI")); }

    const QString& passwordText() const { return m_password; }
    void setPasswordText(const QString& text);

    void userNameLeft(const QString& text);
    void nextUser();     // "Sonraki Kullanıcı"
    void previousUser(); // "Önceki Kullanıcı"
    void accept();       // "TAMAM"
    void cancel();       // "CIKIS"

    // A copy of the user's row taken when the password was accepted; none before.
    const std::optional<SignedInUser>& signedInUser() const { return m_user; }

signals:
    void passwordTextChanged(const QString& text);
    void focusPassword();
    void focusNextButton();
    void focusPreviousButton();
    void hideSplash();
    void signedIn(const SignedInUser& user);
    void exitRequested(); // the program exit

private:
    void openConnection(const QString& path);
    void installerCase(const QString& errorText);
    void clearPassword();

    Database& m_db;
    QString m_databasePassword;
    const Installation& m_installation;
    Dialogs& m_dialogs;
    Launcher& m_launcher;
    ProcessEnd& m_end;
    RecordList m_users;
    QString m_password;
    quint8 m_failed = 0;
    // Set by a move beyond the last (first) row, cleared by any other move.
    bool m_pastLast = false;
    bool m_pastFirst = false;
    bool m_activated = false;
    std::optional<SignedInUser> m_user;
};
