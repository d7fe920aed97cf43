#include "cli/generate.h"

#include <functional>
#include <string>

#include "bmpfile/bitmap_layout.h"
#include "bmpfile/write_bitmap_file.h"
#include "cli/generate_book.h"
#include "cli/generate_common.h"
#include "cli/generate_shaped.h"
#include "cli/progress_line.h"
#include "cli/vector_output.h"
#include "maze/braid.h"
#include "maze/carve/algorithm.h"
#include "maze/carve/eller_window.h"
#include "maze/clock_seed.h"
#include "maze/longest_doors.h"
#include "maze/maze_bands.h"
#include "maze/maze_stats.h"
#include "maze/solution_path.h"
#include "mazedata/maze_json.h"
#include "mazedata/maze_text.h"
#include "pngfile/write_png_file.h"

namespace cli {

namespace {

// Prints each opening as "CELL DIRECTION".
maze::OpeningSink PrintedTo(LinePrinter& printer) {
    return [&printer](const maze::WallOpening& opening) {
        printer.Line(std::to_string(opening.cell), maze::NameOf(opening.direction));
    };
}

// Everything that can be known to fail is checked before any work: the
// picture's size against the file format, then the carving table's memory.
int CheckPictureFits(const maze::MazeParameters& p, int depth, std::FILE* errors) {
    const maze::PictureSize size = maze::PictureSizeFor(p);
    if (bmp::LayoutFor(size.width, size.height, depth)) return 0;
    return Fail(errors, "a " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                            " picture is too large for a bitmap file (at most 2147483647 bytes)");
}

std::string TableFailure(const maze::MazeParameters& p) {
    const std::int64_t cells = std::int64_t{p.m_nCols} * p.m_nRows;
    return "not enough memory for the carving table of " + std::to_string(p.m_nCols) + " x " +
           std::to_string(p.m_nRows) + " cells (" + std::to_string((cells + (1 << 20) - 1) >> 20) + " MiB)";
}

// Writes the maze read from `rows` as JSON (with `facts`) or text to
// `path`, replacing any file there only once all of it is written.
bmp::WriteResult WriteMazeData(OutputFormat format, maze::CellRowSource& rows, const mazedata::MazeFacts* facts,
                               const maze::MazeMarks& marks, bool solution, const std::string& path) {
    return bmp::WriteStreamedFile(path, [&](const bmp::ByteSink& sink) {
        if (format == OutputFormat::Text) return mazedata::StreamText(rows, marks.doors, marks.solution, sink);
        std::optional<std::span<const std::int32_t>> listed;
        if (solution) listed = marks.solution;
        return mazedata::StreamJson(*facts, rows, listed, sink);
    });
}

// Eller's carving can go down the maze as a top-down writer reads it, so a
// maze of any height is never whole in memory. What needs the whole maze
// (the solution, loops, the figures and so a JSON file, the longest doors,
// a bitmap stored bottom row first, the vector formats) takes the road of
// the other algorithms.
bool StreamsRows(const CliOptions& options) {
    if (options.algorithm != maze::Algorithm::Eller || options.solution) return false;
    if (options.braid != 0.0 || options.longestDoors || options.stats) return false;
    const OutputFormat format = FormatOf(options);
    return (options.openings && !options.output) || format == OutputFormat::Png || format == OutputFormat::Text;
}

int GenerateStreamed(const CliOptions& options, std::uint32_t seed, std::FILE* out, std::FILE* errors,
                     ProgressLine& progress) {
    const auto& p = options.parameters;
    std::optional<LinePrinter> printer;
    maze::OpeningSink sink;
    if (options.openings) sink = PrintedTo(printer.emplace(out));
    std::optional<maze::EllerWindow> rows = maze::EllerWindow::Create(p.m_nCols, p.m_nRows, seed, sink);
    if (!rows) return Fail(errors, "not enough memory to carve " + std::to_string(p.m_nCols) + " x " +
                                       std::to_string(p.m_nRows) + " cells with eller");
    bmp::WriteResult written;
    const std::string path = OutputPath(options);
    const OutputFormat format = FormatOf(options);
    const bool text = format == OutputFormat::Text;
    const maze::MazeMarks marks{options.doors, {}, options.solutionColor};
    if (text && (!options.openings || options.output)) {
        written = WriteMazeData(OutputFormat::Text, *rows, nullptr, marks, false, path);
    } else if (!options.openings || options.output) {
        const maze::MazeBands picture(*rows, p, options.windowColor, options.depth, marks);
        written = png::WritePngFile(picture, options.depth, path, [&progress](std::int64_t done, std::int64_t total) {
            return progress.Update("writing", done, total);
        });
    }
    // The openings of rows the picture did not reach, as when it could not be written.
    rows->Finish();
    progress.Finish();
    if (printer && !printer->Finish()) return Fail(errors, StandardOutputFailure("the openings"));
    if (!written.ok())
        return Fail(errors, WriteFailure(written, OutputName(options), format));
    return 0;
}

// Braids the carved maze as --braid asks (nothing at 0), telling `sink`
// of each new opening; false when the dead ends could not be listed.
bool BraidAsAsked(const CliOptions& options, maze::CarvedMaze& carved, std::uint32_t seed,
                  const maze::OpeningSink& sink) {
    if (options.braid == 0.0) return true;
    return maze::Braid(carved, options.braid, seed, sink).status == maze::BraidStatus::Done;
}

// The doors the maze is shown with: --doors longest, else --entrance and --exit.
std::optional<maze::Doors> DoorsAsAsked(const CliOptions& options, const maze::CarvedMaze& carved) {
    if (!options.longestDoors) return options.doors;
    return maze::LongestDoors(carved);
}

formats::Family FamilyOf(OutputFormat format) { return formats::InfoOf(format).family; }

// The figures, for --stats or a JSON file: nothing when not asked for.
std::optional<mazedata::MazeFacts> FactsAsAsked(const CliOptions& options, const maze::CarvedMaze& carved,
                                                const maze::Doors& doors, std::uint32_t seed,
                                                std::span<const std::int32_t> solution, bool jsonFile) {
    if (!options.stats && !jsonFile) return std::nullopt;
    return mazedata::MazeFacts{maze::InfoOf(options.algorithm).name, seed, options.braid,
                               maze::ComputeStats(carved, doors, solution)};
}

bool PrintStats(const mazedata::MazeFacts& facts, std::FILE* out) {
    const std::string text = mazedata::StatsJson(facts);
    std::fwrite(text.data(), 1, text.size(), out);
    return FlushedWell(out);
}

// What went wrong, as the one line to say; nothing when all went well.
using Failure = std::optional<std::string>;

// Carves, and braids as asked, printing the openings with --openings.
Failure CarveAsAsked(const CliOptions& options, maze::CarvedMaze& carved, std::uint32_t seed, std::FILE* out,
                     ProgressLine& progress) {
    const auto carving = [&progress](std::int64_t done, std::int64_t total) {
        return progress.Update("carving", done, total);
    };
    std::optional<LinePrinter> printer;
    maze::OpeningSink sink;
    if (options.openings) sink = PrintedTo(printer.emplace(out));
    const maze::CarveResult carvedResult = maze::CarveWith(options.algorithm, carved, seed, sink, carving);
    const bool braided = carvedResult != maze::CarveResult::Done || BraidAsAsked(options, carved, seed, sink);
    if (printer && !printer->Finish()) return StandardOutputFailure("the openings");
    if (carvedResult != maze::CarveResult::Done) {
        const auto& p = options.parameters;
        return "not enough memory to carve " + std::to_string(p.m_nCols) + " x " + std::to_string(p.m_nRows) +
               " cells with " + std::string(maze::InfoOf(options.algorithm).name);
    }
    if (!braided) return "not enough memory to braid the maze";
    return std::nullopt;
}

// Writes the picture or the data file of the carved maze with its marks.
Failure WriteOutput(const CliOptions& options, const maze::CarvedMaze& carved, const maze::MazeMarks& marks,
                    const mazedata::MazeFacts* facts, ProgressLine& progress) {
    const std::string path = OutputPath(options);
    const OutputFormat format = FormatOf(options);
    if (FamilyOf(format) == formats::Family::Data) {
        maze::CarvedMazeRows rows(carved);
        const bmp::WriteResult written = WriteMazeData(format, rows, facts, marks, options.solution, path);
        if (!written.ok()) return WriteFailure(written, OutputName(options), format);
        return std::nullopt;
    }
    if (FamilyOf(format) == formats::Family::Vector) {
        const render::MazeScene scene{&carved, options.parameters, marks};
        const std::optional<std::string> failure = options.poster
                                                       ? WritePosterFile(scene, *options.poster, path)
                                                       : WriteVectorFile(format, scene, options.windowColor, path);
        if (failure) return "cannot write " + OutputName(options) + ": " + *failure;
        return std::nullopt;
    }
    const maze::MazeBands picture(carved, options.parameters, options.windowColor, options.depth, marks);
    const auto writing = [&progress](std::int64_t done, std::int64_t total) {
        return progress.Update("writing", done, total);
    };
    const bool png = format == OutputFormat::Png;
    const bmp::WriteResult written = png ? png::WritePngFile(picture, options.depth, path, writing)
                                         : bmp::WriteBitmapFile(picture, options.depth, path, writing);
    if (!written.ok()) return WriteFailure(written, OutputName(options), format);
    return std::nullopt;
}

// After carving: the doors, the solution and the figures as asked, then
// the figures on standard output and the file.
Failure MarkAndWrite(const CliOptions& options, const maze::CarvedMaze& carved, std::uint32_t seed,
                     bool wantsPicture, std::FILE* out, ProgressLine& progress) {
    const std::optional<maze::Doors> doors = DoorsAsAsked(options, carved);
    if (!doors) return "not enough memory to find the longest doors";
    if (!wantsPicture && !options.stats) return std::nullopt;

    const bool jsonFile = wantsPicture && FormatOf(options) == OutputFormat::Json;
    maze::Solution solution{maze::SolveResult::Found, {}};
    if (options.solution || options.stats || jsonFile) solution = maze::Solve(carved, *doors);
    if (solution.result != maze::SolveResult::Found) return "not enough memory for the solution's path";
    const std::optional<mazedata::MazeFacts> facts = FactsAsAsked(options, carved, *doors, seed, solution.cells, jsonFile);
    if (facts && facts->stats.result != maze::SolveResult::Found) return "not enough memory for the maze's figures";
    if (options.stats && !PrintStats(*facts, out)) return StandardOutputFailure("the figures");
    if (!wantsPicture) return std::nullopt;

    const std::span<const std::int32_t> drawn = options.solution ? solution.cells : std::span<const std::int32_t>{};
    return WriteOutput(options, carved, maze::MazeMarks{*doors, drawn, options.solutionColor},
                       facts ? &*facts : nullptr, progress);
}

} // namespace

int Generate(const CliOptions& options, std::FILE* out, std::FILE* errors, bool showsProgress) {
    const auto& p = options.parameters;
    const bool wantsPicture = (!options.openings && !options.stats) || options.output;
    // Only the bitmap format has a size limit that pictures can reach.
    if (wantsPicture && FormatOf(options) == OutputFormat::Bitmap && CheckPictureFits(p, options.depth, errors) != 0)
        return 1;
    const std::uint32_t seed = options.seed.value_or(maze::ClockSeed());
    ProgressLine progress(errors, showsProgress && !options.quiet);
    if (options.book) return GenerateBook(options, seed, errors, progress);
    if (options.shaped()) {
        const int status = GenerateShaped(options, seed, out, errors, progress);
        progress.Finish();
        return status;
    }
    if (StreamsRows(options)) return GenerateStreamed(options, seed, out, errors, progress);
    std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(p.m_nCols, p.m_nRows);
    if (!carved) return Fail(errors, TableFailure(p));

    Failure failure = CarveAsAsked(options, *carved, seed, out, progress);
    if (!failure) failure = MarkAndWrite(options, *carved, seed, wantsPicture, out, progress);
    progress.Finish();
    if (failure) return Fail(errors, *failure);
    return 0;
}

} // namespace cli
