#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "maze/carve/algorithm.h"
#include "maze/maze_parameters.h"
#include "shape/carve_graph.h"
#include "shape/graph_maze.h"
#include "shape/make_shape.h"
#include "shape/mask.h"
#include "shape/shape_doors.h"
#include "shape/maze_graph.h"
#include "shape/shape_scene.h"

namespace shape {

// Everything a maze of any shape is made from, as the command line and the
// window both ask for it.
struct ShapedMazeRequest {
    ShapeKind kind = ShapeKind::Rect;
    maze::MazeParameters parameters;     // must pass CheckParameters
    std::optional<MaskSource> mask;      // keep only the cells under its dark pixels
    maze::Algorithm algorithm = maze::Algorithm::Backtracker;
    std::uint32_t seed = 0;
    double braid = 0;                    // share of dead ends given one more opening
    // The doors as written: "outer:INDEX" on every shape, "centre" on a
    // circle, and on the square grid also "top:I", "bottom:I", "left:I",
    // "right:I". None: no door, unless a solution is asked for, which then
    // runs between DefaultDoors.
    std::optional<std::string> entrance;
    std::optional<std::string> exit;
    // Both doors at the ends of the longest path between two cells with
    // outer sides, instead of `entrance` and `exit`.
    bool longestDoors = false;
    bool solution = false;               // find the path between the doors
};

// A maze over a graph, carved, with its doors opened and, when asked for,
// its solution.
struct ShapedMaze {
    std::unique_ptr<MazeGraph> graph;
    GraphMaze maze;
    // The entrance, then the exit; empty for none. With a solution both are
    // there, a missing one as the middle of its default cell (kInside).
    std::vector<PlacedDoor> doors;
    std::vector<std::int32_t> solution;  // path cells from the entrance; empty unless asked for
    std::int32_t parts = 1;              // separate mazes a mask or a shape falls into

    // The scene to draw; the maze must outlive it.
    ShapeScene Scene(std::int32_t wallWidth, platform::ColorRef solutionColor, bool withSolution) const;
};

enum class ShapedMazeError {
    None,
    SquareGridOnly,  // the algorithm carves square grids only
    TooManyCells,
    BadMask,         // the mask's picture or text could not be had
    EmptyMask,       // no part of two cells or more lies under the mask
    BadDoor,         // a door that is not one, or not on this shape, or the same door twice
    NoPath,          // the doors lie in separate parts of the mask
    OutOfMemory,
    Cancelled,
};

struct ShapedMazeResult {
    std::optional<ShapedMaze> maze;  // set exactly when error is None
    ShapedMazeError error = ShapedMazeError::None;
    std::string reason;              // one English line when there is an error
};

// Makes the shape (cut to the mask), carves it, braids it, places and opens
// the doors and finds the solution as `request` asks. The square grid
// without a mask is carved as the plain maze is, with any algorithm, so the
// same seed gives the same maze whatever it is drawn with. `sink` hears each
// opening, `progress` about once per million cells and may cancel.
ShapedMazeResult MakeShapedMaze(const ShapedMazeRequest& request, const SideSink& sink = {},
                                const maze::CarveProgress& progress = {});

} // namespace shape
