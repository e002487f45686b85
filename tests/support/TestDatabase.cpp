/*
 * Hands each test its own copy of a template database whose path comes from the environment.
 * freshCopy makes a new temporary folder and copies into it through freshCopyTo; freshServerCopy
 * builds on that and passes the copy to the server's user. A missing template or a failed copy
 * ends the process through qFatal, so callers need not check for either.
 */
#include "TestDatabase.h"

#include "common/platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace testdb {
namespace {

// Owns the temporary folders. The static list is destroyed at normal process exit, and each
// QTemporaryDir then removes its folder.
std::vector<std::unique_ptr<QTemporaryDir>>& folders()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    return dirs;
}

QString templatePath(Template t)
{
    const char* var = t == Template::Demo ? "TEZVAN_TEST_DEMO_TEMPLATE" : "TEZVAN_TEST_TEMPLATE";
    const QString path = qEnvironmentVariable(var);
    if (path.isEmpty() || !QFile::exists(path))
        qFatal("%s does not name a template database; run the tests through ctest", var);
    return path;
}

int counter = 0;

} // namespace

QString password()
{
    const QString p = qEnvironmentVariable("TEZVAN_TEST_PASSWORD");
    return p.isEmpty() ? Settings::defaultDatabasePassword() : p;
}

QString tempFolder()
{
    folders().push_back(std::make_unique<QTemporaryDir>());
    return folders().back()->path();
}

QString freshCopy(Template t)
{
    return freshCopyTo(QDir(tempFolder()).filePath(QStringLiteral("store%1.fdb").arg(++counter)), t);
}

QString freshCopyTo(const QString& target, Template t)
{
    // QFile::copy does not overwrite, so a target that already exists is fatal too.
    if (!QFile::copy(templatePath(t), target))
        qFatal("cannot copy the template database to %s", qPrintable(target));
    // The copy takes over the template's permissions, so write access is set explicitly in case
    // the template is read-only.
    QFile::setPermissions(target,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return target;
}

QString serverAddress()
{
    return qEnvironmentVariable("TEZVAN_TEST_SERVER");
}

QString freshServerCopy(Template t)
{
    const QString server = serverAddress();
    if (server.isEmpty())
        return {};
    const QString local = freshCopy(t);
    // The server opens its files as its own user.
    if (const passwd* pw = getpwnam("firebird")) {
        const QString dir = QFileInfo(local).absolutePath();
        // The folder changes hands as well as the file, because QTemporaryDir creates it for its
        // owner alone. Changing the owner normally needs root; a failure only warns, and the path
        // is still returned.
        if (chown(QFile::encodeName(dir).constData(), pw->pw_uid, pw->pw_gid) != 0 ||
            chown(QFile::encodeName(local).constData(), pw->pw_uid, pw->pw_gid) != 0)
            qWarning("cannot hand %s to user firebird", qPrintable(local));
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return server + QLatin1Char(':') + local;
}

} // namespace testdb
