#pragma once

#include <QString>
#include <optional>

// The Caps Lock state of the desktop session.
class CapsLock {
public:
    struct Result {
        bool done = false;
        QString reason; // why nothing was done
    };

    virtual ~CapsLock() = default;
    // Empty where the state cannot be read.
    virtual std::optional<bool> isCapsLockOn() = 0;
    virtual Result setCapsLock(bool on) = 0;
};
