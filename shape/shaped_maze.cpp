#include "shape/shaped_maze.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <string>
#include <variant>

#include "maze/carve/algorithm.h"
#include "maze/door.h"
#include "maze/grid_parts.h"
#include "shape/graph_braid.h"
#include "shape/graph_solution.h"
#include "shape/masked_graph.h"
#include "shape/rect_graph.h"
#include "shape/rect_maze.h"
#include "shape/shape_doors.h"

namespace shape {

namespace {

ShapedMazeResult Failed(ShapedMazeError error, std::string reason) { return {std::nullopt, error, std::move(reason)}; }

ShapedMazeResult OutOfMemory(const std::string& what) {
    return Failed(ShapedMazeError::OutOfMemory, "not enough memory " + what);
}

// The grid's cells as the plain maze carves them, so that any algorithm
// works and a seed gives the same maze as without a shape.
maze::CarveResult CarveSquareGrid(const ShapedMazeRequest& request, const RectGraph& graph, GraphMaze& out,
                                  const SideSink& sink, const maze::CarveProgress& progress) {
    std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(graph.cols(), graph.rows());
    if (!carved) return maze::CarveResult::OutOfMemory;
    maze::OpeningSink openings;
    if (sink) {
        openings = [&](const maze::WallOpening& opening) {
            constexpr int kSideOf[] = {0, RectGraph::kUp, RectGraph::kDown, RectGraph::kLeft, RectGraph::kRight};
            sink(SideOpening{opening.cell, kSideOf[static_cast<int>(opening.direction)]});
        };
    }
    const maze::CarveResult result = maze::CarveWith(request.algorithm, *carved, request.seed, openings, progress);
    if (result != maze::CarveResult::Done) return result;
    std::optional<GraphMaze> sides = GraphMazeOf(graph, *carved);
    if (!sides) return maze::CarveResult::OutOfMemory;
    out = std::move(*sides);
    return result;
}

std::string CarveFailure(maze::CarveResult result, const ShapedMazeRequest& request) {
    if (result == maze::CarveResult::Cancelled) return "cancelled";
    return "not enough memory to carve the maze with " + std::string(maze::InfoOf(request.algorithm).name);
}

// A door as written, on this graph: the square grid's SIDE:INDEX too.
std::variant<PlacedDoor, std::string> DoorFrom(const MazeGraph& graph, std::span<const SideOpening> outer,
                                               bool squareGrid, const std::string& text, const char* option) {
    if (squareGrid) {
        const maze::DoorParse square = maze::ParseDoor(text);
        const RectGraph& grid = static_cast<const RectGraph&>(graph);
        if (square.door) {
            const maze::DoorError error = maze::CheckDoor(*square.door, grid.cols(), grid.rows());
            if (error != maze::DoorError::None)
                return std::string(option) + ": " + maze::DescribeDoorError(error, text, grid.cols(), grid.rows());
            return PlacedDoorOf(grid, *square.door);
        }
    }
    const ShapeDoorParse parsed = ParseShapeDoor(text);
    if (!parsed.door)
        return std::string(option) + ": " + DescribeShapeDoorError(parsed.error, text, std::ssize(outer));
    const DoorPlacement placed = PlaceDoor(graph, outer, *parsed.door);
    if (!placed.door) return std::string(option) + ": " + DescribeShapeDoorError(placed.error, text, std::ssize(outer));
    return *placed.door;
}

// The outer side of `cell` whose middle is highest (or lowest); none when
// the cell has no outer side.
std::optional<PlacedDoor> OuterSideOf(const MazeGraph& graph, std::int32_t cell, bool lowest) {
    std::optional<PlacedDoor> found;
    double best = 0;
    for (int side = 0; side < graph.SideCount(cell); ++side) {
        if (graph.Neighbour(cell, side) != MazeGraph::kOutside) continue;
        const double y = SideMiddle(graph.Side(cell, side)).y;
        if (!found || (lowest ? y > best : y < best)) {
            found = PlacedDoor{cell, side};
            best = y;
        }
    }
    return found;
}

// The default doors of a graph of several parts: a solution cannot cross
// from one part to another, so both lie in the largest part (the first of
// equals), at its first and last cells with an outer side, as DefaultDoors
// places them in a maze of one part.
template <class PartOf>
std::array<PlacedDoor, 2> DefaultDoorsInLargestPart(const MazeGraph& graph, std::int32_t parts, const PartOf& partOf) {
    std::vector<std::int32_t> sizes(static_cast<std::size_t>(parts), 0);
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) ++sizes[static_cast<std::size_t>(partOf(cell))];
    const auto largest = static_cast<std::int32_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    std::optional<PlacedDoor> first;
    std::optional<PlacedDoor> last;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        if (partOf(cell) != largest) continue;
        if (!first) first = OuterSideOf(graph, cell, false);
        if (auto lowest = OuterSideOf(graph, cell, true)) last = lowest;
    }
    // Every part of a mask or a shape has an outer side: its cells along its edge.
    return {*first, *last};
}

