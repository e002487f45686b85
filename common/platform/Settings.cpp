/*
 * Keeps only the path of an INI file and opens a short-lived QSettings for each read or write.
 * Lookups try an environment variable first, then the stored value, then a built-in default.
 * Writes go through setValue(), which makes sure a private file exists, lets QSettings write it
 * and then narrows the permissions again.
 */
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString installFolderKey = u"Installation/Folder"_s;
const QString passwordKey = u"Database/Password"_s;
const QString userKey = u"Database/User"_s;

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString environment(const char* name)
{
    return qEnvironmentVariable(name);
}

} // namespace

Settings::Settings(QString file) : m_file(std::move(file))
{
    tightenPermissions();
}

QString Settings::defaultFile()
{
    QString overridden = environment("TEZVAN_SETTINGS");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Tezvan/Tezvan.ini"_s;
}

QString Settings::installFolder() const
{
    QString overridden = environment("TEZVAN_HOME");
    if (!overridden.isEmpty())
        return overridden;
    const QString stored = value(installFolderKey).toString();
    return stored.isEmpty() ? Installation::defaultFolder() : stored;
}

bool Settings::setInstallFolder(const QString& folder)
{
    return setValue(installFolderKey, folder);
}

QString Settings::databasePassword() const
{
    // Tests whether the variable is set, not whether it has text: set but empty, it gives an empty
    // password and the file is not asked. For the folder and the user, an empty variable counts as
    // none.
    if (qEnvironmentVariableIsSet("TEZVAN_DB_PASSWORD"))
        return environment("TEZVAN_DB_PASSWORD");
    return value(passwordKey, defaultDatabasePassword()).toString();
}

QString Settings::defaultDatabasePassword()
{
    return u"masterkey"_s;
}

bool Settings::setDatabasePassword(const QString& password)
{
    return setValue(passwordKey, password);
}

QString Settings::databaseUser() const
{
    // Trimmed before the test, so a variable or stored value of blanks alone falls through to the
    // next source.
    QString user = environment("TEZVAN_DB_USER").trimmed();
    if (user.isEmpty())
        user = value(userKey).toString().trimmed();
    return user.isEmpty() ? DatabaseLogin::administrator() : user;
}

QVariant Settings::value(const QString& key, const QVariant& defaultValue) const
{
    if (!QFileInfo::exists(m_file))
        return defaultValue;
    QSettings s(m_file, QSettings::IniFormat);
    return s.value(key, defaultValue);
}

bool Settings::setValue(const QString& key, const QVariant& value)
{
    if (!ensurePrivateFile())
        return false;
    {
        QSettings s(m_file, QSettings::IniFormat);
        s.setValue(key, value);
        // Writes now, so that status() can report a failure; left to the destructor, a failed
        // write would go unnoticed.
        s.sync();
        if (s.status() != QSettings::NoError)
            return false;
    }
    // QSettings replaces the file on writing; make sure the new one is private too.
    tightenPermissions();
    return true;
}

bool Settings::ensurePrivateFile() const
{
    const QFileInfo info(m_file);
    QDir dir = info.absoluteDir();
    if (!dir.exists()) {
        if (!dir.mkpath(u"."_s))
            return false;
        // Only a folder created here is narrowed; one that already existed keeps its permissions.
        QFile::setPermissions(dir.absolutePath(), ownerFolder);
    }
    if (info.exists())
        return true;
    // Created private from the start: there is no moment in which another
    // user could open it.
    QFile f(m_file);
    // NewOnly refuses an existing file. If another process created it since the check above, the
    // open fails but the file is there, which counts as success.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return f.exists();
    return true;
}

void Settings::tightenPermissions() const
{
    const QFileInfo info(m_file);
    if (!info.exists())
        return;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // A 0644 file has group and other read bits and becomes 0600; a 0400 file has neither and
    // stays as it is.
    if (info.permissions() & others)
        QFile::setPermissions(m_file, ownerOnly);
}
