/*
 * Checks the solver on carved mazes by three properties: the path has the right two ends, each
 * step crosses an open wall between neighbouring cells, and it equals the path an independent
 * breadth-first search finds. The parameterised cases carve a grid, solve it for their doors and
 * run all three checks. The huge maze skips the second search and instead checks that no cell
 * repeats, which together with joined steps makes the path a simple one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "maze/carve_maze.h"
#include "maze/solution_path.h"

using maze::Direction;
using maze::Door;
using maze::Side;

namespace {

// The order only decides which branch the search enters first; where two cells have a single
// simple path between them, the result is the same.
constexpr std::array kSides = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

// A door left unset moves that end of the path to a corner: cell 0 for the entrance, the last cell
// for the exit.
struct SolveCase {
    std::int32_t cols;
    std::int32_t rows;
    std::uint32_t seed;
    maze::Doors doors;
};

// Lets GoogleTest name a failing case by its size, seed and doors instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const SolveCase& c) {
    out << c.cols << "x" << c.rows << " seed " << c.seed;
    if (c.doors.entrance) out << " from " << maze::NameOf(c.doors.entrance->side) << ":" << c.doors.entrance->index;
    if (c.doors.exit) out << " to " << maze::NameOf(c.doors.exit->side) << ":" << c.doors.exit->index;
    return out;
}

// The path found the plain way, by a breadth-first search over the open
// walls from the first end, read back from the second.
std::vector<std::int32_t> SearchedPath(const maze::CarvedMaze& carved, std::int32_t from, std::int32_t to) {
    // −1 marks a cell not reached yet, so this one table serves as both the visited set and the
    // way back.
    std::vector<std::int32_t> parent(static_cast<std::size_t>(carved.cellCount()), -1);
    std::deque<std::int32_t> queue{from};
    // The start is its own parent, which marks it as reached and keeps its neighbours from
    // queueing it again.
    parent[from] = from;
    while (!queue.empty()) {
        const std::int32_t cell = queue.front();
        queue.pop_front();
        for (Direction side : kSides) {
            if (!carved.IsOpen(cell, side)) continue;
            const std::int32_t next = carved.Neighbour(cell, side);
            if (parent[next] >= 0) continue;
            parent[next] = cell;
            queue.push_back(next);
        }
    }
    std::vector<std::int32_t> path;
    // Needs `to` to have been reached, since a parent of −1 is no index. With `from` equal to `to`
    // the loop stops after one cell.
    for (std::int32_t cell = to;; cell = parent[cell]) {
        path.push_back(cell);
        if (cell == from) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

class SolutionOfGrids : public testing::TestWithParam<SolveCase> {};

TEST_P(SolutionOfGrids, JoinsTheDoorsThroughOpeningsOnlyAndIsTheOnlyPath) {
    const SolveCase& c = GetParam();
    maze::CarveOutcome outcome = maze::Carve(c.cols, c.rows, c.seed);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    const maze::CarvedMaze& carved = *outcome.maze;
    const maze::Solution solution = maze::Solve(carved, c.doors);
    ASSERT_EQ(solution.result, maze::SolveResult::Found);
    const std::vector<std::int32_t>& path = solution.cells;
    ASSERT_FALSE(path.empty());

    // Without doors a 30 × 20 grid is solved from cell 0 to cell 599.
    const std::int32_t from = c.doors.entrance ? maze::DoorCell(*c.doors.entrance, c.cols, c.rows) : 0;
    const std::int32_t to = c.doors.exit ? maze::DoorCell(*c.doors.exit, c.cols, c.rows) : c.cols * c.rows - 1;
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    // Starts at 1 because each step is checked from its earlier cell; a path of one cell has no
    // steps to check.
    for (std::size_t k = 1; k < path.size(); ++k) {
        bool joined = false;
        for (Direction side : kSides)
            joined = joined || (carved.Neighbour(path[k - 1], side) == path[k] && carved.IsOpen(path[k - 1], side));
        ASSERT_TRUE(joined) << "step " << k << " from cell " << path[k - 1] << " to " << path[k];
    }
    // In a perfect maze the searched path is the only simple one.
    EXPECT_EQ(path, SearchedPath(carved, from, to));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SolutionOfGrids,
    testing::Values(SolveCase{1, 1, 1, {}},                                       // one cell: the path is that cell
                    SolveCase{1, 1, 1, {Door{Side::Top, 0}, Door{Side::Left, 0}}},  // both doors on the one cell
                    SolveCase{2, 2, 3, {}},
                    SolveCase{3, 2, 1, {}},                                       // the known small maze
                    SolveCase{40, 1, 4, {}},                                      // one row
                    SolveCase{1, 40, 5, {Door{Side::Top, 0}, Door{Side::Bottom, 0}}},
                    SolveCase{30, 20, 6, {Door{Side::Top, 7}, Door{Side::Bottom, 21}}},
                    SolveCase{30, 20, 7, {Door{Side::Left, 19}, Door{Side::Right, 0}}},
                    SolveCase{30, 20, 8, {Door{Side::Bottom, 29}, Door{Side::Top, 0}}},  // exit nearer the start
                    SolveCase{30, 20, 9, {Door{Side::Right, 5}, std::nullopt}},           // entrance alone
                    SolveCase{30, 20, 10, {std::nullopt, Door{Side::Left, 12}}},          // exit alone
                    SolveCase{30, 20, 11, {Door{Side::Top, 0}, Door{Side::Left, 0}}},     // two doors of one cell
                    SolveCase{100, 100, 12, {}}));

// Sixteen million cells: ways back of millions of steps need no recursion.
TEST(SolutionOfAHugeMaze, IsFoundWithoutRecursion) {
    maze::CarveOutcome outcome = maze::Carve(4096, 4096, 2);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    const maze::CarvedMaze& carved = *outcome.maze;
    const maze::Solution solution = maze::Solve(carved, {});
    ASSERT_EQ(solution.result, maze::SolveResult::Found);
    // The corners lie 4095 columns and 4095 rows apart, so even the shortest path takes 8190 steps
    // and holds 8191 cells.
    ASSERT_GT(solution.cells.size(), 8190u);
    EXPECT_EQ(solution.cells.front(), 0);
    EXPECT_EQ(solution.cells.back(), 4096 * 4096 - 1);
    // A flag per cell finds a repeat in constant time, without a second search over the 16,777,216
    // cells.
    std::vector<bool> seen(4096u * 4096u, false);
    for (std::size_t k = 0; k < solution.cells.size(); ++k) {
        const std::int32_t cell = solution.cells[k];
        ASSERT_FALSE(seen[cell]) << "cell " << cell << " twice";
        seen[cell] = true;
        // The first cell has no step before it, and `k - 1` would wrap around, being unsigned.
        if (k == 0) continue;
        bool joined = false;
        for (Direction side : kSides)
            joined = joined || (carved.Neighbour(solution.cells[k - 1], side) == cell &&
                                carved.IsOpen(solution.cells[k - 1], side));
        ASSERT_TRUE(joined) << "step " << k;
    }
}

} // namespace
