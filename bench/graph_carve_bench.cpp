#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "bench/bench_pictures.h"
#include "maze/carve/algorithm.h"
#include "maze/carve_maze.h"
#include "shape/carve_graph.h"
#include "shape/make_shape.h"
#include "shape/mask.h"
#include "shape/masked_graph.h"
#include "shape/rect_graph.h"

namespace {

// Carves `graph` with the algorithm at `index` of the table into a fresh
// maze each time, telling a sink that sums the openings; reports cells per
// second.
void CarveRepeatedly(benchmark::State& state, const shape::MazeGraph& graph, std::size_t index) {
    const maze::AlgorithmInfo& info = maze::Algorithms()[index];
    for (auto _ : state) {
        std::optional<shape::GraphMaze> maze = shape::GraphMaze::Allocate(graph);
        std::uint64_t sum = 0;
        const shape::SideSink sink = [&sum](const shape::SideOpening& o) {
            sum += static_cast<std::uint32_t>(o.cell) * 8u + static_cast<std::uint32_t>(o.side);
        };
        if (!maze || shape::CarveGraph(info.algorithm, graph, *maze, bench::kBenchSeed, sink) !=
                         maze::CarveResult::Done) {
            state.SkipWithError("carving failed");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * graph.cellCount());
}

// Every algorithm that carves graphs, over the square grid as a graph
// (RectGraph) of 4096 × 4096 cells through CarveGraph. Argument: the
// algorithm's place in the table, the backtracker first; CarveWith/algorithm:N
// of carve_bench is the same algorithm on the square grid's own table.
void BM_CarveGraph(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    constexpr std::int32_t kSide = 4096;
    const shape::RectGraph graph({kSide, kSide, kSide, kSide});
    state.SetLabel(std::string(maze::Algorithms()[index].name));
    CarveRepeatedly(state, graph, index);
}

// The shapes a cell's time is compared over, each of about a million
// cells: 1024 × 1024 of the grids, a circle of 690 rings, hexagons cut to
// a disc; BM_CarveSquareTable carves the square grid's own table at the
// same size, the yardstick a cell of each is held to.
constexpr std::int32_t kShapeSide = 1024;
constexpr std::int32_t kCircleRings = 690;

struct BenchShape {
    const char* name;
    shape::ShapeKind kind;
    bool disc;
};

constexpr BenchShape kBenchShapes[] = {
    {"rect", shape::ShapeKind::Rect, false},
    {"hex", shape::ShapeKind::Hex, false},
    {"triangle", shape::ShapeKind::Triangle, false},
    {"circle", shape::ShapeKind::Circle, false},
    {"hex in a disc", shape::ShapeKind::Hex, true},
};

shape::Mask DiscMask() {
    constexpr std::int32_t kSize = 256;
    shape::Mask mask(kSize, kSize);
    for (std::int32_t y = 0; y < kSize; ++y)
        for (std::int32_t x = 0; x < kSize; ++x) {
            const std::int32_t dx = 2 * x + 1 - kSize, dy = 2 * y + 1 - kSize;
            if (dx * dx + dy * dy <= kSize * kSize) mask.SetDark(x, y);
        }
    return mask;
}

std::unique_ptr<shape::MazeGraph> GraphOf(const BenchShape& bench) {
    const std::int32_t rows = bench.kind == shape::ShapeKind::Circle ? kCircleRings : kShapeSide;
    const maze::MazeParameters parameters{4 * kShapeSide, 4 * kShapeSide, kShapeSide, rows};
    shape::MadeShape made = shape::MakeShape(bench.kind, parameters);
    if (!bench.disc || !made.graph) return std::move(made.graph);
    return std::move(shape::MakeMaskedShape(std::move(made.graph), DiscMask(), shape::MazeBox(parameters)).graph);
}

// Arguments: the shape's place in kBenchShapes, the algorithm's in the table.
void BM_CarveShape(benchmark::State& state) {
    const BenchShape& bench = kBenchShapes[state.range(0)];
    const auto index = static_cast<std::size_t>(state.range(1));
    const std::unique_ptr<shape::MazeGraph> graph = GraphOf(bench);
    if (!graph) {
        state.SkipWithError("no graph");
        return;
    }
    state.SetLabel(std::string(bench.name) + " " + std::string(maze::Algorithms()[index].name));
    CarveRepeatedly(state, *graph, index);
}

// The yardstick of BM_CarveShape: the square grid's own table at the same
// size, through CarveWith with a sink that sums the openings.
void BM_CarveSquareTable(benchmark::State& state) {
    const maze::AlgorithmInfo& info = maze::Algorithms()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel("square " + std::string(info.name));
    for (auto _ : state) {
        std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(kShapeSide, kShapeSide);
        std::uint64_t sum = 0;
        const maze::OpeningSink sink = [&sum](const maze::WallOpening& o) {
            sum += static_cast<std::uint32_t>(o.cell) * 4u + static_cast<std::uint32_t>(o.direction);
        };
        if (!carved || maze::CarveWith(info.algorithm, *carved, bench::kBenchSeed, sink) != maze::CarveResult::Done) {
            state.SkipWithError("carving failed");
            break;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t{kShapeSide} * kShapeSide);
}

void EveryGraphAlgorithm(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t index = 0; index < maze::Algorithms().size(); ++index)
        if (shape::CarvesGraphs(maze::Algorithms()[index].algorithm)) benchmark->Arg(static_cast<std::int64_t>(index));
}

void EveryShapeAndAlgorithm(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t index = 0; index < maze::Algorithms().size(); ++index) {
        if (!shape::CarvesGraphs(maze::Algorithms()[index].algorithm)) continue;
        for (std::size_t bench = 0; bench < std::size(kBenchShapes); ++bench)
            benchmark->Args({static_cast<std::int64_t>(bench), static_cast<std::int64_t>(index)});
    }
}

BENCHMARK(BM_CarveGraph)->ArgName("algorithm")->Apply(EveryGraphAlgorithm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CarveSquareTable)
    ->ArgName("algorithm")
    ->Apply(EveryGraphAlgorithm)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CarveShape)
    ->ArgNames({"shape", "algorithm"})
    ->Apply(EveryShapeAndAlgorithm)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
