#include "Launcher.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Our threads block SIGTERM and SIGINT for the one that waits on them, and
// QProcess passes the mask on: a program started through it would outlive a
// shutdown. The grandchild starts with no signal blocked, and the middle
// child ends at once, so nothing is left for us to reap.
bool startUnblocked(const QString& program, const QStringList& arguments, const QString& folder)
{
    const QByteArray path = QFile::encodeName(program);
    const QByteArray dir = QFile::encodeName(folder);
    QList<QByteArray> args{path};
    for (const QString& a : arguments)
        args.append(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int report[2]; // the grandchild's exec error, if any; closed by a successful exec
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        const auto fail = [&] {
            const int error = errno;
            [[maybe_unused]] const auto n = write(report[1], &error, sizeof error);
            _exit(127);
        };
        setsid();
        const pid_t grandchild = fork();
        if (grandchild < 0)
            fail();
        if (grandchild > 0)
            _exit(0);
        sigset_t none;
        sigemptyset(&none);
        pthread_sigmask(SIG_SETMASK, &none, nullptr);
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        if (chdir(dir.constData()) == 0)
            execv(path.constData(), argv.data());
        fail();
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return n == 0;
}
} // namespace
#endif

bool SystemLauncher::start(const QString& program, const QStringList& arguments)
{
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable())
        return false;
#ifdef Q_OS_UNIX
    return startUnblocked(info.absoluteFilePath(), arguments, info.absolutePath());
#else
    return QProcess::startDetached(info.absoluteFilePath(), arguments, info.absolutePath());
#endif
}
