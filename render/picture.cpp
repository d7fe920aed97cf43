/*
 * Builds pictures whose walls and solution are closures: the maze is walked only when an output
 * calls them, and anew on each call. The closures keep their own copy of the scene, so a picture
 * may outlive the scene object passed in, though not the maze or graph it refers to. A part begins
 * as the whole picture and gets narrower sources, so its size, widths and coordinates stay those
 * of the whole. Stopping takes two routes: the square grid's batch functions return false, while
 * walls over a graph are stopped by an exception that StrokesOf turns into false.
 */
#include "render/picture.h"

#include <algorithm>
#include <vector>

#include "render/picture_lines.h"
#include "render/shape_strokes.h"
#include "shape/shape_drawing.h"
#include "shape/wall_run_joiner.h"

namespace render {

namespace {

// Thrown out of a wall source when its progress says stop, so that the
// walls stop coming; StrokesOf's source catches it.
struct WallsStopped {};

// Whether the segment from `a` to `b` comes within `pad` of `region`.
bool Near(shape::Point a, shape::Point b, const shape::Box& region, double pad) {
    // Compares bounding boxes, so a slanting segment that passes a corner of the region may count
    // as near without touching it. That only hands out a line too many, which the caller clips.
    return std::max(a.x, b.x) + pad >= region.left && std::min(a.x, b.x) - pad <= region.right &&
           std::max(a.y, b.y) + pad >= region.top && std::min(a.y, b.y) - pad <= region.bottom;
}

// The solution's stretches near `region`, each as one polyline; a path of
// one point is that point when it is near.
void SolutionNear(const shape::ShapeScene& scene, const shape::Box& region, const PolylineEmit& emit) {
    const std::size_t count = shape::SolutionPointCount(scene);
    // The line reaches half its width to either side of its middle, so a whole width leaves room
    // to spare.
    const double pad = shape::SolutionWidth(scene);
    std::vector<shape::Point> line;
    if (count == 1) {
        const shape::Point only = shape::SolutionPoint(scene, 0);
        if (Near(only, only, region, pad)) emit(std::span<const shape::Point>(&only, 1));
        return;
    }
    // With no points the loop is skipped and nothing is emitted.
    shape::Point previous = count > 0 ? shape::SolutionPoint(scene, 0) : shape::Point{};
    for (std::size_t k = 1; k < count; ++k) {
        const shape::Point next = shape::SolutionPoint(scene, k);
        if (Near(previous, next, region, pad)) {
            // A stretch opens with the near segment's start. If 1-2 and 2-3 are near and 3-4 is
            // not, points 1, 2, 3 go out as one polyline.
            if (line.empty()) line.push_back(previous);
            line.push_back(next);
        } else if (!line.empty()) {
            emit(line);
            line.clear();
        }
        previous = next;
    }
    if (!line.empty()) emit(line);
}

// Drawing part of the square grid asks only whether to go on.
KeepDrawing KeepGoingOf(const DrawProgress& progress) {
    if (!progress) return {};
    // Holds `progress` by reference, so the result must not outlive the call it was made in. It
    // reports 0 of 1 each time, as a part has no scale of its own.
    return [&progress] { return progress(0, 1); };
}

Picture SquarePart(const MazeScene& scene, const shape::Box& region) {
    Picture picture = PictureOf(scene);
    const maze::CellWindow window = CellsMeeting(scene, region);
    picture.walls = [scene, window](const StrokeEmit& take, const DrawProgress& progress) {
        return ForEachWallBatchIn(scene, window, take, KeepGoingOf(progress));
    };
    picture.solution = [scene, window](const PolylineEmit& take, const DrawProgress& progress) {
        return ForEachSolutionPolylineIn(scene, window, take, KeepGoingOf(progress));
    };
    // Cutting a part again with PartOf returns it as it is, not narrowed further.
    picture.part = {};
    return picture;
}

Picture ShapePart(const shape::ShapeScene& scene, const maze::MazeParameters& parameters, const shape::Box& region) {
    Picture picture = PictureOf(scene, parameters);
    // The estimate of 0 becomes a total of 1, so progress hears 0 of 1 until the last wall has
    // gone by, then 1 of 1.
    picture.walls = StrokesOf([scene, region](const WallEmit& emit) {
        shape::WallRunJoiner joiner(emit);
        shape::ForEachWallIn(scene, region, [&joiner](const shape::SideDrawing& wall) { joiner.Add(wall); });
        joiner.Finish();
    }, 0);
    picture.solution = PolylinesOf([scene, region](const PolylineEmit& emit) { SolutionNear(scene, region, emit); });
    picture.part = {};
    return picture;
}

} // namespace

StrokeSource StrokesOf(WallSource walls, std::int64_t estimate) {
    // At least 1, so that `total - 1` below is never negative.
    return [walls = std::move(walls), total = std::max<std::int64_t>(estimate, 1)](const StrokeEmit& take,
                                                                                   const DrawProgress& progress) {
        if (!progress) {
            ForEachWallStrokeBatch(walls, take);
            return true;
        }
        const WallSource watched = [&](const WallEmit& hand) {
            std::int64_t handed = 0;
            walls([&](const shape::SideDrawing& wall) {
                hand(wall);
                // With an estimate of 10000, progress hears 4096, 8192, then 9999 at wall 12288 if
                // there are more walls than estimated.
                if ((++handed & 4095) == 0 && !progress(std::min(handed, total - 1), total)) throw WallsStopped{};
            });
            if (!progress(total, total)) throw WallsStopped{};
        };
        try {
            // A WallSource has no return value to stop it by, hence the exception. Others, such as
            // std::bad_alloc, pass on to the caller.
            ForEachWallStrokeBatch(watched, take);
        } catch (const WallsStopped&) {
            return false;
        }
        return true;
    };
}

SolutionSource PolylinesOf(std::function<void(const PolylineEmit&)> line) {
    return [line = std::move(line)](const PolylineEmit& take, const DrawProgress&) {
        ForEachSolutionPiece(line, take);
        return true;
    };
}

Picture PictureOf(const MazeScene& scene) {
    const PictureLattice lattice = LatticeOf(scene.parameters);
    Picture picture;
    // Widened before the addition, so the sum is made in 64 bits.
    picture.width = std::int64_t{scene.parameters.m_nWidth} + maze::kPictureExtra;
    picture.height = std::int64_t{scene.parameters.m_nHeight} + maze::kPictureExtra;
    picture.walls = [scene](const StrokeEmit& take, const DrawProgress& progress) {
        return ForEachWallBatch(scene, take, progress);
    };
    picture.solution = [scene](const PolylineEmit& take, const DrawProgress& progress) {
        return ForEachSolutionPolyline(scene, take, progress);
    };
    // A wall width of 0 sets no lower limit: cells of 12 by 9 give a width of 3.
    picture.solutionWidth = SolutionWidth(scene, 0);
    picture.solutionColor = scene.marks.solutionColor;
    // Thin walls on paper stay within a third of a cell.
    picture.clearance = double(std::min(lattice.cellW, lattice.cellH)) / 2;
    picture.rules = {true, true};
    picture.part = [scene](const shape::Box& region) { return SquarePart(scene, region); };
    return picture;
}

Picture PictureOf(const shape::ShapeScene& scene, const maze::MazeParameters& parameters) {
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    Picture picture;
    picture.width = size.width;
    picture.height = size.height;
    // Each wall is shared by two cells, and runs join some: half the sides
    // of a cell like the first is an upper bound near enough.
    const std::int64_t estimate = scene.graph->cellCount() > 0
                                      ? std::int64_t{scene.graph->cellCount()} * scene.graph->SideCount(0) / 2 + 1
                                      : 0;
    // The estimate only scales the progress. 1000 cells with a four-sided first one give 1000 * 4
    // / 2 + 1 = 2001; an empty graph has no cell 0 to ask.
    picture.walls = StrokesOf([scene](const WallEmit& emit) { shape::ForEachWallRun(scene, emit); }, estimate);
    picture.solution = PolylinesOf([scene](const PolylineEmit& emit) {
        const std::vector<shape::Point> line = shape::SolutionPolyline(scene);
        if (!line.empty()) emit(line);
    });
    picture.wallWidth = scene.wallWidth;
    picture.solutionWidth = shape::SolutionWidth(scene);
    picture.solutionColor = scene.solutionColor;
    picture.clearance = scene.graph->Clearance();
    picture.part = [scene, parameters](const shape::Box& region) { return ShapePart(scene, parameters, region); };
    return picture;
}

Picture PartOf(const Picture& picture, const shape::Box& region) {
    return picture.part ? picture.part(region) : picture;
}

} // namespace render
