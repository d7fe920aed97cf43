/*
 * Carves mazes over square grids, islands and a wheel, opens dead ends in them with BraidGraph,
 * and checks the reported counts against dead ends recounted from the maze itself. Braiding
 * changes the maze in place, so a test takes its counts or open bits first, or carves a second
 * maze from the same seed as the untouched start. The openings handed to the callback can then be
 * replayed on that second maze, one by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "shape/carve_graph.h"
#include "shape/graph_braid.h"
#include "shape/rect_graph.h"
#include "tests/shape/graph_fixtures.h"
#include "tests/shape/maze_checks.h"

namespace shape {
namespace {

struct Braided {
    maze::BraidResult result;
    std::vector<SideOpening> openings;
};

// The tests count on the same graph and seed giving the same maze: that is how they get several
// equal starting points.
GraphMaze Carved(const MazeGraph& graph, std::uint32_t seed) {
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    EXPECT_EQ(CarveGraph(maze::Algorithm::Backtracker, graph, *maze, seed), maze::CarveResult::Done);
    return std::move(*maze);
}

// Keeps the openings in the order they are reported, which the replay depends on.
Braided BraidListing(const MazeGraph& graph, GraphMaze& maze, double share, std::uint32_t seed) {
    Braided braided;
    braided.result = BraidGraph(graph, maze, share, seed, [&](const SideOpening& o) { braided.openings.push_back(o); });
    return braided;
}

// Only a degree of exactly 1 counts, so a cell with no open side, such as the single cell of a 1x1
// grid, is no dead end.
std::int64_t DeadEnds(const MazeGraph& graph, const GraphMaze& maze) {
    std::int64_t count = 0;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) count += maze.Degree(graph, cell) == 1;
    return count;
}

// Dead ends that have no closed side to a neighbour, which braiding cannot open.
std::int64_t Unopenable(const MazeGraph& graph, const GraphMaze& maze) {
    std::int64_t count = 0;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        if (maze.Degree(graph, cell) != 1) continue;
        bool closed = false;
        // A side leading outside does not count as closed. In a 9x1 grid each end cell has one
        // neighbour, already joined to it, so both ends are counted as unopenable.
        for (int side = 0; side < graph.SideCount(cell); ++side)
            closed = closed || (graph.Neighbour(cell, side) != MazeGraph::kOutside && !maze.IsOpen(cell, side));
        count += closed ? 0 : 1;
    }
    return count;
}

struct NamedGraph {
    std::string name;
    std::unique_ptr<MazeGraph> graph;
};

std::vector<NamedGraph> Graphs() {
    std::vector<NamedGraph> graphs;
    // Width and height in pixels, then columns and rows: every cell is 10 pixels wide and high.
    const maze::MazeParameters grids[] = {{10, 10, 1, 1}, {90, 10, 9, 1}, {10, 90, 1, 9},
                                          {20, 20, 2, 2}, {70, 50, 7, 5}, {310, 230, 31, 23}};
    for (const maze::MazeParameters& p : grids)
        graphs.push_back({"rect " + std::to_string(p.m_nCols) + "x" + std::to_string(p.m_nRows),
                          std::make_unique<RectGraph>(p)});
    graphs.push_back({"islands", std::make_unique<testing::IslandsGraph>()});
    graphs.push_back({"wheel", std::make_unique<testing::WheelGraph>()});
    return graphs;
}

// A grid at least two cells wide and high keeps no dead end; one cell wide
// or high keeps its two ends, and the islands' lone cell has no side to
// open at all (it is no dead end either).
TEST(BraidGraph, AShareOfOneLeavesNoDeadEndThatHasAClosedSide) {
    for (const NamedGraph& named : Graphs()) {
        for (const std::uint32_t seed : {1u, 99u}) {
            SCOPED_TRACE(named.name + " seed " + std::to_string(seed));
            GraphMaze maze = Carved(*named.graph, seed);
            const std::int64_t before = DeadEnds(*named.graph, maze);
            const Braided braided = BraidListing(*named.graph, maze, 1.0, seed);
            ASSERT_EQ(braided.result.status, maze::BraidStatus::Done);
            EXPECT_EQ(braided.result.deadEnds, before);
            EXPECT_EQ(braided.result.picked, before);
            // Unopenable() counts a subset of the dead ends, so equal counts mean that each one
            // left has no closed side to a neighbour.
            EXPECT_EQ(DeadEnds(*named.graph, maze), Unopenable(*named.graph, maze));
            EXPECT_EQ(braided.result.walled, Unopenable(*named.graph, maze));
        }
    }
    // An absolute zero this time: every cell here has at least two neighbours, so a dead end
    // always has a closed side to open.
    const RectGraph grid({310, 230, 31, 23});
    GraphMaze maze = Carved(grid, 4);
    BraidGraph(grid, maze, 1.0, 4);
    EXPECT_EQ(DeadEnds(grid, maze), 0);
}

TEST(BraidGraph, AShareOfNothingChangesNothing) {
    for (const NamedGraph& named : Graphs()) {
        SCOPED_TRACE(named.name);
        GraphMaze maze = Carved(*named.graph, 3);
        const std::vector<std::uint8_t> before = testing::OpenBits(maze);
        const Braided braided = BraidListing(*named.graph, maze, 0.0, 3);
        EXPECT_EQ(braided.result.status, maze::BraidStatus::Done);
        EXPECT_EQ(braided.result.picked, 0);
        EXPECT_EQ(braided.result.opened, 0);
        EXPECT_TRUE(braided.openings.empty());
        EXPECT_EQ(testing::OpenBits(maze), before);
    }
}

// Each reported opening was a closed side to a neighbour of a dead end,
// towards a neighbouring dead end where it had one; replaying them gives
// the braided maze, and about the share of the dead ends is opened.
TEST(BraidGraph, OpensAboutTheShareOfDeadEndsAsReported) {
    const RectGraph grid({310, 230, 31, 23});
    const testing::IslandsGraph islands;
    const MazeGraph* graphs[] = {&grid, &islands};
    for (const MazeGraph* graph : graphs) {
        for (const double share : {0.1, 0.3, 0.75}) {
            SCOPED_TRACE(std::string(graph->name()) + " share " + std::to_string(share));
            GraphMaze maze = Carved(*graph, 5);
            GraphMaze replay = Carved(*graph, 5);
            const std::int64_t before = DeadEnds(*graph, maze);
            const Braided braided = BraidListing(*graph, maze, share, 5);
            // Halves round away from zero: 10 dead ends at a share of 0.75 give 7.5, so 8 are
            // picked.
            EXPECT_EQ(braided.result.picked, std::llround(share * static_cast<double>(before)));
            EXPECT_EQ(static_cast<std::int64_t>(braided.openings.size()), braided.result.opened);
            EXPECT_LE(braided.result.opened, braided.result.picked);
            // One opening can end two dead ends at once, so fewer may be opened than picked. The
            // division drops the remainder: with 5 picked, at least 3 must be opened, and with
            // none picked this fails.
            EXPECT_GT(braided.result.opened, braided.result.picked / 2);
            for (const SideOpening& o : braided.openings) {
                const std::int32_t target = graph->Neighbour(o.cell, o.side);
                ASSERT_NE(target, MazeGraph::kOutside);
                ASSERT_FALSE(replay.IsOpen(o.cell, o.side));
                // Judged in the replay as it stands before this opening, so a dead end already
                // ended by an earlier opening must not be reported again.
                EXPECT_EQ(replay.Degree(*graph, o.cell), 1) << o.cell << " was no dead end";
                bool besideADeadEnd = false;
                for (int side = 0; side < graph->SideCount(o.cell); ++side) {
                    const std::int32_t n = graph->Neighbour(o.cell, side);
                    besideADeadEnd = besideADeadEnd || (n != MazeGraph::kOutside && !replay.IsOpen(o.cell, side) &&
                                                        replay.Degree(*graph, n) == 1);
                }
                if (besideADeadEnd) {
                    EXPECT_EQ(replay.Degree(*graph, target), 1) << o.cell << " passed a dead end by";
                }
                // Comes after the checks, since opening raises the degree of both cells; the next
                // opening is then judged with all earlier ones in place.
                replay.Open(*graph, o.cell, o.side);
            }
            // Also catches a side that was opened without being reported.
            EXPECT_EQ(testing::OpenBits(replay), testing::OpenBits(maze));
        }
    }
}

TEST(BraidGraph, GivesTheSameLoopsForTheSameSeedAndRefusesBadShares) {
    const RectGraph grid({310, 230, 31, 23});
    GraphMaze first = Carved(grid, 8), again = Carved(grid, 8), other = Carved(grid, 8);
    BraidGraph(grid, first, 0.5, 8);
    BraidGraph(grid, again, 0.5, 8);
    // Only the braiding seed differs; the carved maze is the same as the other two.
    BraidGraph(grid, other, 0.5, 9);
    EXPECT_EQ(testing::OpenBits(first), testing::OpenBits(again));
    EXPECT_NE(testing::OpenBits(first), testing::OpenBits(other));

    const std::vector<std::uint8_t> before = testing::OpenBits(first);
    // Just below 0, just above 1, and NaN, for which every ordered comparison is false, so a plain
    // test for too low or too high would not catch it.
    for (const double share : {-0.1, 1.01, std::numeric_limits<double>::quiet_NaN()}) {
        const Braided braided = BraidListing(grid, first, share, 8);
        EXPECT_EQ(braided.result.status, maze::BraidStatus::BadShare) << share;
        EXPECT_TRUE(braided.openings.empty());
    }
    EXPECT_EQ(testing::OpenBits(first), before);
}

} // namespace
} // namespace shape
