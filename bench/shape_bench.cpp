#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/new_bytes.h"
#include "shape/make_shape.h"

namespace {

// Arguments of every case: the shape's place in the table of shapes, then
// columns and rows, in a picture of 20000 × 20000 pixels.
constexpr std::int32_t kSide = 20000;

maze::MazeParameters ParametersOf(const benchmark::State& state) {
    return {kSide, kSide, static_cast<std::int32_t>(state.range(1)), static_cast<std::int32_t>(state.range(2))};
}

// The case's shape; no graph, and the case skipped, when it cannot be made.
shape::MadeShape Make(benchmark::State& state) {
    const shape::ShapeInfo& info = shape::Shapes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(info.name));
    shape::MadeShape made = shape::MakeShape(info.kind, ParametersOf(state));
    if (!made.graph) state.SkipWithError("the shape could not be made");
    return made;
}

// The heap a graph takes, its own object included.
void CountGraphBytes(benchmark::State& state) {
    const std::size_t before = bench::NewBytes();
    const shape::MadeShape made = Make(state);
    state.counters["graph_bytes"] = static_cast<double>(bench::NewBytes() - before);
}

// Walks the picture in bands of 64 rows, as drawing does, reading the
// first side of every cell each band visits. Reports cells visited per
// second (items) and visits per cell: how much the bands overlap in cells.
void BM_Bands(benchmark::State& state) {
    const shape::MadeShape made = Make(state);
    if (!made.graph) return;
    const shape::MazeGraph& graph = *made.graph;
    constexpr double kBand = 64;
    std::int64_t visits = 0;
    for (auto _ : state) {
        double sum = 0;
        for (double top = 0; top < kSide + maze::kPictureExtra; top += kBand) {
            graph.ForEachCellAcross(top, top + kBand - 1, [&](std::int32_t cell) {
                sum += graph.Side(cell, 0).from.y;
                ++visits;
            });
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(visits);
    state.counters["visits_per_cell"] = double(visits) / double(state.iterations()) / graph.cellCount();
    CountGraphBytes(state);
}

// Every side of every cell asked for its neighbour, as carving asks.
void BM_Neighbours(benchmark::State& state) {
    const shape::MadeShape made = Make(state);
    if (!made.graph) return;
    const shape::MazeGraph& graph = *made.graph;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell)
            for (int side = 0; side < graph.SideCount(cell); ++side) sum += graph.Neighbour(cell, side);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * graph.cellCount());
}

// 16 M cells of each shape; the circle with 2000 rings has 8.6 M.
void EveryShape(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"shape", "cols", "rows"});
    for (std::size_t index = 0; index < shape::Shapes().size(); ++index) {
        const bool circle = shape::Shapes()[index].kind == shape::ShapeKind::Circle;
        benchmark->Args({static_cast<std::int64_t>(index), circle ? 1 : 4096, circle ? 2000 : 4096});
    }
}

BENCHMARK(BM_Bands)->Apply(EveryShape)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Neighbours)->Apply(EveryShape)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
