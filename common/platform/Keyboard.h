#pragma once

#include <QString>

// The keyboard and bell of the desktop session.
//
// On X11 this talks to the X server named by DISPLAY, over one connection
// kept for the life of the object (a beep sounds on every scan). Where the
// program does not run on X11 (the offscreen platform of the tests, a Wayland
// session, in which the compositor owns the keyboard state) there is nothing
// to switch, and the calls only say why.
class Keyboard {
public:
    struct Result {
        bool done = false;
        QString reason; // why nothing was done
    };

    Keyboard();
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Switches Caps Lock on (leaves it on where it already is).
    Result switchCapsLockOn();
    Result beep();

private:
    bool connect();

    void* m_display = nullptr;
    QString m_unavailable;
    bool m_tried = false;
};
