#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString defaultFolder()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    return QDir::tempPath();
}

QString lockName(const QString& name)
{
#ifdef Q_OS_UNIX
    // Named per user: a temporary folder is shared by every user of the machine.
    return u"%1-%2.lock"_s.arg(name).arg(uint(::getuid()));
#else
    return name + u".lock"_s;
#endif
}

} // namespace

SingleInstance::SingleInstance(QString name, QString folder)
    : m_path(QDir(folder.isEmpty() ? defaultFolder() : folder).filePath(lockName(name)))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

#ifdef Q_OS_UNIX

bool SingleInstance::acquire()
{
    if (m_fd >= 0)
        return true;
    m_error.clear();
    // O_CLOEXEC: a program started from this one (the label program, an
    // installer) must not inherit the lock and keep it after we end.
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = u"%1: %2"_s.arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        return true;
    }
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
        return false;
    m_error = u"%1: %2"_s.arg(m_path, QString::fromLocal8Bit(std::strerror(err)));
    return true;
}

bool SingleInstance::isHeld() const
{
    return m_fd >= 0;
}

void SingleInstance::release()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

#else

bool SingleInstance::acquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_error.clear();
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0); // stale only when its process is gone
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError)
        return false;
    m_error = u"%1: cannot be locked"_s.arg(m_path);
    m_lock.reset();
    return true;
}

bool SingleInstance::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

void SingleInstance::release()
{
    m_lock.reset();
}

#endif
