#pragma once

#include <optional>

struct LockKeyStates
{
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// The lock keys' states as the platform reports them; empty where it does not tell (Qt has no
// portable way to ask). The one place of the frame that calls the operating system.
std::optional<LockKeyStates> QueryLockKeys();
