#pragma once

#include "CapsLock.h"

// Caps Lock off while a password is typed, and given back after: a password
// reads as the person types it, whatever the lock the sales screens keep on
// would make of the letters. Nothing is done where the state cannot be read.
class CapsLockPause {
public:
    explicit CapsLockPause(CapsLock& capsLock) : m_capsLock(capsLock) {}
    ~CapsLockPause() { resume(); }
    CapsLockPause(const CapsLockPause&) = delete;
    CapsLockPause& operator=(const CapsLockPause&) = delete;

    void pause()
    {
        if (!m_paused && m_capsLock.isCapsLockOn().value_or(false))
            m_paused = m_capsLock.setCapsLock(false).done;
    }
    // Only a lock that pause() switched off goes on again.
    void resume()
    {
        if (m_paused)
            m_capsLock.setCapsLock(true);
        m_paused = false;
    }
    bool paused() const { return m_paused; }

private:
    CapsLock& m_capsLock;
    bool m_paused = false;
};
