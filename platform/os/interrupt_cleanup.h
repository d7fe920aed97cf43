#pragma once

namespace platform {

// Ends the process the usual way on SIGINT, SIGTERM, SIGHUP and SIGPIPE, after
// removing every temporary file a ReplacingFile has in progress, so an
// interrupted save leaves the old file whole and nothing beside it. The
// process then dies of the same signal, so a shell sees the usual status
// (130, 143, 129, 141). A signal that is ignored when this is called (as under
// nohup) stays ignored. Call once at start-up, before any thread starts.
void InstallInterruptCleanup();

// The registry the handlers read: fixed slots written without allocation,
// read by the handlers with async-signal-safe calls only. Remember returns
// the slot that now names `name` (at most kMaxTemporaryName bytes) inside
// the folder open as `folderFd`, or -1 when every slot is taken (the file is
// then not removed on a signal). Forget empties a slot; -1 is ignored. The
// folder must stay open until its slot is forgotten.
// A line redrawn in place on the terminal open as `fd` (a progress line),
// which the handlers wipe first, so the shell's prompt starts on a clean
// line; -1 when none is drawn.
void SetLineToWipe(int fd);

inline constexpr int kMaxTemporaryName = 31;
int RememberTemporaryFile(int folderFd, const char* name);
void ForgetTemporaryFile(int slot);

// The table of temporaries and the line to wipe. There must be one a
// process, the one its handlers read; a module that holds its own copy of
// this code (halvek-cli's vector writer) is handed the program's at load
// and adopts it, before it makes any file.
struct InterruptRegistry;
InterruptRegistry* InterruptRegistryInUse();
// Makes the functions above use `registry` from now on. Call before any
// temporary is remembered through this copy.
void AdoptInterruptRegistry(InterruptRegistry* registry);

} // namespace platform
