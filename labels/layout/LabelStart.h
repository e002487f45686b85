#pragma once

#include <QObject>
#include <QString>

class CapsLock;
class CapsLockKeeper;
class Dialogs;

// The label program's start window: its scrolling banner and its two buttons.
class LabelStart : public QObject {
    Q_OBJECT
public:
    LabelStart(Dialogs& dialogs, CapsLock& capsLock, CapsLockKeeper& keeper, QObject* parent = nullptr);

    static QString banner();
    // The banner one step on: its first character moved to the end.
    static QString scrolled(const QString& caption);

    // "Tamam": the searches expect capital letters, so Caps Lock is switched on first.
    void ok();

signals:
    void openLabels();

private:
    Dialogs& m_dialogs;
    CapsLock& m_capsLock;
    CapsLockKeeper& m_keeper;
};
