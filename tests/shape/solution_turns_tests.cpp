#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "shape/circle_graph.h"
#include "shape/graph_stats.h"
#include "shape/make_shape.h"
#include "shape/masked_graph.h"

namespace shape {
namespace {

// A mask drawn in text, one character a cell: '#' kept.
Mask MaskOf(const std::vector<std::string_view>& rows) {
    Mask mask(std::int32_t(rows.front().size()), std::int32_t(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') mask.SetDark(std::int32_t(x), std::int32_t(y));
    return mask;
}

std::unique_ptr<MazeGraph> GraphOf(ShapeKind kind, const maze::MazeParameters& parameters,
                                   const std::vector<std::string_view>& mask) {
    MadeShape shape = MakeShape(kind, parameters);
    if (mask.empty()) return std::move(shape.graph);
    return std::move(MakeMaskedShape(std::move(shape.graph), MaskOf(mask), MazeBox(parameters)).graph);
}

// The graph's cell that is `base` of the shape it was cut from.
std::int32_t KeptCell(const MazeGraph& graph, std::int32_t base) {
    const auto* masked = dynamic_cast<const MaskedGraph*>(&graph);
    if (!masked) return base;
    for (std::int32_t cell = 0; cell < masked->cellCount(); ++cell)
        if (masked->BaseCell(cell) == base) return cell;
    return MazeGraph::kOutside;
}

// A maze that is one corridor along `path`, each cell next to the one before.
GraphMaze Corridor(const MazeGraph& graph, const std::vector<std::int32_t>& path) {
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        int towards = -1;
        for (int side = 0; side < graph.SideCount(path[i]); ++side)
            if (graph.Neighbour(path[i], side) == path[i + 1]) towards = side;
        EXPECT_GE(towards, 0) << path[i] << " is not next to " << path[i + 1];
        if (towards >= 0) maze->Open(graph, path[i], towards);
    }
    return std::move(*maze);
}

// Each path counted by hand from the shape's drawing; the cells are those
// of the uncut shape.
struct TurnCase {
    const char* name;
    ShapeKind kind;
    maze::MazeParameters parameters;
    std::vector<std::string_view> mask;  // empty for the whole shape
    std::vector<std::int32_t> path;
    std::int64_t turns;
};

const TurnCase kTurnCases[] = {
    // 4 × 3: right along row 0 (straight through 1 and 2), down at 3, left
    // through 7 and 6 (straight through 6), down at 5, right at 9.
    {"rect", ShapeKind::Rect, {40, 30, 4, 3}, {}, {0, 1, 2, 3, 7, 6, 5, 9, 10}, 4},
    // 4 × 3, odd rows shifted right: right through 1 and 2; at 3 down to the
    // left; through 6 on down to the left, straight; at 10 left, and on
    // through 9 straight.
    {"hex", ShapeKind::Hex, {80, 60, 4, 3}, {}, {0, 1, 2, 3, 6, 10, 9, 8}, 2},
    // A triangle has no side across: every cell between the ends turns,
    // along a row (1, 2) as through a flat side (2 down to 6, then 7).
    {"triangle", ShapeKind::Triangle, {80, 60, 4, 3}, {}, {0, 1, 2, 6, 7}, 3},
    // Three rings of 6, 12 and 12 cells round the centre 0. Through the
    // centre from ring cell 2 to the cell across, 5: straight.
    {"circle across the centre", ShapeKind::Circle, {100, 100, 1, 3}, {}, {2, 0, 5}, 0},
    {"circle beside the centre's side across", ShapeKind::Circle, {100, 100, 1, 3}, {}, {2, 0, 4}, 1},
    // From the centre out into 1, which has two cells outside it: leaving
    // by either bends, a turn; 7 straight on out to 19; along ring 3 at
    // 19, bending with the ring through 20, back in at 21, along ring 2 at 9.
    {"circle", ShapeKind::Circle, {100, 100, 1, 3}, {}, {0, 1, 7, 19, 20, 21, 9, 8}, 5},
    // From ring 1 straight on out through 7 into ring 3.
    {"circle straight out", ShapeKind::Circle, {100, 100, 1, 3}, {}, {1, 7, 19}, 0},
    // A staircase down the diagonal of a masked 4 × 4 grid turns in every cell.
    {"masked rect", ShapeKind::Rect, {40, 40, 4, 4}, {"##..", ".##.", "..##", "...#"}, {0, 1, 5, 6, 10, 11, 15}, 5},
    // A hexagon grid cut to its first two rows: straight along row 1, a
    // turn where the path comes down into it.
    {"masked hex", ShapeKind::Hex, {80, 60, 4, 3}, {"####", "####", "...."}, {1, 5, 6, 7}, 1},
};

TEST(SolutionTurns, MatchTheTurnsCountedByHandOnEveryShape) {
    for (const TurnCase& row : kTurnCases) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<MazeGraph> graph = GraphOf(row.kind, row.parameters, row.mask);
        ASSERT_TRUE(graph);
        std::vector<std::int32_t> path;
        for (const std::int32_t base : row.path) path.push_back(KeptCell(*graph, base));
        ASSERT_EQ(std::count(path.begin(), path.end(), MazeGraph::kOutside), 0) << "the mask cut the path";
        const GraphMaze maze = Corridor(*graph, path);
        const GraphStats given = ComputeGraphStats(*graph, maze, path);
        ASSERT_EQ(given.result, maze::SolveResult::Found);
        EXPECT_EQ(given.solutionTurns, row.turns);
        EXPECT_EQ(given.solutionLength, static_cast<std::int64_t>(path.size()));
        // Found between the ends, the corridor is the solution again.
        const GraphStats found = ComputeGraphStats(*graph, maze, {path.front(), PlacedDoor::kInside},
                                                   {path.back(), PlacedDoor::kInside});
        ASSERT_EQ(found.result, maze::SolveResult::Found);
        EXPECT_EQ(found.solutionTurns, row.turns);
    }
}

// Which sides of a cell a path goes straight between, as the shapes draw
// them: squares and hexagons the side across, triangles none, a circle's
// ring cell in and out where it has one cell outside it (but never along
// its ring, which bends), its centre across.
TEST(SolutionTurns, GoStraightOnlyBetweenSidesAcrossEachOther) {
    const maze::MazeParameters parameters{300, 200, 5, 4};
    for (const ShapeKind kind : {ShapeKind::Rect, ShapeKind::Hex, ShapeKind::Triangle, ShapeKind::Circle}) {
        const std::unique_ptr<MazeGraph> graph = MakeShape(kind, parameters).graph;
        SCOPED_TRACE(graph->name());
        const auto* circle = dynamic_cast<const CircleGraph*>(graph.get());
        for (std::int32_t cell = 0; cell < graph->cellCount(); ++cell) {
            const int sides = graph->SideCount(cell);
            for (int entered = 0; entered < sides; ++entered) {
                int expected = -1;
                if (kind == ShapeKind::Rect) expected = (entered + 2) % 4;
                if (kind == ShapeKind::Hex) expected = (entered + 3) % 6;
                if (circle && cell == 0) expected = (entered + 3) % 6;
                if (circle && cell > 0 && sides == 4 && entered % 2 == 0) expected = 2 - entered;
                for (int left = 0; left < sides; ++left)
                    EXPECT_EQ(maze::GoesStraight(*graph, cell, entered, left), left == expected)
                        << "cell " << cell << " in by " << entered << " out by " << left;
            }
        }
    }
}

} // namespace
} // namespace shape
