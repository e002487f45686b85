/*
 * Replaces the manager password once the current one has been typed correctly. opened, shown and
 * closed follow the window's life and keep the list written and re-read, while change runs the
 * whole dialogue and writes the result itself. A failure while opening, writing or re-reading is
 * shown in a dialog.
 */
#include "ManagerPasswordChange.h"

#include "common/database/DatabaseError.h"
#include "common/database/Schema.h"
#include "common/ui/Dialogs.h"

namespace {
const QString kPass = QStringLiteral("PASS");
}

ManagerPasswordChange::ManagerPasswordChange(Database& salesDb, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs),
      m_users(salesDb, QStringLiteral("select * from USERS"), QStringLiteral("USERS"), QStringLiteral("ID"))
{
}

void ManagerPasswordChange::opened()
{
    try {
        m_users.open();
    } catch (const DatabaseError& e) {
        m_dialogs.error(e.text());
    }
}

void ManagerPasswordChange::applyAndRefresh()
{
    // The list is still closed if opened failed, and then there is nothing to write.
    if (!m_users.isOpen())
        return;
    try {
        // Pending changes are written before the re-read, which fetches the rows anew.
        m_users.applyUpdates();
        m_users.refresh();
    } catch (const DatabaseError& e) {
        m_dialogs.error(e.text());
    }
}

void ManagerPasswordChange::shown()
{
    applyAndRefresh();
}

void ManagerPasswordChange::closed()
{
    applyAndRefresh();
    m_users.close();
}

void ManagerPasswordChange::change()
{
    const auto ask = [this](const QString& caption) {
        return m_dialogs.input(caption, QStringLiteral("sifre"), QString(), Dialogs::Echo::Password)
            .value_or(QString());
    };
    try {
        // Gives the list another chance where opened could not open it.
        if (!m_users.isOpen())
            m_users.open();
        // The list may stand on another row, but the manager password is the one in the first.
        m_users.first();
        const QString current = m_users.isEmpty() ? QString() : m_users.text(kPass);
        if (ask(QStringLiteral("gecerli sifre")) != current) {
            emit focusCloseButton();
            return;
        }
        const QString first = ask(QStringLiteral("yeni sifre"));
        const QString second = ask(QStringLiteral("yeni sifre"));
        if (first != second) {
            m_dialogs.message(QStringLiteral("iki sifre aynı degil"));
            emit focusCloseButton();
            return;
        }
        // A table without a row has an empty manager password; changing it
        // creates the first row.
        if (m_users.isEmpty()) {
            m_users.append();
            m_users.setValue(QStringLiteral("ID"), 1);
        } else {
            m_users.edit();
        }
        // Cut to the column's width so that the value fits the column.
        m_users.setValue(kPass, first.left(storeSchema().width(QStringLiteral("USERS"), kPass)));
        m_users.post();
        m_users.applyUpdates();
        m_users.refresh();
    } catch (const DatabaseError& e) {
        m_dialogs.error(e.text());
        return;
    }
    emit focusCloseButton();
    // Reached only when the write and the re-read raised no error.
    m_dialogs.message(QStringLiteral(" Sifrenizin gecerli olması\n icin programı kapatın tekrar acın"));
}
