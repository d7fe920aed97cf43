#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bench/bench_pictures.h"
#include "docview/maze_play.h"
#include "maze/solution_path.h"
#include "shape/graph_passages.h"
#include "shape/shaped_maze.h"
#include "shape/square_passages.h"

namespace {

// The window: 1600 × 1000 pixels onto the large maze.
constexpr QSize kView(1600, 1000);
// The zoom that fits the large picture's height into the view.
constexpr double kFit = 1000.0 / (16000 + maze::kPictureExtra);

// A large maze to play: its passages, the doors the window would walk
// between, and the path from one to the other.
struct Course {
    std::function<std::unique_ptr<shape::Passages>()> passages;
    shape::PlacedDoor entrance;
    shape::PlacedDoor exit;
    std::vector<std::int32_t> solution;
};

// The bench's large square maze, from the top-left cell's top to the
// bottom-right cell's bottom as the window places doors; null without memory.
const Course* SquareCourse() {
    static const std::unique_ptr<Course> course = []() -> std::unique_ptr<Course> {
        const maze::CarvedMaze* carved = bench::CarvedPicture(bench::kLargePicture);
        if (!carved) return nullptr;
        const maze::MazeParameters parameters = bench::kLargePicture.parameters;
        const maze::Doors doors{maze::Door{maze::Side::Top, 0},
                                maze::Door{maze::Side::Bottom, parameters.m_nCols - 1}};
        maze::Solution solution = maze::Solve(*carved, doors);
        if (solution.result != maze::SolveResult::Found) return nullptr;
        const shape::SquarePassages placing(*carved, parameters);
        auto made = std::make_unique<Course>();
        made->passages = [carved, parameters] { return std::make_unique<shape::SquarePassages>(*carved, parameters); };
        made->entrance = placing.Place(*doors.entrance);
        made->exit = placing.Place(*doors.exit);
        made->solution = std::move(solution.cells);
        return made;
    }();
    return course.get();
}

// Hexagons in the large picture's numbers, carved with the bench's seed,
// between the default doors.
const Course* HexCourse() {
    static std::optional<shape::ShapedMaze> hex;
    static const std::unique_ptr<Course> course = []() -> std::unique_ptr<Course> {
        shape::ShapedMazeRequest request;
        request.kind = shape::ShapeKind::Hex;
        request.parameters = bench::kLargePicture.parameters;
        request.seed = bench::kBenchSeed;
        request.solution = true;
        shape::ShapedMazeResult made = shape::MakeShapedMaze(request);
        if (!made.maze || made.maze->doors.size() != 2) return nullptr;
        hex = std::move(made.maze);
        auto walked = std::make_unique<Course>();
        walked->passages = [] { return std::make_unique<shape::GraphPassages>(*hex->graph, hex->maze); };
        walked->entrance = hex->doors[0];
        walked->exit = hex->doors[1];
        walked->solution = hex->solution;
        return walked;
    }();
    return course.get();
}

using CourseOf = const Course* (*)();

const Course* Prepare(benchmark::State& state, CourseOf courseOf) {
    const Course* course = courseOf();
    if (!course) state.SkipWithError("no memory for the maze");
    return course;
}

std::unique_ptr<docview::MazePlay> StartOn(const Course& course) {
    return docview::MazePlay::Start(course.passages(), course.entrance, course.exit, {});
}

// The arrow from the walker's cell toward `cell`, a neighbour.
bool ArrowTo(docview::MazePlay& play, std::int32_t cell, bool run = false) {
    const shape::Point from = play.passages().Centre(play.walker().Position());
    const shape::Point to = play.passages().Centre(cell);
    return play.Arrow(to.x - from.x, to.y - from.y, run);
}

// Walks the first `cells` cells of the solution (all of it for 0) with the
// arrows; false when the walker strayed.
bool WalkSolution(docview::MazePlay& play, const Course& course, std::size_t cells) {
    const std::size_t count = cells == 0 ? course.solution.size() : std::min(cells, course.solution.size());
    for (std::size_t i = 1; i < count; ++i)
        if (!ArrowTo(play, course.solution[i]) || play.walker().Position() != course.solution[i]) return false;
    return true;
}

std::unique_ptr<docview::MazePlay> PlayedAlong(benchmark::State& state, const Course& course, std::size_t cells) {
    std::unique_ptr<docview::MazePlay> play = StartOn(course);
    if (!play || !WalkSolution(*play, course, cells)) {
        state.SkipWithError("the walk along the solution failed");
        return nullptr;
    }
    return play;
}

// Making the passages and the walker, and ending the game, as F5 twice.
void BM_PlayStart(benchmark::State& state, CourseOf courseOf) {
    const Course* course = Prepare(state, courseOf);
    if (!course) return;
    for (auto _ : state) {
        std::unique_ptr<docview::MazePlay> play = StartOn(*course);
        if (!play) state.SkipWithError("no memory for the walker");
        benchmark::DoNotOptimize(play.get());
    }
}

// One arrow forward along the solution and one back, at the end of a trail
// of range(0) cells (0: the whole solution but the exit's cell, where the
// game would end).
void BM_PlayStepBackAndForth(benchmark::State& state, CourseOf courseOf) {
    const Course* course = Prepare(state, courseOf);
    if (!course) return;
    const std::size_t cells =
        state.range(0) == 0 ? course->solution.size() - 2 : static_cast<std::size_t>(state.range(0));
    auto play = PlayedAlong(state, *course, cells);
    if (!play) return;
    const std::int32_t here = course->solution[cells - 1], next = course->solution[cells];
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArrowTo(*play, next));
        benchmark::DoNotOptimize(ArrowTo(*play, here));
    }
    state.counters["trail"] = double(cells);
    state.SetItemsProcessed(state.iterations() * 2);
}

