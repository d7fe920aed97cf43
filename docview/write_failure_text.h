#pragma once

#include <QString>

#include "bmpfile/write_bitmap_file.h"

namespace docview {

// The texts of one kind of write: the sentence (%1 the path, %2 the reason)
// and the reasons for a picture too large for the format and for memory.
struct FailureTexts {
    const char* sentence;
    const char* tooLarge;
    const char* noMemory;
};

// What the user is told when writing `path` failed: the sentence with the
// reason, the system's reason in Chinese for a file error.
QString WriteFailureText(const bmp::WriteResult& result, const QString& path, const FailureTexts& texts);

} // namespace docview
