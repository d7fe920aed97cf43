#include "shape/shape_drawing.h"

#include <algorithm>
#include <cmath>

#include "shape/wall_run_joiner.h"

namespace shape {

namespace {

std::int32_t WallWidthOf(const ShapeScene& scene) { return std::max(scene.wallWidth, std::int32_t{1}); }

bool IsDoor(const ShapeScene& scene, std::int32_t cell, int side) {
    return std::any_of(scene.doors.begin(), scene.doors.end(),
                       [&](const PlacedDoor& door) { return door.cell == cell && door.side == side; });
}

// The walls `cell` is the one to emit: its closed sides towards cells with
// higher numbers, and its closed outer sides that are no door.
template <class Emit>
void EmitWallsOf(const ShapeScene& scene, std::int32_t cell, Emit& emit) {
    const MazeGraph& graph = *scene.graph;
    const int sides = graph.SideCount(cell);
    for (int side = 0; side < sides; ++side) {
        if (scene.maze->IsOpen(cell, side)) continue;
        const std::int32_t other = graph.Neighbour(cell, side);
        if (other == MazeGraph::kOutside ? IsDoor(scene, cell, side) : other < cell) continue;
        emit(graph.Side(cell, side));
    }
}

// The middle of a side as drawn: on the arc for an arc.
Point MiddleOf(const SideDrawing& side) {
    if (side.kind == SideDrawing::Kind::Arc) {
        const double angle = side.start + side.sweep / 2;
        return {side.centre.x + side.radius * std::cos(angle), side.centre.y + side.radius * std::sin(angle)};
    }
    return {(side.from.x + side.to.x) / 2, (side.from.y + side.to.y) / 2};
}

// Whether the door adds a point of its own to the solution's line: a door
// inside a cell begins the line at that cell's centre, already on it.
bool DoorAddsPoint(const ShapeScene& scene, std::size_t which) {
    return scene.doors.size() > which && scene.doors[which].side != PlacedDoor::kInside;
}

Point DoorPoint(const ShapeScene& scene, std::size_t which) {
    const PlacedDoor& door = scene.doors[which];
    return MiddleOf(scene.graph->Side(door.cell, door.side));
}

} // namespace

void ForEachWall(const ShapeScene& scene, double top, double bottom,
                 const std::function<void(const SideDrawing&)>& emit) {
    // A wall reaches half its width beyond its line, and its pixels half a
    // pixel more where its ends are rounded.
    const double pad = WallWidthOf(scene) / 2.0 + 1;
    scene.graph->ForEachCellAcross(top - pad, bottom + pad,
                                   [&](std::int32_t cell) { EmitWallsOf(scene, cell, emit); });
}

Box ExtentOf(const SideDrawing& wall) {
    Box box{std::min(wall.from.x, wall.to.x), std::min(wall.from.y, wall.to.y), std::max(wall.from.x, wall.to.x),
            std::max(wall.from.y, wall.to.y)};
    if (wall.kind != SideDrawing::Kind::Arc) return box;
    // An arc reaches further than its ends where it passes a quarter turn.
    const double low = std::min(wall.start, wall.start + wall.sweep);
    const double high = std::max(wall.start, wall.start + wall.sweep);
    constexpr double kQuarter = 1.57079632679489661923;
    for (double turn = std::ceil(low / kQuarter) * kQuarter; turn <= high; turn += kQuarter) {
        const double x = wall.centre.x + wall.radius * std::cos(turn);
        const double y = wall.centre.y + wall.radius * std::sin(turn);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

void ForEachWallIn(const ShapeScene& scene, const Box& region, const std::function<void(const SideDrawing&)>& emit) {
    const double pad = WallWidthOf(scene) / 2.0 + 1;
    ForEachWall(scene, region.top, region.bottom, [&](const SideDrawing& wall) {
        const Box extent = ExtentOf(wall);
        if (extent.right + pad < region.left || extent.left - pad > region.right) return;
        if (extent.bottom + pad < region.top || extent.top - pad > region.bottom) return;
        emit(wall);
    });
}

void ForEachWallRun(const ShapeScene& scene, const std::function<void(const SideDrawing&)>& emit) {
    // No more runs can wait than there are walls: a small maze (a book has
    // thousands) takes a joiner of its size, not one for the largest.
    const std::uint64_t walls = std::uint64_t(scene.graph->cellCount()) * MazeGraph::kMaxSides + 1;
    WallRunJoiner joiner(emit, std::uint32_t(std::min<std::uint64_t>(walls, WallRunJoiner::kDefaultCapacity)));
    const auto add = [&joiner](const SideDrawing& wall) { joiner.Add(wall); };
    for (std::int32_t cell = 0; cell < scene.graph->cellCount(); ++cell) EmitWallsOf(scene, cell, add);
    joiner.Finish();
}

bool ShowsSolution(const ShapeScene& scene) {
    // The line's middle pixel, half a pixel off the true centre at worst,
    // then stays a pixel clear of the wall's edge.
    return !scene.solution.empty() && scene.graph->Clearance() >= WallWidthOf(scene) / 2.0 + 1.5;
}

bool WallsLeaveRoom(const MazeGraph& graph, std::int32_t wallWidth) {
    const double width = std::max(wallWidth, std::int32_t{1});
    // Walls half their width deep on every side leave no cell any inside.
    if (width > 2 * graph.Clearance()) return false;
    // An opened side is closed at both ends by the walls meeting there,
    // each reaching half a wall into it.
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell)
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const SideDrawing drawn = graph.Side(cell, side);
            if (std::hypot(drawn.to.x - drawn.from.x, drawn.to.y - drawn.from.y) - width < 1) return false;
        }
    return true;
}

double SolutionWidth(const ShapeScene& scene) {
    // A third of the room between two walls, and never more than leaves
    // the line a pixel clear of both on a rounded centre.
    const double clearance = scene.graph->Clearance();
    const double third = std::round(2 * clearance / 3);
    const double roomiest = std::floor(2 * (clearance - WallWidthOf(scene) / 2.0) - 2);
    return std::max(1.0, std::min(third, roomiest));
}

std::size_t SolutionPointCount(const ShapeScene& scene) {
    if (!ShowsSolution(scene)) return 0;
    return scene.solution.size() + (DoorAddsPoint(scene, 0) ? 1 : 0) + (DoorAddsPoint(scene, 1) ? 1 : 0);
}

Point SolutionPoint(const ShapeScene& scene, std::size_t index) {
    const bool entrance = DoorAddsPoint(scene, 0);
    if (entrance && index == 0) return DoorPoint(scene, 0);
    const std::size_t cell = index - (entrance ? 1 : 0);
    if (cell == scene.solution.size()) return DoorPoint(scene, 1);
    return scene.graph->Centre(scene.solution[cell]);
}

std::vector<Point> SolutionPolyline(const ShapeScene& scene) {
    std::vector<Point> line(SolutionPointCount(scene));
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = SolutionPoint(scene, i);
    return line;
}

} // namespace shape
