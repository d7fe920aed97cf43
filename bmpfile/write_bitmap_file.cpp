/*
 * Writes a file through a ReplacingFile and turns the stream's outcome into a WriteResult.
 * WriteBitmapFile checks the layout and supplies StreamBitmap as the stream. WriteStreamedFile
 * opens the file, gives the stream a sink that writes to it, and commits only after the stream
 * reports Written.
 */
#include "bmpfile/write_bitmap_file.h"

#include "bmpfile/bitmap_layout.h"
#include "platform/os/replacing_file.h"

namespace bmp {

namespace {

WriteResult FileFailure(const platform::FileError& error) {
    return {WriteResult::Status::FileError, error.reason, error.code};
}

} // namespace

WriteResult WriteStreamedFile(const std::string& path, const std::function<StreamResult(const ByteSink&)>& stream) {
    platform::ReplacingFile file = platform::ReplacingFile::Open(path);
    if (!file.is_open()) return FileFailure(file.error());
    switch (stream([&file](std::span<const std::byte> piece) { return file.Write(piece); })) {
    case StreamResult::Written: break;
    case StreamResult::TooLarge: return {WriteResult::Status::TooLarge, {}, 0};
    case StreamResult::OutOfMemory: return {WriteResult::Status::OutOfMemory, {}, 0};
    case StreamResult::Cancelled: return {WriteResult::Status::Cancelled, {}, 0};
    // The sink is file.Write, so the reason for a refused piece is in the file's own error.
    case StreamResult::SinkFailed: return FileFailure(file.error());
    }
    if (!file.Commit()) return FileFailure(file.error());
    return {};
}

WriteResult WriteBitmapFile(const platform::BandSource& source, int displayDepth, const std::string& path,
                            const platform::RowProgress& progress) {
    // StreamBitmap makes this check too, but only after the file has been opened.
    if (!LayoutFor(source.width(), source.height(), displayDepth)) return {WriteResult::Status::TooLarge, {}, 0};
    return WriteStreamedFile(
        path, [&](const ByteSink& sink) { return StreamBitmap(source, displayDepth, sink, progress); });
}

} // namespace bmp
