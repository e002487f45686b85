#pragma once

#include "Installation.h"
#include "common/database/DatabaseLogin.h"

#include <QString>
#include <QVariant>

// The programs' own settings: an INI file in the user's configuration folder
// (~/.config/Tezvan/Tezvan.ini on Linux), not in the installation folder,
// which may be shared on the network and is itself a setting here.
//
// The file holds the database password, so it is kept readable by its owner
// only: created 0600 (its folder 0700) and tightened when found looser.
// Environment variables override the file: TEZVAN_HOME (installation folder),
// TEZVAN_DB_USER and TEZVAN_DB_PASSWORD (the database user and its password),
// TEZVAN_SETTINGS (the file itself).
class Settings {
public:
    explicit Settings(QString file = defaultFile());

    static QString defaultFile();
    const QString& file() const { return m_file; }

    QString installFolder() const;
    bool setInstallFolder(const QString& folder);
    Installation installation() const { return Installation(installFolder()); }

    // The password of the database user. Never write it to a log or a window.
    // This is the one reader of TEZVAN_DB_PASSWORD and of the default.
    QString databasePassword() const;
    // What a fresh server installation gives the database user.
    static QString defaultDatabasePassword();
    bool setDatabasePassword(const QString& password);
    // The user a till signs in to a store server as (the store user the server's set-up made);
    // the administrator where none is set. A local file is opened as the administrator.
    QString databaseUser() const;
    DatabaseLogin databaseLogin() const { return {databaseUser(), databasePassword()}; }

    // Settings still to come; keys like "Group/Name".
    QVariant value(const QString& key, const QVariant& defaultValue = {}) const;
    // False where the file cannot be written.
    bool setValue(const QString& key, const QVariant& value);

private:
    bool ensurePrivateFile() const;
    void tightenPermissions() const;

    QString m_file;
};
