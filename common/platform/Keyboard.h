#pragma once

#include "CapsLock.h"

#include <QString>

// The keyboard and bell of the desktop session.
//
// On X11 this talks to the X server named by DISPLAY, over one connection
// kept for the life of the object (a beep sounds on every scan). Where the
// program does not run on X11 (the offscreen platform of the tests, a Wayland
// session, in which the compositor owns the keyboard state) there is nothing
// to switch, and the calls only say why.
class Keyboard : public CapsLock {
public:
    using Result = CapsLock::Result;

    Keyboard();
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    std::optional<bool> isCapsLockOn() override;
    Result setCapsLock(bool on) override;
    Result beep();

private:
    bool connect();

    void* m_display = nullptr;
    QString m_unavailable;
    bool m_tried = false;
};
