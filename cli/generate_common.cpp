/*
 * Holds the error lines, the choice of raster writer and the buffered printing that the ways of
 * making a maze share. A LinePrinter gathers lines, and its Finish() tests the stream through
 * FlushedWell(). StandardOutputFailure() reads errno, so it belongs right after a failed check,
 * before another call can change errno.
 */
#include "cli/generate_common.h"

#include <cerrno>
#include <cstring>

#include "formats/output_formats.h"
#include "pngfile/write_png_file.h"

namespace cli {

int Fail(std::FILE* errors, const std::string& message, int status) {
    std::fprintf(errors, "halvek-cli: %s\n", message.c_str());
    return status;
}

std::string WriteFailure(const bmp::WriteResult& result, const std::string& name, OutputFormat format) {
    switch (result.status) {
    case bmp::WriteResult::Status::OutOfMemory: return "not enough memory to write " + name;
    case bmp::WriteResult::Status::TooLarge:
        return "the picture is too large for a " + std::string(formats::InfoOf(format).document);
    default: return "cannot write " + name + ": " + result.reason;
    }
}

bmp::WriteResult WriteRaster(const platform::BandSource& picture, OutputFormat format, int depth,
                             const std::string& path, ProgressLine& progress) {
    const auto writing = [&progress](std::int64_t done, std::int64_t total) {
        return progress.Update("writing", done, total);
    };
    if (format == OutputFormat::Png) return png::WritePngFile(picture, depth, path, writing);
    return bmp::WriteBitmapFile(picture, depth, path, writing);
}

// The 64 spare bytes take the line that crosses the limit: 1048570 bytes gathered and a 10-byte
// line make 1048580, past kChunk's 1048576, and are flushed without the buffer growing.
LinePrinter::LinePrinter(std::FILE* out) : out_(out) { buffer_.reserve(kChunk + 64); }

void LinePrinter::Line(std::string_view first, std::string_view second) {
    buffer_ += first;
    buffer_ += ' ';
    buffer_ += second;
    buffer_ += '\n';
    if (buffer_.size() >= kChunk) Flush();
}

bool LinePrinter::Finish() {
    Flush();
    return FlushedWell(out_);
}

bool FlushedWell(std::FILE* out) {
    // A write that already failed keeps its errno.
    if (std::ferror(out)) return false;
    // Cleared so that StandardOutputFailure() does not report an error left by an unrelated call.
    errno = 0;
    return std::fflush(out) == 0 && !std::ferror(out);
}

std::string StandardOutputFailure(std::string_view what) {
    return "cannot write " + std::string(what) + " to standard output" +
           (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
}

// A failed write is not noticed here: the stream's error flag keeps it until FlushedWell() looks.
void LinePrinter::Flush() {
    std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
    buffer_.clear();
}

} // namespace cli
