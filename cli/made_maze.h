#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bmpfile/bitmap_stream.h"
#include "cli/cli_options.h"
#include "cli/generate_common.h"
#include "cli/picture_scene.h"
#include "maze/carve/carve_result.h"
#include "mazedata/json_members.h"
#include "platform/raster/band_source.h"

namespace cli {

// A maze halvek-cli has carved, of either kind: the square grid, one byte a
// cell and as fast as the plain carver, or a graph of cells (another shape,
// a mask, thick walls). Generate takes one road for both and asks the maze
// only for the steps whose work differs by kind: those the options ask for,
// each at most once, in the order declared.
class MadeMaze {
public:
    virtual ~MadeMaze() = default;

    // Finds the solution between the doors; false when memory ran out.
    virtual bool Solve() = 0;
    // Reads the figures, with how the maze was made, for --stats and a JSON
    // file; false when memory ran out. Needs the solution.
    virtual bool Figure() = 0;
    // The figures, in the order --stats prints them.
    virtual mazedata::JsonMembers Facts() const = 0;
    // Whether the solution, when drawn, has room inside the walls.
    virtual bool ShowsSolution() const = 0;
    // The maze as a file of the data family (after Figure for JSON).
    virtual bmp::StreamResult StreamData(OutputFormat format, const bmp::ByteSink& sink) const = 0;
    // What the picture is drawn from, the solution on it with --solution.
    virtual PictureScene Scene() const = 0;
    // The picture as bands of rows; none when memory for it ran out.
    virtual std::unique_ptr<platform::BandSource> Bands() const = 0;
};

// What a maze is made from. `openings`, when given, gets each opening as a
// line; `carving` hears the carving's progress.
struct MakingRequest {
    const CliOptions& options;
    std::uint32_t seed;
    // Whether the solution will be asked for, which may choose the doors.
    bool findsSolution;
    LinePrinter* openings;
    maze::CarveProgress carving;
};

// A made maze, or why none: `reason` one English line, `status` the exit
// status it ends the run with.
struct Making {
    std::unique_ptr<MadeMaze> maze;
    std::string reason{};
    int status = 1;
};

} // namespace cli
