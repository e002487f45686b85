#pragma once

#include "common/platform/Launcher.h"

// Programs that take over from the store program (the backup tool, the label
// program, the database client installer) are started once it has closed its
// database connections, so that they find the database file free.
class LaunchAfterExit : public Launcher {
public:
    // Remembers the program; false (and nothing remembered) where it is missing.
    bool start(const QString& program, const QStringList& arguments = {}) override;
    void startAll(Launcher& launcher);
    const QList<RecordingLauncher::Started>& queued() const { return m_queued; }

private:
    QList<RecordingLauncher::Started> m_queued;
};
