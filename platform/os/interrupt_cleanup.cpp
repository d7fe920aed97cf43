#include "platform/os/interrupt_cleanup.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

enum SlotState : int { kFree, kFilling, kArmed };

// A handler only reads a slot once it is armed; its fields are written
// before the release store that arms it.
struct TemporarySlot {
    std::atomic<int> state{kFree};
    int folderFd = -1;
    char name[kMaxTemporaryName + 1] = {};
};
static_assert(std::atomic<int>::is_always_lock_free, "the handlers need a lock-free flag");

} // namespace

// Several saves may be in progress at once (one per window, tests in threads).
struct InterruptRegistry {
    std::array<TemporarySlot, 8> slots;
    std::atomic<int> lineToWipe{-1};
};

namespace {

InterruptRegistry ownRegistry;
std::atomic<InterruptRegistry*> registryInUse{&ownRegistry};
static_assert(std::atomic<InterruptRegistry*>::is_always_lock_free, "the handlers read the pointer");

InterruptRegistry& Registry() { return *registryInUse.load(std::memory_order_acquire); }

#if defined(__unix__) || defined(__APPLE__)

// SIGPIPE too: a reader that goes away ends the run as it always did, and
// a file being written beside the output it stopped reading goes with it.
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void RemoveTemporaryFilesAndDie(int signal) {
    const int savedErrno = errno;
    InterruptRegistry& registry = Registry();
    if (const int fd = registry.lineToWipe.load(std::memory_order_acquire); fd >= 0) {
        static constexpr char kWipe[] = "\r\x1b[K";  // back to the line's start, and clear it
        if (::write(fd, kWipe, sizeof kWipe - 1) < 0) {
            // Nothing more can be done from a handler.
        }
    }
    for (TemporarySlot& slot : registry.slots) {
        if (slot.state.load(std::memory_order_acquire) == kArmed) ::unlinkat(slot.folderFd, slot.name, 0);
    }
    errno = savedErrno;
    // SA_RESETHAND has restored the default action; the signal stays blocked
    // until this handler returns, and then ends the process.
    ::raise(signal);
}

#endif

} // namespace

InterruptRegistry* InterruptRegistryInUse() { return &Registry(); }

void AdoptInterruptRegistry(InterruptRegistry* registry) { registryInUse.store(registry, std::memory_order_release); }

int RememberTemporaryFile(int folderFd, const char* name) {
    if (std::strlen(name) > static_cast<std::size_t>(kMaxTemporaryName)) return -1;
    auto& slots = Registry().slots;
    for (std::size_t at = 0; at < slots.size(); ++at) {
        int expected = kFree;
        if (!slots[at].state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) continue;
        slots[at].folderFd = folderFd;
        std::strcpy(slots[at].name, name);
        slots[at].state.store(kArmed, std::memory_order_release);
        return static_cast<int>(at);
    }
    return -1;
}

void SetLineToWipe(int fd) { Registry().lineToWipe.store(fd, std::memory_order_release); }

void ForgetTemporaryFile(int slot) {
    auto& slots = Registry().slots;
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return;
    slots[static_cast<std::size_t>(slot)].state.store(kFree, std::memory_order_release);
}

#if defined(__unix__) || defined(__APPLE__)

void InstallInterruptCleanup() {
    for (const int signal : kCleanedSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = RemoveTemporaryFilesAndDie;
        sigemptyset(&cleanup.sa_mask);
        for (const int other : kCleanedSignals) sigaddset(&cleanup.sa_mask, other);
        cleanup.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &cleanup, nullptr);
    }
}

#else

// Elsewhere the plain fallback of ReplacingFile names its temporary file
// after the target, so an interrupted save is found beside it.
void InstallInterruptCleanup() {}

#endif

} // namespace platform
