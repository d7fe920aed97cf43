#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book/recipe/book_recipe.h"
#include "formats/output_formats.h"
#include "maze/carve/algorithm.h"
#include "maze/door.h"
#include "maze/maze_parameters.h"
#include "platform/raster/color.h"
#include "shape/make_shape.h"

namespace cli {

// The kinds of file halvek-cli writes: those of formats::kOutputFormats.
using OutputFormat = formats::Format;

// --poster: the maze across columns × rows pages, each 1 .. 50.
struct PosterGrid {
    int columns = 0;
    int rows = 0;
};

struct CliOptions {
    maze::MazeParameters parameters;
    std::optional<std::uint32_t> seed;  // none: the clock, as the window does
    maze::Algorithm algorithm = maze::Algorithm::Backtracker;
    shape::ShapeKind shape = shape::ShapeKind::Rect;
    std::optional<std::string> maskFile;  // --mask: the cells under the picture's dark pixels
    std::optional<std::string> maskText;  // --mask-text: the cells under the text's letters
    std::int32_t wallWidth = 1;           // --wall: 1 is the thin lines of the plain picture
    int depth = 32;
    platform::ColorRef windowColor = platform::kWhite;
    std::optional<std::string> output;
    std::optional<OutputFormat> format;  // none: from the output's name
    std::optional<PosterGrid> poster;    // a PDF of many pages instead of one picture
    maze::Doors doors;                   // checked against the grid
    // The doors as written, for shapes: also outer:INDEX and centre.
    std::optional<std::string> entranceText;
    std::optional<std::string> exitText;
    bool solution = false;
    platform::ColorRef solutionColor = platform::Rgb(255, 0, 0);
    bool openings = false;
    double braid = 0;             // the share of dead ends given one more opening
    bool stats = false;           // the figures as JSON on standard output
    bool longestDoors = false;    // --doors longest: the doors of the longest path between border cells
    // --book N: a PDF of N mazes, seeds S, S + 1, ... The book's own
    // options fill its recipe, and so do the options given that make the
    // maze, as the footer repeats them ("--cols 20 --rows 20 --algorithm
    // prim", values quoted for a shell); the mazes themselves are made as
    // for a single maze when the book is written.
    bool book = false;
    book::BookRecipe bookRecipe;
    bool quiet = false;  // no progress line
    bool help = false;
    bool version = false;

    // Whether the maze is made over a graph of cells rather than as the
    // plain square grid: another shape, a mask, thick walls, or a door
    // named as only shapes name them.
    bool shaped() const {
        const bool shapeDoors = (entranceText && !doors.entrance) || (exitText && !doors.exit);
        return shape != shape::ShapeKind::Rect || maskFile || maskText || wallWidth != 1 || shapeDoors;
    }
    // Whether the cells are other than the square grid's (so the algorithms
    // that work row by row cannot carve them).
    bool otherCells() const { return shape != shape::ShapeKind::Rect || maskFile || maskText; }
};

// What --output names standard output with.
inline constexpr std::string_view kStandardOutput = "-";

struct ParseResult {
    std::optional<CliOptions> options;
    std::string error;  // one line naming the bad option, when there are no options
    std::vector<std::string> warnings;  // one line each: a choice made for the user
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);

// The file the picture goes to: --output, else maze.bmp, or maze with the
// extension of the format --format asks for (maze.png, maze.svg...), or
// maze-book.pdf for a book, maze-poster.pdf for a poster;
// standard output (--output -) as platform::kStandardOutputPath.
std::string OutputPath(const CliOptions& options);

// The output as messages name it: 'PATH', or standard output.
std::string OutputName(const CliOptions& options);

bool WritesToStandardOutput(const CliOptions& options);

// The picture's format: --format, else the output's extension (one of a
// format's in formats::kOutputFormats, in any case), else a bitmap, or a
// PDF for a book or a poster.
OutputFormat FormatOf(const CliOptions& options);

// The text --help shows.
std::string Usage();

// The line --version shows.
std::string VersionLine();

} // namespace cli
