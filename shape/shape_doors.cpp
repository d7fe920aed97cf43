#include "shape/shape_doors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>

#include "maze/door.h"
#include "maze/grid_parts.h"
#include "maze/longest_doors.h"
#include "shape/masked_graph.h"
#include "shape/outer_ordered_graph.h"
#include "shape/rect_graph.h"
#include "shape/rect_maze.h"

namespace shape {

namespace {

constexpr std::string_view kOuterPrefix = "outer:";
constexpr std::string_view kCentre = "centre";

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

// Of the outer sides of `cell`, the one whose middle is highest (least y)
// or, with `lowest`, lowest; none when the cell has no outer side.
std::optional<int> OuterSideOf(const MazeGraph& graph, std::int32_t cell, bool lowest) {
    std::optional<int> best;
    double bestY = 0;
    const int sides = graph.SideCount(cell);
    for (int side = 0; side < sides; ++side) {
        if (graph.Neighbour(cell, side) != MazeGraph::kOutside) continue;
        const double y = SideMiddle(graph.Side(cell, side)).y;
        if (!best || (lowest ? y > bestY : y < bestY)) {
            best = side;
            bestY = y;
        }
    }
    return best;
}

// The first (or, with `fromEnd`, the last) cell other than `skip` with an
// outer side, and that side, highest or lowest as OuterSideOf picks it.
std::optional<PlacedDoor> DoorOfFirstOuterCell(const MazeGraph& graph, bool fromEnd, bool lowest,
                                               std::int32_t skip) {
    const std::int32_t cells = graph.cellCount();
    for (std::int32_t i = 0; i < cells; ++i) {
        const std::int32_t cell = fromEnd ? cells - 1 - i : i;
        if (cell == skip) continue;
        if (const std::optional<int> side = OuterSideOf(graph, cell, lowest)) return PlacedDoor{cell, *side};
    }
    return std::nullopt;
}

// Each cell's part in a graph of several parts: a mask knows them; a shape
// that falls apart (a triangle one cell wide) has them counted here, which
// is rare and small enough to do again each time. None without the memory
// for that.
std::optional<std::vector<std::int32_t>> PartNumbers(const MazeGraph& graph) {
    if (const auto* masked = dynamic_cast<const MaskedGraph*>(&graph)) {
        std::vector<std::int32_t> numbers(static_cast<std::size_t>(graph.cellCount()));
        for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell)
            numbers[static_cast<std::size_t>(cell)] = masked->PartOf(cell);
        return numbers;
    }
    std::optional<maze::GridParts> found = maze::FindParts(graph);
    if (!found) return std::nullopt;
    return std::move(found->partOf);
}

// The first cell of the largest part (the first of equals) of a graph of
// `parts` parts; cell 0 of a graph of one part, or when the parts cannot
// be told.
std::int32_t FirstCellOfLargestPart(const MazeGraph& graph, std::int32_t parts) {
    if (parts <= 1) return 0;
    const std::optional<std::vector<std::int32_t>> numbers = PartNumbers(graph);
    if (!numbers) return 0;
    std::vector<std::int32_t> sizes(static_cast<std::size_t>(parts), 0);
    for (const std::int32_t part : *numbers) ++sizes[static_cast<std::size_t>(part)];
    const auto largest = static_cast<std::int32_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    return static_cast<std::int32_t>(std::find(numbers->begin(), numbers->end(), largest) - numbers->begin());
}

// The default doors of a graph of several parts: a solution cannot cross
// from one part to another, so both lie in the largest part, at its first
// and last cells with an outer side, as DefaultDoors places them in a maze
// of one part.
std::array<PlacedDoor, 2> DefaultDoorsInLargestPart(const MazeGraph& graph, std::int32_t parts) {
    const std::optional<std::vector<std::int32_t>> numbers = PartNumbers(graph);
    if (!numbers) return DefaultDoors(graph);
    const std::int32_t largestFirst = FirstCellOfLargestPart(graph, parts);
    const std::int32_t largest = (*numbers)[static_cast<std::size_t>(largestFirst)];
    std::optional<PlacedDoor> first;
    std::optional<PlacedDoor> last;
    for (std::int32_t cell = largestFirst; cell < graph.cellCount(); ++cell) {
        if ((*numbers)[static_cast<std::size_t>(cell)] != largest) continue;
        if (!first)
            if (const std::optional<int> side = OuterSideOf(graph, cell, false)) first = PlacedDoor{cell, *side};
        if (const std::optional<int> side = OuterSideOf(graph, cell, true)) last = PlacedDoor{cell, *side};
    }
    // Every part of a mask or a shape has an outer side: its cells along its edge.
    return {*first, *last};
}

} // namespace

