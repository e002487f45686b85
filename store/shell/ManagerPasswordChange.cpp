/*
 * Replaces the password in the PASS column of the first USERS row, after asking for the current
 * one and then twice for the new one. The list follows the window: it is read when the window is
 * created, written and re-read when it is shown, and written once more before it closes. The
 * database steps run inside guarded(), and success is reported only when the guarded part of
 * change() returned true.
 */
#include "ManagerPasswordChange.h"

#include "Logging.h"

#include "common/database/Schema.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Guarded.h"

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
    guarded(m_dialogs, lcShell, "opening the manager password", [&] { m_users.open(); });
}

void ManagerPasswordChange::applyAndRefresh()
{
    // Nothing can be written or re-read while the list is closed, as when opened() did not
    // succeed.
    if (!m_users.isOpen())
        return;
    guarded(m_dialogs, lcShell, "storing the manager password", [&] {
        m_users.applyUpdates();
        m_users.refresh();
    });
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
    // A cancelled prompt reads as an empty string, the same as an empty entry.
    const auto ask = [this](const QString& caption) {
        return m_dialogs.input(caption, QStringLiteral("sifre"), QString(), Dialogs::Echo::Password)
            .value_or(QString());
    };
    const auto changed = guarded(m_dialogs, lcShell, "changing the manager password", [&] {
        if (!m_users.isOpen())
            m_users.open();
        // The password belongs to the first row, so the list returns there whatever row was
        // current.
        m_users.first();
        const QString current = m_users.isEmpty() ? QString() : m_users.text(kPass);
        if (ask(QStringLiteral("gecerli sifre")) != current) {
            emit focusCloseButton();
            return false;
        }
        const QString first = ask(QStringLiteral("yeni sifre"));
        const QString second = ask(QStringLiteral("yeni sifre"));
        if (first != second) {
            m_dialogs.message(QStringLiteral("iki sifre aynı degil"));
            emit focusCloseButton();
            return false;
        }
        // A table without a row has an empty manager password; changing it
        // creates the first row.
        if (m_users.isEmpty()) {
            m_users.append();
            m_users.setValue(QStringLiteral("ID"), 1);
        } else {
            m_users.edit();
        }
        m_users.setValue(kPass, first.left(storeSchema().width(QStringLiteral("USERS"), kPass)));
        // The order matters: post() completes the row in the list, applyUpdates() sends it on, and
        // refresh() reads back what is stored.
        m_users.post();
        m_users.applyUpdates();
        m_users.refresh();
        return true;
    });
    // An empty result counts as false, so it ends here like a wrong password or two different
    // entries.
    if (!changed.value_or(false))
        return;
    emit focusCloseButton();
    m_dialogs.message(QStringLiteral(" Sifrenizin gecerli olması\n icin programı kapatın tekrar acın"));
}
