/*
 * Refuses pictures without pixels, then has the file writer run StreamPng into its sink.
 */
#include "pngfile/write_png_file.h"

#include "pngfile/png_stream.h"

namespace png {

bmp::WriteResult WritePngFile(const platform::BandSource& source, int displayDepth, const std::string& path,
                              const platform::RowProgress& progress) {
    // Checked before the writer starts, so `path` is not touched.
    if (source.width() < 1 || source.height() < 1) return {bmp::WriteResult::Status::TooLarge, {}, 0};
    return bmp::WriteStreamedFile(
        path, [&](const bmp::ByteSink& sink) { return StreamPng(source, displayDepth, sink, progress); });
}

} // namespace png
