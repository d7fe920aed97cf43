/*
 * Runs the maze command through the shell in a temporary folder and holds its exit status,
 * standard output, standard error and files against what the maze library gives for the same
 * parameters and seed. Expected bitmaps and PNG files are rebuilt byte for byte by helpers in the
 * unnamed namespaces; JSON, text and statistics are read back and compared with a maze rebuilt
 * from the lines of --openings. The expected status is 0 for success, 1 for work that failed and 2
 * for bad options. Cases in a loop each get a fresh folder, so the files of one cannot pass for
 * those of another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "bmpfile/bitmap_image.h"
#include "bmpfile/bitmap_stream.h"
#include "formats/output_formats.h"
#include "maze/braid.h"
#include "maze/carve_maze.h"
#include "maze/longest_doors.h"
#include "maze/maze_bands.h"
#include "maze/maze_stats.h"
#include "maze/solution_path.h"
#include "pngfile/png_stream.h"
#include "maze/maze_picture.h"
#include "tests/cli/cli_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using cli_test::CliRun;
using cli_test::FilesIn;
using cli_test::RunCli;
using cli_test::Slurp;

// The bytes the library makes for a maze, to hold the command's file against.
std::string ExpectedFile(const maze::MazeParameters& p, std::uint32_t seed, int depth, platform::ColorRef window) {
    // The seed source is a lambda that returns the given seed, so the library carves the maze that
    // --seed asks for. No algorithm is passed, so the result stands only for runs without
    // --algorithm.
    const auto picture = maze::MakeMazePicture(p, depth, window, [seed] { return seed; });
    const auto encoded = bmp::EncodeBitmap(*picture.raster, depth);
    const auto& image = *encoded.image;
    // The image is held in two buffers, and the file is the first followed at once by the second.
    // Any gap or other order would break the comparisons that use this string.
    std::string bytes(reinterpret_cast<const char*>(image.fileHeader.data()), image.fileHeader.size());
    bytes.append(reinterpret_cast<const char*>(image.block.data()), image.block.size());
    return bytes;
}

} // namespace

TEST(Cli, WithoutOptionsWritesTheDefaultMazeToMazeBmp) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Comparing the whole list, not just looking for maze.bmp, also proves that no other file is
    // left beside it.
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"maze.bmp"});
    // The size fixes the default picture: 54 bytes of headers and 1030 by 1030 pixels of 4 bytes,
    // 4243600 in all. That is a 1000 by 1000 maze with 30 more pixels each way, at 32 bits.
    EXPECT_EQ(fs::file_size(folder.File("maze.bmp")), 4243654u);
}

TEST(Cli, OpeningsAloneArePrintedInCarvingOrderAndNoFileIsWritten) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--cols 3 --rows 2 --seed 1 --openings");
    EXPECT_EQ(run.status, 0) << run.err;
    // Cells are numbered row by row, so in 3 columns cell 3 lies under cell 0. The lines walk 0 to
    // 3, 4, 5, 2 and 1: six cells joined by five openings. A change in carving order or in the use
    // of the seed shows up here.
    EXPECT_EQ(run.out, "0 Down\n3 Right\n4 Right\n5 Up\n2 Left\n");
    EXPECT_TRUE(FilesIn(folder).empty());
}

// Any algorithm's openings and picture are those the library makes with it.
TEST(Cli, EveryAlgorithmWritesTheMazeOfTheLibrary) {
    for (const maze::AlgorithmInfo& algorithm : maze::Algorithms()) {
        const std::string name(algorithm.name);
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, "--width 130 --height 90 --cols 13 --rows 9 --seed 8 --algorithm " + name +
                                              " --openings --output m.bmp");
        // A fatal check, because the comparisons below need the output and file of a run that
        // worked. It ends the whole test, so later algorithms are not tried after a failure.
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        std::string listed;
        // The picture has to be made before the output is compared, because its callback fills the
        // list of openings while the maze is being carved. ExpectedFile takes neither a callback
        // nor an algorithm, so the bytes are put together here.
        const auto picture = maze::MakeMazePicture(
            {130, 90, 13, 9}, 32, platform::kWhite, [] { return 8u; },
            [&listed](const maze::WallOpening& o) {
                listed += std::to_string(o.cell) + " " + std::string(maze::NameOf(o.direction)) + "\n";
            },
            algorithm.algorithm);
        EXPECT_EQ(run.out, listed) << name;
        const auto encoded = bmp::EncodeBitmap(*picture.raster, 32);
        std::string bytes(reinterpret_cast<const char*>(encoded.image->fileHeader.data()),
                          encoded.image->fileHeader.size());
        bytes.append(reinterpret_cast<const char*>(encoded.image->block.data()), encoded.image->block.size());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files, as
        // EXPECT_EQ would.
        EXPECT_TRUE(Slurp(folder.File("m.bmp")) == bytes) << name;
    }
}

TEST(Cli, OutputHoldsTheSamePictureTheLibraryDraws) {
    // The arguments and the fields after them describe the same picture twice and have to be
    // changed together. An option missing from the arguments takes the command's default, so its
    // field must hold that default.
    struct Case {
        std::string arguments;
        maze::MazeParameters p;
        std::uint32_t seed;
        int depth;
        platform::ColorRef window;
    };
    // The cases sit at the edges: 4294967295 is the largest 32-bit seed, the colour is given in
    // lower case, and a width and height of 0 are accepted and still give a picture. The third
    // leaves out the size and so relies on the default of 1000 by 1000.
    const Case cases[] = {
        {"--width 300 --height 200 --cols 3 --rows 2 --seed 1", {300, 200, 3, 2}, 1, 32, platform::kWhite},
        {"--width 257 --height 99 --cols 40 --rows 7 --seed 4294967295 --depth 8 --window-color 3366cc",
         {257, 99, 40, 7}, 4294967295u, 8, platform::Rgb(0x33, 0x66, 0xCC)},
        {"--seed 7 --depth 16 --cols 13 --rows 11", {1000, 1000, 13, 11}, 7, 16, platform::kWhite},
        {"--width 0 --height 0 --cols 5 --rows 5 --seed 2 --depth 1", {0, 0, 5, 5}, 2, 1, platform::kWhite},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, c.arguments + " --output out.bmp");
        ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        // With --output the default maze.bmp must not be written as well.
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"out.bmp"}) << c.arguments;
        EXPECT_TRUE(Slurp(folder.File("out.bmp")) == ExpectedFile(c.p, c.seed, c.depth, c.window)) << c.arguments;
    }
}

TEST(Cli, OpeningsAndOutputTogetherDescribeOneMaze) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--width 300 --height 200 --cols 3 --rows 2 --seed 1 --openings --output m.bmp");
    EXPECT_EQ(run.status, 0) << run.err;
    // The lines are those expected without --output for this seed and grid, so writing a file
    // neither changes the maze nor adds text to standard output.
    EXPECT_EQ(run.out, "0 Down\n3 Right\n4 Right\n5 Up\n2 Left\n");
    EXPECT_TRUE(Slurp(folder.File("m.bmp")) == ExpectedFile({300, 200, 3, 2}, 1, 32, platform::kWhite));
}

TEST(Cli, BadOptionsAreNamedAndTouchNothing) {
    // Each pair holds the arguments and the start of the message after the program's name. Several
    // values are one step past a limit: 2147483618 plus the 30 pixels added to a width is
    // 2147483648, one more than a signed 32-bit integer holds; 65536 times 32768 is the same
    // number of cells; 4294967296 is one past the largest seed. The grid has 100 columns by
    // default, hence "from 0 to 99".
    const std::pair<std::string, std::string> cases[] = {
        {"--cols 0", "--cols"},
        {"--rows -1", "--rows"},
        {"--width -5", "--width"},
        {"--width 2147483618", "--width"},
        {"--height 12abc", "--height"},
        {"--height", "--height"},
        {"--seed 4294967296", "--seed"},
        {"--seed -1", "--seed"},
        {"--depth 0", "--depth"},
        {"--depth 33", "--depth"},
        {"--window-color FFF", "--window-color"},
        {"--window-color GGGGGG", "--window-color"},
        {"--cols 65536 --rows 32768", "--cols and --rows"},
        {"--output ''", "--output"},
        {"--frobnicate", "--frobnicate"},
        {"--entrance middle:3", "--entrance must be SIDE:INDEX"},
        {"--entrance top", "--entrance must be SIDE:INDEX"},
        {"--exit :4", "--exit must be SIDE:INDEX"},
        {"--exit left:-1", "--exit must be SIDE:INDEX"},
        {"--entrance top:100", "--entrance: 'top:100' is outside the grid: the column must be from 0 to 99"},
        {"--exit right:5 --rows 5", "--exit: 'right:5' is outside the grid: the row must be from 0 to 4"},
        {"--format gif", "--format must be bmp, png, svg, pdf, json or txt"},
        {"--braid 2", "--braid must be a number from 0 to 1, not '2'"},
        {"--braid -0.1", "--braid must be a number from 0 to 1"},
        {"--braid nan", "--braid must be a number from 0 to 1"},
        {"--braid half", "--braid must be a number from 0 to 1"},
        {"--braid", "--braid needs a value"},
        {"--doors shortest", "--doors must be longest, not 'shortest'"},
        {"--doors longest --entrance top:0", "--doors longest"},
        {"--exit left:0 --doors longest", "--doors longest"},
        {"--entrance top:0 --exit top:0", "--exit: 'top:0' is the same door as --entrance 'top:0'"},
        {"--entrance left:4 --exit left:4 --solution", "--exit: 'left:4' is the same door as --entrance"},
        {"--solution-color red", "--solution-color must be six hexadecimal digits"},
        {"--algorithm labyrinth", "--algorithm must be one of backtracker"},
        {"--algorithm", "--algorithm"},
    };
    for (const auto& [arguments, named] : cases) {
        testing_support::TempFolder folder;
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before the command starts.
        std::ofstream(folder.File("maze.bmp")) << "mine";
        // The added --openings would print lines if carving began, so the empty output checked
        // below shows that options are refused first. It also puts another option behind a bare
        // "--braid" or "--height", which must not be taken as the missing value.
        const CliRun run = RunCli(folder, arguments + " --openings");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.err, testing::StartsWith("halvek-cli: " + named)) << arguments;
        // Exactly one newline means one message: a bad option brings no usage text and no second
        // complaint.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(Slurp(folder.File("maze.bmp")), "mine") << arguments;
    }
}

TEST(Cli, HelpListsEveryOption) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--help");
    EXPECT_EQ(run.status, 0);
    // This list is kept by hand, so a new option has to be added here to be covered. The
    // algorithms below come from the library's table and need no such care.
    for (const char* option : {"--width", "--height", "--cols", "--rows", "--seed", "--depth", "--window-color",
                               "--output", "--openings", "--help", "--format", "--entrance", "--exit", "--solution",
                               "--solution-color", "--algorithm", "--braid", "--stats", "--doors"}) {
        EXPECT_THAT(run.out, testing::HasSubstr(option));
    }
    for (const maze::AlgorithmInfo& algorithm : maze::Algorithms())
        EXPECT_THAT(run.out, testing::HasSubstr(algorithm.name));
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST(Cli, AnUnwritableFileIsReportedWithPathAndReason) {
    testing_support::TempFolder folder;
    // The folders in the path do not exist, and the empty listing at the end shows that the
    // command does not create them.
    const CliRun run = RunCli(folder, "--output no/such/folder/m.bmp");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, testing::HasSubstr("no/such/folder/m.bmp"));
    EXPECT_THAT(run.err, testing::HasSubstr("No such file or directory"));
    EXPECT_TRUE(FilesIn(folder).empty());
}

// A full device fails a write part way, inside the PNG library's frames;
// the failure is told once, by halvek-cli.
TEST(Cli, AFailedWriteIsOneLine) {
    // The three formats give one each of a compressed picture, a plain bitmap and a text file, and
    // all must end in the same message.
    for (const char* format : {"png", "bmp", "txt"}) {
        testing_support::TempFolder folder;
        // The million cells make files of megabytes, so the failure comes while data is being
        // written. On Linux /dev/full opens normally and refuses each write with "No space left on
        // device".
        const CliRun run = RunCli(folder, std::string("--cols 1000 --rows 1000 --width 4000 --height 4000 -q "
                                                      "-o /dev/full --format ") + format);
        EXPECT_EQ(run.status, 1) << format;
        EXPECT_EQ(run.err, "halvek-cli: cannot write '/dev/full': No space left on device\n") << format;
    }
}

TEST(Cli, AWriteCutShortKeepsTheExistingFile) {
    testing_support::TempFolder folder;
    std::ofstream(folder.File("maze.bmp")) << "yesterday's maze";
    // The shell's file-size limit (in 512-byte blocks) stops the write part way.
    const CliRun run = RunCli(folder, "", "ulimit -f 16 &&");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_THAT(run.err, testing::HasSubstr("maze.bmp"));
    EXPECT_EQ(Slurp(folder.File("maze.bmp")), "yesterday's maze");
    // The old file alone may remain: a partial file left beside it under another name would fail
    // here.
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"maze.bmp"});
}

TEST(Cli, PicturesTooLargeForTheFormatOrTheMemoryFailQuicklyAndCleanly) {
    struct Case {
        const char* arguments;
        const char* limit;  // a shell prefix
        const char* says;
    };
    // The first width is the largest that passes the option check, since 2147483617 plus 30 is
    // 2147483647; that is why status 1 and not 2 is expected. At 4 bytes a pixel, 30000 by 30000
    // needs about 3.6 billion bytes. The limit of 1048576 KiB is 1 GiB of address space, while a
    // table with one byte for each of 2147483647 cells would take about 2 GiB.
    const Case cases[] = {
        {"--width 2147483617 --height 2147483617 --cols 1 --rows 1", "", "too large for a bitmap file"},
        {"--width 30000 --height 30000 --cols 2 --rows 2", "", "too large for a bitmap file"},
        // Refused before any carving, though a table of this many cells
        // would take a minute to fill.
        {"--width 30000 --height 30000 --cols 2147483647 --rows 1", "", "too large for a bitmap file"},
        {"--cols 2147483647 --rows 1", "ulimit -v 1048576 &&", "not enough memory for the carving table"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, c.arguments, c.limit);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_THAT(run.err, testing::HasSubstr(c.says)) << c.arguments;
        // The failure is told once; a grid this fine is also warned of
        // as a picture with no maze in it.
        std::istringstream lines(run.err);
        // Only lines without the warning prefix are counted, so the check holds whether or not the
        // warning about a fine grid is printed.
        int failures = 0;
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("halvek-cli: warning:")) ++failures;
        EXPECT_EQ(failures, 1) << run.err;
        EXPECT_TRUE(FilesIn(folder).empty()) << c.arguments;
    }
}

namespace {

// The same picture streamed by the library, with doors and the solution as
// the options give them, to hold the command's bitmap and PNG files against.
std::string ExpectedMarkedFile(const maze::MazeParameters& p, std::uint32_t seed, const maze::Doors& doors,
                               bool solution, platform::ColorRef solutionColor, bool png) {
    // Built with the default carving and no braiding, so it matches only runs that ask for neither
    // --algorithm nor --braid.
    const maze::CarveOutcome outcome = maze::Carve(p.m_nCols, p.m_nRows, seed);
    // Without a solution the path is empty, and the marks below then carry no cells to draw.
    const maze::Solution path = solution ? maze::Solve(*outcome.maze, doors) : maze::Solution{};
    // The maze, doors and path stay alive until streaming has ended, so it does not matter whether
    // the bands copy them or refer to them.
    const maze::MazeBands bands(*outcome.maze, p, platform::kWhite, 32, maze::MazeMarks{doors, path.cells, solutionColor});
    std::string bytes;
    const bmp::ByteSink sink = [&bytes](std::span<const std::byte> piece) {
        bytes.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        return true;
    };
    // A non-fatal check, since gtest's ASSERT macros work only in functions that return nothing.
    // If streaming fails, the partial bytes are still returned and the caller's comparison runs on
    // them.
    EXPECT_EQ(png ? png::StreamPng(bands, 32, sink) : bmp::StreamBitmap(bands, 32, sink), bmp::StreamResult::Written);
    return bytes;
}

} // namespace

TEST(CliMarks, DoorsAndSolutionAreThoseOfTheLibrary) {
    using maze::Door;
    using maze::Side;
    struct Case {
        std::string arguments;
        maze::Doors doors;
        bool solution;
        platform::ColorRef color;
        bool png;
    };
    // Door numbers count from 0 along their side: in this grid of 3 columns and 2 rows, bottom:2
    // is the last column and right:0 the first row. The cases cover both doors, no doors and an
    // exit alone, and two solution colours, so the red of the others is checked as the default.
    const Case cases[] = {
        {"--entrance top:0 --exit bottom:2 --output m.bmp", {Door{Side::Top, 0}, Door{Side::Bottom, 2}}, false,
         platform::Rgb(255, 0, 0), false},
        {"--entrance left:1 --exit right:0 --solution --output m.bmp", {Door{Side::Left, 1}, Door{Side::Right, 0}},
         true, platform::Rgb(255, 0, 0), false},
        {"--solution --solution-color 1E90FF --output m.bmp", {}, true, platform::Rgb(0x1E, 0x90, 0xFF), false},
        {"--exit right:1 --solution --output m.png", {std::nullopt, Door{Side::Right, 1}}, true,
         platform::Rgb(255, 0, 0), true},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, "--width 300 --height 200 --cols 3 --rows 2 --seed 1 " + c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        const std::string file = Slurp(folder.File(c.png ? "m.png" : "m.bmp"));
        EXPECT_TRUE(file == ExpectedMarkedFile({300, 200, 3, 2}, 1, c.doors, c.solution, c.color, c.png)) << c.arguments;
    }
}

// The format follows --format, else the output's extension in any case,
// else it is a bitmap; the default name follows --format.
TEST(CliFormats, ComeFromTheOptionOrTheExtension) {
    struct Case {
        std::string arguments;
        std::string file;
        std::string startsWith;
    };
    // Each start is a signature that tells the formats apart. "m.text" is no known extension and
    // falls back to a bitmap, and in "m.d/x" the dot belongs to the folder, so the file has no
    // extension. Where option and extension disagree, as in "--format bmp --output m.png", the
    // option wins and the name is kept.
    const Case cases[] = {
        {"", "maze.bmp", "BM"},
        {"--output m.png", "m.png", "\x89PNG\r\n\x1a\n"},
        {"--output M.PNG", "M.PNG", "\x89PNG\r\n\x1a\n"},
        {"--output m.svg", "m.svg", "<?xml"},
        {"--output m.pdf", "m.pdf", "%PDF-"},
        {"--output m.text", "m.text", "BM"},
        {"--output m.txt", "m.txt", "+--+"},
        {"--output M.JSON", "M.JSON", "{\n  \"algorithm\""},
        {"--format json", "maze.json", "{\n  \"algorithm\""},
        {"--format txt --output m.bmp", "m.bmp", "+--+"},
        {"--output m.d/x", "m.d/x", "BM"},
        {"--format png --output m.bmp", "m.bmp", "\x89PNG\r\n\x1a\n"},
        {"--format bmp --output m.png", "m.png", "BM"},
        {"--format svg", "maze.svg", "<?xml"},
        {"--format pdf --solution", "maze.pdf", "%PDF-"},
    };
    for (const Case& c : cases) {
        const bool vector = c.file.ends_with(".svg") || c.file.ends_with(".pdf");
        // The macro is used here as a value and below in #if, so the build has to define it as a
        // number, 0 included; left undefined, this line would not compile.
        if (vector && !HALVEK_VECTOR_FORMATS) continue;  // refused then, as tested below
        testing_support::TempFolder folder;
        // Needed by the "m.d/x" case, which could not open its output without the folder. The
        // other cases ignore it.
        fs::create_directory(folder.path() / "m.d");
        const CliRun run = RunCli(folder, "--cols 20 --rows 20 --width 200 --height 200 " + c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_THAT(Slurp(folder.path() / c.file), testing::StartsWith(c.startsWith)) << c.arguments;
    }
}

// Each format of the table is written by its own writer, whichever way it
// is asked for: its name, or its extension on the output.
TEST(CliFormats, EachFormatOfTheTableGoesToItsWriter) {
    // The switch has no default label, so compilers that warn about unhandled enumerators can
    // point out a format added to the table but not here.
    const auto startOf = [](formats::Format format) -> std::string {
        switch (format) {
        case formats::Format::Bitmap: return "BM";
        case formats::Format::Png: return "\x89PNG\r\n\x1a\n";
        case formats::Format::Svg: return "<?xml";
        case formats::Format::Pdf: return "%PDF-";
        case formats::Format::Json: return "{\n  \"algorithm\"";
        case formats::Format::Text: return "+--+";
        }
        // Reached only for a format without a case above. No file is expected to start with these
        // words, so a new format fails the test until its signature is added.
        return "a format this test does not know";
    };
    for (const formats::FormatInfo& info : formats::kOutputFormats) {
        if (info.family == formats::Family::Vector && !HALVEK_VECTOR_FORMATS) continue;
        // Takes the last extension in the entry, so each entry needs at least one. Where an entry
        // has several, the others are not tried.
        const std::string file = "m." + std::string(info.extensions.back());
        for (const std::string& asked : {"--output " + file, "--format " + std::string(info.name) + " --output " + file}) {
            testing_support::TempFolder folder;
            const CliRun run = RunCli(folder, "--cols 4 --rows 3 --width 40 --height 30 " + asked);
            ASSERT_EQ(run.status, 0) << asked << ": " << run.err;
            // Silence is expected too: 4 by 3 cells on 40 by 30 pixels are 10 pixels wide, so
            // there is no cause for a warning about a grid too fine to see.
            EXPECT_EQ(run.err, "") << asked;
            EXPECT_THAT(Slurp(folder.path() / file), testing::StartsWith(startOf(info.format))) << asked;
        }
    }
}

#if HALVEK_VECTOR_FORMATS
TEST(CliFormats, AnUnwritableVectorFileIsReportedAndLeavesNothing) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--output no/such/folder/m.svg");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, testing::HasSubstr("no/such/folder/m.svg"));
    EXPECT_THAT(run.err, testing::HasSubstr("No such file or directory"));
    EXPECT_TRUE(FilesIn(folder).empty());
}

// Under a limit on memory, SVG and PDF files of millions of cells are
// written in a few megabytes each: neither holds its page until it ends.
TEST(CliFormats, VectorFilesWithinAMemoryLimit) {
    struct Case {
        std::string arguments;
        std::string file;
        const char* ending;  // how the whole file ends
    };
    // The shell counts this in KiB, so the process gets about 137 MiB of address space, code and
    // libraries included. The files describe 4 million and 2.25 million cells.
    const std::string limit = "ulimit -v 140000 &&";
    const Case cases[] = {
        {"--cols 2000 --rows 2000 --width 6000 --height 6000 --solution --output m.svg", "m.svg", "</svg>\n"},
        {"--cols 1500 --rows 1500 --width 4500 --height 4500 --output m.pdf", "m.pdf", "%%EOF\n"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, c.arguments, limit);
        EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.arguments;
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{c.file}) << c.arguments;
        // The closing mark is the last thing written, so finding it at the very end shows that the
        // file was not cut short.
        EXPECT_TRUE(Slurp(folder.path() / c.file).ends_with(c.ending)) << c.arguments;
    }
}
#else
TEST(CliFormats, VectorFormatsAreRefusedWithoutTheRenderer) {
    for (const char* arguments : {"--output m.svg", "--format pdf"}) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, arguments);
        // The formats are known names, so this counts as failed work with status 1, unlike
        // "--format gif", which is a bad option with status 2.
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_THAT(run.err, testing::HasSubstr("built without SVG and PDF support")) << arguments;
        EXPECT_TRUE(FilesIn(folder).empty()) << arguments;
    }
}
#endif

namespace {

using nlohmann::json;

// The maze halvek-cli describes by --openings, rebuilt from its lines.
maze::CarvedMaze FromOpenings(std::int32_t cols, std::int32_t rows, const std::string& lines) {
    maze::CarvedMaze carved = *maze::CarvedMaze::Allocate(cols, rows);
    std::istringstream in(lines);
    std::int32_t cell = 0;
    std::string direction;
    // Reading stops at the first pair that is not a number and a word, so the end of the text ends
    // the loop and an empty list leaves every wall standing.
    while (in >> cell >> direction) {
        const maze::Direction side = direction == "Up"     ? maze::Direction::Up
                                     : direction == "Down" ? maze::Direction::Down
                                     : direction == "Left" ? maze::Direction::Left
                                                           : maze::Direction::Right;
        // The check has to come before Open, which would hide a repeat. Since an open wall is seen
        // from both of its cells, listing it once from each side counts as a repeat as well.
        EXPECT_FALSE(carved.IsOpen(cell, side)) << cell << " " << direction << " listed twice";
        carved.Open({cell, side});
    }
    return carved;
}

// Standard output of --openings --stats: the openings' lines, then the object.
std::pair<std::string, json> OpeningsAndStats(const std::string& out) {
    // The lines of openings hold only numbers and direction names, so the first brace starts the
    // object. With no brace, the second substr below throws, and gtest reports the exception as a
    // failure of the test.
    const std::size_t brace = out.find('{');
    EXPECT_NE(brace, std::string::npos) << out;
    // The parser refuses anything but white space after the object, so this also proves that
    // nothing else is printed behind it.
    return {out.substr(0, brace), json::parse(out.substr(brace))};
}

// A missing door is printed as null and becomes an empty optional; any other value is a string in
// the SIDE:INDEX form that the door options take.
std::optional<maze::Door> DoorOf(const json& value) {
    if (value.is_null()) return std::nullopt;
    return maze::ParseDoor(value.get<std::string>()).door;
}

// Open sides as the data formats count them: 1 up, 2 right, 4 down, 8 left, doors included.
int OpenSides(const maze::CarvedMaze& carved, const maze::Doors& doors, std::int32_t cell) {
    // The bits add up to a number from 0 to 15, one hexadecimal digit. A cell open to the right
    // and down gives 2 + 4 = 6, and a door on its left makes it 14, or e.
    int sides = 0;
    const std::pair<maze::Direction, int> bits[] = {
        {maze::Direction::Up, 1}, {maze::Direction::Right, 2}, {maze::Direction::Down, 4}, {maze::Direction::Left, 8}};
    for (const auto& [side, bit] : bits) sides |= carved.IsOpen(cell, side) ? bit : 0;
    // A door opens a side on the rim, where no neighbour exists, so it is added from its own data.
    // In a grid of 11 columns and 7 rows, left:2 belongs to cell 22 and sets 8, while bottom:10
    // belongs to cell 76 and sets 4. Both doors may share a corner cell, so the bits are joined
    // with or.
    for (const auto& door : {doors.entrance, doors.exit})
        if (door && maze::DoorCell(*door, carved.cols(), carved.rows()) == cell) {
            for (const auto& [side, bit] : bits)
                if (side == maze::OutwardSide(door->side)) sides |= bit;
        }
    return sides;
}

} // namespace

// The figures printed are those of the maze --openings lists, braided or not,
// whatever the algorithm and doors; nothing is written to a file.
TEST(CliStats, AreTheFiguresOfTheListedMaze) {
    const std::string doorings[] = {"", "--entrance top:3 --exit right:8", "--doors longest"};
    for (const maze::AlgorithmInfo& algorithm : maze::Algorithms()) {
        for (const std::string& doors : doorings) {
            for (const std::string braid : {"0", "0.4", "1"}) {
                const std::string arguments = "--cols 12 --rows 9 --seed 6 --openings --stats --algorithm " +
                                              std::string(algorithm.name) + " --braid " + braid + " " + doors;
                testing_support::TempFolder folder;
                const CliRun run = RunCli(folder, arguments);
                ASSERT_EQ(run.status, 0) << arguments << ": " << run.err;
                EXPECT_TRUE(FilesIn(folder).empty()) << arguments;
                const auto [openings, stats] = OpeningsAndStats(run.out);
                const maze::CarvedMaze carved = FromOpenings(12, 9, openings);
                // The figures are computed for the doors the command printed. A wrong choice of
                // doors would then agree with itself, which is why the doors are checked
                // separately below.
                const maze::Doors shown{DoorOf(stats["entrance"]), DoorOf(stats["exit"])};
                if (doors == "--doors longest") {
                    // The longest doors are sought in the maze rebuilt from the listing, loops
                    // included, so the command has to choose them after braiding, not before.
                    EXPECT_EQ(shown.entrance, maze::LongestDoors(carved)->entrance) << arguments;
                    EXPECT_EQ(shown.exit, maze::LongestDoors(carved)->exit) << arguments;
                } else if (!doors.empty()) {
                    EXPECT_EQ(shown.entrance, (maze::Door{maze::Side::Top, 3})) << arguments;
                }
                const maze::MazeStats want = maze::ComputeStats(carved, shown);
                EXPECT_EQ(stats["algorithm"], algorithm.name);
                EXPECT_EQ(stats["seed"], 6);
                EXPECT_EQ(stats["braid"], std::stod(braid));
                EXPECT_EQ(stats["cells"], 108);
                // Each opening is one line, so counting newlines counts openings, those made by
                // braiding included.
                EXPECT_EQ(stats["openings"], std::count(openings.begin(), openings.end(), '\n')) << arguments;
                EXPECT_EQ(stats["dead_ends"], want.deadEnds) << arguments;
                EXPECT_EQ(stats["junctions"], want.junctions) << arguments;
                EXPECT_EQ(stats["solution_length"], want.solutionLength) << arguments;
                EXPECT_EQ(stats["solution_turns"], want.solutionTurns) << arguments;
                EXPECT_EQ(stats["decisions"], want.decisions) << arguments;
                EXPECT_EQ(stats["longest_false_branch"], want.longestFalseBranch) << arguments;
                // A share of 1 has to remove all dead ends, whichever algorithm carved the maze.
                if (braid == "1") {
                    EXPECT_EQ(stats["dead_ends"], 0) << arguments;
                }
                // Without braiding the maze is a tree: 12 times 9 cells are joined by 108 - 1 =
                // 107 openings, whichever algorithm made it.
                if (braid == "0") {
                    EXPECT_EQ(stats["openings"], 107) << arguments;
                }
            }
        }
    }
}

// The JSON file holds the figures --stats prints, every cell's open sides as
// the listed openings and the doors give them, and the solution when asked.
TEST(CliData, JsonReadsBackAsTheListedMaze) {
    const std::string common = "--cols 11 --rows 7 --seed 12 --braid 0.3 --entrance left:2 --exit bottom:10";
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, common + " --openings --output m.json --solution");
    ASSERT_EQ(run.status, 0) << run.err;
    // A second run with the same seed, grid, braid and doors gives the same maze, so its figures
    // can be held against the file of the first.
    const CliRun stats = RunCli(folder, common + " --stats");
    ASSERT_EQ(stats.status, 0) << stats.err;
    const json document = json::parse(Slurp(folder.File("m.json")));
    json figures = json::parse(stats.out);
    // The name means two things: --stats prints the number of cells, while the file holds one
    // string for each row. The rest of the figures must be equal.
    figures.erase("cells");
    for (const auto& [key, value] : figures.items()) EXPECT_EQ(document[key], value) << key;

    const maze::CarvedMaze carved = FromOpenings(11, 7, run.out);
    const maze::Doors doors{maze::Door{maze::Side::Left, 2}, maze::Door{maze::Side::Bottom, 10}};
    const auto rows = document["cells"].get<std::vector<std::string>>();
    ASSERT_EQ(rows.size(), 7u);
    // Each row is a string with one hexadecimal digit for each cell. Cell 25, for instance, is in
    // row 25 / 11 = 2 at position 25 % 11 = 3.
    for (std::int32_t cell = 0; cell < 77; ++cell)
        EXPECT_EQ(std::stoi(rows[cell / 11].substr(cell % 11, 1), nullptr, 16), OpenSides(carved, doors, cell))
            << "cell " << cell;
    EXPECT_EQ(document["solution"].get<std::vector<std::int32_t>>(), maze::Solve(carved, doors).cells);

    const CliRun plain = RunCli(folder, common + " --output plain.json");
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Without --solution the key itself is left out, not set to null or to an empty list.
    EXPECT_FALSE(json::parse(Slurp(folder.File("plain.json"))).contains("solution"));
}

// Read back, the text shows a wall exactly where the listed maze has one
// and marks the solution's cells.
TEST(CliData, TextReadsBackAsTheListedMaze) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--cols 9 --rows 6 --seed 2 --braid 0.5 --doors longest --solution --openings "
                                      "--stats --format txt --output m.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [openings, stats] = OpeningsAndStats(run.out);
    const maze::CarvedMaze carved = FromOpenings(9, 6, openings);
    const maze::Doors doors{DoorOf(stats["entrance"]), DoorOf(stats["exit"])};
    const std::vector<std::int32_t> path = maze::Solve(carved, doors).cells;
    std::vector<std::string> lines;
    std::istringstream in(Slurp(folder.File("m.txt")));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Six rows take two lines each and one more closes the bottom: 2 * 6 + 1 = 13. The check is
    // fatal because the loop below indexes the lines directly.
    ASSERT_EQ(lines.size(), 13u);
    for (std::int32_t cell = 0; cell < 54; ++cell) {
        const std::int32_t r = cell / 9, c = cell % 9;
        const int sides = OpenSides(carved, doors, cell);
        EXPECT_EQ(lines[2 * r].substr(3 * c, 3), (sides & 1) ? "+  " : "+--") << "cell " << cell;
        EXPECT_EQ(lines[2 * r + 2].substr(3 * c + 1, 2), (sides & 4) ? "  " : "--") << "cell " << cell;
        const bool onPath = std::find(path.begin(), path.end(), cell) != path.end();
        // The four characters are the left wall, two for the inside and the right wall, which is
        // also the left wall of the next cell. Both neighbours check it, so their open sides have
        // to agree.
        EXPECT_EQ(lines[2 * r + 1].substr(3 * c, 4), std::string((sides & 8) ? " " : "|") + (onPath ? "()" : "  ") +
                                                          ((sides & 2) ? " " : "|"))
            << "cell " << cell;
    }
}

// With loops, the picture is the library's of the braided maze; a share of
// 0 leaves the picture as it is without the option.
TEST(CliBraid, ThePictureIsThatOfTheBraidedMaze) {
    for (const char* share : {"0", "0.5", "1"}) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, std::string("--width 300 --height 200 --cols 12 --rows 8 --seed 4 --solution "
                                                      "--output m.bmp --braid ") + share);
        ASSERT_EQ(run.status, 0) << run.err;
        maze::CarvedMaze carved = maze::Carve(12, 8, 4).maze.value();
        // The last argument is the seed that carved the maze. The command has to use the same one
        // for both steps, or other walls would be opened and the pictures would differ.
        maze::Braid(carved, std::stod(share), 4);
        // The path is found after braiding, since new loops can offer a shorter way.
        // ExpectedMarkedFile carves its own maze with no such step, so the bands are built here.
        const maze::Solution path = maze::Solve(carved, {});
        const maze::MazeBands bands(carved, {300, 200, 12, 8}, platform::kWhite, 32,
                                    maze::MazeMarks{{}, path.cells, platform::Rgb(255, 0, 0)});
        std::string bytes;
        const bmp::ByteSink sink = [&bytes](std::span<const std::byte> piece) {
            bytes.append(reinterpret_cast<const char*>(piece.data()), piece.size());
            return true;
        };
        ASSERT_EQ(bmp::StreamBitmap(bands, 32, sink), bmp::StreamResult::Written);
        EXPECT_TRUE(Slurp(folder.File("m.bmp")) == bytes) << share;
        // The conversion to a string makes this compare text; two character pointers would compare
        // addresses. It ties the result of Braid with a share of 0 to a maze that never went
        // through it.
        if (std::string(share) == "0") {
            EXPECT_TRUE(bytes == ExpectedMarkedFile({300, 200, 12, 8}, 4, {}, true, platform::Rgb(255, 0, 0), false));
        }
    }
}

// --doors longest draws the same picture as naming those doors by hand.
TEST(CliDoors, LongestArePutWhereTheLongestPathEnds) {
    testing_support::TempFolder folder;
    const std::string common = "--width 260 --height 180 --cols 13 --rows 9 --seed 21 --solution";
    const CliRun chosen = RunCli(folder, common + " --doors longest --stats --output chosen.png");
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    // Without --openings the whole of standard output is the object, so it is parsed as it stands.
    const json stats = json::parse(chosen.out);
    const maze::CarvedMaze carved = maze::Carve(13, 9, 21).maze.value();
    const maze::Doors longest = *maze::LongestDoors(carved);
    // The doors have to be right before they are used again: the second run takes its doors from
    // this output, so two equal pictures alone would not show that they are the longest.
    ASSERT_EQ(DoorOf(stats["entrance"]), longest.entrance);
    ASSERT_EQ(DoorOf(stats["exit"]), longest.exit);
    const CliRun named = RunCli(folder, common + " --entrance " + stats["entrance"].get<std::string>() + " --exit " +
                                            stats["exit"].get<std::string>() + " --output named.png");
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_TRUE(Slurp(folder.File("chosen.png")) == Slurp(folder.File("named.png")));
}

TEST(CliData, AFailedDataFileIsReportedAndKeepsTheOldFile) {
    // A null file means that nothing exists beforehand and nothing may be left; otherwise it names
    // the file that is there before the run and must survive it.
    struct Case {
        const char* arguments;
        const char* limit;
        const char* file;
    };
    // The last two cases must exceed the limit of 8192 bytes: a million cells take at least a
    // megabyte in JSON and about 6 in text. The last gives no output, so the name maze.txt comes
    // from the format.
    const Case cases[] = {
        {"--output no/such/folder/m.json", "", nullptr},
        {"--format txt --output no/such/folder/m", "", nullptr},
        {"--cols 1000 --rows 1000 --output maze.json", "ulimit -f 16 &&", "maze.json"},
        {"--cols 1000 --rows 1000 --format txt", "ulimit -f 16 &&", "maze.txt"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        if (c.file) std::ofstream(folder.File(c.file)) << "yesterday's maze";
        const CliRun run = RunCli(folder, c.arguments, c.limit);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_THAT(run.err, testing::HasSubstr(c.file ? c.file : "no/such/folder/m")) << c.arguments;
        // One line only, so even with a thousand columns no warning may come with the failure.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        if (c.file) {
            EXPECT_EQ(Slurp(folder.File(c.file)), "yesterday's maze") << c.arguments;
            // The folder must hold the old file and nothing more, so what was written before the
            // limit has to be removed.
            EXPECT_EQ(FilesIn(folder), std::vector<std::string>{c.file}) << c.arguments;
        } else {
            EXPECT_TRUE(FilesIn(folder).empty()) << c.arguments;
        }
    }
}
