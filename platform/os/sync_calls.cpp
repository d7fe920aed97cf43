/*
 * Holds one process-wide table of system calls, read by reference and swapped whole, with no lock
 * around either.
 */
#include "platform/os/sync_calls.h"

#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

#if defined(__unix__) || defined(__APPLE__)
SyncCalls calls{::fdatasync, ::renameat, ::fsync};
#else
// Here the three pointers start out null.
SyncCalls calls{};
#endif

} // namespace

const SyncCalls& CurrentSyncCalls() { return calls; }

SyncCalls ReplaceSyncCalls(const SyncCalls& replacement) { return std::exchange(calls, replacement); }

} // namespace platform
