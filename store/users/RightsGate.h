#pragma once

#include "UserRight.h"
#include "common/ui/Dialogs.h"

// The one check on every path to what a right guards: its button, the twin of
// that button elsewhere, its accelerator. Showing a control asks allows();
// opening the window behind it asks admit(), so a path that is hidden but
// still reached (a key, an automation tool) is refused all the same. The
// manager's password unlocks every guarded path until it is locked again.
class RightsGate {
public:
    explicit RightsGate(Rights rights = {}) : m_rights(rights) {}

    bool allows(Right right) const { return m_unlocked || m_rights.testFlag(right); }
    bool admit(Right right, Dialogs& dialogs) const
    {
        if (allows(right))
            return true;
        dialogs.message(QStringLiteral(" Yetkili değilsiniz\nBu işlem için yetkili girişi bandını "
                                       "yönetici şifresiyle açın (Ayarlar)."));
        return false;
    }

    void setUnlocked(bool unlocked) { m_unlocked = unlocked; }
    bool unlocked() const { return m_unlocked; }
    Rights rights() const { return m_rights; }

private:
    Rights m_rights;
    bool m_unlocked = false;
};
