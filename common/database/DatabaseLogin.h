#pragma once

#include "DatabasePath.h"

#include <QString>

// Who a connection signs in as. A store server gives the tills a user of their own, with
// rights on the store's tables only; its administrator is for the server's own tools. The
// embedded engine checks no password and a local file's tables belong to the administrator,
// so a local file is always opened as the administrator, whatever user is set.
struct DatabaseLogin {
    static QString administrator() { return QStringLiteral("SYSDBA"); }

    DatabaseLogin() = default;
    // A password alone: the administrator's (a single till, the tools).
    DatabaseLogin(QString password) : password(std::move(password)) {}
    DatabaseLogin(QString user, QString password) : user(std::move(user)), password(std::move(password)) {}

    QString userFor(const QString& path) const
    {
        return DatabasePath::isServerPath(path) && !user.trimmed().isEmpty() ? user.trimmed()
                                                                             : administrator();
    }

    QString user = administrator();
    QString password; // never logged or shown
};