ShapeDoorParse ParseShapeDoor(std::string_view text) {
    if (text == kCentre) return {ShapeDoor{ShapeDoor::Kind::Centre, 0}, ShapeDoorError::None};
    if (!text.starts_with(kOuterPrefix)) return {{}, ShapeDoorError::NotADoor};
    const std::string_view indexText = text.substr(kOuterPrefix.size());
    // Digits only: from_chars alone would take a sign.
    if (indexText.empty() || indexText.find_first_not_of("0123456789") != std::string_view::npos)
        return {{}, ShapeDoorError::BadIndex};
    std::int32_t index = 0;
    const auto [end, status] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (status != std::errc{} || end != indexText.data() + indexText.size()) return {{}, ShapeDoorError::BadIndex};
    return {ShapeDoor{ShapeDoor::Kind::Outer, index}, ShapeDoorError::None};
}

std::string DescribeShapeDoorError(ShapeDoorError error, std::string_view text, std::int64_t outerSides) {
    const std::string quoted = Quoted(text);
    switch (error) {
    case ShapeDoorError::None: return quoted + " is a door of the shape";
    case ShapeDoorError::NotADoor: return quoted + " is not outer:INDEX or centre";
    case ShapeDoorError::BadIndex: return quoted + " has no whole number from 0 as its index";
    case ShapeDoorError::BeyondOuterSides:
        if (outerSides < 1) return quoted + " is outside the shape: it has no outer side";
        return quoted + " is outside the shape: the index must be from 0 to " + std::to_string(outerSides - 1);
    case ShapeDoorError::NoCentre: return quoted + " is not a door of this shape: it has no centre cell";
    case ShapeDoorError::OutOfMemory: return "not enough memory to list the outer sides for " + quoted;
    }
    return quoted + " is not a door";
}

Point SideMiddle(const SideDrawing& side) {
    if (side.kind == SideDrawing::Kind::Segment) return {(side.from.x + side.to.x) / 2, (side.from.y + side.to.y) / 2};
    const double angle = side.start + side.sweep / 2;
    return {side.centre.x + side.radius * std::cos(angle), side.centre.y + side.radius * std::sin(angle)};
}

std::vector<SideOpening> OuterSides(const MazeGraph& graph) {
    struct Found {
        SideOpening side;
        Point middle;
        double angle = 0;
        double distance = 0;
    };
    std::vector<Found> found;
    constexpr double kFar = std::numeric_limits<double>::infinity();
    Box box{kFar, kFar, -kFar, -kFar};
    const auto widen = [&box](Point p) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    };
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const int sides = graph.SideCount(cell);
        for (int side = 0; side < sides; ++side) {
            if (graph.Neighbour(cell, side) != MazeGraph::kOutside) continue;
            const SideDrawing drawing = graph.Side(cell, side);
            found.push_back({{cell, side}, SideMiddle(drawing)});
            widen(drawing.from);
            widen(drawing.to);
            widen(found.back().middle);
        }
    }
    const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    // With y growing downwards, atan2's angle grows clockwise as seen.
    const double corner = std::atan2(box.top - centre.y, box.left - centre.x);
    constexpr double kTurn = 2 * std::numbers::pi;
    for (Found& f : found) {
        const double dx = f.middle.x - centre.x, dy = f.middle.y - centre.y;
        double angle = std::atan2(dy, dx) - corner;
        if (angle < 0) angle += kTurn;
        if (angle >= kTurn) angle -= kTurn;
        f.angle = angle;
        f.distance = std::hypot(dx, dy);
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.angle != b.angle) return a.angle < b.angle;
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.side.cell != b.side.cell) return a.side.cell < b.side.cell;
        return a.side.side < b.side.side;
    });
    std::vector<SideOpening> ordered;
    ordered.reserve(found.size());
    for (const Found& f : found) ordered.push_back(f.side);
    return ordered;
}

