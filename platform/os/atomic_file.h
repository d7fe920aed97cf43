#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/os/file_error.h"

namespace platform {

// Writes `pieces` one after another as the whole new content of `path`
// through a ReplacingFile (see replacing_file.h for what each kind of target
// gets): a failure leaves an existing regular file exactly as it was and no
// temporary file behind. Returns nothing on success, else what went wrong.
std::optional<FileError> WriteFileAtomically(const std::string& path,
                                             std::span<const std::span<const std::byte>> pieces);

} // namespace platform
