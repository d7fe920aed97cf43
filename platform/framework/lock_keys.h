#pragma once

namespace platform {

struct LockKeyStates {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The keyboard's lock-key lights as the window system reports them; all
// off where it reports none (no display, or a platform without them).
LockKeyStates ReadLockKeys();

} // namespace platform
