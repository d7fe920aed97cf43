/*
 * Copies strerror's text at once, since a later call may overwrite it.
 */
#include "platform/os/file_error.h"

#include <cstring>

namespace platform {

FileError FileErrorFrom(int code) { return {code, std::strerror(code)}; }

} // namespace platform
