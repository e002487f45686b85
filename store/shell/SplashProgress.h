#pragma once

#include <QObject>
#include <QTimer>

// The two bars of the splash window: every 500 ms one advances by 20 and the
// other by 10, each stopping at 100.
class SplashProgress : public QObject {
    Q_OBJECT
public:
    static constexpr int kInterval = 500;
    static constexpr int kMaximum = 100;

    explicit SplashProgress(QObject* parent = nullptr);

    int database() const { return m_database; }
    int files() const { return m_files; }
    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    void tick();

signals:
    void changed(int database, int files);

private:
    QTimer m_timer;
    int m_database = 0;
    int m_files = 0;
};
