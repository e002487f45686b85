/*
 * Checks and queues programs while the store program runs, then hands them to another launcher in
 * the order they were queued.
 */
#include "LaunchAfterExit.h"

#include <QFileInfo>

bool LaunchAfterExit::start(const QString& program, const QStringList& arguments)
{
    const QFileInfo file(program);
    if (!file.isFile() || !file.isExecutable())
        return false;
    m_queued.append({program, arguments});
    return true;
}

void LaunchAfterExit::startAll(Launcher& launcher)
{
    for (const RecordingLauncher::Started& s : std::as_const(m_queued))
        launcher.start(s.program, s.arguments);
    // Emptied so that a second call starts nothing twice.
    m_queued.clear();
}
