/*
 * Makes a maze on the plain square grid and hands out its figures, data and picture. Make runs the
 * steps that can fail for want of memory, and an object exists only when they have all succeeded.
 * Solve then fills solution_, Figure reads it to fill facts_, and the output methods read both
 * along with the carved cells, so the calls must come in that order. The free functions at the end
 * need no MadeSquareMaze, only rows, marks and facts.
 */
#include "cli/made_square_maze.h"

#include <string>
#include <utility>

#include "maze/braid.h"
#include "maze/carve/algorithm.h"
#include "maze/longest_doors.h"
#include "maze/maze_bands.h"
#include "maze/maze_stats.h"
#include "maze/solution_path.h"
#include "mazedata/maze_text.h"

namespace cli {

namespace {

std::string TableFailure(const maze::MazeParameters& p) {
    // The product is widened to 64 bits before multiplying, so large grids do not overflow an int.
    // At one byte a cell the size is rounded up to whole MiB: 2000 x 1000 is 2,000,000 bytes,
    // about 1.9 MiB, and prints as 2.
    const std::int64_t cells = std::int64_t{p.m_nCols} * p.m_nRows;
    return "not enough memory for the carving table of " + std::to_string(p.m_nCols) + " x " +
           std::to_string(p.m_nRows) + " cells (" + std::to_string((cells + (1 << 20) - 1) >> 20) + " MiB)";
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

} // namespace

Making MadeSquareMaze::Make(const MakingRequest& request) {
    const CliOptions& options = request.options;
    std::optional<maze::CarvedMaze> carved =
        maze::CarvedMaze::Allocate(options.parameters.m_nCols, options.parameters.m_nRows);
    if (!carved) return {nullptr, TableFailure(options.parameters)};
    maze::OpeningSink sink;
    if (request.openings) sink = PrintedTo(*request.openings);
    if (maze::CarveWith(options.algorithm, *carved, request.seed, sink, request.carving) != maze::CarveResult::Done)
        return {nullptr, CarveFailure(options)};
    // Braiding comes before the doors are chosen because each wall it opens can shorten a way, and
    // so change which doors lie farthest apart. It shares the carver's sink, so its openings are
    // printed after the carved ones.
    if (!BraidAsAsked(options, *carved, request.seed, sink)) return {nullptr, "not enough memory to braid the maze"};
    const std::optional<maze::Doors> doors = DoorsAsAsked(options, *carved);
    if (!doors) return {nullptr, "not enough memory to find the longest doors"};
    return {std::make_unique<MadeSquareMaze>(options, request.seed, std::move(*carved), *doors)};
}

MadeSquareMaze::MadeSquareMaze(const CliOptions& options, std::uint32_t seed, maze::CarvedMaze carved,
                               const maze::Doors& doors)
    : options_(options), seed_(seed), carved_(std::move(carved)), doors_(doors) {}

bool MadeSquareMaze::Solve() {
    maze::Solution solution = maze::Solve(carved_, doors_);
    if (solution.result != maze::SolveResult::Found) return false;
    // Kept only on success; after a failure solution_ stays as it was.
    solution_ = std::move(solution.cells);
    return true;
}

bool MadeSquareMaze::Figure() {
    facts_ = mazedata::MazeFacts{maze::InfoOf(options_.algorithm).name, seed_, options_.braid,
                                 maze::ComputeStats(carved_, doors_, solution_)};
    return facts_->stats.result == maze::SolveResult::Found;
}

// Figure must have run, as facts_ is empty until then.
mazedata::JsonMembers MadeSquareMaze::Facts() const { return mazedata::MembersOf(*facts_); }

bmp::StreamResult MadeSquareMaze::StreamData(OutputFormat format, const bmp::ByteSink& sink) const {
    maze::CarvedMazeRows rows(carved_);
    return StreamSquareData(format, rows, facts_ ? &*facts_ : nullptr, Marks(), options_.solution, sink);
}

PictureScene MadeSquareMaze::Scene() const {
    // The scene points at carved_ and, through the marks, at solution_, so it must not outlive
    // this object.
    return {render::MazeScene{&carved_, options_.parameters, Marks()}, options_.parameters};
}

std::unique_ptr<platform::BandSource> MadeSquareMaze::Bands() const {
    return std::make_unique<maze::MazeBands>(carved_, options_.parameters, options_.windowColor, options_.depth,
                                             Marks());
}

// The doors, and the solution when --solution draws it.
maze::MazeMarks MadeSquareMaze::Marks() const {
    // The solution may have been found for the figures alone, as with --stats, so its presence
    // does not mean it should be drawn. The span views solution_ without copying it.
    const std::span<const std::int32_t> drawn = options_.solution ? solution_ : std::span<const std::int32_t>{};
    return {doors_, drawn, options_.solutionColor};
}

std::string CarveFailure(const CliOptions& options) {
    const auto& p = options.parameters;
    return "not enough memory to carve " + std::to_string(p.m_nCols) + " x " + std::to_string(p.m_nRows) +
           " cells with " + std::string(maze::InfoOf(options.algorithm).name);
}

maze::OpeningSink PrintedTo(LinePrinter& printer) {
    // The printer is held by reference and must outlive the sink.
    return [&printer](const maze::WallOpening& opening) {
        printer.Line(std::to_string(opening.cell), maze::NameOf(opening.direction));
    };
}

bmp::StreamResult StreamSquareData(OutputFormat format, maze::CellRowSource& rows, const mazedata::MazeFacts* facts,
                                   const maze::MazeMarks& marks, bool listsSolution, const bmp::ByteSink& sink) {
    // Text takes its solution from the marks and ignores both `facts` and `listsSolution`.
    if (format == OutputFormat::Text) return mazedata::StreamText(rows, marks.doors, marks.solution, sink);
    std::optional<std::span<const std::int32_t>> listed;
    if (listsSolution) listed = marks.solution;
    // Any format but text ends here, so `facts` must not be null. An unset `listed` means no
    // solution was asked for, which differs from an empty one.
    return mazedata::StreamJson(*facts, rows, listed, sink);
}

} // namespace cli
