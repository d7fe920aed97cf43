/*
 * Checks the JSON and plain-text forms of a carved maze by reading the output back and holding it
 * against the maze's walls, doors and solution. The table-driven tests carve a maze, braid it, and
 * only then solve it, since the path and the figures depend on the final walls. Json and Text feed
 * the maze to a writer through a strict one-row source and gather the output with Collect. Small
 * mazes pin the exact text, a table of sizes is compared cell by cell, and a maze of 1.5 million
 * cells shows how output is cut into pieces and how a refused piece ends the write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "maze/braid.h"
#include "maze/carve_maze.h"
#include "maze/solution_path.h"
#include "mazedata/maze_json.h"
#include "mazedata/maze_text.h"
#include "tests/maze/test_mazes.h"

using maze::Direction;
using maze::Door;
using maze::Side;
using nlohmann::json;

namespace {

// The open sides of a cell as the data writes them, from the maze's own walls.
int ExpectedSides(const maze::CarvedMaze& carved, const maze::Doors& doors, std::int32_t cell) {
    // One bit per side: up 1, right 2, down 4, left 8. A cell open downwards and to the left gives
    // 4 + 8 = 12, the digit c.
    int sides = (carved.IsOpen(cell, Direction::Up) ? 1 : 0) | (carved.IsOpen(cell, Direction::Right) ? 2 : 0) |
                (carved.IsOpen(cell, Direction::Down) ? 4 : 0) | (carved.IsOpen(cell, Direction::Left) ? 8 : 0);
    // A door in the outer wall counts as an open side too. Both doors may lie on one cell: the 1 x
    // 1 maze with doors at the top and right gives 1 | 2 = 3. A missing door is skipped before it
    // is dereferenced.
    for (const auto& door : {doors.entrance, doors.exit}) {
        if (!door || maze::DoorCell(*door, carved.cols(), carved.rows()) != cell) continue;
        // Indexed by the numeric value of Side, whose order differs from that of the bits, so
        // reordering that enum would mislabel the doors here.
        constexpr int kBit[] = {1, 4, 8, 2};  // top, bottom, left, right
        sides |= kBit[static_cast<int>(door->side)];
    }
    return sides;
}

// A source that holds one row of its own and hands out each row once, in
// order, scribbling over the last one it gave: the writers must keep what
// they need of it themselves, as with a carving that streams its rows.
class OneRowAtATime : public maze::CellRowSource {
public:
    // Only a reference is kept, so the maze must outlive the source.
    explicit OneRowAtATime(const maze::CarvedMaze& maze) : maze_(maze), row_(maze.cols()) {}
    std::int32_t cols() const override { return maze_.cols(); }
    std::int32_t rows() const override { return maze_.rows(); }
    // The pointer returned is to the one shared buffer, so its codes last only until the next
    // call. Rows must be asked for as 0, 1, 2 and so on, without repeats.
    const std::uint8_t* Row(std::int32_t row) override {
        EXPECT_EQ(row, next_) << "rows asked for out of order";
        EXPECT_LT(next_, maze_.rows()) << "a row past the last";
        // No code of the previous row survives this fill, so a writer that still reads through an
        // old pointer puts wrong sides into its output.
        std::fill(row_.begin(), row_.end(), 0xFF);
        // EXPECT records a failure but lets the function run on. A wrong request therefore returns
        // the filler here, before anything is read past the maze's codes and without moving next_.
        if (row != next_ || next_ >= maze_.rows()) return row_.data();
        // next_ moves on only for a row really handed out, which makes it the count of rows as
        // well. It is widened before the multiplication so that the offset is worked out in 64
        // bits.
        const std::uint8_t* codes = maze_.codes() + std::int64_t{next_++} * maze_.cols();
        std::copy(codes, codes + maze_.cols(), row_.begin());
        return row_.data();
    }
    std::int32_t handedOut() const { return next_; }

private:
    const maze::CarvedMaze& maze_;
    std::vector<std::uint8_t> row_;
    std::int32_t next_ = 0;
};

struct Written {
    bmp::StreamResult result;
    std::string text;
    // Bytes in the biggest single call of the sink, not the total.
    std::size_t largestPiece = 0;
    int pieces = 0;
};

template <class Stream>
Written Collect(Stream&& stream) {
    Written written;
    // The piece is copied at once, so its bytes need not outlive the call. Returning true accepts
    // it and lets the writer go on.
    const bmp::ByteSink sink = [&written](std::span<const std::byte> piece) {
        written.text.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        written.largestPiece = std::max(written.largestPiece, piece.size());
        ++written.pieces;
        return true;
    };
    written.result = stream(sink);
    return written;
}

// The name and seed are fixed labels, whatever maker and seed carved the maze: the snake is carved
// with seed 1, yet its JSON says 42. The braid value is a label too and changes no wall.
mazedata::MazeFacts FactsOf(const maze::CarvedMaze& carved, const maze::Doors& doors, double braid = 0) {
    return {"backtracker", 42, braid, maze::ComputeStats(carved, doors)};
}

Written Json(const maze::CarvedMaze& carved, const maze::Doors& doors, const std::vector<std::int32_t>* solution) {
    OneRowAtATime rows(carved);
    const auto facts = FactsOf(carved, doors);
    Written written = Collect([&](const bmp::ByteSink& sink) {
        std::optional<std::span<const std::int32_t>> path;
        // The span only views the caller's vector, which outlives the call. With a null pointer
        // the optional stays empty, and the document then has no solution key.
        if (solution) path = *solution;
        return mazedata::StreamJson(facts, rows, path, sink);
    });
    // Row notices wrong or surplus requests, but not a writer that stops early; this count does.
    EXPECT_EQ(rows.handedOut(), carved.rows());
    return written;
}

Written Text(const maze::CarvedMaze& carved, const maze::Doors& doors, const std::vector<std::int32_t>& solution) {
    OneRowAtATime rows(carved);
    Written written = Collect([&](const bmp::ByteSink& sink) { return mazedata::StreamText(rows, doors, solution, sink); });
    EXPECT_EQ(rows.handedOut(), carved.rows());
    return written;
}

struct DataCase {
    std::int32_t cols;
    std::int32_t rows;
    maze::Doors doors;
    double braid;
};

// Sizes go down to a single cell, row or column, with doors on all four sides or missing, and
// braiding at none, half and full. A door's number counts along its side from 0, so Left 15 in the
// 16 x 16 maze is the last row and Top 15 the last column.
const DataCase kCases[] = {
    {1, 1, {}, 0},
    {1, 1, {Door{Side::Top, 0}, Door{Side::Right, 0}}, 0},
    {5, 1, {Door{Side::Left, 0}, Door{Side::Right, 0}}, 0},
    {1, 6, {Door{Side::Top, 0}, Door{Side::Bottom, 0}}, 0},
    {7, 5, {}, 0},
    {12, 9, {Door{Side::Bottom, 3}, std::nullopt}, 0.5},
    {16, 16, {Door{Side::Left, 15}, Door{Side::Top, 15}}, 1},
};

std::string Name(const std::string& maker, const DataCase& c) {
    return maker + " " + std::to_string(c.cols) + "x" + std::to_string(c.rows) + " braid " + std::to_string(c.braid);
}

TEST(MazeJson, HoldsTheFiguresEveryCellsOpenSidesAndTheSolution) {
    for (const auto& maker : test_mazes::Makers()) {
        for (const DataCase& c : kCases) {
            SCOPED_TRACE(Name(maker.name, c));
            maze::CarvedMaze carved = maker.make(c.cols, c.rows, 9);
            maze::Braid(carved, c.braid, 9);
            const std::vector<std::int32_t> solution = maze::Solve(carved, c.doors).cells;
            const Written written = Json(carved, c.doors, &solution);
            // Parsing throws on broken text, so a failed write has to end the test here.
            ASSERT_EQ(written.result, bmp::StreamResult::Written);
            const json document = json::parse(written.text);
            const maze::MazeStats stats = maze::ComputeStats(carved, c.doors);
            EXPECT_EQ(document["cols"], c.cols);
            EXPECT_EQ(document["rows"], c.rows);
            EXPECT_EQ(document["openings"], stats.openings);
            EXPECT_EQ(document["dead_ends"], stats.deadEnds);
            EXPECT_EQ(document["longest_false_branch"], stats.longestFalseBranch);
            EXPECT_EQ(document["solution"].get<std::vector<std::int32_t>>(), solution);
            const auto cells = document["cells"].get<std::vector<std::string>>();
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.rows));
            for (std::int32_t r = 0; r < c.rows; ++r) {
                // An ASSERT, because substr throws when it is told to start past the end of a row
                // that is too short.
                ASSERT_EQ(cells[r].size(), static_cast<std::size_t>(c.cols)) << "row " << r;
                for (std::int32_t col = 0; col < c.cols; ++col) {
                    const std::int32_t cell = r * c.cols + col;
                    // One base-16 character holds the four side bits of a cell, from 0 for a
                    // closed cell to f for one open all round.
                    EXPECT_EQ(std::stoi(cells[r].substr(col, 1), nullptr, 16), ExpectedSides(carved, c.doors, cell))
                        << "cell " << cell;
                }
            }
        }
    }
}

TEST(MazeJson, OfTheSnakeIsWrittenSoAndLeavesOutTheSolutionUnlessAsked) {
    const maze::CarvedMaze carved = maze::Carve(3, 2, 1).maze.value();
    const maze::Doors doors{Door{Side::Top, 0}, Door{Side::Bottom, 2}};
    const Written written = Json(carved, doors, nullptr);
    ASSERT_EQ(written.result, bmp::StreamResult::Written);
    // In the rows of digits, cell 0 has the top door and an opening down, 1 + 4 = 5. Cell 5 is
    // open up, to the left and through the bottom door, 1 + 8 + 4 = 13, hence d. The doors are not
    // among the 5 openings, which join cells only.
    EXPECT_EQ(written.text,
              "{\n"
              "  \"algorithm\": \"backtracker\",\n"
              "  \"seed\": 42,\n"
              "  \"cols\": 3,\n"
              "  \"rows\": 2,\n"
              "  \"braid\": 0,\n"
              "  \"openings\": 5,\n"
              "  \"dead_ends\": 2,\n"
              "  \"junctions\": 0,\n"
              "  \"solution_length\": 4,\n"
              "  \"entrance\": \"top:0\",\n"
              "  \"exit\": \"bottom:2\",\n"
              "  \"solution_turns\": 1,\n"
              "  \"decisions\": 0,\n"
              "  \"longest_false_branch\": 2,\n"
              "  \"cells\": [\n"
              "    \"52c\",\n"
              "    \"3ad\"\n"
              "  ]\n"
              "}\n");
}

TEST(MazeJson, StatisticsAloneCountTheCellsAndTellMissingDoorsAsNull) {
    const maze::CarvedMaze carved = maze::Carve(3, 2, 1).maze.value();
    const json stats = json::parse(mazedata::StatsJson(FactsOf(carved, {std::nullopt, Door{Side::Right, 1}}, 0.25)));
    // Here the key holds a count, 3 x 2, whereas the full document uses the same key for its rows
    // of digits.
    EXPECT_EQ(stats["cells"], 6);
    // 0.25 has an exact binary form, so plain equality holds after the trip through text.
    EXPECT_EQ(stats["braid"], 0.25);
    EXPECT_TRUE(stats["entrance"].is_null());
    EXPECT_EQ(stats["exit"], "right:1");
    const json plain = json::parse(mazedata::StatsJson(FactsOf(carved, {})));
    std::vector<std::string> keys;
    for (const auto& [key, value] : plain.items()) keys.push_back(key);
    // The match is exact in both directions, so a key added to the statistics must be added here
    // as well. Order is left out because the parsed object does not keep the order of the text.
    EXPECT_THAT(keys, testing::UnorderedElementsAre("algorithm", "seed", "cols", "rows", "braid", "cells", "openings",
                                                    "dead_ends", "junctions", "solution_length", "entrance", "exit",
                                                    "solution_turns", "decisions", "longest_false_branch"));
}

TEST(MazeText, OfTheSnakeShowsWallsDoorsAndTheSolution) {
    const maze::CarvedMaze carved = maze::Carve(3, 2, 1).maze.value();
    const maze::Doors doors{Door{Side::Top, 0}, Door{Side::Bottom, 2}};
    const Written written = Text(carved, doors, maze::Solve(carved, doors).cells);
    ASSERT_EQ(written.result, bmp::StreamResult::Written);
    // Each cell takes three characters across and two lines down, sharing its walls with its
    // neighbours; one more character and one more line close the maze. Three columns and two rows
    // thus give 5 lines of 10 characters.
    EXPECT_EQ(written.text,
              "+  +--+--+\n"
              "|()|     |\n"
              "+  +--+  +\n"
              "|() () ()|\n"
              "+--+--+  +\n");
}

// Read back: every corner a '+', every wall where the maze has one, "()"
// exactly on the solution's cells.
TEST(MazeText, ReadsBackAsTheMaze) {
    for (const auto& maker : test_mazes::Makers()) {
        for (const DataCase& c : kCases) {
            SCOPED_TRACE(Name(maker.name, c));
            maze::CarvedMaze carved = maker.make(c.cols, c.rows, 4);
            maze::Braid(carved, c.braid, 4);
            const std::vector<std::int32_t> solution = maze::Solve(carved, c.doors).cells;
            const Written written = Text(carved, c.doors, solution);
            ASSERT_EQ(written.result, bmp::StreamResult::Written);
            std::vector<std::string> lines;
            std::istringstream in(written.text);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * c.rows + 1));
            // Checked for each line before the loops below index into it.
            for (const std::string& line : lines) ASSERT_EQ(line.size(), static_cast<std::size_t>(3 * c.cols + 1));
            const std::set<std::int32_t> onPath(solution.begin(), solution.end());
            for (std::int32_t r = 0; r < c.rows; ++r) {
                for (std::int32_t col = 0; col < c.cols; ++col) {
                    const std::int32_t cell = r * c.cols + col;
                    const int sides = ExpectedSides(carved, c.doors, cell);
                    const std::string& top = lines[2 * r], &middle = lines[2 * r + 1], &bottom = lines[2 * r + 2];
                    EXPECT_EQ(top[3 * col], '+');
                    EXPECT_EQ(top.substr(3 * col + 1, 2), (sides & 1) ? "  " : "--") << "cell " << cell;
                    EXPECT_EQ(bottom.substr(3 * col + 1, 2), (sides & 4) ? "  " : "--") << "cell " << cell;
                    EXPECT_EQ(middle[3 * col], (sides & 8) ? ' ' : '|') << "cell " << cell;
                    EXPECT_EQ(middle[3 * col + 3], (sides & 2) ? ' ' : '|') << "cell " << cell;
                    EXPECT_EQ(middle.substr(3 * col + 1, 2), onPath.count(cell) ? "()" : "  ") << "cell " << cell;
                }
            }
        }
    }
}

// A big maze goes out in pieces of about a MiB, never as one document.
TEST(MazeData, BigMazesAreStreamedInPieces) {
    // Large enough for both forms to pass one MiB: the JSON needs a digit per cell, 1,500,000 in
    // all, and the text 2001 lines of 4501 characters.
    const maze::CarvedMaze carved = maze::Carve(1500, 1000, 3).maze.value();
    const std::vector<std::int32_t> solution = maze::Solve(carved, {}).cells;
    for (const Written& written : {Json(carved, {}, &solution), Text(carved, {}, solution)}) {
        ASSERT_EQ(written.result, bmp::StreamResult::Written);
        EXPECT_GT(written.pieces, 1);
        // The slack of 16 KiB lets a piece run somewhat over the MiB, up to 1,064,959 bytes.
        EXPECT_LT(written.largestPiece, (1u << 20) + 16 * 1024);
    }
}

TEST(MazeData, ARefusingSinkFailsTheWrite) {
    const maze::CarvedMaze carved = maze::Carve(1500, 1000, 3).maze.value();
    const mazedata::MazeFacts facts = FactsOf(carved, {});
    // With 0 the very first piece is refused; with 1 the first is taken and the second refused,
    // which covers a failure in the middle of the output.
    for (const std::size_t refuseAfter : {std::size_t{0}, std::size_t{1}}) {
        int taken = 0;
        const bmp::ByteSink sink = [&](std::span<const std::byte>) { return static_cast<std::size_t>(taken++) < refuseAfter; };
        maze::CarvedMazeRows jsonRows(carved), textRows(carved);
        EXPECT_EQ(mazedata::StreamJson(facts, jsonRows, std::nullopt, sink), bmp::StreamResult::SinkFailed);
        // The sink counts across calls, so the second writer needs the count set back to meet its
        // refusal at the same piece.
        taken = 0;
        EXPECT_EQ(mazedata::StreamText(textRows, {}, {}, sink), bmp::StreamResult::SinkFailed);
    }
}

} // namespace
