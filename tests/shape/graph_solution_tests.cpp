#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "shape/carve_graph.h"
#include "shape/graph_braid.h"
#include "shape/graph_solution.h"
#include "shape/rect_graph.h"
#include "shape/shape_doors.h"
#include "tests/shape/graph_fixtures.h"
#include "tests/shape/maze_checks.h"

namespace shape {
namespace {

using maze::SolveResult;

GraphMaze Carved(const MazeGraph& graph, maze::Algorithm algorithm, std::uint32_t seed, double loops = 0) {
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    EXPECT_EQ(CarveGraph(algorithm, graph, *maze, seed), maze::CarveResult::Done);
    if (loops > 0) BraidGraph(graph, *maze, loops, seed);
    return std::move(*maze);
}

// A path from `from` to `to`, each step through an open side between cells.
void ExpectPathThroughOpenSides(const MazeGraph& graph, const GraphMaze& maze, const std::vector<std::int32_t>& path,
                                std::int32_t from, std::int32_t to) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        bool joined = false;
        for (int side = 0; side < graph.SideCount(path[i]); ++side)
            joined = joined || (maze.IsOpen(path[i], side) && graph.Neighbour(path[i], side) == path[i + 1]);
        EXPECT_TRUE(joined) << "step " << i << ": " << path[i] << " to " << path[i + 1];
    }
}

// Between the default doors and between outer sides round the border, in
// perfect mazes and in mazes with loops (where a path may be longer than
// the shortest), the path is as long as a plain breadth-first search says.
TEST(SolveGraph, FindsAShortestPathBetweenTheDoorCells) {
    const RectGraph grid({310, 230, 31, 23});
    const testing::WheelGraph wheel;
    const testing::IslandsGraph islands;
    const MazeGraph* graphs[] = {&grid, &wheel, &islands};
    for (const MazeGraph* graph : graphs) {
        const std::vector<SideOpening> outer = OuterSides(*graph);
        for (const maze::Algorithm algorithm : {maze::Algorithm::Backtracker, maze::Algorithm::Kruskal}) {
            for (const double loops : {0.0, 0.5, 1.0}) {
                SCOPED_TRACE(std::string(graph->name()) + " loops " + std::to_string(loops));
                const GraphMaze maze = Carved(*graph, algorithm, 11, loops);
                std::vector<std::pair<PlacedDoor, PlacedDoor>> ends;
                const std::array<PlacedDoor, 2> doors = DefaultDoors(*graph);
                ends.emplace_back(doors[0], doors[1]);
                for (std::size_t i = 0; i + 3 < outer.size(); i += 3)
                    ends.emplace_back(PlacedDoor{outer[i].cell, outer[i].side},
                                      PlacedDoor{outer[outer.size() - 1 - i].cell, outer[outer.size() - 1 - i].side});
                for (const auto& [entrance, exit] : ends) {
                    const maze::Solution solution = SolveGraph(*graph, maze, entrance, exit);
                    const std::int64_t distance = testing::Distances(*graph, &maze, entrance.cell)[exit.cell];
                    if (distance < 0) {
                        EXPECT_EQ(solution.result, SolveResult::NoPath);
                        EXPECT_TRUE(solution.cells.empty());
                        continue;
                    }
                    ASSERT_EQ(solution.result, SolveResult::Found) << entrance.cell << " to " << exit.cell;
                    EXPECT_EQ(static_cast<std::int64_t>(solution.cells.size()), distance + 1);
                    ExpectPathThroughOpenSides(*graph, maze, solution.cells, entrance.cell, exit.cell);
                }
            }
        }
    }
}

// Of two paths equally short, the one found first trying sides in side
// order from the entrance: in a 2 × 2 grid open all round, 0 → 1 → 3 (Right,
// then Down) rather than 0 → 2 → 3.
TEST(SolveGraph, TakesTheFirstOfPathsEquallyShortInSideOrder) {
    const RectGraph grid({20, 20, 2, 2});
    std::optional<GraphMaze> maze = GraphMaze::Allocate(grid);
    maze->Open(grid, 0, RectGraph::kRight);
    maze->Open(grid, 0, RectGraph::kDown);
    maze->Open(grid, 1, RectGraph::kDown);
    maze->Open(grid, 2, RectGraph::kRight);
    EXPECT_EQ(maze::SolvePath(grid, *maze, 0, 3).cells, (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(maze::SolvePath(grid, *maze, 3, 0).cells, (std::vector<std::int32_t>{3, 1, 0}));
    EXPECT_EQ(maze::SolvePath(grid, *maze, 2, 2).cells, (std::vector<std::int32_t>{2}));
}

// Doors do not lead anywhere: an open outer side is no way round.
TEST(SolveGraph, SaysSoWhenTheDoorsLieInPartsNothingJoins) {
    const testing::IslandsGraph islands;
    const GraphMaze maze = Carved(islands, maze::Algorithm::Wilson, 5);
    const maze::Solution across = maze::SolvePath(islands, maze, 0, 8);
    EXPECT_EQ(across.result, SolveResult::NoPath);
    EXPECT_TRUE(across.cells.empty());
    EXPECT_EQ(maze::SolvePath(islands, maze, 0, testing::IslandsGraph::kLoneCell).result, SolveResult::NoPath);
    EXPECT_EQ(maze::SolvePath(islands, maze, 3, 8).result, SolveResult::Found);

    std::optional<GraphMaze> open = GraphMaze::Allocate(islands);
    OpenDoor(islands, *open, {0, RectGraph::kUp});
    OpenDoor(islands, *open, {1, RectGraph::kUp});
    EXPECT_EQ(maze::SolvePath(islands, *open, 0, 1).result, SolveResult::NoPath);
}

// A circle's entrance in its centre: the path starts in the centre cell.
TEST(SolveGraph, RunsFromACentreDoor) {
    const testing::WheelGraph wheel;
    const GraphMaze maze = Carved(wheel, maze::Algorithm::Prim, 3);
    const std::array<PlacedDoor, 2> doors = DefaultDoors(wheel);
    const maze::Solution solution = SolveGraph(wheel, maze, doors[0], doors[1]);
    ASSERT_EQ(solution.result, SolveResult::Found);
    ExpectPathThroughOpenSides(wheel, maze, solution.cells, testing::WheelGraph::kCentre, 0);
}

} // namespace
} // namespace shape
