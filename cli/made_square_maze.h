#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/made_maze.h"
#include "maze/carve/cell_row_source.h"
#include "maze/carved_maze.h"
#include "maze/maze_marks.h"
#include "mazedata/maze_json.h"

namespace cli {

// The plain square grid as halvek-cli makes it: carved into a CarvedMaze,
// its doors those of --entrance and --exit or of --doors longest.
class MadeSquareMaze : public MadeMaze {
public:
    // Carves and braids the maze as asked and places its doors.
    static Making Make(const MakingRequest& request);

    MadeSquareMaze(const CliOptions& options, std::uint32_t seed, maze::CarvedMaze carved, const maze::Doors& doors);

    bool Solve() override;
    bool Figure() override;
    mazedata::JsonMembers Facts() const override;
    // Whether a square grid's cells have room for the solution is told
    // before any carving, from the picture's size alone.
    bool ShowsSolution() const override { return true; }
    bmp::StreamResult StreamData(OutputFormat format, const bmp::ByteSink& sink) const override;
    PictureScene Scene() const override;
    std::unique_ptr<platform::BandSource> Bands() const override;

private:
    maze::MazeMarks Marks() const;

    const CliOptions& options_;
    std::uint32_t seed_;
    maze::CarvedMaze carved_;
    maze::Doors doors_;
    std::vector<std::int32_t> solution_;
    std::optional<mazedata::MazeFacts> facts_;
};

// Why the square grid could not be carved as `options` ask.
std::string CarveFailure(const CliOptions& options);

// Prints each opening as "CELL DIRECTION".
maze::OpeningSink PrintedTo(LinePrinter& printer);

// Streams the square grid read from `rows` as `format`: text with the marks'
// doors and solution, or JSON beginning with `facts` and listing the marks'
// solution when `listsSolution`.
bmp::StreamResult StreamSquareData(OutputFormat format, maze::CellRowSource& rows, const mazedata::MazeFacts* facts,
                                   const maze::MazeMarks& marks, bool listsSolution, const bmp::ByteSink& sink);

} // namespace cli
