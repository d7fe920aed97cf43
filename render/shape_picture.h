#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "maze/maze_parameters.h"
#include "platform/raster/color.h"
#include "shape/geometry.h"
#include "shape/shape_scene.h"

namespace render {

using WallEmit = std::function<void(const shape::SideDrawing&)>;
using PolylineEmit = std::function<void(std::span<const shape::Point>)>;
// Hands its argument every standing wall of the picture, once each; walls
// that continue one another best one after the other.
using WallSource = std::function<void(const WallEmit&)>;
// Hands its argument the solution's line as one or more polylines; nothing
// when the picture shows no solution.
using SolutionSource = std::function<void(const PolylineEmit&)>;

// What a vector picture of a maze of any shape is drawn from: the walls
// and the solution as streams of primitives in picture pixels (whole
// coordinates being pixel centres), and how thick they are. The outputs
// take this, not the maze, so that anything able to hand over primitives
// can be drawn, and the sources must stay valid while it is drawn.
struct ShapePicture {
    std::int64_t width = 0;  // the picture's size in pixels
    std::int64_t height = 0;
    WallSource walls;
    SolutionSource solution;
    double wallWidth = 1;  // 1: the thin lines of the square grid's picture
    double solutionWidth = 1;
    platform::ColorRef solutionColor = platform::Rgb(255, 0, 0);
    // The least distance from a cell's centre to its sides, which bounds
    // how thick thin walls may be drawn on paper; 0 when unknown.
    double clearance = 0;
    // About how many walls `walls` hands out, to tell progress by; 0 when
    // unknown.
    std::int64_t wallEstimate = 0;
};

// Thrown out of WatchedWalls' source when its watcher says to stop, so that
// the walls stop coming and whatever draws them is left; the caller of the
// drawing catches it.
struct WallsStopped {};

// `walls`, with `going(handed, total)` told every few thousand walls and
// after the last, `total` being `estimate` (at least one, and never reached
// before the end); once it says no the source throws WallsStopped.
WallSource WatchedWalls(WallSource walls, std::int64_t estimate,
                        std::function<bool(std::int64_t handed, std::int64_t total)> going);

// The picture of a maze over a graph: its walls as the runs of
// shape::ForEachWallRun, its solution as shape::SolutionPolyline, at the
// scene's widths and colour, in the picture of `parameters` (which must
// pass CheckParameters and be those the scene's graph was made for). The
// picture refers to the scene's graph, maze, doors and solution, which
// must outlive it.
ShapePicture ShapePictureOf(const shape::ShapeScene& scene, const maze::MazeParameters& parameters);

// The same picture cut down to what may show in `region` (picture units):
// the walls of ShapeScene's ForEachWallIn, joined into runs, and the
// stretches of the solution whose segments come near it. The rest is the
// caller's to clip.
ShapePicture ShapePicturePart(const shape::ShapeScene& scene, const maze::MazeParameters& parameters,
                              const shape::Box& region);

} // namespace render
