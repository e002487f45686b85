#pragma once

#include "DatabaseBackup.h"
#include "common/database/DatabaseLogin.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Clock;
class Dialogs;
class Settings;

// The backup program's work: once the store program has ended, the store
// database is backed up to a dated file in the backup folder, only the
// newest files are kept, and the user is told where the backup went.
class AutoBackup {
public:
    struct Plan {
        QString database; // the data path: a local file or "host/3050:/path"
        QString folder;   // where the backups go
        int keep = 10;    // how many backups stay
        DatabaseLogin login;
    };

    static QString folderSetting() { return QStringLiteral("Backup/Folder"); }
    static QString keepSetting() { return QStringLiteral("Backup/Keep"); }

    // The data path as the main menu reads it (VERI of the store database in
    // the installation folder), the folder ("yedek" below the installation
    // folder unless the setting names another) and how many to keep.
    static Plan planFrom(const Settings& settings);

    // storeEnded: true once the store program no longer runs; asked until it
    // is, or until waitMs have passed (pause is called between the questions).
    AutoBackup(Dialogs& dialogs, const Clock& clock, std::function<bool()> storeEnded,
               std::function<void(int ms)> pause, int waitMs = 60000);

    // Told how far the backup has come while it runs.
    void setProgress(backup::ProgressFn progress) { m_progress = std::move(progress); }

    // The file written, or nullopt where nothing was (the user has been told why).
    std::optional<QString> run(const Plan& plan);

    // The backups of database in folder, oldest first.
    static QStringList backups(const QString& folder, const QString& database);

private:
    Dialogs& m_dialogs;
    const Clock& m_clock;
    std::function<bool()> m_storeEnded;
    std::function<void(int)> m_pause;
    int m_waitMs;
    backup::ProgressFn m_progress;
};
