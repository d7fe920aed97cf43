#include <benchmark/benchmark.h>

#include "bench/bench_pictures.h"
#include "maze/maze_bands.h"
#include "maze/maze_picture.h"
#include "platform/raster/band_painter.h"
#include "platform/raster/surface.h"

namespace {

constexpr int kDepth = 32;

// DrawMaze into a raster whose pages are already touched, as a view's
// second and later generations of the same size are. The first touch of a
// fresh raster is measured apart, in big_block_bench. Reports cells per
// second (items) and picture bytes per second.
void BM_DrawMaze(benchmark::State& state, const bench::BenchPicture& picture) {
    const maze::PictureSize size = maze::PictureSizeFor(picture.parameters);
    auto raster = platform::Raster::Create(size.width, size.height, kDepth);
    if (!raster) {
        state.SkipWithError("no memory for the picture");
        return;
    }
    platform::Surface surface(kDepth);
    platform::Raster* kept = surface.SelectRaster(&*raster);
    const auto seed = [] { return bench::kBenchSeed; };
    maze::DrawMaze(surface, picture.parameters, platform::kWhite, seed);  // touches every page
    for (auto _ : state) {
        if (maze::DrawMaze(surface, picture.parameters, platform::kWhite, seed) != maze::DrawResult::Done) {
            state.SkipWithError("drawing failed");
            break;
        }
        benchmark::DoNotOptimize(raster->At(size.width / 2, size.height / 2));
    }
    surface.SelectRaster(kept);
    state.SetItemsProcessed(state.iterations() * bench::CellsOf(picture.parameters));
    state.SetBytesProcessed(state.iterations() * bench::PixelsOf(picture.parameters) *
                            std::int64_t{sizeof(platform::Pixel)});
}

BENCHMARK_CAPTURE(BM_DrawMaze, default_1030px_100cells, bench::kDefaultPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_DrawMaze, large_16030px_4000cells, bench::kLargePicture)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window's way: the picture painted a band at a time from the carved
// maze, on two threads, into a raster whose pages are already touched.
void BM_PaintBands(benchmark::State& state, const bench::BenchPicture& picture) {
    const maze::PictureSize size = maze::PictureSizeFor(picture.parameters);
    auto raster = platform::Raster::Create(size.width, size.height, kDepth);
    const maze::CarvedMaze* carved = bench::CarvedPicture(picture);
    if (!raster || carved == nullptr) {
        state.SkipWithError("no memory for the picture");
        return;
    }
    const maze::MazeBands bands(*carved, picture.parameters, platform::kWhite, kDepth);
    platform::PaintBands(bands, *raster);  // touches every page
    for (auto _ : state) {
        platform::PaintBands(bands, *raster);
        benchmark::DoNotOptimize(raster->At(size.width / 2, size.height / 2));
    }
    state.SetItemsProcessed(state.iterations() * bench::CellsOf(picture.parameters));
    state.SetBytesProcessed(state.iterations() * bench::PixelsOf(picture.parameters) *
                            std::int64_t{sizeof(platform::Pixel)});
}

BENCHMARK_CAPTURE(BM_PaintBands, default_1030px_100cells, bench::kDefaultPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintBands, large_16030px_4000cells, bench::kLargePicture)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
