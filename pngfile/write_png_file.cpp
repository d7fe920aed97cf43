#include "pngfile/write_png_file.h"

#include "platform/os/replacing_file.h"
#include "pngfile/png_stream.h"

namespace png {

namespace {

bmp::WriteResult FileFailure(const platform::FileError& error) {
    return {bmp::WriteResult::Status::FileError, error.reason, error.code};
}

} // namespace

bmp::WriteResult WritePngFile(const platform::BandSource& source, int displayDepth, const std::string& path,
                              const platform::RowProgress& progress) {
    using Status = bmp::WriteResult::Status;
    if (source.width() < 1 || source.height() < 1) return {Status::TooLarge, {}, 0};
    platform::ReplacingFile file = platform::ReplacingFile::Open(path);
    if (!file.is_open()) return FileFailure(file.error());
    const bmp::StreamResult streamed = StreamPng(
        source, displayDepth, [&file](std::span<const std::byte> piece) { return file.Write(piece); }, progress);
    switch (streamed) {
    case bmp::StreamResult::Written: break;
    case bmp::StreamResult::TooLarge: return {Status::TooLarge, {}, 0};
    case bmp::StreamResult::OutOfMemory: return {Status::OutOfMemory, {}, 0};
    case bmp::StreamResult::Cancelled: return {Status::Cancelled, {}, 0};
    case bmp::StreamResult::SinkFailed: return FileFailure(file.error());
    }
    if (!file.Commit()) return FileFailure(file.error());
    return {};
}

} // namespace png
