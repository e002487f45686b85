#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Starts an outside program by its path and does not wait for it. A program
// that is missing or cannot be started is not reported: start() returns
// false and nothing is shown.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool start(const QString& program, const QStringList& arguments = {}) = 0;
};

class SystemLauncher : public Launcher {
public:
    // The program runs in its own folder, as it would when started from a shortcut.
    bool start(const QString& program, const QStringList& arguments = {}) override;
};

// For tests: records what would have been started.
class RecordingLauncher : public Launcher {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };
    bool start(const QString& program, const QStringList& arguments = {}) override
    {
        m_started.append({program, arguments});
        return m_result;
    }
    void setResult(bool started) { m_result = started; }
    const QList<Started>& started() const { return m_started; }
    QStringList programs() const
    {
        QStringList p;
        for (const Started& s : m_started)
            p.append(s.program);
        return p;
    }

private:
    QList<Started> m_started;
    bool m_result = true;
};
