#pragma once

#include <string>

namespace platform {

// What went wrong with a file: the system's error number and its text
// (English, as strerror gives it). A code of 0 means nothing went wrong.
struct FileError {
    int code = 0;
    std::string reason;
};

// The error `code` with the system's text for it.
FileError FileErrorFrom(int code);

} // namespace platform
