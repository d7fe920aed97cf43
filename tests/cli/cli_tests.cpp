#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "bmpfile/bitmap_image.h"
#include "bmpfile/bitmap_stream.h"
#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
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
    const auto picture = maze::MakeMazePicture(p, depth, window, [seed] { return seed; });
    const auto encoded = bmp::EncodeBitmap(*picture.raster, depth);
    const auto& image = *encoded.image;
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
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"maze.bmp"});
    EXPECT_EQ(fs::file_size(folder.File("maze.bmp")), 4243654u);
}

TEST(Cli, OpeningsAloneArePrintedInCarvingOrderAndNoFileIsWritten) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--cols 3 --rows 2 --seed 1 --openings");
    EXPECT_EQ(run.status, 0) << run.err;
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
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        std::string listed;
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
        EXPECT_TRUE(Slurp(folder.File("m.bmp")) == bytes) << name;
    }
}

TEST(Cli, OutputHoldsTheSamePictureTheLibraryDraws) {
    struct Case {
        std::string arguments;
        maze::MazeParameters p;
        std::uint32_t seed;
        int depth;
        platform::ColorRef window;
    };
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
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"out.bmp"}) << c.arguments;
        EXPECT_TRUE(Slurp(folder.File("out.bmp")) == ExpectedFile(c.p, c.seed, c.depth, c.window)) << c.arguments;
    }
}

TEST(Cli, OpeningsAndOutputTogetherDescribeOneMaze) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--width 300 --height 200 --cols 3 --rows 2 --seed 1 --openings --output m.bmp");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "0 Down\n3 Right\n4 Right\n5 Up\n2 Left\n");
    EXPECT_TRUE(Slurp(folder.File("m.bmp")) == ExpectedFile({300, 200, 3, 2}, 1, 32, platform::kWhite));
}

TEST(Cli, BadOptionsAreNamedAndTouchNothing) {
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
        {"--format gif", "--format must be bmp, png, svg or pdf"},
        {"--solution-color red", "--solution-color must be six hexadecimal digits"},
        {"--algorithm labyrinth", "--algorithm must be one of backtracker"},
        {"--algorithm", "--algorithm"},
    };
    for (const auto& [arguments, named] : cases) {
        testing_support::TempFolder folder;
        std::ofstream(folder.File("maze.bmp")) << "mine";
        const CliRun run = RunCli(folder, arguments + " --openings");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.err, testing::StartsWith("halvek-cli: " + named)) << arguments;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(Slurp(folder.File("maze.bmp")), "mine") << arguments;
    }
}

TEST(Cli, HelpListsEveryOption) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--width", "--height", "--cols", "--rows", "--seed", "--depth", "--window-color",
                               "--output", "--openings", "--help", "--format", "--entrance", "--exit", "--solution",
                               "--solution-color", "--algorithm"}) {
        EXPECT_THAT(run.out, testing::HasSubstr(option));
    }
    for (const maze::AlgorithmInfo& algorithm : maze::Algorithms())
        EXPECT_THAT(run.out, testing::HasSubstr(algorithm.name));
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST(Cli, AnUnwritableFileIsReportedWithPathAndReason) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--output no/such/folder/m.bmp");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, testing::HasSubstr("no/such/folder/m.bmp"));
    EXPECT_THAT(run.err, testing::HasSubstr("No such file or directory"));
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST(Cli, AWriteCutShortKeepsTheExistingFile) {
    testing_support::TempFolder folder;
    std::ofstream(folder.File("maze.bmp")) << "yesterday's maze";
    // The shell's file-size limit (in 512-byte blocks) stops the write part way.
    const CliRun run = RunCli(folder, "", "ulimit -f 16 &&");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_THAT(run.err, testing::HasSubstr("maze.bmp"));
    EXPECT_EQ(Slurp(folder.File("maze.bmp")), "yesterday's maze");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"maze.bmp"});
}

TEST(Cli, PicturesTooLargeForTheFormatOrTheMemoryFailQuicklyAndCleanly) {
    struct Case {
        const char* arguments;
        const char* limit;  // a shell prefix
        const char* says;
    };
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
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(FilesIn(folder).empty()) << c.arguments;
    }
}

namespace {

// The same picture streamed by the library, with doors and the solution as
// the options give them, to hold the command's bitmap and PNG files against.
std::string ExpectedMarkedFile(const maze::MazeParameters& p, std::uint32_t seed, const maze::Doors& doors,
                               bool solution, platform::ColorRef solutionColor, bool png) {
    const maze::CarveOutcome outcome = maze::Carve(p.m_nCols, p.m_nRows, seed);
    const maze::Solution path = solution ? maze::Solve(*outcome.maze, doors) : maze::Solution{};
    const maze::MazeBands bands(*outcome.maze, p, platform::kWhite, 32, maze::MazeMarks{doors, path.cells, solutionColor});
    std::string bytes;
    const bmp::ByteSink sink = [&bytes](std::span<const std::byte> piece) {
        bytes.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        return true;
    };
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
    const Case cases[] = {
        {"", "maze.bmp", "BM"},
        {"--output m.png", "m.png", "\x89PNG\r\n\x1a\n"},
        {"--output M.PNG", "M.PNG", "\x89PNG\r\n\x1a\n"},
        {"--output m.svg", "m.svg", "<?xml"},
        {"--output m.pdf", "m.pdf", "%PDF-"},
        {"--output m.txt", "m.txt", "BM"},
        {"--output m.d/x", "m.d/x", "BM"},
        {"--format png --output m.bmp", "m.bmp", "\x89PNG\r\n\x1a\n"},
        {"--format bmp --output m.png", "m.png", "BM"},
        {"--format svg", "maze.svg", "<?xml"},
        {"--format pdf --solution", "maze.pdf", "%PDF-"},
    };
    for (const Case& c : cases) {
        const bool vector = c.file.ends_with(".svg") || c.file.ends_with(".pdf");
        if (vector && !HALVEK_VECTOR_FORMATS) continue;  // refused then, as tested below
        testing_support::TempFolder folder;
        fs::create_directory(folder.path() / "m.d");
        const CliRun run = RunCli(folder, "--cols 20 --rows 20 --width 200 --height 200 " + c.arguments);
        ASSERT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_THAT(Slurp(folder.path() / c.file), testing::StartsWith(c.startsWith)) << c.arguments;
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
#else
TEST(CliFormats, VectorFormatsAreRefusedWithoutTheRenderer) {
    for (const char* arguments : {"--output m.svg", "--format pdf"}) {
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_THAT(run.err, testing::HasSubstr("built without SVG and PDF support")) << arguments;
        EXPECT_TRUE(FilesIn(folder).empty()) << arguments;
    }
}
#endif
