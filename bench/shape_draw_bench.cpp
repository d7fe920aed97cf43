/*
 * Compares the cost of drawing one carved maze through the square grid's own bands and through the
 * general shape layer, and also times joining its walls into runs. Each benchmark prepares its
 * maze, scene and buffer before the timed loop, so only the drawing or joining is measured. Both
 * band benchmarks go through ProduceAll with the same band height, depth and background, which
 * keeps their figures comparable.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "bench/bench_pictures.h"
#include "maze/maze_bands.h"
#include "shape/rect_maze.h"
#include "shape/shape_bands.h"
#include "shape/shape_drawing.h"

namespace {

constexpr int kDepth = 32;
// ProduceAll steps by this many rows and the callers size their buffers by it, so both must use
// the same value.
constexpr std::int32_t kBandRows = 64;

// Every band of the picture made once into one band's buffer, on one
// thread: what a picture costs to make, without a raster to fill.
void ProduceAll(const platform::BandSource& bands, std::vector<std::uint8_t>& buffer) {
    const auto width = static_cast<std::size_t>(bands.width());
    // The last band is cut to the rows that remain: a height of 150 gives bands of 64, 64 and 22
    // rows. Each band overwrites the one before it.
    for (std::int32_t top = 0; top < bands.height(); top += kBandRows)
        bands.Produce(top, std::min(kBandRows, bands.height() - top), buffer.data(), width);
}

// The carved bench maze as the shape layer draws it.
struct ShapeMaze {
    // Declared before `maze`, which the constructor builds from it.
    shape::RectGraph graph;
    std::optional<shape::GraphMaze> maze;
    // `maze` stays empty when there is no carved maze to convert, and callers must check it before
    // asking for a scene.
    explicit ShapeMaze(const bench::BenchPicture& picture) : graph(picture.parameters) {
        if (const maze::CarvedMaze* carved = bench::CarvedPicture(picture)) maze = shape::GraphMazeOf(graph, *carved);
    }
    // The scene only points at this object's graph and maze, so the object must outlive it.
    // Calling this with an empty `maze` is not allowed, as it is dereferenced here.
    shape::ShapeScene Scene(std::int32_t wallWidth) const {
        shape::ShapeScene scene;
        scene.graph = &graph;
        scene.maze = &*maze;
        scene.wallWidth = wallWidth;
        return scene;
    }
};

// Pixels are reported as bytes, so the bytes per second shown are pixels per second; items are
// cells.
void Report(benchmark::State& state, const bench::BenchPicture& picture) {
    state.SetItemsProcessed(state.iterations() * bench::CellsOf(picture.parameters));
    state.SetBytesProcessed(state.iterations() * bench::PixelsOf(picture.parameters));
}

// The square grid's own bands, as the yardstick.
void BM_MazeBandsProduce(benchmark::State& state, const bench::BenchPicture& picture) {
    const maze::CarvedMaze* carved = bench::CarvedPicture(picture);
    if (carved == nullptr) {
        state.SkipWithError("no memory for the maze");
        return;
    }
    const maze::MazeBands bands(*carved, picture.parameters, platform::kWhite, kDepth);
    // Holds one full band, with one byte for each pixel.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bands.width()) * kBandRows);
    for (auto _ : state) {
        ProduceAll(bands, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    Report(state, picture);
}

// The same maze drawn from its sides, walls `wallWidth` pixels thick.
void BM_ShapeBandsProduce(benchmark::State& state, const bench::BenchPicture& picture, std::int32_t wallWidth) {
    const ShapeMaze shaped(picture);
    if (!shaped.maze) {
        state.SkipWithError("no memory for the maze");
        return;
    }
    const shape::ShapeScene scene = shaped.Scene(wallWidth);
    // Takes the picture size from the same parameters as the maze, so the shape layer fills a
    // picture made for the same grid.
    const std::optional<shape::ShapeBands> bands =
        shape::ShapeBands::Create(scene, maze::PictureSizeFor(picture.parameters), platform::kWhite, kDepth);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bands->width()) * kBandRows);
    for (auto _ : state) {
        ProduceAll(*bands, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    Report(state, picture);
}

// The walls joined into runs, as a vector picture takes them.
void BM_ForEachWallRun(benchmark::State& state, const bench::BenchPicture& picture) {
    const ShapeMaze shaped(picture);
    if (!shaped.maze) {
        state.SkipWithError("no memory for the maze");
        return;
    }
    const shape::ShapeScene scene = shaped.Scene(1);
    for (auto _ : state) {
        std::int64_t runs = 0;
        // The callback only counts, so the time is that of finding the runs, not of writing them
        // anywhere.
        shape::ForEachWallRun(scene, [&runs](const shape::SideDrawing&) { ++runs; });
        benchmark::DoNotOptimize(runs);
    }
    // Only cells are reported, since no pixels are made here.
    state.SetItemsProcessed(state.iterations() * bench::CellsOf(picture.parameters));
}

BENCHMARK_CAPTURE(BM_MazeBandsProduce, default, bench::kDefaultPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_MazeBandsProduce, large, bench::kLargePicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ShapeBandsProduce, default_walls1, bench::kDefaultPicture, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ShapeBandsProduce, large_walls1, bench::kLargePicture, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Thicker walls on the same large maze show what wall width adds to the cost.
BENCHMARK_CAPTURE(BM_ShapeBandsProduce, large_walls3, bench::kLargePicture, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachWallRun, default, bench::kDefaultPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ForEachWallRun, large, bench::kLargePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
