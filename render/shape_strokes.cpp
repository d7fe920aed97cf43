/*
 * Cuts streams of walls and solution points into pieces of bounded size for the outputs to draw.
 * Each wall is compared with the end of the one before it in the batch, turned round if that makes
 * them meet, and marked as continuing or closing a figure. Batches stand alone, so an output can
 * draw each as a separate path. The spans handed to the callbacks point into storage that is
 * reused or released, so they must be used before the callback returns.
 */
#include "render/shape_strokes.h"

#include <algorithm>
#include <cmath>
#include <vector>


namespace render {

namespace {

using shape::Point;
using shape::SideDrawing;

// Ends closer than this are one point: two cells computing a shared
// corner may disagree in the last bits, far below anything drawn.
constexpr double kSamePoint = 1e-6;

bool Same(Point a, Point b) { return std::abs(a.x - b.x) <= kSamePoint && std::abs(a.y - b.y) <= kSamePoint; }

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

constexpr double kTurn = 2 * 3.14159265358979323846;

bool Drawable(const SideDrawing& wall) {
    if (!Finite(wall.from) || !Finite(wall.to)) return false;
    // Only segments are dropped for equal ends; an arc whose ends meet may be a whole circle, so
    // its sweep decides.
    if (wall.kind == SideDrawing::Kind::Segment) return wall.from != wall.to;
    return Finite(wall.centre) && std::isfinite(wall.radius) && std::isfinite(wall.start) &&
           std::isfinite(wall.sweep) && wall.radius > 0 && wall.sweep != 0;
}

} // namespace

SideDrawing Reversed(const SideDrawing& wall) {
    SideDrawing reversed = wall;
    std::swap(reversed.from, reversed.to);
    // An arc from 0 sweeping 90° becomes one from 90° sweeping -90°, on the same circle.
    if (wall.kind == SideDrawing::Kind::Arc) {
        reversed.start = wall.start + wall.sweep;
        reversed.sweep = -wall.sweep;
    }
    return reversed;
}

void ForEachWallStrokeBatch(const WallSource& walls, const StrokeEmit& emit) {
    if (!walls) return;
    std::vector<WallStroke> batch;
    batch.reserve(kLinesPerBatch);
    Point figureStart;
    walls([&](const SideDrawing& wall) {
        if (!Drawable(wall)) return;
        // The sweep is shortened on this copy: two and a half turns become one and a half.
        WallStroke stroke{wall};
        // More than a whole turn adds no ink: one turn and what is left over
        // still ends where the wall does.
        if (std::abs(wall.sweep) > kTurn)
            stroke.wall.sweep = std::copysign(kTurn + std::fmod(std::abs(wall.sweep), kTurn), wall.sweep);
        // An empty batch or a closed figure leaves no open end to go on from, so the wall then
        // starts a new figure.
        if (!batch.empty() && !batch.back().closes) {
            const Point at = batch.back().wall.to;
            if (Same(wall.from, at)) {
                stroke.continues = true;
            } else if (Same(wall.to, at)) {
                // If the last stroke ended at (5, 0), a wall from (9, 0) to (5, 0) is drawn from
                // (5, 0) to (9, 0), so the corner is joined rather than capped.
                stroke.wall = Reversed(stroke.wall);
                stroke.continues = true;
            }
        }
        if (!stroke.continues) figureStart = stroke.wall.from;
        // The fourth side of a square closes it, and a whole circle closes itself at once. A
        // figure split between batches stays open, as its start is set anew.
        stroke.closes = Same(stroke.wall.to, figureStart);
        batch.push_back(stroke);
        if (batch.size() == kLinesPerBatch) {
            emit(batch);
            batch.clear();
        }
    });
    if (!batch.empty()) emit(batch);
}

void ForEachSolutionPiece(const std::function<void(const PolylineEmit&)>& line, const PolylineEmit& emit) {
    if (!line) return;
    line([&](std::span<const Point> points) {
        if (points.empty()) return;
        if (points.size() == 1) {
            const Point dot[] = {points.front(), points.front()};
            emit(dot);
            return;
        }
        // Stepping by two less than the limit repeats one segment. With a limit of 4, seven points
        // go out as 0 to 3, 2 to 5 and 4 to 6. The limit must be above 2, or the loop would not
        // advance.
        for (std::size_t first = 0;; first += kPointsPerPolyline - 2) {
            const std::size_t count = std::min(points.size() - first, kPointsPerPolyline);
            emit(points.subspan(first, count));
            if (first + count == points.size()) return;
        }
    });
}

bool IsDot(std::span<const Point> piece) {
    // An empty piece is no dot, so a caller may read the first point of whatever passes.
    return !piece.empty() && std::all_of(piece.begin(), piece.end(), [&](Point p) { return p == piece.front(); });
}

} // namespace render
