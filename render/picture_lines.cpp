#include "render/picture_lines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "maze/solution_overlay.h"
#include "maze/wall_runs.h"

namespace render {

namespace {

// The middle of cell number `cell` (in reading order) of `maze`.
shape::Point CellMiddle(const PictureLattice& lattice, const maze::CarvedMaze& maze, std::int32_t cell) {
    return shape::Point{double(lattice.X(cell % maze.cols())) + double(lattice.cellW) / 2,
                        double(lattice.Y(cell / maze.cols())) + double(lattice.cellH) / 2};
}

// Where the solution line leaves a door cell: on the outer wall's line.
shape::Point DoorPoint(const maze::Door& door, shape::Point middle, const PictureLattice& lattice,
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

// A run of wall between two lattice points, a stroke of its own.
WallStroke Stroke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    WallStroke stroke;
    stroke.wall.from = {double(x1), double(y1)};
    stroke.wall.to = {double(x2), double(y2)};
    return stroke;
}

// maze::ForEachWallRun reads on to the end unless this unwinds it, when the
// progress asks to stop.
struct Stopped {};

// The walls of `window` in batches; after each full batch `carryOn` is
// asked, with the run that filled it, whether to go on. False when it said
// stop.
bool WallBatches(const MazeScene& scene, const maze::CellWindow& window,
                 const StrokeEmit& emit, const std::function<bool(const maze::WallRun&)>& carryOn) {
    const PictureLattice lattice = LatticeOf(scene.parameters);
    const maze::CarvedMaze& m = *scene.maze;
    const std::int32_t cols = m.cols();
    std::vector<WallStroke> batch;
    batch.reserve(kLinesPerBatch);
    try {
        maze::ForEachWallRunIn(m, scene.marks.doors, window, [&](const maze::WallRun& run) {
            // With cells zero pixels wide every vertical line falls on the outer one.
            if (run.horizontal) {
                if (lattice.cellW == 0) return;
                batch.push_back(Stroke(lattice.X(run.from), lattice.Y(run.line), lattice.X(run.to), lattice.Y(run.line)));
            } else {
                if (lattice.cellH == 0 || (lattice.cellW == 0 && run.line != 0 && run.line != cols)) return;
                batch.push_back(Stroke(lattice.X(run.line), lattice.Y(run.from), lattice.X(run.line), lattice.Y(run.to)));
            }
            if (batch.size() == kLinesPerBatch) {
                emit(batch);
                batch.clear();
                if (!carryOn(run)) throw Stopped{};
            }
        });
    } catch (const Stopped&) {
        return false;
    }
    if (!batch.empty()) emit(batch);
    return true;
}

// The cell lattice line `at` picture units falls in, clamped to 0 .. count.
std::int32_t LatticeIndex(double at, std::int64_t cell, std::int32_t count, double (*round)(double)) {
    const double index = round((at - maze::kMargin) / double(cell));
    return std::int32_t(std::clamp(index, 0.0, double(count)));
}

} // namespace

bool ForEachWallBatch(const MazeScene& scene, const StrokeEmit& emit, const DrawProgress& progress) {
    const maze::CarvedMaze& m = *scene.maze;
    const std::int64_t total = progress ? ProgressTotal(scene) : 0;
    const bool walls = WallBatches(scene, maze::CellWindow{0, 0, m.cols(), m.rows()}, emit,
                                   [&](const maze::WallRun& run) { return !progress || progress(PlaceOf(run, m), total); });
    return walls && (!progress || progress(WallPlaces(m), total));
}

maze::CellWindow CellsMeeting(const MazeScene& scene, const shape::Box& region) {
    const PictureLattice lattice = LatticeOf(scene.parameters);
    const maze::CarvedMaze& m = *scene.maze;
    // Cells of no width stack every line on one place: all of them may show.
    maze::CellWindow window{0, 0, m.cols(), m.rows()};
    if (lattice.cellW > 0) {
        window.colBegin = std::max(LatticeIndex(region.left, lattice.cellW, m.cols(), std::floor) - 1, 0);
        window.colEnd = std::min(LatticeIndex(region.right, lattice.cellW, m.cols(), std::ceil) + 1, m.cols());
    }
    if (lattice.cellH > 0) {
        window.rowBegin = std::max(LatticeIndex(region.top, lattice.cellH, m.rows(), std::floor) - 1, 0);
        window.rowEnd = std::min(LatticeIndex(region.bottom, lattice.cellH, m.rows(), std::ceil) + 1, m.rows());
    }
    if (!(region.left <= region.right && region.top <= region.bottom)) return {};
    return window;
}

bool ForEachWallBatchIn(const MazeScene& scene, const maze::CellWindow& window, const StrokeEmit& emit,
                        const KeepDrawing& keepGoing) {
    return WallBatches(scene, window, emit, [&](const maze::WallRun&) { return !keepGoing || keepGoing(); });
}

bool ShowsSolution(const MazeScene& scene) {
    const PictureLattice lattice = LatticeOf(scene.parameters);
    return !scene.marks.solution.empty() && maze::SolutionHasRoom(lattice.cellW, lattice.cellH);
}

double SolutionWidth(const MazeScene& scene, double wallWidth) {
    const PictureLattice lattice = LatticeOf(scene.parameters);
    return std::max(double(std::min(lattice.cellW, lattice.cellH)) / 3, wallWidth);
}

bool ForEachSolutionPolyline(const MazeScene& scene, const PolylineEmit& emit, const DrawProgress& progress) {
    if (!ShowsSolution(scene)) return true;
    const PictureLattice lattice = LatticeOf(scene.parameters);
    const maze::CarvedMaze& m = *scene.maze;
    const auto& cells = scene.marks.solution;
    const auto middle = [&](std::int32_t cell) { return CellMiddle(lattice, m, cell); };
    const auto reached = [&](std::size_t drawn) {
        return !progress || progress(WallPlaces(m) + std::int64_t(drawn), ProgressTotal(scene));
    };
    std::vector<shape::Point> line;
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

bool ForEachSolutionPolylineIn(const MazeScene& scene, const maze::CellWindow& window, const PolylineEmit& emit,
                               const KeepDrawing& keepGoing) {
    if (!ShowsSolution(scene)) return true;
    const PictureLattice lattice = LatticeOf(scene.parameters);
    const maze::CarvedMaze& m = *scene.maze;
    const auto& cells = scene.marks.solution;
    const auto middle = [&](std::int32_t cell) { return CellMiddle(lattice, m, cell); };
    const auto inside = [&](std::size_t k) { return window.Holds(cells[k] % m.cols(), cells[k] / m.cols()); };
    std::vector<shape::Point> line;
    // Hands on the stretch gathered so far, ending at cell `last`.
    const auto flush = [&](std::size_t last) {
        if (last + 1 == cells.size() && scene.marks.doors.exit)
            line.push_back(DoorPoint(*scene.marks.doors.exit, middle(cells.back()), lattice, m));
        if (line.size() == 1 && cells.size() == 1) line.push_back(line.front());
        if (line.size() >= 2) emit(line);
        line.clear();
        return !keepGoing || keepGoing();
    };
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (!inside(k)) {
            if (!line.empty() && !flush(k - 1)) return false;
            continue;
        }
        if (line.empty() && k == 0 && scene.marks.doors.entrance)
            line.push_back(DoorPoint(*scene.marks.doors.entrance, middle(cells.front()), lattice, m));
        line.push_back(middle(cells[k]));
        if (line.size() == kPointsPerPolyline) {
            emit(line);
            if (keepGoing && !keepGoing()) return false;
            line = {line[line.size() - 2], line.back()};
        }
    }
    return line.empty() || flush(cells.size() - 1);
}

} // namespace render
