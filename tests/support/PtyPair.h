/*
 * Stands in for a serial device by letting socat link two raw pseudo-terminals under names in a
 * temporary folder. The constructor starts socat and opens the far end, and ready() tells whether
 * that worked, so a test checks it before calling send() or receive(). Waits go through
 * QTest::qWait, which keeps the Qt event loop running so that a program in the same thread can
 * react meanwhile.
 */
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// Two pseudo-terminals joined by socat: the program opens port(), the test
// plays the device on the far end. unplug() ends socat, which takes both
// ends away as an unplugged adapter does.
class PtyPair {
public:
    PtyPair()
    {
        const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (socat.isEmpty() || !m_dir.isValid())
            return;
        m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_socat.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + port(),
                              QStringLiteral("pty,raw,echo=0,link=") + far()});
        // socat creates the links some time after it starts, so both names are polled for up to
        // five seconds.
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && !(QFileInfo::exists(port()) && QFileInfo::exists(far())))
            QTest::qWait(5);
        // Non-blocking, so that a read with no data or a write to a full buffer returns at once
        // and the event loop gets its turn.
        m_fd = ::open(far().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd >= 0) {
            termios t{};
            ::tcgetattr(m_fd, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(m_fd, TCSANOW, &t);
        }
    }
    ~PtyPair()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        unplug();
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ready() const { return m_fd >= 0; }
    QString port() const { return m_dir.filePath(QStringLiteral("port")); }

    // A write may take only part of the bytes, so done marks where the next attempt resumes.
    void send(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else
                QTest::qWait(1);
        }
    }

    // What reached the far end within the time given, stopping early once
    // `until` bytes have come.
    QByteArray receive(qsizetype until, int ms = 3000)
    {
        QByteArray got;
        QDeadlineTimer deadline(ms);
        while (got.size() < until && !deadline.hasExpired()) {
            QTest::qWait(1);
            char buffer[256];
            // Reads take up to 256 bytes, so the result can be longer than asked: with until = 10,
            // chunks of 6 and 8 return 14 bytes.
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
        }
        return got;
    }

    void unplug()
    {
        // The state check lets a test unplug first and the destructor call this again.
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            m_socat.waitForFinished(3000);
        }
    }

private:
    QString far() const { return m_dir.filePath(QStringLiteral("far")); }

    QTemporaryDir m_dir;
    QProcess m_socat;
    int m_fd = -1;
};

#define REQUIRE_PTY(pair) QVERIFY2((pair).ready(), "socat could not join two pseudo-terminals")
