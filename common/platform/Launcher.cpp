#include "Launcher.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#endif

bool SystemLauncher::start(const QString& program, const QStringList& arguments)
{
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable())
        return false;
#ifdef Q_OS_UNIX
    // The store program blocks SIGTERM and SIGINT on every thread, and a
    // detached start in Qt hands that mask on: what it starts would then
    // outlive a shutdown. So the usual double fork, with the mask cleared.
    QByteArray path = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QList<QByteArray> args{path};
    for (const QString& a : arguments)
        args.append(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t middle = ::fork();
    if (middle < 0)
        return false;
    if (middle == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::setsid();
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::chdir(folder.constData()) == 0)
                ::execv(path.constData(), argv.data());
            ::_exit(127);
        }
        ::_exit(child < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    return QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath());
#endif
}
