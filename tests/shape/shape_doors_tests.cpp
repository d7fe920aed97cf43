/*
 * Pins down how the doors of a shaped maze are named, found and opened. ParseShapeDoor turns text
 * into a ShapeDoor, PlaceDoor turns that into a cell and a side by its place in the order of
 * OuterSides, and OpenDoor opens the side in a GraphMaze. GridBorder writes out the order expected
 * on a grid. The later tests hold maze::SquareGrid and OuterOrderedGraph to the same numbering,
 * then check the longest doors against a plain search by GraphDistances and against the doors the
 * square grid finds for itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "maze/braid.h"
#include "maze/carve/algorithm.h"
#include "maze/longest_doors.h"
#include "shape/outer_ordered_graph.h"
#include "shape/rect_graph.h"
#include "shape/rect_maze.h"
#include "shape/shaped_maze.h"
#include "shape/shape_doors.h"
#include "tests/shape/graph_checks.h"
#include "tests/shape/graph_fixtures.h"

namespace shape {
namespace {

using Kind = ShapeDoor::Kind;

// Leading zeros change nothing, so outer:007 is index 7, and the largest index accepted is
// 2147483647, the top of a signed 32-bit integer. Parsing takes no graph: an index far past a
// shape's last side still passes here and fails only in PlaceDoor.
TEST(ParseShapeDoor, ReadsOuterSidesAndTheCentre) {
    struct Row {
        const char* text;
        ShapeDoor door;
    };
    const Row rows[] = {
        {"outer:0", {Kind::Outer, 0}},
        {"outer:17", {Kind::Outer, 17}},
        {"outer:007", {Kind::Outer, 7}},
        {"outer:2147483647", {Kind::Outer, 2147483647}},
        {"centre", {Kind::Centre, 0}},
    };
    for (const Row& row : rows) {
        const ShapeDoorParse parsed = ParseShapeDoor(row.text);
        EXPECT_EQ(parsed.error, ShapeDoorError::None) << row.text;
        EXPECT_EQ(parsed.door, row.door) << row.text;
    }
}

// Two failures are kept apart: without the exact word centre or the prefix outer: the text is
// NotADoor, while a good prefix with a bad rest is BadIndex. Signs, spaces and trailing letters
// are refused, not skipped. 2147483648 is one more than the largest index, so it must be reported
// and not wrap to a negative number.
TEST(ParseShapeDoor, NamesWhatIsWrong) {
    struct Row {
        const char* text;
        ShapeDoorError error;
        const char* message;
    };
    const Row rows[] = {
        {"", ShapeDoorError::NotADoor, "'' is not outer:INDEX or centre"},
        {"outer", ShapeDoorError::NotADoor, "'outer' is not outer:INDEX or centre"},
        {"Outer:1", ShapeDoorError::NotADoor, "'Outer:1' is not outer:INDEX or centre"},
        {"top:0", ShapeDoorError::NotADoor, "'top:0' is not outer:INDEX or centre"},
        {"centre:1", ShapeDoorError::NotADoor, "'centre:1' is not outer:INDEX or centre"},
        {"outer:", ShapeDoorError::BadIndex, "'outer:' has no whole number from 0 as its index"},
        {"outer:-1", ShapeDoorError::BadIndex, "'outer:-1' has no whole number from 0 as its index"},
        {"outer:+1", ShapeDoorError::BadIndex, "'outer:+1' has no whole number from 0 as its index"},
        {"outer:1x", ShapeDoorError::BadIndex, "'outer:1x' has no whole number from 0 as its index"},
        {"outer: 1", ShapeDoorError::BadIndex, "'outer: 1' has no whole number from 0 as its index"},
        {"outer:2147483648", ShapeDoorError::BadIndex, "'outer:2147483648' has no whole number from 0 as its index"},
    };
    for (const Row& row : rows) {
        const ShapeDoorParse parsed = ParseShapeDoor(row.text);
        EXPECT_EQ(parsed.error, row.error) << row.text;
        EXPECT_FALSE(parsed.door) << row.text;
        EXPECT_EQ(DescribeShapeDoorError(parsed.error, row.text, 14), row.message);
    }
}

// The range comes from the count of outer sides passed last: 14 sides give a last index of 13. A
// count of 0 would give the range 0 to -1, so it has its own wording.
TEST(DescribeShapeDoorError, SaysWhereTheDoorsOfTheShapeAre) {
    EXPECT_EQ(DescribeShapeDoorError(ShapeDoorError::BeyondOuterSides, "outer:14", 14),
              "'outer:14' is outside the shape: the index must be from 0 to 13");
    EXPECT_EQ(DescribeShapeDoorError(ShapeDoorError::BeyondOuterSides, "outer:0", 0),
              "'outer:0' is outside the shape: it has no outer side");
    EXPECT_EQ(DescribeShapeDoorError(ShapeDoorError::NoCentre, "centre", 14),
              "'centre' is not a door of this shape: it has no centre cell");
    EXPECT_EQ(DescribeShapeDoorError(ShapeDoorError::OutOfMemory, "outer:3", 14),
              "not enough memory to list the outer sides for 'outer:3'");
}

TEST(SideMiddle, IsHalfwayAlongASegmentOrThroughAnArc) {
    SideDrawing segment;
    segment.from = {10, 20};
    segment.to = {30, 24};
    EXPECT_EQ(SideMiddle(segment), (Point{20, 22}));

    SideDrawing arc;
    arc.kind = SideDrawing::Kind::Arc;
    arc.centre = {100, 100};
    arc.radius = 10;
    arc.start = 0;                         // pointing right
    arc.sweep = std::numbers::pi;          // clockwise as seen: through the bottom to the left
    const Point middle = SideMiddle(arc);  // so halfway is straight below, y growing downwards
    // Halfway is the angle π / 2, so x = 100 + 10 · cos(π / 2) and y = 100 + 10 · sin(π / 2) =
    // 110. The cosine of a rounded π / 2 is not quite 0, hence the tolerance.
    EXPECT_NEAR(middle.x, 100, 1e-9);
    EXPECT_NEAR(middle.y, 110, 1e-9);
}

// The border of a cols × rows grid, clockwise from the top-left corner:
// along the top, down the right, back along the bottom, up the left.
std::vector<SideOpening> GridBorder(std::int32_t cols, std::int32_t rows) {
    // For 4 × 3 cells this gives 0 1 2 3 (up), 3 7 11 (right), 11 10 9 8 (down) and 8 4 0 (left),
    // 14 entries in all. A corner cell comes up once for each of its outer sides; in a 1 × 1 grid
    // cell 0 comes up four times.
    std::vector<SideOpening> border;
    for (std::int32_t col = 0; col < cols; ++col) border.push_back({col, RectGraph::kUp});
    for (std::int32_t row = 0; row < rows; ++row) border.push_back({row * cols + cols - 1, RectGraph::kRight});
    for (std::int32_t col = cols - 1; col >= 0; --col) border.push_back({(rows - 1) * cols + col, RectGraph::kDown});
    for (std::int32_t row = rows - 1; row >= 0; --row) border.push_back({row * cols, RectGraph::kLeft});
    return border;
}

// In the single cell and the column one cell has outer sides opposite each other, and in the long
// flat grid many sides lie at nearly the same angle from the middle, so a wrong order shows there
// first.
TEST(OuterSides, RunClockwiseRoundTheSquareGridFromItsTopLeftCorner) {
    const maze::MazeParameters grids[] = {{40, 30, 4, 3}, {10, 10, 1, 1}, {70, 20, 7, 2},
                                          {10, 50, 1, 5}, {300, 20, 30, 2}, {5, 5, 5, 5}};
    for (const maze::MazeParameters& p : grids) {
        SCOPED_TRACE(std::to_string(p.m_nCols) + "x" + std::to_string(p.m_nRows));
        const RectGraph graph(p);
        const std::vector<SideOpening> sides = OuterSides(graph);
        const std::vector<SideOpening> expected = GridBorder(p.m_nCols, p.m_nRows);
        ASSERT_EQ(sides.size(), expected.size());
        for (std::size_t i = 0; i < sides.size(); ++i) {
            EXPECT_EQ(sides[i].cell, expected[i].cell) << "outer:" << i;
            EXPECT_EQ(sides[i].side, expected[i].side) << "outer:" << i;
        }
    }
}

// Arcs take their middles: the wheel's outer arcs come clockwise from the
// one just past the top-left corner's direction (cell 7, from −135° to −90°).
TEST(OuterSides, RunClockwiseRoundACircleOfArcs) {
    const testing::WheelGraph wheel;
    testing::ExpectConsistentGraph(wheel);
    const std::vector<SideOpening> sides = OuterSides(wheel);
    // Cells 0 to 7 lie clockwise, so starting from the top-left corner's direction only rotates
    // them. Cell 0 is therefore outer:1 here, not outer:0 as on the square grid.
    const std::int32_t expected[] = {7, 0, 1, 2, 3, 4, 5, 6};
    ASSERT_EQ(sides.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(sides[i].cell, expected[i]) << "outer:" << i;
        EXPECT_EQ(sides[i].side, 0) << "outer:" << i;
    }
}

// Sides cut inside a shape (a mask's holes and gaps) are outer sides too,
// each listed once.
TEST(OuterSides, ListEveryOuterSideOnceOnAShapeWithGaps) {
    const testing::IslandsGraph graph;
    std::set<std::pair<std::int32_t, int>> expected;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell)
        for (int side = 0; side < graph.SideCount(cell); ++side)
            if (graph.Neighbour(cell, side) == MazeGraph::kOutside) expected.insert({cell, side});
    const std::vector<SideOpening> sides = OuterSides(graph);
    std::set<std::pair<std::int32_t, int>> listed;
    // insert reports false for a pair already present, so a side listed twice fails here. The
    // comparison of the sets below could not see it, as a set drops duplicates.
    for (const SideOpening& s : sides) EXPECT_TRUE(listed.insert({s.cell, s.side}).second) << s.cell << "/" << s.side;
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(sides.front().cell, 0);
    EXPECT_EQ(sides.front().side, RectGraph::kUp);
}

// The grid rows take the ends of the order and its turns: outer:4 is the first right side, on cell
// 3, and outer:7 the first bottom side, on cell 11. Index 14 is one past the grid's 14 sides, as 8
// is past the wheel's 8.
TEST(PlaceDoor, FindsOuterSidesAndTheCentreOrSaysWhyNot) {
    const RectGraph grid({40, 30, 4, 3});  // 14 outer sides
    const testing::WheelGraph wheel;
    struct Row {
        const MazeGraph* graph;
        ShapeDoor door;
        ShapeDoorError error;
        PlacedDoor placed;
    };
    const Row rows[] = {
        {&grid, {Kind::Outer, 0}, ShapeDoorError::None, {0, RectGraph::kUp}},
        {&grid, {Kind::Outer, 4}, ShapeDoorError::None, {3, RectGraph::kRight}},
        {&grid, {Kind::Outer, 7}, ShapeDoorError::None, {11, RectGraph::kDown}},
        {&grid, {Kind::Outer, 13}, ShapeDoorError::None, {0, RectGraph::kLeft}},
        {&grid, {Kind::Outer, 14}, ShapeDoorError::BeyondOuterSides, {}},
        {&grid, {Kind::Centre, 0}, ShapeDoorError::NoCentre, {}},
        {&wheel, {Kind::Centre, 0}, ShapeDoorError::None, {testing::WheelGraph::kCentre, PlacedDoor::kInside}},
        {&wheel, {Kind::Outer, 1}, ShapeDoorError::None, {0, 0}},
        {&wheel, {Kind::Outer, 8}, ShapeDoorError::BeyondOuterSides, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.graph->name()) + " door " + std::to_string(row.door.index));
        const DoorPlacement placement = PlaceDoor(*row.graph, row.door);
        EXPECT_EQ(placement.error, row.error);
        EXPECT_EQ(placement.door.has_value(), row.error == ShapeDoorError::None);
        if (placement.door) {
            EXPECT_EQ(*placement.door, row.placed);
        }
    }
}

// The plain grids have no centre cell and are entered at the top of cell 0 and left at the bottom
// of the last cell, 11 for 4 × 3. With a centre cell the entrance is inside it and the exit is an
// outer side. On the wheel that exit is cell 0, though outer:0 is cell 7, so it is not simply the
// first of OuterSides.
TEST(DefaultDoors, EnterAtTheTopAndLeaveAtTheBottomOrFromTheCentre) {
    const RectGraph grid({40, 30, 4, 3});
    const RectGraph single({10, 10, 1, 1});
    const RectGraph column({10, 50, 1, 5});
    const testing::IslandsGraph islands;
    const testing::WheelGraph wheel;
    const testing::CentredRectGraph centred({30, 30, 3, 3});
    struct Row {
        const MazeGraph* graph;
        PlacedDoor entrance;
        PlacedDoor exit;
    };
    const Row rows[] = {
        {&grid, {0, RectGraph::kUp}, {11, RectGraph::kDown}},
        {&single, {0, RectGraph::kUp}, {0, RectGraph::kDown}},
        {&column, {0, RectGraph::kUp}, {4, RectGraph::kDown}},
        {&islands, {0, RectGraph::kUp}, {53, RectGraph::kDown}},
        {&wheel, {testing::WheelGraph::kCentre, PlacedDoor::kInside}, {0, 0}},
        {&centred, {4, PlacedDoor::kInside}, {0, RectGraph::kUp}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.graph->name());
        const std::array<PlacedDoor, 2> doors = DefaultDoors(*row.graph);
        EXPECT_EQ(doors[0], row.entrance);
        EXPECT_EQ(doors[1], row.exit);
    }
}

TEST(OpenDoor, OpensOnlyTheDoorsCellOrNothingForADoorInside) {
    const testing::WheelGraph wheel;
    std::optional<GraphMaze> maze = GraphMaze::Allocate(wheel);
    OpenDoor(wheel, *maze, {3, 0});
    OpenDoor(wheel, *maze, {testing::WheelGraph::kCentre, PlacedDoor::kInside});
    for (std::int32_t cell = 0; cell < wheel.cellCount(); ++cell)
        EXPECT_EQ(maze->OpenSides(cell), cell == 3 ? 1 : 0) << "cell " << cell;
    // The opening leads out of the shape and not to another cell, so the degree stays 0 although
    // one side is open.
    EXPECT_EQ(maze->Degree(wheel, 3), 0);
}

} // namespace
} // namespace shape

namespace shape {
namespace {

// The square grid counts its outer sides as OuterSides orders a grid's
// outer sides by their angles, whatever its size.
TEST(OuterOrder, OfTheSquareGridIsTheOrderOfItsOuterSides) {
    // SquareGrid's sides (up, down, left, right) as RectGraph's.
    constexpr int kRectSide[] = {RectGraph::kUp, RectGraph::kDown, RectGraph::kLeft, RectGraph::kRight};
    const maze::MazeParameters sizes[] = {{10, 10, 1, 1}, {10, 50, 1, 5}, {50, 10, 5, 1}, {40, 30, 4, 3}, {70, 70, 7, 7}};
    for (const maze::MazeParameters& p : sizes) {
        SCOPED_TRACE(std::to_string(p.m_nCols) + " x " + std::to_string(p.m_nRows));
        const RectGraph graph(p);
        const maze::SquareGrid square(p.m_nCols, p.m_nRows);
        const OuterOrderedGraph ordered(graph);
        const std::vector<SideOpening> outer = OuterSides(graph);
        ASSERT_EQ(std::ssize(outer), square.OuterSideCount());
        for (std::int64_t i = 0; i < square.OuterSideCount(); ++i) {
            const PlacedDoor at = square.OuterSideAt(i);
            const auto index = static_cast<std::size_t>(i);
            EXPECT_EQ(at.cell, outer[index].cell) << "outer:" << i;
            EXPECT_EQ(kRectSide[at.side], outer[index].side) << "outer:" << i;
            // OuterIndexOf has to undo OuterSideAt in SquareGrid's own side numbers, and
            // OuterOrderedGraph has to give the same index when asked with RectGraph's.
            EXPECT_EQ(square.OuterIndexOf(at.cell, at.side), i);
            EXPECT_EQ(ordered.OuterIndexOf(outer[index].cell, outer[index].side), i);
        }
        // With more than one column the right side of cell 0 is shared with cell 1, and a side
        // that is not outer has index -1. In a single column it is outer and comes straight after
        // the top side at 0, so its index is 1.
        EXPECT_EQ(square.OuterIndexOf(0, maze::SquareGrid::kRight), p.m_nCols > 1 ? -1 : 1);
    }
}

// Steps from `from` to every cell through the open sides; −1 unreached.
std::vector<std::int32_t> GraphDistances(const MazeGraph& graph, const GraphMaze& maze, std::int32_t from) {
    // A breadth-first search: cells join the queue in order of distance, so the first distance
    // written to a cell is the shortest, and a value of 0 or more also marks the cell as visited.
    // Along an open passage 0, 1, 2 a search from 0 gives 0, 1, 2.
    std::vector<std::int32_t> distance(static_cast<std::size_t>(graph.cellCount()), -1);
    std::vector<std::int32_t> queue{from};
    distance[static_cast<std::size_t>(from)] = 0;
    // The queue grows inside the loop, so its size is read again on each pass and cells are taken
    // by index; push_back may move the storage and would leave an iterator dangling.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::int32_t cell = queue[next];
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const std::int32_t to = graph.Neighbour(cell, side);
            // The test for kOutside has to come first: an open door leads to no cell, and its
            // value must not be used as an index into distance.
            if (to == MazeGraph::kOutside || !maze.IsOpen(cell, side) || distance[static_cast<std::size_t>(to)] >= 0)
                continue;
            distance[static_cast<std::size_t>(to)] = distance[static_cast<std::size_t>(cell)] + 1;
            queue.push_back(to);
        }
    }
    return distance;
}

bool HasOuterSide(const MazeGraph& graph, std::int32_t cell) {
    for (int side = 0; side < graph.SideCount(cell); ++side)
        if (graph.Neighbour(cell, side) == MazeGraph::kOutside) return true;
    return false;
}

// The longest path between two cells with outer sides that `within` reaches,
// by a search from each.
std::int32_t LongestOuterPath(const MazeGraph& graph, const GraphMaze& maze, std::int32_t within) {
    // reach keeps the starts to one connected part. The ends need no such test, because a cell in
    // another part has distance -1, which never beats a longest that starts at 0.
    const std::vector<std::int32_t> reach = GraphDistances(graph, maze, within);
    std::int32_t longest = 0;
    for (std::int32_t from = 0; from < graph.cellCount(); ++from) {
        if (reach[static_cast<std::size_t>(from)] < 0 || !HasOuterSide(graph, from)) continue;
        const std::vector<std::int32_t> distance = GraphDistances(graph, maze, from);
        for (std::int32_t to = 0; to < graph.cellCount(); ++to)
            if (HasOuterSide(graph, to)) longest = std::max(longest, distance[static_cast<std::size_t>(to)]);
    }
    return longest;
}

TEST(LongestDoors, SpanTheLongestPathBetweenOuterCellsOnEveryShape) {
    struct Case {
        const char* name;
        ShapeKind kind;
        maze::MazeParameters parameters;
        const char* maskText;
    };
    const Case cases[] = {{"rect", ShapeKind::Rect, {100, 80, 10, 8}, nullptr},
                          {"hex", ShapeKind::Hex, {300, 200, 9, 7}, nullptr},
                          {"triangle", ShapeKind::Triangle, {300, 200, 11, 6}, nullptr},
                          {"circle", ShapeKind::Circle, {300, 300, 1, 5}, nullptr},
                          {"mask of several parts", ShapeKind::Rect, {400, 200, 40, 20}, "i口"}};
    for (const Case& c : cases) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            ShapedMazeRequest request;
            request.kind = c.kind;
            request.parameters = c.parameters;
            request.seed = seed;
            if (c.maskText) request.mask = MaskSource{MaskSource::Kind::Text, c.maskText};
            request.longestDoors = true;
            request.solution = true;
            const ShapedMazeResult result = MakeShapedMaze(request);
            ASSERT_TRUE(result.maze) << result.reason;
            const ShapedMaze& made = *result.maze;
            ASSERT_EQ(made.doors.size(), 2u);
            const OuterOrderedGraph ordered(*made.graph);
            for (const PlacedDoor& door : made.doors) {
                ASSERT_NE(door.side, PlacedDoor::kInside);
                EXPECT_TRUE(made.maze.IsOpen(door.cell, door.side));
                // The first of the cell's outer sides round the outline.
                for (int side = 0; side < made.graph->SideCount(door.cell); ++side) {
                    // A cell may have several outer sides, and the door has to take the one with
                    // the lowest index. In the 10 × 8 rectangle cell 0 has its top at 0 and its
                    // left side at 35, so a door there is at the top. Sides shared with another
                    // cell give -1 and are passed over.
                    const std::int64_t index = ordered.OuterIndexOf(door.cell, side);
                    if (index >= 0) {
                        EXPECT_LE(ordered.OuterIndexOf(door.cell, door.side), index);
                    }
                }
            }
            // In the largest part: the default doors' part.
            const std::int32_t largest = DefaultDoorsOf(*made.graph, made.parts)[0].cell;
            // A path of n cells has n - 1 steps, and LongestOuterPath counts steps. A smaller part
            // of a mask may hold a longer path, so the search is tied to the part of the default
            // doors.
            EXPECT_EQ(std::ssize(made.solution) - 1, LongestOuterPath(*made.graph, made.maze, largest));
        }
    }
}

// One carved maze is measured both as a grid and as a shape, and the doors have to agree entrance
// for entrance and exit for exit. Where several pairs are equally far apart, both searches must
// pick the same pair in the same order, so a change to how either breaks ties fails here.
TEST(LongestDoors, OfTheSquareGridAsAShapeAreThePlainGridsDoors) {
    const maze::MazeParameters sizes[] = {{10, 10, 1, 1}, {10, 60, 1, 6}, {120, 90, 12, 9}, {90, 90, 9, 9}};
    for (const maze::MazeParameters& p : sizes) {
        for (const maze::Algorithm algorithm : {maze::Algorithm::Backtracker, maze::Algorithm::Kruskal}) {
            for (const double braid : {0.0, 0.5}) {
                SCOPED_TRACE(std::to_string(p.m_nCols) + " x " + std::to_string(p.m_nRows) + " braid " +
                             std::to_string(braid));
                std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(p.m_nCols, p.m_nRows);
                ASSERT_EQ(maze::CarveWith(algorithm, *carved, 7), maze::CarveResult::Done);
                // With 0 the maze stays as it was carved. Braiding has to come before GraphMazeOf
                // reads the maze, or the two searches would be given different mazes.
                if (braid > 0) {
                    ASSERT_EQ(maze::Braid(*carved, braid, 7).status, maze::BraidStatus::Done);
                }
                const RectGraph graph(p);
                const std::optional<GraphMaze> sides = GraphMazeOf(graph, *carved);
                const std::optional<maze::Doors> square = maze::LongestDoors(*carved);
                const auto shaped = LongestDoors(graph, *sides, 1);
                // Both results are optional and are read through below, so a missing one has to
                // end the test here.
                ASSERT_TRUE(square && shaped);
                EXPECT_EQ((*shaped)[0], PlacedDoorOf(graph, *square->entrance));
                EXPECT_EQ((*shaped)[1], PlacedDoorOf(graph, *square->exit));
            }
        }
    }
}

} // namespace
} // namespace shape
