#include "render/picture_lines.h"

#include <algorithm>
#include <vector>

#include "maze/solution_overlay.h"
#include "maze/wall_runs.h"

namespace render {

namespace {

// Where the solution line leaves a door cell: on the outer wall's line.
PicturePoint DoorPoint(const maze::Door& door, PicturePoint middle, const PictureLattice& lattice,
                       const maze::CarvedMaze& m) {
    switch (door.side) {
    case maze::Side::Top: return {middle.x, double(lattice.Y(0))};
    case maze::Side::Bottom: return {middle.x, double(lattice.Y(m.rows()))};
    case maze::Side::Left: return {double(lattice.X(0)), middle.y};
    case maze::Side::Right: return {double(lattice.X(m.cols())), middle.y};
    }
    return middle;
}

// The walls' share of the progress scale: the places maze::ForEachWallRun
// reads, 0 to cols on each lattice row for the horizontal runs, then again
// on each for the vertical ones.
std::int64_t WallPlaces(const maze::CarvedMaze& m) {
    return 2 * (std::int64_t{m.rows()} + 1) * (std::int64_t{m.cols()} + 1);
}

// The place ForEachWallRun stood on when it handed out `run`.
std::int64_t PlaceOf(const maze::WallRun& run, const maze::CarvedMaze& m) {
    const std::int64_t across = std::int64_t{m.cols()} + 1;
    if (run.horizontal) return run.line * across + run.to;
    return WallPlaces(m) / 2 + run.to * across + run.line;
}

std::int64_t ProgressTotal(const MazeScene& scene) {
    return WallPlaces(*scene.maze) + (ShowsSolution(scene) ? std::int64_t(scene.marks.solution.size()) : 0);
}

// maze::ForEachWallRun reads on to the end unless this unwinds it, when the
// progress asks to stop.
struct Stopped {};

} // namespace

bool ForEachWallBatch(const MazeScene& scene, const std::function<void(std::span<const WallLine>)>& emit,
                      const DrawProgress& progress) {
    const PictureLattice lattice = LatticeOf(scene.parameters);
    const maze::CarvedMaze& m = *scene.maze;
    const std::int32_t cols = m.cols();
    const std::int64_t total = progress ? ProgressTotal(scene) : 0;
    std::vector<WallLine> batch;
    batch.reserve(kLinesPerBatch);
    try {
        maze::ForEachWallRun(m, scene.marks.doors, [&](const maze::WallRun& run) {
            // With cells zero pixels wide every vertical line falls on the outer one.
            if (run.horizontal) {
                if (lattice.cellW == 0) return;
                batch.push_back({lattice.X(run.from), lattice.Y(run.line), lattice.X(run.to), lattice.Y(run.line)});
            } else {
                if (lattice.cellH == 0 || (lattice.cellW == 0 && run.line != 0 && run.line != cols)) return;
                batch.push_back({lattice.X(run.line), lattice.Y(run.from), lattice.X(run.line), lattice.Y(run.to)});
            }
            if (batch.size() == kLinesPerBatch) {
                emit(batch);
                batch.clear();
                if (progress && !progress(PlaceOf(run, m), total)) throw Stopped{};
            }
        });
    } catch (const Stopped&) {
        return false;
    }
    if (!batch.empty()) emit(batch);
    return !progress || progress(WallPlaces(m), total);
}

bool ShowsSolution(const MazeScene& scene) {
    const PictureLattice lattice = LatticeOf(scene.parameters);
    return !scene.marks.solution.empty() && maze::SolutionHasRoom(lattice.cellW, lattice.cellH);
}

double SolutionWidth(const MazeScene& scene, double wallWidth) {
    const PictureLattice lattice = LatticeOf(scene.parameters);
    return std::max(double(std::min(lattice.cellW, lattice.cellH)) / 3, wallWidth);
}

bool ForEachSolutionPolyline(const MazeScene& scene, const std::function<void(std::span<const PicturePoint>)>& emit,
                             const DrawProgress& progress) {
    if (!ShowsSolution(scene)) return true;
    const PictureLattice lattice = LatticeOf(scene.parameters);
    const maze::CarvedMaze& m = *scene.maze;
    const auto& cells = scene.marks.solution;
    const auto middle = [&](std::int32_t cell) {
        return PicturePoint{double(lattice.X(cell % m.cols())) + double(lattice.cellW) / 2,
                            double(lattice.Y(cell / m.cols())) + double(lattice.cellH) / 2};
    };
    const auto reached = [&](std::size_t drawn) {
        return !progress || progress(WallPlaces(m) + std::int64_t(drawn), ProgressTotal(scene));
    };
    std::vector<PicturePoint> line;
    line.reserve(kPointsPerPolyline);
    if (scene.marks.doors.entrance) line.push_back(DoorPoint(*scene.marks.doors.entrance, middle(cells.front()), lattice, m));
    for (std::size_t k = 0; k < cells.size(); ++k) {
        line.push_back(middle(cells[k]));
        if (line.size() == kPointsPerPolyline) {
            emit(line);
            if (!reached(k + 1)) return false;
            line = {line[line.size() - 2], line.back()};
        }
    }
    if (scene.marks.doors.exit) line.push_back(DoorPoint(*scene.marks.doors.exit, middle(cells.back()), lattice, m));
    if (line.size() == 1) line.push_back(line.front());
    emit(line);
    return reached(cells.size());
}

} // namespace render
