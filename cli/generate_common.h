#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "bmpfile/write_bitmap_file.h"
#include "cli/cli_options.h"
#include "cli/progress_line.h"
#include "platform/raster/band_source.h"

// What the ways of making a maze (whole, or streamed by rows) share: their
// messages, their lines on standard output and their writing of pictures.
namespace cli {

// Says `message` on `errors` as halvek-cli's one line; returns `status`.
int Fail(std::FILE* errors, const std::string& message, int status = 1);

// Why writing failed, as that line says it. `name` is the output as
// OutputName() gives it, `format` what it was written as.
std::string WriteFailure(const bmp::WriteResult& result, const std::string& name, OutputFormat format);

// Writes `picture` at `path` as a PNG or, for any other `format`, a bitmap,
// showing the rows written on `progress`.
bmp::WriteResult WriteRaster(const platform::BandSource& picture, OutputFormat format, int depth,
                             const std::string& path, ProgressLine& progress);

// Flushes `out`; false when it or an earlier write to it failed, with
// errno saying why when the system said.
bool FlushedWell(std::FILE* out);

// "cannot write WHAT to standard output", with errno's reason after a
// FlushedWell() that failed.
std::string StandardOutputFailure(std::string_view what);

// Millions of openings are printed, so lines are gathered into large writes.
class LinePrinter {
public:
    explicit LinePrinter(std::FILE* out);
    ~LinePrinter() { Flush(); }
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    // Adds the line "first second".
    void Line(std::string_view first, std::string_view second);
    // Writes what is gathered; false when the output failed.
    bool Finish();

private:
    static constexpr std::size_t kChunk = 1 << 20;
    void Flush();
    std::FILE* out_;
    std::string buffer_;
};

} // namespace cli
