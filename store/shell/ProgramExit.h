#pragma once

#include <QObject>

class Database;
class Dialogs;
class ProcessEnd;
class RecordList;

// The one orderly end of the store program: the login connection's work is
// committed, the user list's pending changes are written, then the windows
// close and the process ends. The other connections commit as they close.
class ProgramExit : public QObject {
    Q_OBJECT
public:
    ProgramExit(Database& loginDb, RecordList& users, Dialogs& dialogs, ProcessEnd& end,
                QObject* parent = nullptr);

    void run();
    bool hasRun() const { return m_running; }

signals:
    // The windows hide the splash and close the login window and the main menu.
    void closingWindows();

private:
    Database& m_db;
    RecordList& m_users;
    Dialogs& m_dialogs;
    ProcessEnd& m_end;
    bool m_running = false;
};
