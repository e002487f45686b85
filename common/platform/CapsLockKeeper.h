#pragma once

#include "CapsLock.h"

// Switches Caps Lock on for the program and gives the user back the state
// found before the first switch when the program ends, however it ends (the
// keeper lives in main(); it restores at the latest when it is destroyed).
class CapsLockKeeper {
public:
    explicit CapsLockKeeper(CapsLock& capsLock) : m_capsLock(capsLock) {}
    ~CapsLockKeeper() { restore(); }
    CapsLockKeeper(const CapsLockKeeper&) = delete;
    CapsLockKeeper& operator=(const CapsLockKeeper&) = delete;

    CapsLock::Result switchOn();
    // Once; later calls, and calls before any switch, change nothing.
    void restore();

private:
    CapsLock& m_capsLock;
    std::optional<bool> m_found;
    bool m_switched = false;
};
