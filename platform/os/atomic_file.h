#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Writes `pieces` one after another as the whole new content of `path`.
// The bytes go to a temporary file beside `path`, which replaces `path` only
// once every byte is written and the file is closed, so a failure leaves an
// existing file exactly as it was and leaves no temporary file behind.
// Returns nothing on success, else the reason in the system's words.
std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               std::span<const std::span<const std::byte>> pieces);

} // namespace platform
