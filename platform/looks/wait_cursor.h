#pragma once

namespace platform {

// Shows the wait cursor over the whole application from construction until
// destruction, whatever the override cursor was before.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
