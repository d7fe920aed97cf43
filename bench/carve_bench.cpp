#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_pictures.h"
#include "bench/page_faults.h"
#include "maze/carve_maze.h"

namespace {

// The least a sink can do and still depend on every opening: the compiler
// cannot drop the calls because the sum is handed to DoNotOptimize.
struct ChecksumSink {
    std::uint64_t sum = 0;
    void operator()(const maze::WallOpening& opening) {
        sum += static_cast<std::uint32_t>(opening.cell) * 4u + static_cast<std::uint32_t>(opening.direction);
    }
};

// Arguments: columns, rows. Reports cells per second (items), the bytes of
// the two carving tables swept per second, and the minor page faults one
// carving takes (its tables are fresh memory every time).
void BM_CarveMaze(benchmark::State& state) {
    const auto cols = static_cast<std::int32_t>(state.range(0));
    const auto rows = static_cast<std::int32_t>(state.range(1));
    const std::int64_t faultsBefore = bench::MinorPageFaults();
    for (auto _ : state) {
        ChecksumSink sink;
        if (maze::CarveMaze(cols, rows, bench::kBenchSeed, sink) != maze::CarveResult::Done) {
            state.SkipWithError("carving failed");
            break;
        }
        benchmark::DoNotOptimize(sink.sum);
    }
    state.counters["faults"] = benchmark::Counter(static_cast<double>(bench::MinorPageFaults() - faultsBefore),
                                                  benchmark::Counter::kAvgIterations);
    const std::int64_t cells = std::int64_t{cols} * rows;
    state.SetItemsProcessed(state.iterations() * cells);
    state.SetBytesProcessed(state.iterations() * cells * 2 * std::int64_t{sizeof(std::int32_t)});
}

BENCHMARK(BM_CarveMaze)
    ->ArgNames({"cols", "rows"})
    ->Args({1000, 1000})
    ->Args({1024, 1024})  // tables of exactly 4 MiB: the smallest that BigBlock puts in huge pages
    ->Args({4000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
