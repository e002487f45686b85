#include "ProgramExit.h"

#include "Logging.h"

#include "ProcessEnd.h"
#include "common/database/Database.h"
#include "common/database/RecordList.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"

ProgramExit::ProgramExit(Database& loginDb, RecordList& users, Dialogs& dialogs, ProcessEnd& end,
                         QObject* parent)
    : QObject(parent), m_db(loginDb), m_users(users), m_dialogs(dialogs), m_end(end)
{
}

void ProgramExit::run()
{
    // Closing the windows below can ask for the exit again.
    if (m_running)
        return;
    m_running = true;
    // A change the database refuses is shown, and the program ends all the
    // same: staying would leave a process with no window to return to.
    guarded(m_dialogs, lcShell, "storing the work at the exit", [&] {
        if (m_db.isOpen()) {
            m_db.commit();
            if (m_users.isOpen()) {
                if (m_users.state() == RecordList::State::Edit ||
                    m_users.state() == RecordList::State::Insert)
                    m_users.post();
                m_users.applyUpdates();
                m_users.refresh();
            }
        }
    });
    m_users.close();
    guarded(m_dialogs, lcShell, "closing the database at the exit", [&] { m_db.close(); });
    emit closingWindows();
    m_end.endProcess(0);
}
