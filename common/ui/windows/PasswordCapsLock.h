#pragma once

#include "common/platform/CapsLockPause.h"

#include <QObject>
#include <QPointer>

class QLineEdit;

// Watches the whole program: while any masked box (the login, the manager
// password, a user's password) has the keyboard, Caps Lock is off; it comes
// back as the box loses the keyboard or goes away. Install it on the
// application once; it must outlive no CapsLock it was given.
class PasswordCapsLock : public QObject {
    Q_OBJECT
public:
    explicit PasswordCapsLock(CapsLock& capsLock, QObject* parent = nullptr);
    ~PasswordCapsLock() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void left();

    CapsLockPause m_pause;
    QPointer<QLineEdit> m_box;
    QMetaObject::Connection m_gone;
};
