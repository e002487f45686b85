#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// The about window types its text out: nine characters at first, one more
// every 40 ms, until the counter reaches its end.
class AboutTyping : public QObject {
    Q_OBJECT
public:
    static constexpr int kInterval = 40;
    static constexpr int kLastCount = 414;
    static const QString& aboutText();

    explicit AboutTyping(QObject* parent = nullptr);

    void activated(); // shows the first step at once and goes on every 40 ms
    void close();     // "Kapat" and the picture: the label empties
    void step();      // one step, as the timer takes it
    const QString& shownText() const { return m_shown; }
    int counter() const { return m_counter; }
    bool running() const { return m_timer.isActive(); }

signals:
    void shownTextChanged(const QString& text);

private:
    void setShown(const QString& text);

    QTimer m_timer;
    QString m_shown;
    int m_counter = 0;
};
