/*
 * Sends requests through MakeShapedMaze and checks either the maze that comes back or the error
 * and reason given for a refusal. Request supplies a plain request that each test then alters, and
 * ExpectWalkable follows the returned solution against the maze's own open sides. Carvings are
 * also compared with those of the plain square grid, and shapes that fall into separate parts must
 * have both ends of the solution in one part.
 */
#include <gtest/gtest.h>

#include "maze/carve/algorithm.h"
#include "maze/grid_parts.h"
#include "maze/open_sides.h"
#include "shape/carve_graph.h"
#include "shape/masked_graph.h"
#include "shape/shaped_maze.h"

namespace shape {
namespace {

// The solution is asked for here because ExpectWalkable fails on an empty one; algorithm, mask and
// doors keep their defaults until a test sets them.
ShapedMazeRequest Request(ShapeKind kind, maze::MazeParameters p, std::uint32_t seed = 5) {
    ShapedMazeRequest request;
    request.kind = kind;
    request.parameters = p;
    request.seed = seed;
    request.solution = true;
    return request;
}

// Each step of the path goes through a side open in the maze.
void ExpectWalkable(const ShapedMaze& made) {
    // A failed ASSERT leaves only this helper, not the calling test, but it does keep front() and
    // back() from being reached on an empty path.
    ASSERT_FALSE(made.solution.empty());
    ASSERT_EQ(made.doors.size(), 2u);
    EXPECT_EQ(made.solution.front(), made.doors[0].cell);
    EXPECT_EQ(made.solution.back(), made.doors[1].cell);
    for (std::size_t i = 1; i < made.solution.size(); ++i) {
        const std::int32_t from = made.solution[i - 1];
        // One side must both lead to the next cell and be open; being neighbours behind a wall is
        // not enough.
        bool through = false;
        for (int side = 0; side < made.graph->SideCount(from); ++side)
            through = through || (made.graph->Neighbour(from, side) == made.solution[i] && made.maze.IsOpen(from, side));
        EXPECT_TRUE(through) << "step " << i;
    }
}

TEST(ShapedMaze, EveryShapeGetsASolutionBetweenItsDefaultCellsOpeningNoWall) {
    struct Case {
        ShapeKind kind;
        maze::MazeParameters parameters;
    };
    const Case cases[] = {{ShapeKind::Rect, {100, 80, 10, 8}},
                          {ShapeKind::Hex, {300, 200, 9, 7}},
                          {ShapeKind::Triangle, {300, 200, 11, 6}},
                          {ShapeKind::Circle, {300, 300, 1, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(InfoOf(c.kind).name);
        const ShapedMazeResult result = MakeShapedMaze(Request(c.kind, c.parameters));
        ASSERT_TRUE(result.maze) << result.reason;
        const ShapedMaze& made = *result.maze;
        ExpectWalkable(made);
        // kInside in place of a side number marks an end that lies in its cell without opening a
        // way out.
        for (const PlacedDoor& door : made.doors) EXPECT_EQ(door.side, PlacedDoor::kInside);
        // No outer side opened: the default ends are no doors.
        for (std::int32_t cell = 0; cell < made.graph->cellCount(); ++cell)
            for (int side = 0; side < made.graph->SideCount(cell); ++side)
                if (made.graph->Neighbour(cell, side) == MazeGraph::kOutside) {
                    EXPECT_FALSE(made.maze.IsOpen(cell, side)) << "cell " << cell << " side " << side;
                }
        // A circle starts from its centre cell, the other shapes from cell 0.
        if (c.kind == ShapeKind::Circle) EXPECT_EQ(made.doors[0].cell, made.graph->CentreCell());
        else EXPECT_EQ(made.doors[0].cell, 0);
    }
}

TEST(ShapedMaze, TheSquareGridIsCarvedAsThePlainMazeByAnyAlgorithm) {
    for (const maze::AlgorithmInfo& info : maze::Algorithms()) {
        SCOPED_TRACE(info.name);
        ShapedMazeRequest request = Request(ShapeKind::Rect, {90, 70, 9, 7}, 31);
        request.algorithm = info.algorithm;
        const ShapedMazeResult result = MakeShapedMaze(request);
        ASSERT_TRUE(result.maze) << result.reason;
        // Same algorithm, size and seed on both routes, so the two carvings must agree in every
        // cell's open sides, not merely both be valid mazes.
        const maze::CarveOutcome plain = maze::CarveGrid(info.algorithm, 9, 7, 31);
        ASSERT_TRUE(plain.maze);
        // 9 columns by 7 rows give 63 cells.
        for (std::int32_t cell = 0; cell < 63; ++cell)
            EXPECT_EQ(result.maze->maze.OpenSides(cell), maze::OpenSidesOf(*plain.maze, cell)) << "cell " << cell;
    }
}

TEST(ShapedMaze, DoorsAsWrittenArePlacedAndOpened) {
    ShapedMazeRequest request = Request(ShapeKind::Rect, {100, 100, 10, 10});
    // Row 3 counted from 0, at the left edge: cell 3 * 10 + 0 = 30, whose left side is number 3.
    request.entrance = "left:3";
    request.exit = "outer:0";  // the top of the top-left cell
    const ShapedMazeResult result = MakeShapedMaze(request);
    ASSERT_TRUE(result.maze) << result.reason;
    ASSERT_EQ(result.maze->doors.size(), 2u);
    EXPECT_EQ(result.maze->doors[0], (PlacedDoor{30, 3}));
    EXPECT_EQ(result.maze->doors[1], (PlacedDoor{0, 0}));
    EXPECT_TRUE(result.maze->maze.IsOpen(30, 3));
    ExpectWalkable(*result.maze);
}

TEST(ShapedMaze, RefusesWhatTheShapeCannotBe) {
    struct Case {
        const char* what;
        ShapedMazeRequest request;
        ShapedMazeError error;
    };
    // Each request below departs from a plain 5 × 5 hexagon grid in one respect, so the expected
    // error can be traced to that one setting.
    ShapedMazeRequest rowBased = Request(ShapeKind::Hex, {100, 100, 5, 5});
    rowBased.algorithm = maze::Algorithm::Sidewinder;
    ShapedMazeRequest squareDoorOnHex = Request(ShapeKind::Hex, {100, 100, 5, 5});
    squareDoorOnHex.entrance = "top:1";
    ShapedMazeRequest centreOnHex = Request(ShapeKind::Hex, {100, 100, 5, 5});
    centreOnHex.exit = "centre";
    ShapedMazeRequest blank = Request(ShapeKind::Hex, {100, 100, 5, 5});
    blank.mask = MaskSource{MaskSource::Kind::Picture, "/nonexistent/mask.png"};
    const Case cases[] = {{"row-based algorithm", rowBased, ShapedMazeError::SquareGridOnly},
                          {"square door on hexagons", squareDoorOnHex, ShapedMazeError::BadDoor},
                          {"centre without one", centreOnHex, ShapedMazeError::BadDoor},
                          {"missing mask", blank, ShapedMazeError::BadMask}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShapedMazeResult result = MakeShapedMaze(c.request);
        EXPECT_FALSE(result.maze);
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(result.reason.empty());
    }
}

TEST(ShapedMaze, AMaskOfSeveralPartsSolvesWithinItsLargestPart) {
    ShapedMazeRequest request = Request(ShapeKind::Rect, {400, 200, 40, 20});
    // The dot and the stem of the i are apart from each other and from the second character, hence
    // at least three parts.
    request.mask = MaskSource{MaskSource::Kind::Text, "i口"};
    const ShapedMazeResult result = MakeShapedMaze(request);
    ASSERT_TRUE(result.maze) << result.reason;
    EXPECT_GE(result.maze->parts, 3);
    ExpectWalkable(*result.maze);
    // The cast relies on a masked request yielding a MaskedGraph, which is where PartOf comes
    // from.
    const auto& graph = static_cast<const MaskedGraph&>(*result.maze->graph);
    EXPECT_EQ(graph.PartOf(result.maze->doors[0].cell), graph.PartOf(result.maze->doors[1].cell));
}

// A triangle one cell wide falls apart into pairs, each a maze of its own,
// and every algorithm carves each part: the parts are counted from the
// carving, and the solution lies within the first of the largest.
TEST(ShapedMaze, AShapeInPartsSolvesWithinItsLargestPart) {
    for (const maze::AlgorithmInfo& info : maze::Algorithms()) {
        // Algorithms that work only on the square grid would be refused here with SquareGridOnly,
        // as Sidewinder is on hexagons above.
        if (!CarvesGraphs(info.algorithm)) continue;
        SCOPED_TRACE(info.name);
        ShapedMazeRequest request = Request(ShapeKind::Triangle, {60, 500, 1, 7});
        request.algorithm = info.algorithm;
        const ShapedMazeResult result = MakeShapedMaze(request);
        ASSERT_TRUE(result.maze) << result.reason;
        // Finds the parts from the graph's neighbours alone, as an independent check on the count
        // that came with the carving.
        const std::optional<maze::GridParts> parts = maze::FindParts(*result.maze->graph);
        ASSERT_TRUE(parts);
        EXPECT_EQ(result.maze->parts, parts->count());
        // Seven cells in one column join only across flat sides: 0 with 1, 2 with 3, 4 with 5, and
        // 6 is left alone, which makes four parts.
        EXPECT_EQ(result.maze->parts, 4);
        ExpectWalkable(*result.maze);
        // Three parts tie at two cells each, and the tie goes to the first, part 0.
        EXPECT_EQ(parts->partOf[result.maze->doors[0].cell], 0);
        EXPECT_EQ(parts->partOf[result.maze->doors[1].cell], 0);
    }
}

} // namespace
} // namespace shape
