#pragma once

#include <QProcess>
#include <QTest>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A TCP proxy (socat) between a till and the loopback server, in a process
// group of its own: each connection is a child of the listener, and a cut or
// a silent partition reaches all of them.
class TcpProxy {
public:
    // target: "127.0.0.1/3050"
    explicit TcpProxy(const QString& target)
        : m_target(target.section(u'/', 0, 0) + u':' + target.section(u'/', 1))
    {
        m_port = freePort();
        start();
    }
    ~TcpProxy() { cut(); }
    TcpProxy(const TcpProxy&) = delete;
    TcpProxy& operator=(const TcpProxy&) = delete;

    // The server path through the proxy for a path on the loopback server.
    QString route(const QString& serverPath) const
    {
        return QStringLiteral("127.0.0.1/%1:").arg(m_port) + serverPath.section(u':', 1);
    }

    void start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
        m_process->start(QStringLiteral("socat"),
                         {QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(m_port),
                          QStringLiteral("TCP:") + m_target});
        QVERIFY2(m_process->waitForStarted(),
                 "socat does not start: bash scripts/install-deps.sh installs it");
        for (int i = 0; i < 100 && !listening(); ++i)
            QTest::qWait(20);
        QVERIFY(listening());
    }
    // The link is cut: every connection through the proxy is closed.
    void cut()
    {
        if (!m_process)
            return;
        ::kill(-pid(), SIGCONT);
        ::kill(-pid(), SIGKILL);
        m_process->waitForFinished();
        m_process.reset();
    }
    // A silent partition: nothing passes and nothing is closed.
    void freeze() { ::kill(-pid(), SIGSTOP); }
    void thaw() { ::kill(-pid(), SIGCONT); }

private:
    pid_t pid() const { return pid_t(m_process->processId()); }
    static int freePort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t length = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length);
        ::close(s);
        return ntohs(a.sin_port);
    }
    bool listening() const
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(quint16(m_port));
        const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        return ok;
    }

    QString m_target;
    int m_port = 0;
    std::unique_ptr<QProcess> m_process;
};
