#pragma once

#include "common/database/RecordList.h"

#include <QObject>

class Database;
class Dialogs;

// Changing the manager password (the first USERS row) on the sales connection.
class ManagerPasswordChange : public QObject {
    Q_OBJECT
public:
    ManagerPasswordChange(Database& salesDb, Dialogs& dialogs, QObject* parent = nullptr);

    void opened(); // the window is created: the list opens
    void shown();  // pending changes are written and the list re-read
    void closed(); // the same, then the list closes
    void change(); // "Şifre Degiştir"

    RecordList& list() { return m_users; }

signals:
    void focusCloseButton();

private:
    void applyAndRefresh();

    Dialogs& m_dialogs;
    RecordList m_users;
};
