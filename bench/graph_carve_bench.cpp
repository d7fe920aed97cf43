#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "bench/bench_pictures.h"
#include "maze/carve/algorithm.h"
#include "shape/carve_graph.h"
#include "shape/rect_graph.h"

namespace {

// Every algorithm that carves graphs, over the square grid as a graph
// (RectGraph) of 4096 × 4096 cells through CarveGraph with a sink that sums
// the openings, a fresh maze each time. Argument: the algorithm's place in
// the table, the backtracker first; CarveWith/algorithm:N of carve_bench is
// the same algorithm on the square grid's own table.
void BM_CarveGraph(benchmark::State& state) {
    const maze::AlgorithmInfo& info = maze::Algorithms()[static_cast<std::size_t>(state.range(0))];
    constexpr std::int32_t kSide = 4096;
    const shape::RectGraph graph({kSide, kSide, kSide, kSide});
    state.SetLabel(std::string(info.name));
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
    state.SetItemsProcessed(state.iterations() * std::int64_t{kSide} * kSide);
}

void EveryGraphAlgorithm(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t index = 0; index < maze::Algorithms().size(); ++index)
        if (shape::CarvesGraphs(maze::Algorithms()[index].algorithm)) benchmark->Arg(static_cast<std::int64_t>(index));
}

BENCHMARK(BM_CarveGraph)->ArgName("algorithm")->Apply(EveryGraphAlgorithm)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
