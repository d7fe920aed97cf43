#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmpfile/bitmap_stream.h"
#include "maze/carve/algorithm.h"
#include "maze/carve/cell_row_source.h"
#include "maze/maze_bands.h"
#include "mazedata/maze_text.h"
#include "pngfile/png_stream.h"
#include "tests/cli/cli_run.h"
#include "tests/support/temp_folder.h"

using cli_test::CliRun;
using cli_test::RunCli;
using cli_test::Slurp;

namespace {

// The PNG file of the whole maze carved by Eller's algorithm, made by the library.
std::string WholeMazePng(const maze::MazeParameters& p, std::uint32_t seed, int depth, const maze::Doors& doors) {
    const maze::CarveOutcome outcome = maze::CarveGrid(maze::Algorithm::Eller, p.m_nCols, p.m_nRows, seed);
    EXPECT_EQ(outcome.result, maze::CarveResult::Done);
    const maze::MazeBands bands(*outcome.maze, p, platform::kWhite, depth, maze::MazeMarks{doors, {}, {}});
    std::string bytes;
    const bmp::ByteSink sink = [&bytes](std::span<const std::byte> piece) {
        bytes.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        return true;
    };
    EXPECT_EQ(png::StreamPng(bands, depth, sink), bmp::StreamResult::Written);
    return bytes;
}

std::string OpeningLines(const maze::MazeParameters& p, std::uint32_t seed) {
    std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(p.m_nCols, p.m_nRows);
    std::string lines;
    maze::CarveWith(maze::Algorithm::Eller, *carved, seed, [&lines](const maze::WallOpening& o) {
        lines += std::to_string(o.cell) + " " + std::string(maze::NameOf(o.direction)) + "\n";
    });
    return lines;
}

std::string Size(const maze::MazeParameters& p) {
    return "--width " + std::to_string(p.m_nWidth) + " --height " + std::to_string(p.m_nHeight) + " --cols " +
           std::to_string(p.m_nCols) + " --rows " + std::to_string(p.m_nRows);
}

} // namespace

// The PNG halvek-cli writes while carving down the maze is byte for byte the
// one written from the whole maze, cells zero pixels wide or high included;
// the openings printed on the way are those of the whole carving.
TEST(CliStreaming, EllerPngAndOpeningsEqualThoseOfTheWholeMaze) {
    using maze::Door;
    using maze::Side;
    struct Case {
        maze::MazeParameters size;
        int depth;
        std::string doorOptions;
        maze::Doors doors;
    };
    const Case cases[] = {
        {{300, 200, 30, 20}, 32, "", {}},
        {{205, 133, 20, 13}, 24, "--entrance top:2 --exit bottom:19", {Door{Side::Top, 2}, Door{Side::Bottom, 19}}},
        {{10, 300, 40, 30}, 8, "", {}},   // cells 0 px wide
        {{300, 10, 30, 40}, 1, "", {}},   // cells 0 px high
        {{5, 7, 30, 30}, 4, "", {}},      // both
        {{40, 400, 1, 200}, 32, "--entrance left:0 --exit right:199", {Door{Side::Left, 0}, Door{Side::Right, 199}}},
    };
    for (const Case& c : cases) {
        const std::string arguments = Size(c.size) + " --depth " + std::to_string(c.depth) + " " + c.doorOptions;
        SCOPED_TRACE(arguments);
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, "--algorithm eller --seed 9 --openings --output m.png " + arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(Slurp(folder.File("m.png")) == WholeMazePng(c.size, 9, c.depth, c.doors));
        EXPECT_TRUE(run.out == OpeningLines(c.size, 9));
    }
}

TEST(CliStreaming, OpeningsAloneAreStreamed) {
    testing_support::TempFolder folder;
    const CliRun run = RunCli(folder, "--algorithm eller --seed 4 --cols 17 --rows 23 --openings");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, OpeningLines({1000, 1000, 17, 23}, 4));
}

// With room for the program but not for a table of the maze, Eller's
// carving still writes a PNG of it (whose cells, zero pixels high, make it
// read every row for one picture row), while a bitmap, which needs the
// whole maze, is refused with the table's memory named.
TEST(CliStreaming, ATallPngNeedsNoTableOfTheWholeMaze) {
    const std::string arguments = "--algorithm eller --seed 2 --width 200 --height 100 --cols 200 --rows 100000 ";
    // A maze this small runs in about 16 MiB of address space; the table
    // would take 20 MiB more.
    const std::string limit = "ulimit -v 26000 &&";
    testing_support::TempFolder folder;
    const CliRun streamed = RunCli(folder, arguments + "--output tall.png", limit);
    EXPECT_EQ(streamed.status, 0) << streamed.err;
    EXPECT_EQ(Slurp(folder.File("tall.png")).substr(1, 3), "PNG");
    const CliRun whole = RunCli(folder, arguments + "--output tall.bmp", limit);
    EXPECT_EQ(whole.status, 1);
    EXPECT_THAT(whole.err, testing::HasSubstr("not enough memory for the carving table"));
    EXPECT_EQ(RunCli(folder, "--algorithm eller --width 200 --height 100 --cols 200 --rows 100 --output small.bmp", limit).status, 0);
}

// The picture cannot be written, yet every opening is printed, as when the
// maze is carved whole before it is written.
TEST(CliStreaming, AFailedWriteStillPrintsEveryOpening) {
    testing_support::TempFolder folder;
    const CliRun run =
        RunCli(folder, "--algorithm eller --seed 6 --cols 12 --rows 9 --openings --output missing/m.png");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, testing::HasSubstr("cannot write 'missing/m.png'"));
    EXPECT_EQ(run.out, OpeningLines({1000, 1000, 12, 9}, 6));
}

// Text, drawn from the top down too, is carved as it is written; it is the
// text of the whole maze.
TEST(CliStreaming, EllerTextEqualsThatOfTheWholeMaze) {
    using maze::Door;
    using maze::Side;
    struct Case {
        std::int32_t cols, rows;
        std::string doorOptions;
        maze::Doors doors;
    };
    const Case cases[] = {
        {1, 1, "", {}},
        {17, 9, "--entrance top:3 --exit bottom:16", {Door{Side::Top, 3}, Door{Side::Bottom, 16}}},
        {40, 1, "--entrance left:0", {Door{Side::Left, 0}, std::nullopt}},
        {1, 33, "--exit right:32", {std::nullopt, Door{Side::Right, 32}}},
    };
    for (const Case& c : cases) {
        const std::string arguments = "--algorithm eller --seed 11 --cols " + std::to_string(c.cols) + " --rows " +
                                      std::to_string(c.rows) + " " + c.doorOptions;
        testing_support::TempFolder folder;
        const CliRun run = RunCli(folder, arguments + " --output m.txt");
        ASSERT_EQ(run.status, 0) << arguments << ": " << run.err;
        const maze::CarveOutcome whole = maze::CarveGrid(maze::Algorithm::Eller, c.cols, c.rows, 11);
        ASSERT_EQ(whole.result, maze::CarveResult::Done);
        maze::CarvedMazeRows rows(*whole.maze);
        std::string expected;
        const bmp::ByteSink sink = [&expected](std::span<const std::byte> piece) {
            expected.append(reinterpret_cast<const char*>(piece.data()), piece.size());
            return true;
        };
        ASSERT_EQ(mazedata::StreamText(rows, c.doors, {}, sink), bmp::StreamResult::Written);
        EXPECT_EQ(Slurp(folder.File("m.txt")), expected) << arguments;
    }
}
