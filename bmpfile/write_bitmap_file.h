#pragma once

#include <string>

#include "platform/raster/raster.h"

namespace bmp {

struct WriteResult {
    enum class Status {
        Written,
        TooLarge,     // the picture is too large for the file format
        OutOfMemory,  // no memory for the file's image
        FileError,    // the file could not be created or written completely
    };
    Status status = Status::Written;
    std::string reason;  // for FileError: the system's reason
    int code = 0;        // for FileError: the system's error number

    bool ok() const { return status == Status::Written; }
};

// Saves `raster` at `path` as an uncompressed bitmap whose depth follows the
// display's (`displayDepth` bits per pixel). The file is replaced whole, and
// only once all of it is written: on any failure an existing file at `path`
// is left as it was.
WriteResult WriteBitmapFile(const platform::Raster& raster, int displayDepth, const std::string& path);

} // namespace bmp
