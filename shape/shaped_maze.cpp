/*
 * Turns a request into a finished maze by taking one ShapedMaze through stages in a fixed order:
 * graph, optional mask, carving, braiding, doors, solution. Later stages read what earlier ones
 * left in it, so the order matters: parts are counted while the carving is still a forest of
 * trees, and doors are opened before the path is searched for. The unmasked rectangle is carved in
 * the plain maze's table and then converted, while other graphs are carved directly. Helpers
 * report failure by value, and MakeShapedMaze turns std::bad_alloc into a result as well.
 */
#include "shape/shaped_maze.h"

#include <new>
#include <string>
#include <variant>

#include "maze/carve/algorithm.h"
#include "maze/open_sides.h"
#include "shape/graph_braid.h"
#include "shape/graph_solution.h"
#include "shape/masked_graph.h"
#include "shape/rect_maze.h"
#include "shape/rect_graph.h"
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
    // With no listener, openings stays empty too, so the carver is not handed a callback that
    // would call an empty sink, which throws std::bad_function_call.
    if (sink) {
        openings = [&](const maze::WallOpening& opening) {
            // Indexed by the direction's numeric value, so the order must follow maze::Direction;
            // the entries are the graph's side numbers.
            constexpr int kSideOf[] = {0, RectGraph::kUp, RectGraph::kDown, RectGraph::kLeft, RectGraph::kRight};
            sink(SideOpening{opening.cell, kSideOf[static_cast<int>(opening.direction)]});
        };
    }
    const maze::CarveResult result = maze::CarveWith(request.algorithm, *carved, request.seed, openings, progress);
    if (result != maze::CarveResult::Done) return result;
    // Both tables exist at once here, so memory can still run out after a carving that succeeded;
    // out is replaced only once the conversion has worked.
    std::optional<GraphMaze> sides = GraphMazeOf(graph, *carved);
    if (!sides) return maze::CarveResult::OutOfMemory;
    out = std::move(*sides);
    return result;
}

std::string CarveFailure(maze::CarveResult result, const ShapedMazeRequest& request) {
    if (result == maze::CarveResult::Cancelled) return "cancelled";
    return "not enough memory to carve the maze with " + std::string(maze::InfoOf(request.algorithm).name);
}

// A carving is a tree over each part of its graph, so before loops or doors
// are opened the parts are the cells its openings leave unjoined: counted
// without a table.
std::int32_t PartsOfCarved(const GraphMaze& maze) {
    // Each opening is seen from both its cells, hence the halving. A tree of n cells has n − 1
    // openings, so each part leaves one cell over: 6 cells with 4 openings sum to 8 open sides,
    // and 6 − 8 / 2 = 2 parts. The sum is 64 bits wide because it can exceed the 32-bit range of
    // the cell count.
    std::int64_t openSides = 0;
    for (std::int32_t cell = 0; cell < maze.cellCount(); ++cell) openSides += maze::OpenCount(maze.OpenSides(cell));
    return static_cast<std::int32_t>(maze.cellCount() - openSides / 2);
}

// Places the doors asked for; for a solution, the ends that have none.
std::optional<std::string> PlaceDoors(const ShapedMazeRequest& request, bool squareGrid, ShapedMaze& made) {
    // An empty return means success; a string is the reason for failure. made.parts must be final
    // by now, as the default ends are chosen with it.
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
        auto door = PlaceDoorText(graph, outer, squareGrid, **asked[i].first, asked[i].second);
        if (auto* reason = std::get_if<std::string>(&door)) return *reason;
        placed[i] = std::get<PlacedDoor>(door);
    }
    // A placed entrance never equals an empty exit, so both request strings exist when the message
    // is built. Defaults are not filled in yet, so only doors that were asked for are compared.
    if (placed[0] && placed[0] == placed[1]) return maze::SameDoorError(*request.entrance, *request.exit);
    // A solution needs both ends: a missing one is the default's.
    if (request.solution && (!placed[0] || !placed[1])) {
        const auto ends = DefaultSolutionEnds(graph, made.parts);
        if (!placed[0]) placed[0] = ends[0];
        if (!placed[1]) placed[1] = ends[1];
    }
    // Entrance first. With one door asked for and no solution the list has a single element, and
    // nothing in it tells whether that is the entrance or the exit.
    for (const auto& door : placed)
        if (door) made.doors.push_back(*door);
    return std::nullopt;
}

// Success is a result with error None and no maze in it, so the caller must test error rather than
// maze. graph is assigned only on success.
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
    // The full shape's graph is given up here, so from now on only masked.graph may be used, and
    // the mask's own count replaces the single part assumed above.
    MaskedShape masked = MakeMaskedShape(std::move(shape.graph), *mask.mask, MazeBox(request.parameters));
    if (masked.error == MaskedShapeError::OutOfMemory) return OutOfMemory("for the mask's cells");
    if (masked.error != MaskedShapeError::None) return Failed(ShapedMazeError::EmptyMask, DescribeError(masked.error));
    parts = masked.parts;
    graph = std::move(masked.graph);
    return {};
}

} // namespace

// The scene points into this object, so moving the maze, or changing its doors or solution
// afterwards, can leave the scene stale just as destroying it does.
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

        // The cast rests on squareGrid: the kind is Rect and no mask has wrapped the graph that
        // MakeShape returned.
        const maze::CarveResult result =
            squareGrid ? CarveSquareGrid(request, static_cast<const RectGraph&>(*made.graph), made.maze, sink, progress)
                       : CarveGraph(request.algorithm, *made.graph, made.maze, request.seed, sink, progress);
        if (result != maze::CarveResult::Done)
            return Failed(result == maze::CarveResult::Cancelled ? ShapedMazeError::Cancelled
                                                                 : ShapedMazeError::OutOfMemory,
                          CarveFailure(result, request));
        // Must come before braiding, whose extra openings would lower the count. A mask has
        // already supplied its count, and the square grid keeps 1.
        if (!request.mask && !squareGrid) made.parts = PartsOfCarved(made.maze);
        if (request.braid != 0.0 &&
            BraidGraph(*made.graph, made.maze, request.braid, request.seed, sink).status != maze::BraidStatus::Done)
            return OutOfMemory("to braid the maze");

        // Comes after braiding, because added openings can change which path is longest. The
        // entrance and exit texts are not even read in this case.
        if (request.longestDoors) {
            const auto longest = LongestDoors(*made.graph, made.maze, made.parts);
            if (!longest) return OutOfMemory("to find the longest path");
            made.doors.assign(longest->begin(), longest->end());
        } else if (auto reason = PlaceDoors(request, squareGrid, made)) {
            return Failed(ShapedMazeError::BadDoor, *reason);
        }
        for (const PlacedDoor& door : made.doors) OpenDoor(*made.graph, made.maze, door);
        if (request.solution) {
            // Both doors can be indexed here, since PlaceDoors fills in a missing end whenever a
            // solution is asked for.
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
