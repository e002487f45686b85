#pragma once

#include <QObject>
#include <QString>

// Whether completed receipts print: "basılmasın" at every start, not stored.
// Both of its controls (the settings panel's and the button bar's) toggle it;
// the button's caption names the state its next press leaves behind.
class ReceiptSwitch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static QString onText() { return QStringLiteral("basılsın"); }
    static QString offText() { return QStringLiteral("basılmasın"); }

    bool isOn() const { return m_on; }
    QString text() const { return m_on ? onText() : offText(); }
    // "Fiş Basılsın" while printing is off, "Fiş Basılmasın" while it is on.
    QString buttonCaption() const;

    void toggle();

signals:
    void changed(bool on);

private:
    bool m_on = false;
};