// A mask knows its parts; a shape that falls apart (a triangle one cell
// wide) has them counted here, which is rare and small enough to do again
// each time. Without the memory for that, the doors of one part are the
// best left.
std::array<PlacedDoor, 2> DefaultDoorsOf(const MazeGraph& graph, std::int32_t parts) {
    if (parts <= 1) return DefaultDoors(graph);
    if (const auto* masked = dynamic_cast<const MaskedGraph*>(&graph))
        return DefaultDoorsInLargestPart(graph, parts, [masked](std::int32_t cell) { return masked->PartOf(cell); });
    const std::optional<maze::GridParts> found = maze::FindParts(graph);
    if (!found) return DefaultDoors(graph);
    return DefaultDoorsInLargestPart(graph, found->count(),
                                     [&found](std::int32_t cell) { return found->partOf[static_cast<std::size_t>(cell)]; });
}

// A carving is a tree over each part of its graph, so before loops or doors
// are opened the parts are the cells its openings leave unjoined: counted
// without a table.
std::int32_t PartsOfCarved(const GraphMaze& maze) {
    std::int64_t openSides = 0;
    for (std::int32_t cell = 0; cell < maze.cellCount(); ++cell) openSides += std::popcount(maze.OpenSides(cell));
    return static_cast<std::int32_t>(maze.cellCount() - openSides / 2);
}

} // namespace

// In the middle of the default door's cell, no wall opened, as the square
// grid's picture runs its solution between the corner cells.
std::array<PlacedDoor, 2> DefaultSolutionEnds(const MazeGraph& graph, std::int32_t parts) {
    const auto doors = DefaultDoorsOf(graph, parts);
    return {PlacedDoor{doors[0].cell, PlacedDoor::kInside}, PlacedDoor{doors[1].cell, PlacedDoor::kInside}};
}

namespace {

// Places the doors asked for; for a solution, the ends that have none.
std::optional<std::string> PlaceDoors(const ShapedMazeRequest& request, bool squareGrid, ShapedMaze& made) {
    const MazeGraph& graph = *made.graph;
    if (!request.entrance && !request.exit) {
        if (request.solution) {
            const auto ends = DefaultSolutionEnds(graph, made.parts);
            made.doors.assign(ends.begin(), ends.end());
        }
        return std::nullopt;
    }
    const std::vector<SideOpening> outer = OuterSides(graph);
    const std::pair<const std::optional<std::string>*, const char*> asked[] = {{&request.entrance, "--entrance"},
                                                                              {&request.exit, "--exit"}};
    std::optional<PlacedDoor> placed[2];
    for (int i = 0; i < 2; ++i) {
        if (!*asked[i].first) continue;
        auto door = DoorFrom(graph, outer, squareGrid, **asked[i].first, asked[i].second);
        if (auto* reason = std::get_if<std::string>(&door)) return *reason;
        placed[i] = std::get<PlacedDoor>(door);
    }
    // A solution needs both ends: a missing one is the default's.
    if (request.solution && (!placed[0] || !placed[1])) {
        const auto ends = DefaultSolutionEnds(graph, made.parts);
        if (!placed[0]) placed[0] = ends[0];
        if (!placed[1]) placed[1] = ends[1];
    }
    for (const auto& door : placed)
        if (door) made.doors.push_back(*door);
    return std::nullopt;
}

ShapedMazeResult MakeGraph(const ShapedMazeRequest& request, std::unique_ptr<MazeGraph>& graph,
                           std::int32_t& parts) {
    MadeShape shape = MakeShape(request.kind, request.parameters);
    if (shape.error == ShapeError::TooManyCells)
        return Failed(ShapedMazeError::TooManyCells, "the " + std::string(InfoOf(request.kind).name) +
                                                         " has more cells than 2147483647");
    if (shape.error != ShapeError::None) return OutOfMemory("for the shape's cells");
    parts = 1;
    if (!request.mask) {
        graph = std::move(shape.graph);
        return {};
    }
    MaskResult mask = MakeMask(*request.mask);
    if (!mask.ok()) return Failed(ShapedMazeError::BadMask, mask.message);
    MaskedShape masked = MakeMaskedShape(std::move(shape.graph), *mask.mask, MazeBox(request.parameters));
    if (masked.error == MaskedShapeError::OutOfMemory) return OutOfMemory("for the mask's cells");
    if (masked.error != MaskedShapeError::None) return Failed(ShapedMazeError::EmptyMask, DescribeError(masked.error));
    parts = masked.parts;
    graph = std::move(masked.graph);
    return {};
}

} // namespace

