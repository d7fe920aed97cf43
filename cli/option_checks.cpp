/*
 * Judges options that are each valid alone but may clash or do nothing together. CheckTogether
 * stops at the first clash and returns its line, so the order of its checks decides which one the
 * user hears of. WarnOfChoices refuses nothing and adds a line for each choice that may surprise.
 * Both ask FormatOf for the format that will really be written, and use `given` where a value
 * alone cannot tell whether the user typed the option.
 */
#include "cli/option_checks.h"

#include "maze/door.h"
#include "maze/pixel_lattice.h"
#include "maze/solution_overlay.h"
#include "shape/carve_graph.h"
#include "shape/make_shape.h"
#include "shape/picture_room.h"

namespace cli {

namespace {

std::string FormatName(OutputFormat format) { return std::string(formats::InfoOf(format).name); }

// The first door that does not fit the grid, as "--entrance: why" or
// "--exit: why"; empty when both fit.
std::string DoorOutsideGrid(const CliOptions& options) {
    const auto& p = options.parameters;
    const std::pair<const char*, const std::optional<maze::Door>*> doors[] = {
        {"--entrance", &options.doors.entrance}, {"--exit", &options.doors.exit}};
    for (const auto& [name, door] : doors) {
        // A door that was not given is skipped. The entrance is checked first, so when both are
        // off the grid only it is reported.
        if (!*door) continue;
        const maze::DoorError error = maze::CheckDoor(**door, p.m_nCols, p.m_nRows);
        if (error == maze::DoorError::None) continue;
        const std::string text = std::string(maze::NameOf((*door)->side)) + ":" + std::to_string((*door)->index);
        return std::string(name) + ": " + maze::DescribeDoorError(error, text, p.m_nCols, p.m_nRows);
    }
    return {};
}

// What a maze of another shape, a mask or thick walls cannot go with.
std::string CheckShaped(const CliOptions& options) {
    if (options.maskFile && options.maskText) return "--mask and --mask-text cannot go together";
    if (!options.shaped()) return {};
    const std::string_view algorithm = maze::InfoOf(options.algorithm).name;
    // Shapes and masks change the cells themselves, so the algorithm must be able to carve a
    // graph. Thick walls or shape-style doors on a square grid make a maze shaped() without
    // otherCells(), and skip this check.
    if (options.otherCells() && !shape::CarvesGraphs(options.algorithm))
        return "--algorithm " + std::string(algorithm) +
               " carves square grids only, not with --shape, --mask or --mask-text";
    constexpr const char* kShapeOptions = "--shape, --mask, --mask-text, --wall or a door outer:INDEX or centre";
    // --openings and --stats print instead of writing a file unless --output is given too. So
    // --stats alone writes none, and its format does not matter, while --stats with --output does.
    const bool picture = (!options.openings && !options.stats) || options.output;
    if (picture && FormatOf(options) == OutputFormat::Text)
        return std::string("--format txt draws square grids only, not with ") + kShapeOptions;
    return {};
}

// What only a book takes, and what a book cannot go with.
std::string CheckBook(const CliOptions& options, const GivenOption& given) {
    // An option only a book takes is an error without --book, not a warning, and the first one
    // found in this order is named.
    if (!options.book) {
        for (const char* name : {"--per-page", "--paper", "--title", "--answers", "--cell-mm"})
            if (given(name)) return std::string(name) + " belongs to a book and needs --book N";
        return {};
    }
    if (options.openings || options.stats)
        return std::string("--book writes pages and cannot go with ") + (options.openings ? "--openings" : "--stats");
    if (options.poster) return "--book cannot go with --poster: a poster is one maze across many pages";
    if (options.solution) return "--book cannot go with --solution: --answers adds pages of the mazes with their solutions";
    if (options.longestDoors) return "--book cannot go with --doors longest: give the doors with --entrance and --exit";
    const OutputFormat format = FormatOf(options);
    if (format == OutputFormat::Pdf) return {};
    // An explicit --format decides over the file's name, so it is the one to blame when present;
    // otherwise the format came from the name of the output.
    if (options.format) return "--book writes a PDF file, not --format " + FormatName(format);
    return "--book writes a PDF file, and '" + *options.output + "' is named as a " + FormatName(format) +
           " file";
}

} // namespace

void WarnOfAPictureOfNoMaze(const CliOptions& options, std::vector<std::string>& warnings) {
    const auto& p = options.parameters;
    const std::string picture = std::to_string(p.m_nWidth) + " x " + std::to_string(p.m_nHeight) + " picture";
    // The room is judged from the shape, the picture's size and the wall width, before anything is
    // carved. Each verdict gets its own advice, since a thinner wall does not help cells that are
    // already below a pixel.
    switch (shape::RoomInPicture(options.shape, p, options.wallWidth)) {
    case shape::PictureRoom::Enough: return;
    case shape::PictureRoom::CellsBelowAPixel:
        warnings.push_back("the cells are smaller than a pixel in a " + picture +
                           ", which shows no maze: give --width and --height more pixels than cells");
        return;
    case shape::PictureRoom::WallsMeet:
        warnings.push_back("--wall " + std::to_string(options.wallWidth) + " leaves no way between the walls in a " +
                           picture + ", which shows no maze: give a thinner --wall, or --width and --height more "
                           "pixels");
        return;
    }
}

void WarnOfChoices(const CliOptions& options, const GivenOption& given, std::vector<std::string>& warnings) {
    const bool picture = (!options.openings && !options.stats) || options.output;
    const OutputFormat format = FormatOf(options);
    if (options.format && options.output) {
        // A name whose ending tells no format gives null and no warning. With --format png,
        // maze.bmp is warned about and maze.png is not.
        const formats::FormatInfo* named = formats::FormatOfPath(*options.output);
        if (named && named->format != *options.format)
            warnings.push_back("--format " + FormatName(*options.format) + " wins over the name '" +
                               *options.output + "': the file is " + FormatName(*options.format));
    }
    if (options.solution && !picture)
        warnings.push_back("--solution draws on the file, and none is written without --output");
    const auto& p = options.parameters;
    const formats::Family family = formats::InfoOf(format).family;
    const bool drawn = picture && family != formats::Family::Data;
    const maze::Lattice lattice = maze::LatticeOf(p);
    // Only the square grid's room is known here, from the lattice of its picture. A shaped maze
    // answers later from its scene, through ShowsSolution.
    if (options.solution && drawn && !options.shaped() && !maze::SolutionHasRoom(lattice.cellW, lattice.cellH))
        warnings.push_back("--solution is not drawn: cells of " + std::to_string(lattice.cellW) + " x " +
                           std::to_string(lattice.cellH) +
                           " pixels leave no room inside their walls (2 x 2 at least)");
    if (drawn && !options.book) WarnOfAPictureOfNoMaze(options, warnings);
    // The colour has two uses: the solution drawn with --solution, and a book's answer pages.
    if (given("--solution-color") && !options.solution && !(options.book && options.bookRecipe.answers))
        warnings.push_back(options.book ? "--solution-color is unused without --answers"
                                        : "--solution-color is unused without --solution");
    // Depth matters to raster files alone, while the window colour below applies to vector
    // pictures as well, so the two tests differ.
    if (given("--depth") && (!picture || family != formats::Family::Raster))
        warnings.push_back("--depth applies to bmp and png files only, and none is written");
    if (given("--window-color") && (!picture || family == formats::Family::Data))
        warnings.push_back("--window-color applies to pictures only, and none is written");
}

std::string CheckTogether(const CliOptions& options, const GivenOption& given) {
    // The book comes first, so an option that needs --book is reported before any other clash.
    if (std::string book = CheckBook(options, given); !book.empty()) return book;
    if (maze::CheckParameters(options.parameters) == maze::ParameterError::TooManyCells)
        return "--cols and --rows: " + maze::DescribeError(maze::ParameterError::TooManyCells);
    if (std::string shaped = CheckShaped(options); !shaped.empty()) return shaped;
    if (options.longestDoors && (options.doors.any() || options.entranceText || options.exitText))
        return "--doors longest chooses both doors and cannot go with --entrance or --exit";
    // Other cells are left out because the square grid's columns and rows do not say where their
    // doors may lie. A door they cannot take is reported when the maze is made.
    if (std::string outside = DoorOutsideGrid(options); !outside.empty() && !options.otherCells()) return outside;
    // Two absent doors compare equal, so the entrance must be present before the comparison means
    // anything.
    if (options.doors.entrance && options.doors.entrance == options.doors.exit && !options.otherCells())
        return maze::SameDoorError(*options.entranceText, *options.exitText);
    if (options.poster && FormatOf(options) != OutputFormat::Pdf)
        return "--poster writes pdf only, not " + FormatName(FormatOf(options));
    if (WritesToStandardOutput(options) && (options.openings || options.stats))
        return std::string("--output - puts the file on standard output, where ") +
               (options.openings ? "--openings" : "--stats") + " would print too";
    return {};
}

} // namespace cli
