#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "maze/maze_parameters.h"
#include "platform/raster/color.h"
#include "render/maze_scene.h"
#include "shape/geometry.h"
#include "shape/shape_scene.h"

namespace render {

// Told how far drawing a picture is, `done` of `total`; returns false to stop.
using DrawProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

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

using WallEmit = std::function<void(const shape::SideDrawing&)>;
using StrokeEmit = std::function<void(std::span<const WallStroke>)>;
using PolylineEmit = std::function<void(std::span<const shape::Point>)>;
// Hands its argument every standing wall of a maze, once each; walls that
// continue one another best one after the other. What a maze of any shape
// is drawn from before it is cut into strokes.
using WallSource = std::function<void(const WallEmit&)>;
// Hands `take` every standing wall of the picture as strokes, in batches of
// at most kLinesPerBatch, telling `progress` (when given) how far it is
// after each; once that says stop it hands no more and returns false.
using StrokeSource = std::function<bool(const StrokeEmit& take, const DrawProgress& progress)>;
// The same for the solution's line, as polylines of at most
// kPointsPerPolyline points; consecutive pieces of one line share their
// last segment, so the next draws the join at their meeting point. A piece
// of two equal points is a dot. Nothing when the picture shows no solution.
using SolutionSource = std::function<bool(const PolylineEmit& take, const DrawProgress& progress)>;

// Lines and points go out in batches of at most this many, so that no
// element of a vector file grows without bound and none is tiny.
inline constexpr std::size_t kLinesPerBatch = 4096;
inline constexpr std::size_t kPointsPerPolyline = 4096;

// How a kind of grid wants its picture written, where outputs have a
// choice; both false for the mazes over graphs.
struct DrawingRules {
    // The walls are straight runs between whole lattice points, each its
    // own stroke: written as horizontal and vertical moves with their
    // numbers exact, a dot of the solution as a line of no length.
    bool latticeRuns = false;
    // The solution goes over the walls, never thinner than they are drawn.
    bool solutionOnTop = false;
};

struct Picture;
// The part of a picture that may show in `region` (picture units): the
// rest is the caller's to clip.
using PartSource = std::function<Picture(const shape::Box& region)>;

// What every vector output of a maze of any kind is drawn from: the walls
// and the solution as streams of primitives in picture pixels (whole
// coordinates being pixel centres), how thick they are, and the rules of
// the kind of grid they come from. The outputs take this, not the maze, so
// that anything able to hand over primitives can be drawn, and the sources
// must stay valid while it is drawn.
struct Picture {
    std::int64_t width = 0;  // the picture's size in pixels
    std::int64_t height = 0;
    StrokeSource walls;
    SolutionSource solution;
    double wallWidth = 1;  // 1: the thin lines of the square grid's picture
    double solutionWidth = 1;
    platform::ColorRef solutionColor = platform::Rgb(255, 0, 0);
    // The least distance from a cell's centre to its sides, which bounds
    // how thick thin walls may be drawn on paper; 0 when unknown.
    double clearance = 0;
    DrawingRules rules;
    // Cuts the picture down to a region, so that drawing a part (a page of
    // a poster) reads only the cells near it; the whole picture serves when
    // empty.
    PartSource part;
};

// Walls from `walls` cut into strokes (see ForEachWallStrokeBatch), the
// progress told how many walls went by of about `estimate` every few
// thousand walls and after the last, never reaching the total before.
StrokeSource StrokesOf(WallSource walls, std::int64_t estimate);

// A solution handed out whole by `line` as one polyline, cut into pieces
// (see ForEachSolutionPiece); its progress is not told.
SolutionSource PolylinesOf(std::function<void(const PolylineEmit&)> line);

// The square grid's picture: its walls as the runs of maze::ForEachWallRun
// on the picture's lattice and its solution through the cells' middles
// (picture_lines.h), on one progress scale, walls first. The picture
// refers to the scene's maze, which must outlive it.
Picture PictureOf(const MazeScene& scene);

// The picture of a maze over a graph: its walls as the runs of
// shape::ForEachWallRun, its solution as shape::SolutionPolyline, at the
// scene's widths and colour, in the picture of `parameters` (which must
// pass CheckParameters and be those the scene's graph was made for). The
// picture refers to the scene's graph, maze, doors and solution, which
// must outlive it.
Picture PictureOf(const shape::ShapeScene& scene, const maze::MazeParameters& parameters);

// The picture's part for `region`: its `part` when it has one, else the
// whole picture.
Picture PartOf(const Picture& picture, const shape::Box& region);

} // namespace render
