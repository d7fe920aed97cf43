/*
 * Checks how a ShapeScene becomes lines to draw. ForEachWall hands out the standing sides that
 * reach a band of pixel rows, SolutionPolyline gives the path from door to door, and WallRunJoiner
 * joins single walls into longer runs, as ForEachWallRun does for a whole scene. The tests compare
 * straight walls through KeyOf, which forgets their direction, and sort the keys where the order
 * of output is left free. Expected counts are worked out from the grid, and the runs of a square
 * grid are held to those of maze::ForEachWallRun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "maze/wall_runs.h"
#include "shape/rect_graph.h"
#include "shape/shape_drawing.h"
#include "shape/wall_run_joiner.h"
#include "tests/shape/graph_checks.h"
#include "tests/shape/scene_fixtures.h"

namespace shape {
namespace {

using testing::DomeGraph;
using testing::GridScene;
using testing::PathBetween;
using testing::SceneOf;
using testing::SpanningTree;

// A segment by its ends, whichever way round it is given.
using SegmentKey = std::tuple<double, double, double, double>;
// Pairs compare by x and then by y, so the segment from (30, 0) to (20, 0) and its reverse both
// give 20, 0, 30, 0. Only the ends go in: an arc has the same key as a straight line between its
// ends, so kinds have to be checked apart.
SegmentKey KeyOf(const SideDrawing& d) {
    const auto a = std::make_pair(d.from.x, d.from.y), b = std::make_pair(d.to.x, d.to.y);
    // std::minmax returns references to its arguments, so a and b have to be named variables that
    // outlive the use of first and second.
    const auto [first, second] = std::minmax(a, b);
    return {first.first, first.second, second.first, second.second};
}

std::vector<SideDrawing> WallsOf(const ShapeScene& scene, double top, double bottom) {
    std::vector<SideDrawing> walls;
    ForEachWall(scene, top, bottom, [&](const SideDrawing& wall) { walls.push_back(wall); });
    return walls;
}

TEST(ForEachWall, EmitsEveryStandingSideOnceFromItsLowerCell) {
    const maze::MazeParameters grids[] = {{80, 60, 8, 6}, {30, 70, 3, 7}, {50, 10, 5, 1}};
    for (const auto& p : grids) {
        SCOPED_TRACE(::testing::Message() << p.m_nCols << "x" << p.m_nRows);
        GridScene grid(p, 7);
        const ShapeScene& scene = grid.scene;
        std::map<SegmentKey, std::vector<SideDrawing>> emitted;
        for (const SideDrawing& wall : WallsOf(scene, 0, 1e6)) emitted[KeyOf(wall)].push_back(wall);
        std::size_t standing = 0;
        // The loop meets a shared side from both of its cells, so standing counts it only from the
        // lower one, or from the single cell of an outer side.
        for (std::int32_t cell = 0; cell < grid.graph.cellCount(); ++cell) {
            for (int side = 0; side < 4; ++side) {
                const std::int32_t other = grid.graph.Neighbour(cell, side);
                const bool door = std::find(grid.doors.begin(), grid.doors.end(), PlacedDoor{cell, side}) !=
                                  grid.doors.end();
                const bool stands = !grid.maze.IsOpen(cell, side) && !door;
                const auto found = emitted.find(KeyOf(grid.graph.Side(cell, side)));
                const std::size_t times = found == emitted.end() ? 0 : found->second.size();
                EXPECT_EQ(times, stands ? 1u : 0u) << "cell " << cell << " side " << side;
                if (stands && times == 1 && (other == MazeGraph::kOutside || other > cell)) {
                    ++standing;
                    // As the lower cell draws it: RectGraph's sides run clockwise round their cell.
                    EXPECT_EQ(found->second[0].from, grid.graph.Side(cell, side).from);
                }
            }
        }
        // Equal totals rule out walls that match no side of the grid, which the loop above would
        // never look up.
        EXPECT_EQ(standing, emitted.size());
        // A spanning tree leaves all shared sides closed but cells − 1, and the outer wall but its doors.
        const std::int64_t cols = p.m_nCols, rows = p.m_nRows;
        // For 8 × 6 cells that is 42 + 40 shared sides, less 47 opened by the tree, plus 28 outer
        // sides, less 2 doors: 61.
        EXPECT_EQ(std::int64_t(standing), (cols - 1) * rows + cols * (rows - 1) - (cols * rows - 1) + 2 * (cols + rows) - 2);
    }
}

// The cells are 10 pixels and start at 15, so level walls lie at 15, 25 and so on to 215. Row 77
// is on none of these lines but has to get the walls at 75, which reach to 77.5. A band may be
// given walls that miss it, as long as none it needs is left out and it gets fewer than the whole
// maze.
TEST(ForEachWall, ABandGetsEveryWallReachingItAndNotTheWholeMaze) {
    GridScene grid({200, 200, 20, 20}, 3, 5);
    const auto all = WallsOf(grid.scene, 0, 1e6);
    const struct {
        double top, bottom;
    } bands[] = {{0, 0}, {15, 15}, {77, 77}, {80, 140}, {212, 229}};
    for (const auto& band : bands) {
        SCOPED_TRACE(::testing::Message() << "rows " << band.top << " .. " << band.bottom);
        const auto some = WallsOf(grid.scene, band.top, band.bottom);
        std::vector<SegmentKey> got;
        for (const auto& wall : some) got.push_back(KeyOf(wall));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(std::adjacent_find(got.begin(), got.end()), got.end()) << "a wall given twice";
        EXPECT_LT(some.size(), all.size());
        // Walls five pixels wide reach two and a half rows past their line.
        for (const auto& wall : all) {
            const double top = std::min(wall.from.y, wall.to.y) - 2.5, bottom = std::max(wall.from.y, wall.to.y) + 2.5;
            if (bottom < band.top || top > band.bottom) continue;
            EXPECT_TRUE(std::binary_search(got.begin(), got.end(), KeyOf(wall)))
                << "missing (" << wall.from.x << ", " << wall.from.y << ") - (" << wall.to.x << ", " << wall.to.y << ")";
        }
    }
}

TEST(ForEachWall, OuterSidesOpenInTheMazeStandNoMoreAndADoorInsideOpensNothing) {
    const RectGraph graph({40, 30, 4, 3});
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    // Cell 3 is the top right corner, so its right side has no cell beyond. Opening it in the maze
    // takes the wall away without any door in the scene.
    maze->Open(graph, 3, RectGraph::kRight);
    const PlacedDoor inside[] = {{5, PlacedDoor::kInside}};
    const ShapeScene scene = SceneOf(graph, *maze, inside);
    const auto walls = WallsOf(scene, 0, 100);
    const auto has = [&](const SideDrawing& side) {
        return std::any_of(walls.begin(), walls.end(), [&](const SideDrawing& w) { return KeyOf(w) == KeyOf(side); });
    };
    EXPECT_FALSE(has(graph.Side(3, RectGraph::kRight)));
    for (int side = 0; side < 4; ++side) EXPECT_TRUE(has(graph.Side(5, side))) << side;
    // Every side of 4 × 3 cells but the one opened.
    EXPECT_EQ(walls.size(), std::size_t{3 * 4 + 4 * 3 + 4 + 3 - 1});
}

TEST(SolutionPolyline, RunsFromDoorMiddleThroughEveryCentreToDoorMiddle) {
    const RectGraph graph({40, 30, 4, 3});  // cells 10 × 10 from (15, 15)
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    for (const auto& [cell, side] : {std::pair{0, RectGraph::kDown}, {4, RectGraph::kRight}, {5, RectGraph::kDown}})
        maze->Open(graph, cell, side);
    const std::vector<std::int32_t> path = PathBetween(graph, *maze, 0, 9);
    ASSERT_EQ(path, (std::vector<std::int32_t>{0, 4, 5, 9}));
    const PlacedDoor doors[] = {{0, RectGraph::kLeft}, {9, RectGraph::kDown}};
    const ShapeScene scene = SceneOf(graph, *maze, doors, path);
    ASSERT_TRUE(ShowsSolution(scene));
    // Cell 0 has its centre at 15 + 5 = 20 both ways. The line starts on its left wall at (15,
    // 20), passes through the centre of each cell and ends on the bottom wall of cell 9, at y = 15
    // + 30 = 45.
    const std::vector<Point> expected{{15, 20}, {20, 20}, {20, 30}, {30, 30}, {30, 40}, {30, 45}};
    EXPECT_EQ(SolutionPolyline(scene), expected);
    ASSERT_EQ(SolutionPointCount(scene), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(SolutionPoint(scene, i), expected[i]);

    // A door inside a cell adds no point of its own; a missing exit none either.
    const PlacedDoor insideOnly[] = {{0, PlacedDoor::kInside}};
    const ShapeScene inside = SceneOf(graph, *maze, insideOnly, path);
    EXPECT_EQ(SolutionPolyline(inside), (std::vector<Point>{{20, 20}, {20, 30}, {30, 30}, {30, 40}}));
}

TEST(SolutionPolyline, ADoorOnAnArcLeavesFromTheArcsMiddle) {
    const DomeGraph graph;
    shape::testing::ExpectConsistentGraph(graph);
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    maze->Open(graph, 1, 0);
    const std::int32_t path[] = {1, 0};
    const PlacedDoor doors[] = {{1, 1}, {0, 0}};
    const ShapeScene scene = SceneOf(graph, *maze, doors, path);
    const std::vector<Point> line = SolutionPolyline(scene);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0], (Point{115, 215}));
    EXPECT_EQ(line[3], (Point{115, 15}));
    // The dome's middle is its top, though a door there would be inside.
    const PlacedDoor onDome[] = {{0, DomeGraph::kDomeSide}};
    const std::int32_t outside[] = {0};
    // One cell is enough of a path here, since only the first point, the middle of the entrance,
    // is looked at. It has to be the midpoint along the arc, not that of the straight line between
    // its ends.
    const ShapeScene domeDoor = SceneOf(graph, *maze, onDome, outside);
    const Point top = SolutionPolyline(domeDoor).front();
    EXPECT_NEAR(top.x, 115, 1e-9);
    EXPECT_NEAR(top.y, 135, 1e-9);
}

TEST(SolutionPolyline, IsShownOnlyWhereTheLineFitsBetweenTheWalls) {
    // The line is a third of the cell, at least 1, and thinner where thick walls leave less room.
    // Cells of 30 with walls of 25 leave a corridor of 5 and a line of 3; walls of 28 leave 2, too
    // little even for a line of 1.
    const struct Row {
        maze::MazeParameters parameters;
        std::int32_t wallWidth;
        bool withPath;
        bool shown;
        double width;
    } rows[] = {
        {{40, 30, 4, 3}, 1, true, true, 3},      // cells 10: a third of them
        {{16, 16, 4, 4}, 1, true, true, 1},      // cells 4: the thinnest line
        {{12, 12, 4, 4}, 1, true, false, 1},     // cells 3: no room
        {{120, 120, 4, 4}, 9, true, true, 10},   // cells 30
        {{120, 120, 4, 4}, 25, true, true, 3},   // narrow corridors narrow the line
        {{120, 120, 4, 4}, 28, true, false, 1},  // corridors of 2 pixels
        {{40, 30, 4, 3}, 1, false, false, 3},    // no path, nothing to show
        {{40, 30, 4, 3}, 0, true, true, 3},      // width 0 is the thin line
    };
    for (const Row& row : rows) {
        const maze::MazeParameters& p = row.parameters;
        SCOPED_TRACE(::testing::Message() << "cells " << p.m_nWidth / p.m_nCols << ", walls " << row.wallWidth);
        GridScene grid(p, 1, row.wallWidth);
        if (!row.withPath) grid.scene.solution = {};
        EXPECT_EQ(ShowsSolution(grid.scene), row.shown);
        EXPECT_EQ(SolutionPolyline(grid.scene).empty(), !row.shown);
        // A width is given even where nothing is shown: it does not depend on the path, so the row
        // without one still has 3.
        EXPECT_EQ(SolutionWidth(grid.scene), row.width);
        if (!row.shown) continue;
        // Half the line and half the wall, each rounded to the pixel, fit between centre and wall.
        const double clearance = grid.graph.Clearance();
        // Cells of 30 with walls of 25 give 1.5 + 0.5 = 2 on the left and 15 - 12.5 - 0.5 = 2 on
        // the right, so the line only just fits. A wall width of 0 counts as 1.
        EXPECT_LE(SolutionWidth(grid.scene) / 2 + 0.5, clearance - std::max(row.wallWidth, 1) / 2.0 - 0.5);
    }
}

// ---- Joining walls into runs ----

SideDrawing Seg(Point from, Point to) { return testing::SegmentOf(from, to); }
// The ends are worked out from the angles, so the fields agree with one another. With y growing
// downwards, a quarter from angle 0 with radius 50 round (100, 100) runs from (150, 100) to (100,
// 150); a negative sweep runs the other way.
SideDrawing Arc(Point centre, double radius, double start, double sweep) {
    const Point from{centre.x + radius * std::cos(start), centre.y + radius * std::sin(start)};
    const Point to{centre.x + radius * std::cos(start + sweep), centre.y + radius * std::sin(start + sweep)};
    return {SideDrawing::Kind::Arc, from, to, centre, radius, start, sweep};
}

// The joiner holds runs back while they may still grow, so Finish has to be called before runs is
// read, or those still held would be missing. The capacity limits what it holds, and the default
// is more than the short lists below can fill.
std::vector<SideDrawing> Joined(const std::vector<SideDrawing>& walls, std::uint32_t capacity = 1000) {
    std::vector<SideDrawing> runs;
    WallRunJoiner joiner([&](const SideDrawing& run) { runs.push_back(run); }, capacity);
    for (const SideDrawing& wall : walls) joiner.Add(wall);
    joiner.Finish();
    return runs;
}

TEST(WallRunJoiner, JoinsSegmentsOnOneLineMeetingEndToEnd) {
    // Walls may come in any order and direction; they join if they share an end and lie on one
    // line. The slant's third piece ends a millionth off the line and stays apart, so the
    // tolerance has to be finer than that. In the bridge case the last wall has to make one run, 0
    // to 3, out of two already begun. A segment of no length vanishes at the end of a run but is
    // kept when it stands alone.
    const struct Row {
        const char* name;
        std::vector<SideDrawing> walls;
        std::vector<SegmentKey> runs;  // the segments expected, in any order
    } rows[] = {
        {"out of order and turned", {Seg({0, 0}, {10, 0}), Seg({30, 0}, {20, 0}), Seg({20, 0}, {10, 0})},
         {{0, 0, 30, 0}}},
        {"a corner stays two", {Seg({0, 0}, {10, 0}), Seg({10, 0}, {10, 10})}, {{0, 0, 10, 0}, {10, 0, 10, 10}}},
        {"a slant", {Seg({0, 0}, {3, 4}), Seg({3, 4}, {6, 8}), Seg({6, 8}, {9, 12.000001})},
         {{0, 0, 6, 8}, {6, 8, 9, 12.000001}}},
        {"overlapping is not end to end", {Seg({0, 0}, {10, 0}), Seg({0, 0}, {5, 0})}, {{0, 0, 10, 0}, {0, 0, 5, 0}}},
        {"a point on a run goes", {Seg({0, 0}, {10, 0}), Seg({10, 0}, {10, 0}), Seg({5, 5}, {5, 5})},
         {{0, 0, 10, 0}, {5, 5, 5, 5}}},
        {"a gap keeps them apart", {Seg({0, 0}, {10, 0}), Seg({10.5, 0}, {20, 0})}, {{0, 0, 10, 0}, {10.5, 0, 20, 0}}},
        {"a cross of four", {Seg({0, 5}, {5, 5}), Seg({5, 0}, {5, 5}), Seg({5, 5}, {10, 5}), Seg({5, 10}, {5, 5})},
         {{0, 5, 10, 5}, {5, 0, 5, 10}}},
        {"a bridge joins two runs", {Seg({0, 0}, {1, 0}), Seg({2, 0}, {3, 0}), Seg({1, 0}, {2, 0})}, {{0, 0, 3, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<SegmentKey> got;
        for (const SideDrawing& run : Joined(row.walls)) {
            EXPECT_EQ(run.kind, SideDrawing::Kind::Segment);
            got.push_back(KeyOf(run));
        }
        std::vector<SegmentKey> expected = row.runs;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
    }
}

TEST(WallRunJoiner, JoinsArcsOfOneCircleButNeverIntoAWholeOne) {
    constexpr double pi = std::numbers::pi;
    const Point c{100, 100};
    {
        // The second turned the other way round, as the cell beyond sees it.
        const SideDrawing back = Arc(c, 50, pi, -pi / 2);  // from π back to π/2
        // The pieces cover 0 to π/2, π/2 to π and π to 5π/4, so the sweep adds up to 5π/4 once the
        // middle one is turned. The run then ends at x = 100 + 50 · cos(5π/4), which is 100 - 50 /
        // √2.
        const auto runs = Joined({Arc(c, 50, 0, pi / 2), back, Arc(c, 50, pi, pi / 4)});
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].kind, SideDrawing::Kind::Arc);
        EXPECT_NEAR(runs[0].start, 0, 1e-12);
        EXPECT_NEAR(runs[0].sweep, 5 * pi / 4, 1e-12);
        EXPECT_NEAR(runs[0].from.x, 150, 1e-9);
        EXPECT_NEAR(runs[0].to.x, 100 - 50 / std::sqrt(2.0), 1e-9);
    }
    {
        const auto runs = Joined({Arc(c, 50, 0, pi / 2), Arc(c, 60, pi / 2, pi / 2), Arc({100, 101}, 50, pi / 2, 1)});
        EXPECT_EQ(runs.size(), 3u) << "other circles";
    }
    {
        // Four quarters: a whole circle is two arcs, sweeps adding up.
        const auto runs = Joined({Arc(c, 50, 0, pi / 2), Arc(c, 50, pi / 2, pi / 2), Arc(c, 50, pi, pi / 2),
                                  Arc(c, 50, 3 * pi / 2, pi / 2)});
        // The ends of a whole circle would fall on one point, so the last join has to be refused
        // and two runs remain. How they share the circle is left open: only their sum is checked,
        // and that neither is whole.
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_NEAR(runs[0].sweep + runs[1].sweep, 2 * pi, 1e-12);
        for (const auto& run : runs) EXPECT_LT(run.sweep, 2 * pi - 1e-9);
    }
    {
        // An arc ending where a segment begins is not on its line.
        const auto runs = Joined({Arc(c, 50, 0, pi / 2), Seg({100, 150}, {50, 150})});
        // The arc ends at (100, 150), just where the segment starts, so a shared end alone must
        // not join them.
        EXPECT_EQ(runs.size(), 2u);
    }
}

// Runs cut back into the grid's unit sides, counted.
std::map<SegmentKey, int> UnitSides(const std::vector<SideDrawing>& runs, double cell) {
    // A run from (15, 15) to (45, 15) with cells of 10 has 30 / 10 = 3 steps and counts the sides
    // 15 to 25, 25 to 35 and 35 to 45. Two lists can then be compared however their walls were
    // joined, and a side drawn twice shows as a count of 2.
    std::map<SegmentKey, int> units;
    for (const SideDrawing& run : runs) {
        const auto [x0, y0, x1, y1] = KeyOf(run);
        const int steps = static_cast<int>(std::lround(std::hypot(x1 - x0, y1 - y0) / cell));
        for (int k = 0; k < steps; ++k) {
            // The multiplication has to come before the division: k / steps alone divides integers
            // and gives 0. This order also keeps whole grid coordinates exact, which matters
            // because the keys are compared without tolerance.
            const double ax = x0 + (x1 - x0) * k / steps, ay = y0 + (y1 - y0) * k / steps;
            const double bx = x0 + (x1 - x0) * (k + 1) / steps, by = y0 + (y1 - y0) * (k + 1) / steps;
            ++units[KeyOf(Seg({ax, ay}, {bx, by}))];
        }
    }
    return units;
}

TEST(WallRunJoiner, AFullBufferHandsOnRunsAndStillDrawsEveryWallOnce) {
    GridScene grid({300, 300, 30, 30}, 11);
    std::vector<SideDrawing> walls;
    ForEachWall(grid.scene, 0, 1e6, [&](const SideDrawing& wall) { walls.push_back(wall); });
    const auto expected = UnitSides(walls, 10);
    for (const std::uint32_t capacity : {1u, 5u, 64u, 4096u}) {
        SCOPED_TRACE(::testing::Message() << "capacity " << capacity);
        const auto runs = Joined(walls, capacity);
        // A small buffer may split runs but must not lose a wall or draw one twice, so the unit
        // sides match at each capacity. Even with room for one run, some walls that follow each
        // other have to be joined.
        EXPECT_EQ(UnitSides(runs, 10), expected);
        EXPECT_LT(runs.size(), walls.size());
    }
    // Unbounded, the runs are as few as can be: the next test holds them to the grid's own.
    EXPECT_LT(Joined(walls, 4096).size(), Joined(walls, 1).size());
}

TEST(ForEachWallRun, GivesTheSquareGridsOwnRuns) {
    const testing::CarvedCase rows[] = {
        {{80, 60, 8, 6}, 5, {maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Bottom, 7}}},
        {{200, 170, 20, 17}, 9, {maze::Door{maze::Side::Left, 3}, maze::Door{maze::Side::Right, 16}}},
        {{90, 10, 9, 1}, 2, {}},
        {{12, 120, 1, 12}, 4, {maze::Door{maze::Side::Top, 0}, std::nullopt}},
    };
    for (const testing::CarvedCase& row : rows) {
        const maze::MazeParameters& p = row.parameters;
        SCOPED_TRACE(::testing::Message() << p.m_nCols << "x" << p.m_nRows);
        const testing::CarvedGrid grid(row);
        const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
        std::vector<SegmentKey> expected;
        maze::ForEachWallRun(grid.carved, row.doors, [&](const maze::WallRun& run) {
            const double line = maze::kMargin + run.line * (run.horizontal ? cellH : cellW);
            const double step = run.horizontal ? cellW : cellH;
            const double from = maze::kMargin + run.from * step, to = maze::kMargin + run.to * step;
            expected.push_back(run.horizontal ? SegmentKey{from, line, to, line} : SegmentKey{line, from, line, to});
        });
        std::vector<SegmentKey> got;
        ForEachWallRun(grid.scene, [&](const SideDrawing& run) { got.push_back(KeyOf(run)); });
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
    }
}

TEST(ForEachWallRun, JoinsAFloorAcrossTwoCellsAndKeepsTheDomeWhole) {
    const DomeGraph graph;
    std::optional<GraphMaze> closed = GraphMaze::Allocate(graph);
    std::vector<SideDrawing> runs;
    const auto collect = [&](const SideDrawing& run) { runs.push_back(run); };
    ForEachWallRun(SceneOf(graph, *closed), collect);
    // Top, right, left, the floor in one, and the dome.
    ASSERT_EQ(runs.size(), 5u);
    const auto arcs = std::count_if(runs.begin(), runs.end(), [](const SideDrawing& r) { return r.kind == SideDrawing::Kind::Arc; });
    EXPECT_EQ(arcs, 1);
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(),
                            [](const SideDrawing& r) { return KeyOf(r) == SegmentKey{15, 215, 215, 215}; }));

    // The dome's floor as a door: the floor is two pieces and the dome stays.
    runs.clear();
    const PlacedDoor door[] = {{1, 1}};
    ForEachWallRun(SceneOf(graph, *closed, door), collect);
    // Three straight outer walls, the floor on either side of the door and the dome make 3 + 2 + 1
    // = 6. runs had to be emptied first, because collect only adds to it.
    EXPECT_EQ(runs.size(), 6u);
}

} // namespace
} // namespace shape
