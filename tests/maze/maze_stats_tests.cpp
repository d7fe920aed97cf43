/*
 * Checks the statistics of a maze in three ways: against figures worked out by hand for a 3 x 2
 * snake, against a slow second computation on small mazes, and against rules that hold for perfect
 * mazes. BruteForceStats counts sides cell by cell, finds the path with its own breadth-first
 * search and then measures how far the other cells lie from it. Its result is compared field by
 * field with that of ComputeStats on the same maze, after any braiding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "maze/braid.h"
#include "maze/maze_stats.h"
#include "tests/maze/test_mazes.h"

using maze::Door;
using maze::Side;
using test_mazes::Distances;
using test_mazes::OpenSides;

namespace {

// The figures worked out the long way: a breadth-first search per
// solution cell for the false branches.
maze::MazeStats BruteForceStats(const maze::CarvedMaze& carved, const maze::Doors& doors) {
    // Found is set without a test: the maze must join the two end cells, or the path could not be
    // read back below.
    maze::MazeStats stats;
    stats.result = maze::SolveResult::Found;
    stats.cols = carved.cols();
    stats.rows = carved.rows();
    stats.cells = carved.cellCount();
    stats.doors = doors;
    for (std::int32_t cell = 0; cell < stats.cells; ++cell) {
        const int open = OpenSides(carved, cell);
        // A cell with no open side, as in the 1 x 1 maze, is not a dead end. Doors are not counted
        // as open sides here.
        stats.deadEnds += open == 1;
        stats.junctions += open >= 3;
        // Looking only down and right counts each opening once, from its upper or left cell.
        stats.openings += carved.IsOpen(cell, maze::Direction::Down) + carved.IsOpen(cell, maze::Direction::Right);
    }
    // Without an entrance the path starts at the top-left cell, and without an exit it ends at the
    // bottom-right one.
    const std::int32_t from = doors.entrance ? maze::DoorCell(*doors.entrance, stats.cols, stats.rows) : 0;
    const std::int32_t to =
        doors.exit ? maze::DoorCell(*doors.exit, stats.cols, stats.rows) : static_cast<std::int32_t>(stats.cells - 1);
    // The path read back from the first cell each cell was reached from,
    // trying the sides Up, Down, Left, Right: of equally short paths, the
    // one the solution is defined to be.
    std::vector<std::int32_t> parent(static_cast<std::size_t>(stats.cells), -1);
    std::deque<std::int32_t> queue{from};
    // The start is its own parent, which marks it as reached and keeps the search from giving it
    // another.
    parent[from] = from;
    while (!queue.empty()) {
        const std::int32_t cell = queue.front();
        queue.pop_front();
        for (const maze::Direction side : test_mazes::kSides) {
            const std::int32_t next = carved.Neighbour(cell, side);
            // The wall is tested first, since the neighbour's number is only fit for indexing when
            // the side is open. A parent once set is kept, which is what makes the order of the
            // sides decide between equal paths.
            if (!carved.IsOpen(cell, side) || parent[next] >= 0) continue;
            parent[next] = cell;
            queue.push_back(next);
        }
    }
    std::vector<std::int32_t> path{to};
    while (path.back() != from) path.push_back(parent[path.back()]);
    std::reverse(path.begin(), path.end());
    stats.solutionLength = static_cast<std::int64_t>(path.size());
    // The last cell is left out, as nothing is chosen there. The way back does not count as a way
    // on, but the first cell has none, so two open sides are enough to make it a decision; later
    // cells need three.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        int waysOn = 0;
        for (const maze::Direction side : test_mazes::kSides)
            waysOn += carved.IsOpen(path[i], side) && (i == 0 || carved.Neighbour(path[i], side) != path[i - 1]);
        stats.decisions += waysOn > 1;
        // A turn compares the step into a cell with the step out of it, so the first cell has
        // none. On 0 3 4 5 the steps are +3, +1, +1: one turn, at cell 3.
        if (i > 0) {
            const bool across = path[i] / stats.cols == path[i - 1] / stats.cols;
            const bool nextAcross = path[i + 1] / stats.cols == path[i] / stats.cols;
            const bool sameWay = across == nextAcross && (path[i] - path[i - 1]) == (path[i + 1] - path[i]);
            stats.solutionTurns += !sameWay;
        }
    }
    std::vector<std::int32_t> fromSolution(static_cast<std::size_t>(stats.cells), INT32_MAX);
    // The smallest distance to any path cell is how far a cell lies off the path, and the largest
    // of these is the longest false branch, 0 when the path covers the maze. A full search per
    // path cell is why this suits small mazes only.
    for (const std::int32_t start : path) {
        const std::vector<std::int32_t> d = Distances(carved, start);
        for (std::size_t cell = 0; cell < d.size(); ++cell) fromSolution[cell] = std::min(fromSolution[cell], d[cell]);
    }
    stats.longestFalseBranch = *std::max_element(fromSolution.begin(), fromSolution.end());
    return stats;
}

// EXPECT throughout, so one run shows each figure that differs instead of stopping at the first.
void ExpectSameStats(const maze::MazeStats& got, const maze::MazeStats& want) {
    EXPECT_EQ(got.result, want.result);
    EXPECT_EQ(got.cols, want.cols);
    EXPECT_EQ(got.rows, want.rows);
    EXPECT_EQ(got.cells, want.cells);
    EXPECT_EQ(got.openings, want.openings);
    EXPECT_EQ(got.deadEnds, want.deadEnds);
    EXPECT_EQ(got.junctions, want.junctions);
    EXPECT_EQ(got.doors.entrance, want.doors.entrance);
    EXPECT_EQ(got.doors.exit, want.doors.exit);
    EXPECT_EQ(got.solutionLength, want.solutionLength);
    EXPECT_EQ(got.solutionTurns, want.solutionTurns);
    EXPECT_EQ(got.decisions, want.decisions);
    EXPECT_EQ(got.longestFalseBranch, want.longestFalseBranch);
}

// The 3 × 2 maze of seed 1: 0 1 2 over 3 4 5, opened 0↓3, 3→4, 4→5, 5↑2, 2←1,
// one snake from the top-left cell to the top-middle one.
TEST(MazeStats, OfTheSnakeAreWorkedOutByHand) {
    const maze::CarvedMaze carved = maze::Carve(3, 2, 1).maze.value();
    struct Case {
        maze::Doors doors;
        std::int64_t length, turns, decisions, falseBranch;
    };
    const Case cases[] = {
        // 0 3 4 5: down, right, right; 2 and 1 hang off cell 5.
        {{}, 4, 1, 0, 2},
        // 2 5 4 3: cell 2 may go on to 1 or 5; 1 and 0 are one step off.
        {{Door{Side::Top, 2}, Door{Side::Bottom, 0}}, 4, 1, 1, 1},
        // From the exit end back to the start: 1 2 5 4 3 0, every cell on it.
        {{Door{Side::Top, 1}, Door{Side::Left, 0}}, 6, 3, 0, 0},
    };
    // Openings, dead ends and junctions stay the same in every case because doors do not alter
    // them; the dead ends are the snake's two ends, cells 0 and 1. In the last case the steps go
    // right, down, left, left, up, which makes 3 turns.
    for (const Case& c : cases) {
        const maze::MazeStats stats = maze::ComputeStats(carved, c.doors);
        ASSERT_EQ(stats.result, maze::SolveResult::Found);
        EXPECT_EQ(stats.openings, 5);
        EXPECT_EQ(stats.deadEnds, 2);
        EXPECT_EQ(stats.junctions, 0);
        EXPECT_EQ(stats.solutionLength, c.length);
        EXPECT_EQ(stats.solutionTurns, c.turns);
        EXPECT_EQ(stats.decisions, c.decisions);
        EXPECT_EQ(stats.longestFalseBranch, c.falseBranch);
    }
}

struct StatsCase {
    std::int32_t cols;
    std::int32_t rows;
    maze::Doors doors;
    double braid;
};

TEST(MazeStats, AgreeWithTheBruteForceOnSmallMazes) {
    // Braided cases matter for the choice of path: loops can offer several equally short ones,
    // while without braiding there is just one. In the 1 x 1 cases start and end are the same
    // cell, so the path has length 1.
    const StatsCase cases[] = {
        {1, 1, {}, 0},
        {1, 1, {Door{Side::Top, 0}, Door{Side::Right, 0}}, 0},
        {2, 1, {}, 0},
        {1, 7, {}, 0},
        {7, 1, {Door{Side::Bottom, 3}, std::nullopt}, 0},
        {4, 4, {}, 0},
        {9, 6, {Door{Side::Left, 2}, Door{Side::Right, 5}}, 0},
        {12, 10, {std::nullopt, Door{Side::Top, 11}}, 0},
        {12, 10, {}, 0.5},
        {15, 13, {Door{Side::Top, 7}, Door{Side::Bottom, 7}}, 1},
        {30, 20, {}, 0},
    };
    for (const auto& maker : test_mazes::Makers()) {
        for (const StatsCase& c : cases) {
            for (const std::uint32_t seed : {1u, 2u, 77u}) {
                SCOPED_TRACE(maker.name + " " + std::to_string(c.cols) + "x" + std::to_string(c.rows) + " braid " +
                             std::to_string(c.braid) + " seed " + std::to_string(seed));
                maze::CarvedMaze carved = maker.make(c.cols, c.rows, seed);
                // Both computations must see the same walls, so the maze is braided once, before
                // either runs.
                maze::Braid(carved, c.braid, seed);
                ExpectSameStats(maze::ComputeStats(carved, c.doors), BruteForceStats(carved, c.doors));
            }
        }
    }
}

// A perfect maze of N cells has N − 1 openings, and the false branches
// of the doors' path reach every cell off it.
TEST(MazeStats, OfPerfectMazesHoldTheirInvariants) {
    for (const auto& maker : test_mazes::Makers()) {
        SCOPED_TRACE(maker.name);
        const maze::CarvedMaze carved = maker.make(64, 48, 4);
        const maze::MazeStats stats = maze::ComputeStats(carved, {});
        ASSERT_EQ(stats.result, maze::SolveResult::Found);
        // 64 x 48 is 3072 cells, so 3071 openings.
        EXPECT_EQ(stats.openings, stats.cells - 1);
        // A decision past the first cell has a way back and at least two ways on, so it is a
        // junction too, while junctions off the path add to one side only.
        EXPECT_LE(stats.decisions, stats.junctions);
        // Neither end of the path can hold a turn, so a path of n cells, n at least 2, has at most
        // n - 2.
        EXPECT_LT(stats.solutionTurns, stats.solutionLength);
        EXPECT_GT(stats.longestFalseBranch, 0);
    }
}

} // namespace
