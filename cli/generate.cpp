#include "cli/generate.h"

#include <string>

#include "bmpfile/write_bitmap_file.h"
#include "maze/carve_maze.h"
#include "maze/clock_seed.h"
#include "maze/maze_picture.h"

namespace cli {

namespace {

constexpr const char* kDefaultOutput = "maze.bmp";

// Millions of openings are printed, so lines are gathered into large writes.
class OpeningPrinter {
public:
    explicit OpeningPrinter(std::FILE* out) : out_(out) { buffer_.reserve(kChunk + 64); }
    ~OpeningPrinter() { Flush(); }

    void operator()(const maze::WallOpening& opening) {
        buffer_ += std::to_string(opening.cell);
        buffer_ += ' ';
        buffer_ += maze::NameOf(opening.direction);
        buffer_ += '\n';
        if (buffer_.size() >= kChunk) Flush();
    }
    bool Finish() {
        Flush();
        return std::fflush(out_) == 0 && !std::ferror(out_);
    }

private:
    static constexpr std::size_t kChunk = 1 << 20;
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
        buffer_.clear();
    }
    std::FILE* out_;
    std::string buffer_;
};

std::string FileFailure(const bmp::WriteResult& result) {
    switch (result.status) {
    case bmp::WriteResult::Status::TooLarge: return "the picture is too large for a bitmap file";
    case bmp::WriteResult::Status::OutOfMemory: return "not enough memory to encode the picture";
    default: return result.reason;
    }
}

int ReportCarvingOutOfMemory(const maze::MazeParameters& p, std::FILE* errors) {
    std::fprintf(errors, "halvek-cli: not enough memory to carve %d x %d cells\n", p.m_nCols, p.m_nRows);
    return 1;
}

int ReportOpeningsUnwritten(std::FILE* errors) {
    std::fprintf(errors, "halvek-cli: cannot write the openings to standard output\n");
    return 1;
}

int PrintOpeningsOnly(const CliOptions& options, std::FILE* out, std::FILE* errors) {
    OpeningPrinter printer(out);
    const auto& p = options.parameters;
    const auto result = maze::CarveMaze(p.m_nCols, p.m_nRows, options.seed.value_or(maze::ClockSeed()), printer);
    if (result == maze::CarveResult::OutOfMemory) return ReportCarvingOutOfMemory(p, errors);
    if (!printer.Finish()) return ReportOpeningsUnwritten(errors);
    return 0;
}

} // namespace

int Generate(const CliOptions& options, std::FILE* out, std::FILE* errors) {
    if (options.openings && !options.output) return PrintOpeningsOnly(options, out, errors);

    const auto& p = options.parameters;
    OpeningPrinter printer(out);
    maze::OpeningObserver observer;
    if (options.openings) observer = [&printer](const maze::WallOpening& opening) { printer(opening); };
    const auto seed = [&options] { return options.seed.value_or(maze::ClockSeed()); };
    const maze::MazePicture picture = maze::MakeMazePicture(p, options.depth, options.windowColor, seed, observer);
    if (!picture.raster) {
        const maze::PictureSize size = maze::PictureSizeFor(p);
        std::fprintf(errors, "halvek-cli: not enough memory for a %d x %d picture\n", size.width, size.height);
        return 1;
    }
    if (picture.result != maze::DrawResult::Done) return ReportCarvingOutOfMemory(p, errors);
    if (options.openings && !printer.Finish()) return ReportOpeningsUnwritten(errors);
    const std::string path = options.output.value_or(kDefaultOutput);
    const bmp::WriteResult written = bmp::WriteBitmapFile(*picture.raster, options.depth, path);
    if (!written.ok()) {
        std::fprintf(errors, "halvek-cli: cannot write '%s': %s\n", path.c_str(), FileFailure(written).c_str());
        return 1;
    }
    return 0;
}

} // namespace cli
