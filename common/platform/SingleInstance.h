#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Lets one copy of a program run per user. The first copy holds an advisory
// lock on a file in the user's runtime folder; the operating system drops the
// lock when that process ends in any way (exit, crash, kill), so nothing is
// left to clean up and a stale lock cannot refuse a later start.
//
// The lock file itself stays where it is: deleting it while another copy
// waits to open it would let two copies lock two different files.
class SingleInstance {
public:
    // folder: where the lock file lives; the runtime folder where empty.
    explicit SingleInstance(QString name, QString folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True: this is the only copy (or the guard cannot work here, see
    // error()); false: another copy already runs.
    bool acquire();
    bool isHeld() const;
    void release();

    const QString& lockFile() const { return m_path; }
    // Why the guard could not work (then acquire() lets the program run).
    const QString& error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::unique_ptr<QLockFile> m_lock;
#endif
};
