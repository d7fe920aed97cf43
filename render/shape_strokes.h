#pragma once

#include <functional>
#include <span>

#include "render/picture.h"

// The walls and solution of a maze over a graph cut as a pen draws them,
// without Qt: the sources of its render::Picture, which every output draws.
namespace render {

// Hands `emit` the walls of `walls` as strokes, in batches of at most
// kLinesPerBatch. Walls of no length and walls with numbers that are not
// finite are left out, as the bitmap has nothing of them either.
void ForEachWallStrokeBatch(const WallSource& walls, const StrokeEmit& emit);

// The same line drawn from its other end.
shape::SideDrawing Reversed(const shape::SideDrawing& wall);

// Hands `emit` the polylines `line` hands out in pieces of at most
// kPointsPerPolyline points. Consecutive pieces of one polyline share their
// last segment, so the next draws the join at their meeting point. A
// polyline of one point comes as two equal points.
void ForEachSolutionPiece(const std::function<void(const PolylineEmit&)>& line, const PolylineEmit& emit);

// Whether a piece is a single point, to be drawn as a dot: a path of one
// cell and no door.
bool IsDot(std::span<const shape::Point> piece);

} // namespace render