// Shift+arrow along the longest corridor the solution's first 10⁵ cells
// begin, and back.
void BM_PlayRun(benchmark::State& state, CourseOf courseOf) {
    const Course* course = Prepare(state, courseOf);
    if (!course) return;
    const std::size_t searched = std::min<std::size_t>(100000, course->solution.size() - 1);
    std::size_t from = 0;
    std::int64_t longest = 0;
    {
        auto scout = StartOn(*course);
        for (std::size_t i = 0; scout && i < searched; ++i) {
            ArrowTo(*scout, course->solution[i + 1], true);
            const std::int64_t length = std::int64_t(scout->walker().Trail().size()) - std::int64_t(i) - 1;
            if (length > longest) longest = length, from = i;
            while (scout->walker().Trail().size() > i + 2) ArrowTo(*scout, scout->walker().Trail().end()[-2]);
        }
    }
    auto play = PlayedAlong(state, *course, from + 1);
    if (!play) return;
    std::int64_t moved = 0;
    for (auto _ : state) {
        const std::size_t before = play->walker().Trail().size();
        ArrowTo(*play, course->solution[from + 1], true);
        const std::size_t after = play->walker().Trail().size();
        ArrowTo(*play, play->walker().Trail().end()[-2], true);
        moved += std::int64_t(after - before) * 2;
    }
    state.counters["corridor"] = double(longest);
    state.SetItemsProcessed(moved);
}

// A drag along the solution's first 10⁴ cells, one pointer move a cell
// centre, and back: the mouse moves the window hands the game.
void BM_PlayDragAlong(benchmark::State& state, CourseOf courseOf) {
    const Course* course = Prepare(state, courseOf);
    if (!course) return;
    auto play = PlayedAlong(state, *course, 1);
    if (!play) return;
    const std::size_t cells = std::min<std::size_t>(10000, course->solution.size());
    for (auto _ : state) {
        play->PressAt(play->passages().Centre(course->solution[0]));
        for (std::size_t i = 1; i < cells; ++i) play->DragTo(play->passages().Centre(course->solution[i]));
        for (std::size_t i = cells; i-- > 0;) play->DragTo(play->passages().Centre(course->solution[i]));
        if (play->walker().Trail().size() != 1) state.SkipWithError("the drag strayed");
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(2 * cells - 1));
}

// One pointer move across the whole picture, corner to corner, and back:
// the most a single mouse move at the fit can ask the walker to look at.
void BM_PlayDragAcross(benchmark::State& state, CourseOf courseOf) {
    const Course* course = Prepare(state, courseOf);
    if (!course) return;
    auto play = PlayedAlong(state, *course, 1);
    if (!play) return;
    const shape::Point start = play->passages().Centre(course->solution[0]);
    const shape::Point end{16000, 16000};
    for (auto _ : state) {
        play->PressAt(start);
        benchmark::DoNotOptimize(play->DragTo(end));
        benchmark::DoNotOptimize(play->DragTo(start));
    }
}

void BM_PlayStatusText(benchmark::State& state, CourseOf courseOf) {
    const Course* course = Prepare(state, courseOf);
    if (!course) return;
    auto play = PlayedAlong(state, *course, 1000);
    if (!play) return;
    for (auto _ : state) benchmark::DoNotOptimize(play->StatusText());
}

// Paints the game into `frame` as the window does with its view scrolled
// to `scroll` (zoomed pixels) at `zoom`.
void PaintGame(const docview::MazePlay& play, QImage& frame, double zoom, QPointF scroll) {
    QPainter painter(&frame);
    painter.translate(-scroll);
    const auto toView = [zoom](shape::Point point) { return QPointF((point.x + 0.5) * zoom, (point.y + 0.5) * zoom); };
    const QRectF shown(scroll, QSizeF(kView));
    play.Paint(painter, toView,
               QRectF(shown.topLeft() / zoom - QPointF(0.5, 0.5), shown.bottomRight() / zoom - QPointF(0.5, 0.5)));
}

