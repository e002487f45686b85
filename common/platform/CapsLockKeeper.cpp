#include "CapsLockKeeper.h"

CapsLock::Result CapsLockKeeper::switchOn()
{
    // Only the first switch finds the user's state; later ones would find ours.
    if (!m_switched)
        m_found = m_capsLock.isCapsLockOn();
    CapsLock::Result r = m_capsLock.setCapsLock(true);
    m_switched = m_switched || r.done;
    return r;
}

void CapsLockKeeper::restore()
{
    if (m_switched && m_found && !*m_found)
        m_capsLock.setCapsLock(false);
    m_switched = false;
}
