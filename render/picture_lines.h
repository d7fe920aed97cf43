#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "maze/pixel_lattice.h"
#include "maze/wall_runs.h"
#include "render/maze_scene.h"
#include "render/picture.h"
#include "shape/geometry.h"

// The square grid's picture as plain lines, without Qt: the wall and
// solution sources of its render::Picture, which every output draws.
namespace render {

// The picture's lattice, in whole picture units (one unit is one pixel of
// the bitmap).
using PictureLattice = maze::Lattice;
using maze::LatticeOf;

// The walls and the solution below report to their `progress` after each
// batch, on one scale for the whole picture: first the walls, by the places
// on the lattice's lines maze::ForEachWallRun has passed, then the
// solution, by its cells. Drawing the walls then the solution reaches the
// total. When `progress` asks to stop they hand out no more batches and
// return false; else true.

// Hands `emit` one stroke per maximal run of standing wall, doors open,
// from one whole lattice point to another, in batches; lines of no length,
// which the bitmap does not have either, are left out. Strokes of the
// square grid never continue one another.
bool ForEachWallBatch(const MazeScene& scene, const StrokeEmit& emit, const DrawProgress& progress = {});

// Whether the picture shows the scene's solution: the marks have one and
// the cells room for it (maze::SolutionHasRoom).
bool ShowsSolution(const MazeScene& scene);

// The solution line's width in picture units: a third of a cell, never
// thinner than the walls.
double SolutionWidth(const MazeScene& scene, double wallWidth);

// Hands `emit` the solution as polylines through the middle of each path
// cell, reaching the outer wall's line at each door. Consecutive polylines
// share their last segment, so the next draws the join at their meeting
// point. A path of one cell without doors is a polyline of two equal
// points, to be drawn as a dot. Nothing when ShowsSolution is false.
bool ForEachSolutionPolyline(const MazeScene& scene, const PolylineEmit& emit, const DrawProgress& progress = {});

// Drawing a part of the picture, as a page of a poster does, reads only
// the cells near that part. Asked between batches; false stops it.
using KeepDrawing = std::function<bool()>;

// The cells whose walls or solution may show in `region` (picture units):
// those it meets and one more all round, for the width of the lines; an
// empty window when it meets none.
maze::CellWindow CellsMeeting(const MazeScene& scene, const shape::Box& region);

// ForEachWallBatch for the walls of the cells of `window` only, each run
// cut at the window's edge. False when `keepGoing` said stop.
bool ForEachWallBatchIn(const MazeScene& scene, const maze::CellWindow& window, const StrokeEmit& emit,
                        const KeepDrawing& keepGoing = {});

// ForEachSolutionPolyline for the stretches of the solution whose cells lie
// in `window`, reaching the doors as the whole line does. A stretch of one
// cell of a longer path is left out: with the window a cell larger than the
// part drawn, such a cell's lines do not reach that part.
bool ForEachSolutionPolylineIn(const MazeScene& scene, const maze::CellWindow& window, const PolylineEmit& emit,
                               const KeepDrawing& keepGoing = {});

} // namespace render
