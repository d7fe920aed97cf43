#pragma once

namespace platform {

// The system calls that make a replaced file durable, in the order
// ReplacingFile::Commit() makes them: the temporary file's data synced, the
// file renamed over the target, the folder synced. Each returns 0 or -1 with
// errno set, as the system's own. Tests put recorders in their place to hold
// that order; the program never changes them.
struct SyncCalls {
    int (*syncData)(int fd);
    int (*rename)(int fromFolder, const char* from, int toFolder, const char* to);
    int (*syncFolder)(int fd);
};

// The calls ReplacingFile uses: the system's unless replaced.
const SyncCalls& CurrentSyncCalls();

// Makes `calls` the ones ReplacingFile uses from now on and returns those it
// used before. Not for use while a file is being committed on another thread.
SyncCalls ReplaceSyncCalls(const SyncCalls& calls);

} // namespace platform
