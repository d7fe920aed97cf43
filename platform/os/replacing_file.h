#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/os/file_error.h"

namespace platform {

// The path that names the process's standard output: Open() writes it
// through descriptor 1 itself, whatever that is (a pipe, a terminal, a
// socket, or a file the shell opened, which is then written from where the
// descriptor stands, as a shell's > or >> asks).
inline constexpr const char* kStandardOutputPath = "/dev/stdout";

// Writes the new content of the file at a path piece by piece.
//
// What is at the path decides how:
// - a regular file, new or existing, also at the end of a symbolic link (the
//   link stays a link; a dangling link creates its target): replaced
//   atomically. The bytes go to a temporary file with a short fixed-length
//   name in the same folder; Commit() syncs its data, renames it over the
//   target and syncs the folder. An existing file keeps its permissions and,
//   where the process may set them, its owner and group. The temporary file
//   is locked (flock) while it exists; temporary files of our user in that
//   folder, unchanged for a day and not locked, are leftovers of killed
//   saves and are removed first.
// - a FIFO, a device or anything else that is not a regular file: written
//   directly, in order, with no temporary file. Opening a FIFO waits for a
//   reader. A reader that goes away fails the write (EPIPE) rather than
//   raising SIGPIPE. Standard output is the exception: there a reader that
//   goes away wanted no more, and SIGPIPE ends the process quietly, as it
//   does other tools in a pipeline.
// - an existing file we may write in a folder that cannot take a new file:
//   written in place from its start and cut to the new length on Commit().
//   Not atomic: a failure part way leaves a mixed file.
// An existing file the process may not write is refused (EACCES), as is a
// folder at the path (EISDIR).
//
// Destroying it without a successful Commit() removes the temporary file, so
// the old content stays whole. While the temporary file exists it is known to
// the interrupt cleanup (see interrupt_cleanup.h), which removes it when the
// process is ended by SIGINT, SIGTERM or SIGHUP.
//
// Used from one thread at a time, not necessarily the one that opened it.
class ReplacingFile {
public:
    // Check is_open(); when false, error() says why.
    static ReplacingFile Open(const std::string& path);

    ReplacingFile(ReplacingFile&& other) noexcept;
    ReplacingFile& operator=(ReplacingFile&& other) noexcept;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    bool is_open() const { return fd_ >= 0; }

    // Writes every byte, or returns false with error() saying why; after a
    // failure nothing more is written and Commit() fails.
    bool Write(std::span<const std::byte> bytes);

    // Makes the bytes written so far the file's content. False with error()
    // saying why when that fails; the file is then closed either way.
    bool Commit();

    const FileError& error() const { return error_; }

    // How the content reaches the file; decided by Open().
    enum class Mode { Replace, Direct, InPlace };
    Mode mode() const { return mode_; }

private:
    ReplacingFile() = default;
    bool Start(const std::string& path);
    int CreateTemporary(int permissions);  // 0 or the error number
    bool OpenDirectly(const std::string& target, Mode mode);
    bool Fail(int code);
    void Discard();

    int fd_ = -1;
    int folderFd_ = -1;         // Replace: the folder of the target and the temporary file
    int interruptSlot_ = -1;    // Replace: the temporary file's entry in the interrupt cleanup
    bool folderSyncable_ = true; // Replace: the folder could be opened for fsync
    bool standardOutput_ = false; // Direct: descriptor 1, where SIGPIPE takes its course
    Mode mode_ = Mode::Replace;
    std::string temporaryName_; // Replace: the temporary file's name inside the folder
    std::string targetName_;    // Replace: the target's name inside the folder
    unsigned long long written_ = 0;
    FileError error_;
};

} // namespace platform
