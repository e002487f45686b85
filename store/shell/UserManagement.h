#pragma once

#include "store/users/SignedInUser.h"

#include <QList>
#include <QObject>
#include <QString>

class Database;
class Dialogs;
class RecordList;

// User management over the login window's user list. It moves that list's
// current row freely: the signed-in user is a copy taken at login, so nothing
// done here changes who is signed in or which rights they hold in this run.
class UserManagement : public QObject {
    Q_OBJECT
public:
    struct RightBox {
        Right right;
        QString caption;
        QString hint;
    };
    // The rights the window shows, in the order of its check boxes.
    static const QList<RightBox>& rightBoxes();

    // db: the connection the user list reads from.
    UserManagement(Database& db, RecordList& users, Dialogs& dialogs, const SignedInUser& signedIn,
                   QObject* parent = nullptr);

    RecordList& users() { return m_users; }

    // "Yeni Kayıt", "DÜZENLE", "Sil" and "Kaydet" are offered only to a user
    // who may define users.
    bool editButtonsVisible() const;

    void newUser();    // "Yeni Kayıt"
    void editUser();   // "DÜZENLE"
    void removeUser(); // "Sil": the deletion stays pending until "Kaydet" or the program exit
    void save();       // "Kaydet": written and committed
    void passwordLeft();

    void setField(const QString& column, const QString& text);
    void setRight(Right right, bool granted); // a check box: "True" or "False"
    bool right(Right right) const;

signals:
    void focusNewUserButton();
    void focusFirstName();

private:
    int numberForNewUser() const;

    Database& m_db;
    RecordList& m_users;
    Dialogs& m_dialogs;
    SignedInUser m_signedIn;
};
