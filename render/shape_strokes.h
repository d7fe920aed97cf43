#pragma once

#include <functional>
#include <span>

#include "render/shape_picture.h"

// A shaped picture's primitives cut as a pen draws them, without Qt: what
// the painter and the SVG writer both follow, so the two cannot drift apart.
namespace render {

// A wall as the pen draws it. `wall` runs from `from` to `to`, turned round
// when that lets it go on from where the stroke before it ended.
struct WallStroke {
    shape::SideDrawing wall;
    // Starts where the stroke before it in the batch ended: no move first.
    bool continues = false;
    // Ends where its figure of continuing strokes began: the figure is
    // closed there, so the corner is joined like every other one.
    bool closes = false;
};

// Hands `emit` the walls of `walls` as strokes, in batches of at most
// kLinesPerBatch. Walls of no length and walls with numbers that are not
// finite are left out, as the bitmap has nothing of them either.
void ForEachWallStrokeBatch(const WallSource& walls, const std::function<void(std::span<const WallStroke>)>& emit);

// The same line drawn from its other end.
shape::SideDrawing Reversed(const shape::SideDrawing& wall);

// Hands `emit` the solution's polylines in pieces of at most
// kPointsPerPolyline points. Consecutive pieces of one polyline share their
// last segment, so the next draws the join at their meeting point. A
// polyline of one point comes as two equal points.
void ForEachSolutionPiece(const SolutionSource& solution, const PolylineEmit& emit);

// Whether a piece is a single point, to be drawn as a dot: a path of one
// cell and no door.
bool IsDot(std::span<const shape::Point> piece);

} // namespace render
