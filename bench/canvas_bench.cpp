#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "bench/bench_pictures.h"
#include "docview/maze_canvas.h"
#include "docview/zoomed_part.h"
#include "maze/maze_bands.h"
#include "maze/solution_path.h"

namespace {

// The view: a window of 1600 × 1000 pixels onto the large maze.
constexpr QSize kView(1600, 1000);

// The zoom that fits the large picture's height into the view.
constexpr double kFit = 1000.0 / (16000 + maze::kPictureExtra);

const maze::Doors kDoors{maze::Door{maze::Side::Top, 0}, maze::Door{maze::Side::Bottom, 3999}};

std::shared_ptr<const platform::BandSource> MakePicture(const maze::MazeMarks& marks) {
    const maze::CarvedMaze* carved = bench::CarvedPicture(bench::kLargePicture);
    return carved ? std::make_shared<const maze::MazeBands>(*carved, bench::kLargePicture.parameters,
                                                            platform::kWhite, 32, marks)
                  : nullptr;
}

// The picture with only its pixels to go by, as every picture was reduced
// before pictures told the areas of their colours: the reference the
// reduction from the cells is measured against in the same run.
class PixelsOnly : public platform::ForwardingBandSource {
public:
    explicit PixelsOnly(std::shared_ptr<const platform::BandSource> shown) : shown_(std::move(shown)) {}
    bool AreasOf(std::span<const double>, std::span<const double>, std::span<double>) const override { return false; }

protected:
    const platform::BandSource& inner() const override { return *shown_; }

private:
    std::shared_ptr<const platform::BandSource> shown_;
};

QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "canvas_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// The large maze's picture, plain or with its doors and solution (as
// 显示解答 shows it).
std::shared_ptr<const platform::BandSource> LargePicture(bool solved) {
    static const std::vector<std::int32_t> path = [] {
        const maze::CarvedMaze* carved = bench::CarvedPicture(bench::kLargePicture);
        return carved ? maze::Solve(*carved, kDoors).cells : std::vector<std::int32_t>{};
    }();
    static const std::shared_ptr<const platform::BandSource> pictures[2] = {
        MakePicture({}), MakePicture(maze::MazeMarks{kDoors, path})};
    return pictures[solved ? 1 : 0];
}

// The large picture, with the application the canvas posts its news
// through; null, and the benchmark skipped, without memory for it.
std::shared_ptr<const platform::BandSource> StartWithPicture(benchmark::State& state, bool solved = false) {
    Application();
    auto picture = LargePicture(solved);
    if (!picture) state.SkipWithError("no memory for the maze");
    return picture;
}

// Until the canvas says tiles or an overview came.
void WaitForNews(docview::MazeCanvas& canvas) {
    QEventLoop loop;
    canvas.onTilesReady = [&loop] { loop.quit(); };
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

// The part of the zoomed picture the view shows: its middle, or all of it
// when it is smaller than the view.
QRect ViewArea(const docview::MazeCanvas& canvas) {
    const QSize zoomed = canvas.ZoomedSize();
    const QSize shown = kView.boundedTo(zoomed);
    return {QPoint((zoomed.width() - shown.width()) / 2, (zoomed.height() - shown.height()) / 2), shown};
}

void PaintFrame(docview::MazeCanvas& canvas, QImage& frame) {
    QPainter painter(&frame);
    canvas.Paint(painter, ViewArea(canvas), QPoint());
}

// Paints, waiting for tiles between frames, until the whole view is made.
void PaintUntilMade(docview::MazeCanvas& canvas, QImage& frame) {
    while (true) {
        const bool made = canvas.HasTiles(ViewArea(canvas));
        PaintFrame(canvas, frame);
        if (made) return;
        WaitForNews(canvas);
    }
}

// A frame of a view whose tiles are all made: what scrolling and
// repainting cost once the worker has caught up.
void BM_CanvasFrame(benchmark::State& state, double zoom) {
    const auto picture = StartWithPicture(state);
    if (!picture) return;
    docview::MazeCanvas canvas;
    canvas.SetPicture(picture);
    canvas.SetZoom(zoom);
    QImage frame(kView, QImage::Format_RGB32);
    PaintUntilMade(canvas, frame);
    for (auto _ : state) {
        PaintFrame(canvas, frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    const QRect area = ViewArea(canvas);
    state.SetBytesProcessed(state.iterations() * std::int64_t{area.width()} * area.height() * 4);
}

// From a canvas with no tile to the whole view made, repainting as each
// batch of tiles arrives, as the window does after a new picture or zoom.
void BM_CanvasAllTiles(benchmark::State& state, double zoom, bool solved = false) {
    const auto picture = StartWithPicture(state, solved);
    if (!picture) return;
    docview::MazeCanvas canvas;
    canvas.SetZoom(zoom);
    QImage frame(kView, QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.SetPicture(picture);  // forgets every tile
        PaintUntilMade(canvas, frame);
    }
    const QRect area = ViewArea(canvas);
    state.counters["picture_pixels"] =
        benchmark::Counter(double(area.width()) * area.height() / (zoom * zoom), benchmark::Counter::kIsIterationInvariantRate);
}

// The overview of the large picture, 300 pixels across, from nothing.
void BM_CanvasOverview(benchmark::State& state) {
    const auto picture = StartWithPicture(state);
    if (!picture) return;
    docview::MazeCanvas canvas;
    for (auto _ : state) {
        canvas.SetPicture(picture);
        while (canvas.Overview(QSize(300, 300)).isNull()) WaitForNews(canvas);
    }
}

// One tile of 256 × 256 view pixels from the middle of the picture, made
// on this thread: what the worker spends on a tile at each zoom.
void BM_ZoomedTile(benchmark::State& state, double zoom, bool solved = false, bool fromPixels = false) {
    auto picture = StartWithPicture(state, solved);
    if (!picture) return;
    if (fromPixels) picture = std::make_shared<const PixelsOnly>(picture);
    const QSize zoomed = docview::ZoomedSizeOf(QSize(picture->width(), picture->height()), zoom);
    const QRect tile = QRect(QPoint(zoomed.width() / 2, zoomed.height() / 2), QSize(256, 256)) & QRect(QPoint(), zoomed);
    for (auto _ : state) benchmark::DoNotOptimize(docview::MakeZoomedPart(*picture, zoom, tile));
    state.counters["picture_pixels"] = benchmark::Counter(double(tile.width()) * tile.height() / (zoom * zoom),
                                                          benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(BM_ZoomedTile, fit, kFit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomedTile, fit_solved, kFit, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomedTile, fit_from_pixels, kFit, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomedTile, fit_solved_from_pixels, kFit, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomedTile, quarter, 0.25)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomedTile, quarter_from_pixels, 0.25, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomedTile, actual, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZoomedTile, eightfold, 8.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasFrame, fit, kFit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasFrame, quarter, 0.25)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasFrame, actual, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasFrame, eightfold, 8.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CanvasAllTiles, fit, kFit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CanvasAllTiles, fit_solved, kFit, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CanvasAllTiles, quarter, 0.25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CanvasAllTiles, actual, 1.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CanvasAllTiles, eightfold, 8.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasOverview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
