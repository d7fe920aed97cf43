/*
 * Checks how a graph's cells are grouped into connected parts, and which figures come out for a
 * maze on such a graph. The parts are compared with sizes counted by hand and with a plain search.
 * The figures are compared with a maze drawn by hand, with the square grid's own computation, and
 * with small cases on a wheel and on islands. A maze is first allocated for its graph, then opened
 * by hand, by carving or by copying, and only then measured. Measuring starts either from two
 * doors, between which a path is sought, or from a path given outright.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "maze/carve/algorithm.h"
#include "maze/maze_stats.h"
#include "shape/carve_graph.h"
#include "maze/grid_parts.h"
#include "shape/graph_stats.h"
#include "shape/rect_graph.h"
#include "tests/shape/graph_fixtures.h"
#include "tests/shape/maze_checks.h"

namespace shape {
namespace {

using maze::SolveResult;

// A part's number follows its lowest cell, not its size: the lone cell comes last, after parts of
// 18 and 35 cells. The three sizes add up to the graph's 54 cells.
TEST(FindParts, NumbersThePartsInTheOrderOfTheirFirstCells) {
    const testing::IslandsGraph islands;
    const std::optional<maze::GridParts> parts = maze::FindParts(islands);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->count(), 3);
    EXPECT_EQ(parts->sizes, (std::vector<std::int32_t>{18, 35, 1}));
    EXPECT_EQ(parts->partOf[0], 0);
    EXPECT_EQ(parts->partOf[3], 1);
    EXPECT_EQ(parts->partOf[testing::IslandsGraph::kLoneCell], 2);
    EXPECT_EQ(parts->partOf[8], 1);  // the top of the U's right arm
}

TEST(FindParts, AgreesWithAPlainSearch) {
    const RectGraph grid({70, 50, 7, 5});
    const testing::IslandsGraph islands;
    const testing::WheelGraph wheel;
    const MazeGraph* graphs[] = {&grid, &islands, &wheel};
    for (const MazeGraph* graph : graphs) {
        SCOPED_TRACE(graph->name());
        const std::optional<maze::GridParts> parts = maze::FindParts(*graph);
        ASSERT_TRUE(parts);
        // The expected parts must come in the same order as the found ones, because part numbers
        // are compared directly and not just the grouping. The count is asserted first since the
        // loop uses the expected index to read `sizes`.
        const std::vector<std::vector<std::int32_t>> expected = testing::PartsOf(*graph);
        ASSERT_EQ(parts->count(), static_cast<std::int32_t>(expected.size()));
        for (std::size_t part = 0; part < expected.size(); ++part) {
            EXPECT_EQ(parts->sizes[part], static_cast<std::int32_t>(expected[part].size()));
            for (const std::int32_t cell : expected[part]) EXPECT_EQ(parts->partOf[cell], static_cast<std::int32_t>(part));
        }
    }
}

// The 3 × 3 maze
//   0 - 1 - 2
//       |   |
//   3 - 4   5
//   |   |
//   6   7 - 8
// solved from cell 0 to cell 8 through 1, 4 and 7: it turns in 1 (in from
// the left, out downwards) and in 7, goes straight through 4; one walking
// it chooses in 1 and 4; cells 5 and 6 lie two steps off it.
TEST(ComputeGraphStats, CountsTheFiguresOfAHandMadeMaze) {
    const RectGraph grid({30, 30, 3, 3});
    std::optional<GraphMaze> maze = GraphMaze::Allocate(grid);
    // Each opening is listed from just one of its two cells. Eight openings join the nine cells
    // without a loop, so the way from 0 to 8 is the only one and the figures below do not depend
    // on search order.
    const std::pair<std::int32_t, int> openings[] = {{0, RectGraph::kRight}, {1, RectGraph::kRight},
                                                     {1, RectGraph::kDown},  {4, RectGraph::kLeft},
                                                     {4, RectGraph::kDown},  {7, RectGraph::kRight},
                                                     {3, RectGraph::kDown},  {2, RectGraph::kDown}};
    for (const auto& [cell, side] : openings) maze->Open(grid, cell, side);
    // Doors are not counted among the openings.
    maze->Open(grid, 0, RectGraph::kUp);
    maze->Open(grid, 8, RectGraph::kDown);

    const GraphStats stats = ComputeGraphStats(grid, *maze, {0, RectGraph::kUp}, {8, RectGraph::kDown});
    EXPECT_EQ(stats.result, SolveResult::Found);
    EXPECT_EQ(stats.cells, 9);
    EXPECT_EQ(stats.parts, 1);
    EXPECT_EQ(stats.openings, 8);
    // Cells 0, 5, 6 and 8 have one open side towards another cell. Cells 0 and 8 count although
    // each has an open door as well, so a door does not turn a dead end into a passage.
    EXPECT_EQ(stats.deadEnds, 4);
    EXPECT_EQ(stats.junctions, 2);
    // The length counts cells, not steps: 0, 1, 4, 7 and 8 make five.
    EXPECT_EQ(stats.solutionLength, 5);
    EXPECT_EQ(stats.solutionTurns, 2);
    EXPECT_EQ(stats.decisions, 2);
    // Cell 1 leads off to 2 and 5, cell 4 to 3 and 6: both false branches are two cells long.
    EXPECT_EQ(stats.longestFalseBranch, 2);
}

// On the square grid a maze's figures are those the square grid's own
// figures give, for every algorithm's mazes.
TEST(ComputeGraphStats, AgreesWithTheSquareGridsFigures) {
    // In the 1 x 1 grid both doors belong to the same cell; the grids one cell wide or high have
    // no junctions.
    const std::pair<std::int32_t, std::int32_t> grids[] = {{1, 1}, {1, 7}, {7, 1}, {9, 6}, {40, 30}};
    for (const maze::AlgorithmInfo& info : maze::Algorithms()) {
        for (const auto& [cols, rows] : grids) {
            SCOPED_TRACE(std::string(info.name) + " " + std::to_string(cols) + "x" + std::to_string(rows));
            const maze::CarveOutcome carved = maze::CarveGrid(info.algorithm, cols, rows, 21);
            ASSERT_EQ(carved.result, maze::CarveResult::Done);
            const RectGraph grid({cols * 10, rows * 10, cols, rows});
            const GraphMaze maze = testing::CopyOntoGraph(grid, *carved.maze);
            const maze::MazeStats square = maze::ComputeStats(*carved.maze, {});
            // The solution figures can agree only if both computations solve between the same two
            // cells, here the first and the last.
            const GraphStats stats = ComputeGraphStats(grid, maze, {0, RectGraph::kUp},
                                                       {grid.cellCount() - 1, RectGraph::kDown});
            ASSERT_EQ(stats.result, SolveResult::Found);
            EXPECT_EQ(stats.cells, square.cells);
            EXPECT_EQ(stats.parts, 1);
            EXPECT_EQ(stats.openings, square.openings);
            EXPECT_EQ(stats.deadEnds, square.deadEnds);
            EXPECT_EQ(stats.junctions, square.junctions);
            EXPECT_EQ(stats.solutionLength, square.solutionLength);
            EXPECT_EQ(stats.solutionTurns, square.solutionTurns);
            EXPECT_EQ(stats.decisions, square.decisions);
            EXPECT_EQ(stats.longestFalseBranch, square.longestFalseBranch);
        }
    }
}

// Through the wheel's centre (eight sides) the way across is side
// (entered + 4) mod 8: from cell 0 on to cell 4 is straight, to cell 3 a turn.
TEST(ComputeGraphStats, CountsATurnWhereThePathDoesNotLeaveByTheOppositeSide) {
    const testing::WheelGraph wheel;
    struct Row {
        std::int32_t to;
        std::int64_t turns;
    };
    for (const Row& row : {Row{4, 0}, Row{3, 1}, Row{5, 1}}) {
        SCOPED_TRACE(row.to);
        std::optional<GraphMaze> maze = GraphMaze::Allocate(wheel);
        maze->Open(wheel, 0, 2);
        maze->Open(wheel, testing::WheelGraph::kCentre, row.to);
        // The path is handed over directly, so no search takes place. It enters the centre by side
        // 0, whose opposite is side 4; leaving by side 3 or 5 is one turn.
        const std::int32_t path[] = {0, testing::WheelGraph::kCentre, row.to};
        const GraphStats stats = ComputeGraphStats(wheel, *maze, path);
        EXPECT_EQ(stats.result, SolveResult::Found);
        EXPECT_EQ(stats.solutionLength, 3);
        EXPECT_EQ(stats.solutionTurns, row.turns);
        EXPECT_EQ(stats.openings, 2);
        // Cell 0 and the far cell are the dead ends. The wheel's other outer cells have no opening
        // at all and are not counted.
        EXPECT_EQ(stats.deadEnds, 2);
    }
}

// Doors in two islands: no solution, but the counts still hold.
TEST(ComputeGraphStats, CountsTheCellsWhenTheDoorsLieInPartsNothingJoins) {
    const testing::IslandsGraph islands;
    std::optional<GraphMaze> maze = GraphMaze::Allocate(islands);
    ASSERT_EQ(CarveGraph(maze::Algorithm::Backtracker, islands, *maze, 2), maze::CarveResult::Done);
    const GraphStats apart = ComputeGraphStats(islands, *maze, {0, RectGraph::kUp}, {53, RectGraph::kDown});
    EXPECT_EQ(apart.result, SolveResult::NoPath);
    EXPECT_EQ(apart.cells, 54);
    EXPECT_EQ(apart.parts, 3);
    // Carving leaves each part a tree with one opening fewer than it has cells: 17 + 34 + 0 = 51.
    EXPECT_EQ(apart.openings, 54 - 3);
    EXPECT_EQ(apart.solutionLength, 0);

    // Cells 3 and 53 lie in the same part, so the same maze now has a solution while its count of
    // parts stays 3.
    const GraphStats together = ComputeGraphStats(islands, *maze, {3, RectGraph::kUp}, {53, RectGraph::kDown});
    EXPECT_EQ(together.result, SolveResult::Found);
    EXPECT_EQ(together.parts, 3);
    EXPECT_GT(together.solutionLength, 1);
}

} // namespace
} // namespace shape
