/*
 * Filters events to pause Caps Lock when a masked box gains the focus and to resume it through
 * left(), which runs on focus loss, on the box's destruction and in the destructor.
 */
#include "PasswordCapsLock.h"

#include <QEvent>
#include <QLineEdit>

PasswordCapsLock::PasswordCapsLock(CapsLock& capsLock, QObject* parent) : QObject(parent), m_pause(capsLock)
{
}

PasswordCapsLock::~PasswordCapsLock()
{
    left();
}

bool PasswordCapsLock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && box->echoMode() != QLineEdit::Normal) {
            // Drops the former box's destroyed connection before m_gone is overwritten; otherwise
            // its later deletion would end this box's pause.
            left();
            m_box = box;
            // A box deleted while it has the keyboard sends its last focus event as a plain widget.
            m_gone = connect(box, &QObject::destroyed, this, &PasswordCapsLock::left);
            m_pause.pause();
        }
    } else if (event->type() == QEvent::FocusOut && m_box && watched == m_box.data()) {
        left();
    }
    return QObject::eventFilter(watched, event);
}

void PasswordCapsLock::left()
{
    disconnect(m_gone);
    m_box.clear();
    m_pause.resume();
}
