#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "shape/geometry.h"
#include "shape/shape_scene.h"

// The one description of a maze's picture that every output draws: the
// walls as segments and arcs, and the solution as a polyline through the
// cell centres. Raster bands, the painter and the SVG writer consume it, so
// they cannot disagree about where a wall is.
namespace shape {

// Hands `emit` every wall that stands in the scene and may reach picture
// rows top .. bottom: each closed side two cells share once, and each outer
// side but the doors. A wall is emitted from the cell with the lower number.
void ForEachWall(const ShapeScene& scene, double top, double bottom,
                 const std::function<void(const SideDrawing&)>& emit);

// The same for the walls that may reach `region`: those of the cells
// across its rows whose extent, with the wall's width, meets it. The work
// grows with the cells across those rows, not the maze.
void ForEachWallIn(const ShapeScene& scene, const Box& region, const std::function<void(const SideDrawing&)>& emit);

// The smallest rectangle holding the line of `wall` (an arc's bulge included).
Box ExtentOf(const SideDrawing& wall);

// The same for the whole picture, with walls that continue one another
// (segments on one line meeting end to end, arcs of one circle meeting end
// to end) joined into one, as a vector picture wants them. Walls are
// joined while they wait in a buffer of bounded size (WallRunJoiner), so
// memory does not grow with the maze; only a picture with more walls
// across than the buffer holds may see a run handed on in pieces.
void ForEachWallRun(const ShapeScene& scene, const std::function<void(const SideDrawing&)>& emit);

// Whether the picture shows the scene's solution: there is one, and the
// cells have room for a line through them clear of the walls.
bool ShowsSolution(const ShapeScene& scene);

// The solution's line: from the middle of the entrance's outer side (or its
// cell's centre for a door inside), through every path cell's centre, to the
// middle of the exit's. Empty when ShowsSolution is false.
std::vector<Point> SolutionPolyline(const ShapeScene& scene);

// The same line a point at a time, for pictures that draw a long solution
// in pieces without holding all of it: SolutionPointCount() points (none
// when ShowsSolution is false), point `index` being SolutionPolyline()'s.
std::size_t SolutionPointCount(const ShapeScene& scene);
Point SolutionPoint(const ShapeScene& scene, std::size_t index);

// Whether walls `wallWidth` pixels thick leave room inside every cell and
// a way at least a pixel wide through every side opened. Thicker walls
// meet across the narrowest of them, and the picture shows wall and no
// maze. Every side is measured, in time of the cells.
bool WallsLeaveRoom(const MazeGraph& graph, std::int32_t wallWidth);

// The solution line's width in picture pixels: wide enough to see, narrow
// enough to stay clear of walls of the scene's width.
double SolutionWidth(const ShapeScene& scene);

} // namespace shape
