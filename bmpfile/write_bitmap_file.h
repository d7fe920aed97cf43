#pragma once

#include <functional>
#include <string>

#include "bmpfile/bitmap_stream.h"
#include "platform/raster/band_painter.h"
#include "platform/raster/band_source.h"

namespace bmp {

struct WriteResult {
    enum class Status {
        Written,
        TooLarge,     // the picture is too large for the file format
        OutOfMemory,  // no memory for a band of the file
        FileError,    // the file could not be created or written completely
        Cancelled,    // the progress callback asked to stop
    };
    Status status = Status::Written;
    std::string reason;  // for FileError: the system's reason
    int code = 0;        // for FileError: the system's error number

    bool ok() const { return status == Status::Written; }
};

// Saves the picture of `source` at `path` as an uncompressed bitmap whose
// depth follows the display's (`displayDepth` bits per pixel), streamed a
// band at a time. A picture too large for the format is refused before the
// path is touched. The file is replaced whole, and only once all of it is
// written: on any failure or cancellation an existing file at `path` is left
// as it was. `progress` sees the rows written so far.
// Replaces the file at `path` with what `stream` hands its sink, with the
// guarantees of WriteBitmapFile; the stream's result becomes the status.
WriteResult WriteStreamedFile(const std::string& path, const std::function<StreamResult(const ByteSink&)>& stream);

WriteResult WriteBitmapFile(const platform::BandSource& source, int displayDepth, const std::string& path,
                            const platform::RowProgress& progress = {});

} // namespace bmp