ShapeScene ShapedMaze::Scene(std::int32_t wallWidth, platform::ColorRef solutionColor, bool withSolution) const {
    ShapeScene scene;
    scene.graph = graph.get();
    scene.maze = &maze;
    scene.doors = doors;
    if (withSolution) scene.solution = solution;
    scene.solutionColor = solutionColor;
    scene.wallWidth = wallWidth;
    return scene;
}

ShapedMazeResult MakeShapedMaze(const ShapedMazeRequest& request, const SideSink& sink,
                                const maze::CarveProgress& progress) {
    const bool squareGrid = request.kind == ShapeKind::Rect && !request.mask;
    if (!squareGrid && !CarvesGraphs(request.algorithm))
        return Failed(ShapedMazeError::SquareGridOnly,
                      "--algorithm " + std::string(maze::InfoOf(request.algorithm).name) +
                          " carves square grids only, without --shape, --mask or --mask-text");
    try {
        std::unique_ptr<MazeGraph> graph;
        std::int32_t parts = 1;
        if (ShapedMazeResult failed = MakeGraph(request, graph, parts); failed.error != ShapedMazeError::None)
            return failed;
        std::optional<GraphMaze> carved = GraphMaze::Allocate(*graph);
        if (!carved) return OutOfMemory("for the maze's cells");
        ShapedMaze made{std::move(graph), std::move(*carved), {}, {}, parts};

        const maze::CarveResult result =
            squareGrid ? CarveSquareGrid(request, static_cast<const RectGraph&>(*made.graph), made.maze, sink, progress)
                       : CarveGraph(request.algorithm, *made.graph, made.maze, request.seed, sink, progress);
        if (result != maze::CarveResult::Done)
            return Failed(result == maze::CarveResult::Cancelled ? ShapedMazeError::Cancelled
                                                                 : ShapedMazeError::OutOfMemory,
                          CarveFailure(result, request));
        if (!request.mask && !squareGrid) made.parts = PartsOfCarved(made.maze);
        if (request.braid != 0.0 &&
            BraidGraph(*made.graph, made.maze, request.braid, request.seed, sink).status != maze::BraidStatus::Done)
            return OutOfMemory("to braid the maze");

        if (auto reason = PlaceDoors(request, squareGrid, made)) return Failed(ShapedMazeError::BadDoor, *reason);
        for (const PlacedDoor& door : made.doors) OpenDoor(*made.graph, made.maze, door);
        if (request.solution) {
            maze::Solution found = SolveGraph(*made.graph, made.maze, made.doors[0], made.doors[1]);
            if (found.result == maze::SolveResult::NoPath)
                return Failed(ShapedMazeError::NoPath, "the entrance and the exit lie in separate parts of the maze");
            if (found.result != maze::SolveResult::Found) return OutOfMemory("for the solution's path");
            made.solution = std::move(found.cells);
        }
        return {std::move(made), ShapedMazeError::None, {}};
    } catch (const std::bad_alloc&) {
        return OutOfMemory("for the maze");
    }
}

} // namespace shape
