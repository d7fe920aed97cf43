/*
 * Builds the streams a maze picture is drawn from, for the whole maze or for one region of it.
 * Nothing is computed into a list up front: the walls and solution are closures that walk the
 * scene each time they are called. ShapePicturePart starts from the whole picture and swaps the
 * two sources, so a part keeps the same size, widths and coordinates. WatchedWalls wraps any wall
 * source to report progress and to break off by throwing.
 */
#include "render/shape_picture.h"

#include <algorithm>
#include <vector>

#include "shape/shape_drawing.h"
#include "shape/wall_run_joiner.h"

namespace render {

namespace {

// Whether the segment from `a` to `b` comes within `pad` of `region`.
bool Near(shape::Point a, shape::Point b, const shape::Box& region, double pad) {
    // This compares the boxes around segment and region, so a slanting segment may pass though it
    // misses the region. That costs a little extra drawing but loses nothing.
    return std::max(a.x, b.x) + pad >= region.left && std::min(a.x, b.x) - pad <= region.right &&
           std::max(a.y, b.y) + pad >= region.top && std::min(a.y, b.y) - pad <= region.bottom;
}

// The solution's stretches near `region`, each as one polyline; a path of
// one point is that point when it is near.
void SolutionNear(const shape::ShapeScene& scene, const shape::Box& region, const PolylineEmit& emit) {
    const std::size_t count = shape::SolutionPointCount(scene);
    // The line reaches half its width to either side, so a whole width of padding also catches
    // segments that lie outside but whose edge shows inside.
    const double pad = shape::SolutionWidth(scene);
    std::vector<shape::Point> line;
    if (count == 1) {
        const shape::Point only = shape::SolutionPoint(scene, 0);
        if (Near(only, only, region, pad)) emit(std::span<const shape::Point>(&only, 1));
        return;
    }
    shape::Point previous = count > 0 ? shape::SolutionPoint(scene, 0) : shape::Point{};
    for (std::size_t k = 1; k < count; ++k) {
        const shape::Point next = shape::SolutionPoint(scene, k);
        if (Near(previous, next, region, pad)) {
            // A stretch begins with the near segment's first point: if only the segments 1 to 2
            // and 2 to 3 are near, it is the points 1, 2, 3.
            if (line.empty()) line.push_back(previous);
            line.push_back(next);
        } else if (!line.empty()) {
            // Ending the stretch here keeps a path that leaves the region and comes back from
            // being joined by a straight line across the gap.
            emit(line);
            line.clear();
        }
        previous = next;
    }
    if (!line.empty()) emit(line);
}

} // namespace

ShapePicture ShapePictureOf(const shape::ShapeScene& scene, const maze::MazeParameters& parameters) {
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    ShapePicture picture;
    picture.width = size.width;
    picture.height = size.height;
    // The closure holds its own copy of the scene, so the caller's scene object may go, but what
    // the scene points at may not.
    picture.walls = [scene](const WallEmit& emit) { shape::ForEachWallRun(scene, emit); };
    picture.solution = [scene](const PolylineEmit& emit) {
        const std::vector<shape::Point> line = shape::SolutionPolyline(scene);
        if (!line.empty()) emit(line);
    };
    picture.wallWidth = scene.wallWidth;
    picture.solutionWidth = shape::SolutionWidth(scene);
    picture.solutionColor = scene.solutionColor;
    picture.clearance = scene.graph->Clearance();
    // Each wall is shared by two cells, and runs join some: half the sides
    // of a cell like the first is an upper bound near enough.
    if (scene.graph->cellCount() > 0)
        picture.wallEstimate = std::int64_t{scene.graph->cellCount()} * scene.graph->SideCount(0) / 2 + 1;
    return picture;
}

ShapePicture ShapePicturePart(const shape::ShapeScene& scene, const maze::MazeParameters& parameters,
                              const shape::Box& region) {
    ShapePicture picture = ShapePictureOf(scene, parameters);
    picture.walls = [scene, region](const WallEmit& emit) {
        shape::WallRunJoiner joiner(emit);
        shape::ForEachWallIn(scene, region, [&joiner](const shape::SideDrawing& wall) { joiner.Add(wall); });
        joiner.Finish();
    };
    picture.solution = [scene, region](const PolylineEmit& emit) { SolutionNear(scene, region, emit); };
    // The whole maze's estimate would be far too high for a part, so the count is given as
    // unknown.
    picture.wallEstimate = 0;
    return picture;
}

WallSource WatchedWalls(WallSource walls, std::int64_t estimate,
                        std::function<bool(std::int64_t handed, std::int64_t total)> going) {
    return [walls = std::move(walls), total = std::max<std::int64_t>(estimate, 1),
            going = std::move(going)](const WallEmit& hand) {
        // The count lives inside the call, so a source run twice begins again at zero.
        std::int64_t handed = 0;
        walls([&](const shape::SideDrawing& wall) {
            hand(wall);
            // Asked after every 4096th wall, which has then been handed on already. The cap keeps
            // the end for the last call: with an estimate of 5000, wall 8192 is reported as 4999
            // of 5000.
            if ((++handed & 4095) == 0 && !going(std::min(handed, total - 1), total)) throw WallsStopped{};
        });
        if (!going(total, total)) throw WallsStopped{};
    };
}

} // namespace render