// Where the window scrolls to keep the walker in the middle of the view.
QPointF ScrollAround(const docview::MazePlay& play, double zoom) {
    const shape::Point at = play.passages().Centre(play.walker().Position());
    const double side = (16000 + maze::kPictureExtra) * zoom;
    const auto clamp = [side](double centre, int room) {
        return std::floor(std::clamp(centre - room / 2.0, 0.0, std::max(0.0, side - room)));
    };
    return {clamp((at.x + 0.5) * zoom, kView.width()), clamp((at.y + 0.5) * zoom, kView.height())};
}

// Frames of the trail and walker after range(0) cells of the solution
// walked (0: all of it), the view around the walker; `afresh`, in turn with
// one a view's width to its left, so that nothing is kept from the frame
// before, as after a jump of the scroll bar or a new zoom.
void PaintFrames(benchmark::State& state, CourseOf courseOf, double zoom, bool afresh) {
    const Course* course = Prepare(state, courseOf);
    if (!course) return;
    auto play = PlayedAlong(state, *course, static_cast<std::size_t>(state.range(0)));
    if (!play) return;
    QImage frame(kView, QImage::Format_RGB32);
    frame.fill(Qt::white);
    const QPointF around = ScrollAround(*play, zoom);
    std::vector<QPointF> scrolls{around};
    if (afresh) scrolls.emplace_back(std::max(0.0, around.x() - kView.width()), around.y());
    for (auto _ : state) {
        for (const QPointF& scroll : scrolls) PaintGame(*play, frame, zoom, scroll);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["trail"] = double(play->walker().Trail().size());
    state.SetItemsProcessed(state.iterations() * std::int64_t(scrolls.size()));
}

// The same frame over and over, as when the window repaints with nothing changed.
void BM_PlayPaint(benchmark::State& state, CourseOf courseOf, double zoom) {
    PaintFrames(state, courseOf, zoom, false);
}
void BM_PlayPaintAfresh(benchmark::State& state, CourseOf courseOf, double zoom) {
    PaintFrames(state, courseOf, zoom, true);
}

// A step back at the end of the whole solution's trail and a frame, then
// the step forward again and a frame, as the window repaints after every
// move with the view following the walker.
void BM_PlayStepAndPaint(benchmark::State& state, CourseOf courseOf, double zoom) {
    const Course* course = Prepare(state, courseOf);
    if (!course) return;
    const std::size_t cells = course->solution.size() - 1;
    auto play = PlayedAlong(state, *course, cells);
    if (!play) return;
    QImage frame(kView, QImage::Format_RGB32);
    frame.fill(Qt::white);
    for (auto _ : state) {
        ArrowTo(*play, course->solution[cells - 2]);
        PaintGame(*play, frame, zoom, ScrollAround(*play, zoom));
        ArrowTo(*play, course->solution[cells - 1]);
        PaintGame(*play, frame, zoom, ScrollAround(*play, zoom));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["trail"] = double(cells);
    state.SetItemsProcessed(state.iterations() * 2);
}

constexpr std::int64_t kWhole = 0;

BENCHMARK_CAPTURE(BM_PlayStart, square, SquareCourse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayStepBackAndForth, square, SquareCourse)->Arg(1)->Arg(kWhole)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayRun, square, SquareCourse)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayDragAlong, square, SquareCourse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayDragAcross, square, SquareCourse)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayStatusText, square, SquareCourse)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayPaint, square_actual, SquareCourse, 1.0)
    ->Arg(10000)->Arg(100000)->Arg(kWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayPaint, square_fit, SquareCourse, kFit)
    ->Arg(10000)->Arg(100000)->Arg(kWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayPaintAfresh, square_actual, SquareCourse, 1.0)
    ->Arg(10000)->Arg(100000)->Arg(kWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayStepAndPaint, square_actual, SquareCourse, 1.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayStepAndPaint, square_fit, SquareCourse, kFit)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_CAPTURE(BM_PlayStart, hex, HexCourse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayStepBackAndForth, hex, HexCourse)->Arg(1)->Arg(kWhole)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayRun, hex, HexCourse)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayDragAlong, hex, HexCourse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayPaint, hex_actual, HexCourse, 1.0)
    ->Arg(10000)->Arg(100000)->Arg(kWhole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PlayPaint, hex_fit, HexCourse, kFit)
    ->Arg(10000)->Arg(100000)->Arg(kWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
