#include "DatabasePath.h"

#include "common/platform/FileLookup.h"

#include <QRegularExpression>

bool DatabasePath::isServerPath(const QString& path)
{
    // Host names, IPv4 addresses or a bracketed IPv6 address; then an optional
    // "/port" or "/service"; then the colon before the file part.
    static const QRegularExpression server(
        QStringLiteral("^(?:\\[[0-9A-Fa-f:.]+\\]|[A-Za-z0-9][A-Za-z0-9._-]*)(?:/[A-Za-z0-9_-]+)?:"));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return server.match(path).hasMatch() && !drive.match(path).hasMatch();
}

QString DatabasePath::resolveLocal(const QString& path)
{
    return FileLookup::resolve(path);
}