DoorPlacement PlaceDoor(const MazeGraph& graph, std::span<const SideOpening> outerSides, const ShapeDoor& door) {
    if (door.kind == ShapeDoor::Kind::Centre) {
        const std::int32_t centre = graph.CentreCell();
        if (centre == MazeGraph::kOutside) return {{}, ShapeDoorError::NoCentre};
        return {PlacedDoor{centre, PlacedDoor::kInside}, ShapeDoorError::None};
    }
    if (door.index < 0 || static_cast<std::size_t>(door.index) >= outerSides.size())
        return {{}, ShapeDoorError::BeyondOuterSides};
    const SideOpening& side = outerSides[static_cast<std::size_t>(door.index)];
    return {PlacedDoor{side.cell, side.side}, ShapeDoorError::None};
}

DoorPlacement PlaceDoor(const MazeGraph& graph, const ShapeDoor& door) {
    if (door.kind == ShapeDoor::Kind::Centre) return PlaceDoor(graph, {}, door);
    try {
        return PlaceDoor(graph, OuterSides(graph), door);
    } catch (const std::bad_alloc&) {
        return {{}, ShapeDoorError::OutOfMemory};
    }
}

std::array<PlacedDoor, 2> DefaultDoors(const MazeGraph& graph) {
    const std::int32_t last = graph.cellCount() - 1;
    const std::int32_t centre = graph.CentreCell();
    if (centre != MazeGraph::kOutside) {
        std::optional<PlacedDoor> top = DoorOfFirstOuterCell(graph, false, false, centre);
        if (!top) top = DoorOfFirstOuterCell(graph, false, false, MazeGraph::kOutside);
        return {PlacedDoor{centre, PlacedDoor::kInside}, top.value_or(PlacedDoor{last, PlacedDoor::kInside})};
    }
    const std::optional<PlacedDoor> entrance = DoorOfFirstOuterCell(graph, false, false, MazeGraph::kOutside);
    const std::optional<PlacedDoor> exit = DoorOfFirstOuterCell(graph, true, true, MazeGraph::kOutside);
    return {entrance.value_or(PlacedDoor{0, PlacedDoor::kInside}), exit.value_or(PlacedDoor{last, PlacedDoor::kInside})};
}

std::array<PlacedDoor, 2> DefaultDoorsOf(const MazeGraph& graph, std::int32_t parts) {
    if (parts > 1) return DefaultDoorsInLargestPart(graph, parts);
    return DefaultDoors(graph);
}

// In the middle of the default door's cell, no wall opened, as the square
// grid's picture runs its solution between the corner cells.
std::array<PlacedDoor, 2> DefaultSolutionEnds(const MazeGraph& graph, std::int32_t parts) {
    const auto doors = DefaultDoorsOf(graph, parts);
    return {PlacedDoor{doors[0].cell, PlacedDoor::kInside}, PlacedDoor{doors[1].cell, PlacedDoor::kInside}};
}

std::variant<PlacedDoor, std::string> PlaceDoorText(const MazeGraph& graph, std::span<const SideOpening> outer,
                                                    bool squareGrid, std::string_view text, std::string_view option) {
    const std::string named = std::string(option) + ": ";
    if (squareGrid) {
        const maze::DoorParse square = maze::ParseDoor(text);
        const RectGraph& grid = static_cast<const RectGraph&>(graph);
        if (square.door) {
            const maze::DoorError error = maze::CheckDoor(*square.door, grid.cols(), grid.rows());
            if (error != maze::DoorError::None)
                return named + maze::DescribeDoorError(error, text, grid.cols(), grid.rows());
            return PlacedDoorOf(grid, *square.door);
        }
    }
    const ShapeDoorParse parsed = ParseShapeDoor(text);
    if (!parsed.door) return named + DescribeShapeDoorError(parsed.error, text, std::ssize(outer));
    const DoorPlacement placed = PlaceDoor(graph, outer, *parsed.door);
    if (!placed.door) return named + DescribeShapeDoorError(placed.error, text, std::ssize(outer));
    return *placed.door;
}

std::optional<std::array<PlacedDoor, 2>> LongestDoors(const MazeGraph& graph, const GraphMaze& maze,
                                                      std::int32_t parts) {
    try {
        const OuterOrderedGraph ordered(graph);
        return maze::LongestDoorsFrom(ordered, maze, FirstCellOfLargestPart(graph, parts));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void OpenDoor(const MazeGraph& graph, GraphMaze& maze, const PlacedDoor& door) {
    if (door.side != PlacedDoor::kInside) maze.Open(graph, door.cell, door.side);
}

} // namespace shape
