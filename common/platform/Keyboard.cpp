/*
 * Reads and sets Caps Lock and sounds the bell through Xlib or the Windows API, as compiled in.
 * Each public call goes through connect() first, which on X11 opens the display at the first use
 * and otherwise records the reason that the calls then return.
 */
#include "Keyboard.h"

#ifdef TEZVAN_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef TEZVAN_HAVE_X11
// Qt picks its platform from QT_QPA_PLATFORM; only the xcb platform is X11.
QString notOnX11()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(u"xcb"_s))
        return u"the %1 platform has no keyboard of its own"_s.arg(platform);
    // An explicit xcb setting skips this test, so a program running on X11 inside a Wayland
    // session can still reach the X server through DISPLAY.
    if (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return u"Wayland session: the compositor owns the keyboard state"_s;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return u"no X11 display"_s;
    return {};
}
#endif

} // namespace

Keyboard::Keyboard() = default;

Keyboard::~Keyboard()
{
#ifdef TEZVAN_HAVE_X11
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
#endif
}

bool Keyboard::connect()
{
    if (m_tried)
        return m_display != nullptr;
    m_tried = true;
#if defined(TEZVAN_HAVE_X11)
    m_unavailable = notOnX11();
    if (!m_unavailable.isEmpty())
        return false;
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        m_unavailable = u"the X11 display cannot be opened"_s;
    return m_display != nullptr;
#elif defined(Q_OS_WIN)
    return true;
#else
    m_unavailable = u"not supported on this platform"_s;
    return false;
#endif
}

std::optional<bool> Keyboard::isCapsLockOn()
{
    if (!connect())
        return std::nullopt;
#if defined(TEZVAN_HAVE_X11)
    XkbStateRec state;
    if (XkbGetState(static_cast<Display*>(m_display), XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    // Only locked modifiers are examined, so a Shift key held down does not count as Caps Lock.
    return (state.locked_mods & LockMask) != 0;
#elif defined(Q_OS_WIN)
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
#else
    return std::nullopt;
#endif
}

Keyboard::Result Keyboard::setCapsLock(bool on)
{
    if (!connect())
        return {false, m_unavailable};
#if defined(TEZVAN_HAVE_X11)
    auto* display = static_cast<Display*>(m_display);
    // The mask limits the change to the Lock modifier; Num Lock and the others keep their state.
    if (!XkbLockModifiers(display, XkbUseCoreKbd, LockMask, on ? LockMask : 0))
        return {false, u"the X server has no keyboard extension"_s};
    // Xlib buffers requests, and without the flush the change could wait until some later call.
    XFlush(display);
#elif defined(Q_OS_WIN)
    // A simulated key press toggles the state, so it is sent only when the current state differs
    // from the wanted one.
    if (((GetKeyState(VK_CAPITAL) & 1) != 0) != on) {
        keybd_event(VK_CAPITAL, 0x3a, KEYEVENTF_EXTENDEDKEY, 0);
        keybd_event(VK_CAPITAL, 0x3a, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
    }
#else
    Q_UNUSED(on);
#endif
    return {true, {}};
}

Keyboard::Result Keyboard::beep()
{
    if (!connect())
        return {false, m_unavailable};
#if defined(TEZVAN_HAVE_X11)
    auto* display = static_cast<Display*>(m_display);
    XBell(display, 0);
    XFlush(display);
#elif defined(Q_OS_WIN)
    MessageBeep(MB_OK);
#endif
    return {true, {}};
}
