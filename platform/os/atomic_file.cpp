/*
 * Opens, writes and commits in turn, returning the file's recorded error at the first failure.
 */
#include "platform/os/atomic_file.h"

#include "platform/os/replacing_file.h"

namespace platform {

std::optional<FileError> WriteFileAtomically(const std::string& path,
                                             std::span<const std::span<const std::byte>> pieces) {
    ReplacingFile file = ReplacingFile::Open(path);
    if (!file.is_open()) return file.error();
    for (auto piece : pieces) {
        if (!file.Write(piece)) return file.error();
    }
    // Without Commit, the destructor would delete the temporary file and its content.
    if (!file.Commit()) return file.error();
    return std::nullopt;
}

} // namespace platform
