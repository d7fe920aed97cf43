#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shape/geometry.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"
#include "shape/shape_scene.h"

// Doors of a maze over a graph, as the command line names them: "outer:INDEX",
// the INDEX-th of the outer sides in the order OuterSides gives, or
// "centre", the middle of a shape's centre cell (a circle's); on the square
// grid also its SIDE:INDEX names of the same outer sides. What is written
// once for every kind of grid (the longest doors) is in maze/longest_doors.h.
namespace shape {

struct ShapeDoor {
    enum class Kind { Outer, Centre };
    Kind kind = Kind::Outer;
    std::int32_t index = 0;  // Outer only: the place in OuterSides

    friend bool operator==(const ShapeDoor&, const ShapeDoor&) = default;
};

enum class ShapeDoorError {
    None,
    NotADoor,          // neither outer:INDEX nor centre
    BadIndex,          // INDEX is not a whole number from 0 that fits 32 bits
    BeyondOuterSides,  // INDEX is not below the number of outer sides
    NoCentre,          // centre, for a shape without a centre cell
    OutOfMemory,       // the outer sides could not be listed
};

struct ShapeDoorParse {
    std::optional<ShapeDoor> door;  // set exactly when error is None
    ShapeDoorError error = ShapeDoorError::None;
};

// Reads "outer:INDEX" (INDEX in decimal digits) or "centre" without knowing
// the shape; PlaceDoor says whether the door fits one.
ShapeDoorParse ParseShapeDoor(std::string_view text);

// The English sentence for the command line saying what is wrong with
// `text` given for a door of a shape with `outerSides` outer sides.
std::string DescribeShapeDoorError(ShapeDoorError error, std::string_view text, std::int64_t outerSides);

// The middle of a side as drawn: halfway along a segment, or the point of
// an arc halfway through its sweep.
Point SideMiddle(const SideDrawing& side);

// Every outer side of `graph` (a side with no neighbour), once, clockwise
// round the shape from its top-left corner. The rule: take the box round the
// ends and middles of all outer sides and its centre C; a side comes in the
// order of the angle at C from the direction of the box's top-left corner,
// turning clockwise as seen, to the side's middle; sides at the same angle
// nearer C first, then by cell and side. For a convex shape this is a walk
// round its border; on the square grid outer:0 is the top side of the
// top-left cell, and the indices run along the top, down the right, back
// along the bottom and up the left. Throws std::bad_alloc when the list
// cannot be held.
std::vector<SideOpening> OuterSides(const MazeGraph& graph);

struct DoorPlacement {
    std::optional<PlacedDoor> door;  // set exactly when error is None
    ShapeDoorError error = ShapeDoorError::None;
};

// Where `door` lies in `graph`: an outer side, or the centre cell with
// PlacedDoor::kInside. BeyondOuterSides or NoCentre when the shape has no
// such door.
DoorPlacement PlaceDoor(const MazeGraph& graph, const ShapeDoor& door);
// The same with the graph's OuterSides already listed.
DoorPlacement PlaceDoor(const MazeGraph& graph, std::span<const SideOpening> outerSides, const ShapeDoor& door);

// The doors a solution runs between when none were given: the entrance in
// the outer side of the first cell (in cell order) that has one, the side
// whose middle is highest; the exit in the outer side of the last such cell
// whose middle is lowest. A shape with a centre cell has its entrance in the
// middle of that cell and its exit in the first cell with an outer side
// (the first of a circle's outer ring: its cell at the top), again the side
// whose middle is highest. A graph with no outer side at all gets doors
// inside cell 0 and the last cell. Sides equally high or low: the first.
std::array<PlacedDoor, 2> DefaultDoors(const MazeGraph& graph);

// The doors of DefaultDoors, but on a mask of several parts (`parts` > 1,
// `graph` a MaskedGraph) in its largest part (the first of equals), at its
// first and last cells with an outer side: a solution cannot cross from one
// part to another.
std::array<PlacedDoor, 2> DefaultDoorsOf(const MazeGraph& graph, std::int32_t parts);

// Where a solution begins and ends at a place without a door: the middles
// of the cells of DefaultDoorsOf, no wall opened.
std::array<PlacedDoor, 2> DefaultSolutionEnds(const MazeGraph& graph, std::int32_t parts);

// The door `text` names in `graph` (whose outer sides are `outer`), the
// square grid's SIDE:INDEX too when `squareGrid` (then `graph` is a
// RectGraph); or the English line saying why not, naming `option`.
std::variant<PlacedDoor, std::string> PlaceDoorText(const MazeGraph& graph, std::span<const SideOpening> outer,
                                                    bool squareGrid, std::string_view text, std::string_view option);

// The doors of the longest path between two cells with outer sides
// (maze::LongestDoorsFrom), in the largest part on a mask of several
// parts. Nothing when the memory for the walk or the outer sides cannot
// be had.
std::optional<std::array<PlacedDoor, 2>> LongestDoors(const MazeGraph& graph, const GraphMaze& maze,
                                                      std::int32_t parts);

// Opens the door's outer side in `maze`; a door inside opens nothing.
void OpenDoor(const MazeGraph& graph, GraphMaze& maze, const PlacedDoor& door);

} // namespace shape
