#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench/bench_pictures.h"
#include "bench/page_faults.h"
#include "maze/carve/algorithm.h"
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

// The yardstick: the same search written as plain C on the same kind of
// table (one byte a cell, the side it was entered from), with a loop over
// the four directions, a division per visit and nothing else. Returns a
// checksum of its openings.
std::uint64_t PlainCarve(int cols, int rows, unsigned seed) {
    const long cells = (long)cols * rows;
    unsigned char* entered = (unsigned char*)calloc((size_t)cells, 1);
    if (entered == NULL) return 0;
    const long step[4] = {-cols, cols, -1, 1};
    unsigned state = seed;
    std::uint64_t sum = 0;
    long p = 0;
    entered[0] = 5;
    for (;;) {
        state = state * 214013u + 2531011u;
        const int first = (int)((state >> 16) & 0x7FFF) % 4;
        const long row = p / cols, col = p % cols;
        int taken = -1;
        for (int k = 0; k < 4 && taken < 0; ++k) {
            const int d = (first + k) % 4;
            const int exists = d == 0 ? row > 0 : d == 1 ? row < rows - 1 : d == 2 ? col > 0 : col < cols - 1;
            if (exists && entered[p + step[d]] == 0) taken = d;
        }
        if (taken >= 0) {
            sum += (std::uint64_t)p * 4u + (unsigned)taken + 1u;
            p += step[taken];
            entered[p] = (unsigned char)(taken + 1);
            continue;
        }
        if (entered[p] == 5) break;
        p -= step[entered[p] - 1];
    }
    free(entered);
    return sum;
}

void BM_PlainCarve(benchmark::State& state) {
    const auto cols = static_cast<int>(state.range(0));
    const auto rows = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(PlainCarve(cols, rows, bench::kBenchSeed));
    state.SetItemsProcessed(state.iterations() * std::int64_t{cols} * rows);
}

// Aldous–Broder's walk as plain C: the same generator, the start cell and
// then each step two bits of a draw (seven steps a draw), a side beyond the
// grid passed over, exactly as the program's walk on the square grid, so
// both take the same steps. Returns the steps, counted as it goes.
std::uint64_t PlainAldousBroder(int cols, int rows, unsigned seed) {
    const long cells = (long)cols * rows;
    unsigned char* entered = (unsigned char*)calloc((size_t)cells, 1);
    if (entered == NULL) return 0;
    const long step[4] = {-cols, cols, -1, 1};
    unsigned state = seed;
    const auto next = [&state] {
        state = state * 214013u + 2531011u;
        return (state >> 16) & 0x7FFFu;
    };
    long p;
    if (cells <= 32768) {
        p = (long)(next() % (unsigned)cells);
    } else {
        const unsigned high = next(), low = next();
        p = (long)(((high << 15) | low) % (unsigned)cells);
    }
    entered[p] = 16;
    long left = cells - 1, row = p / cols, col = p % cols;
    std::uint64_t steps = 0;
    unsigned bits = 0, fields = 0;
    while (left > 0) {
        if (fields == 0) bits = next(), fields = 7;
        const unsigned d = bits & 3u;
        bits >>= 2, --fields;
        ++steps;
        const int exists = d == 0 ? row > 0 : d == 1 ? row < rows - 1 : d == 2 ? col > 0 : col < cols - 1;
        if (!exists) continue;
        p += step[d];
        row += d == 0 ? -1 : d == 1 ? 1 : 0;
        col += d == 2 ? -1 : d == 3 ? 1 : 0;
        if (entered[p] == 0) entered[p] = (unsigned char)(1u << d), --left;
    }
    free(entered);
    return steps;
}

// A walk's length, and the time it takes a step.
void CountSteps(benchmark::State& state, std::uint64_t steps) {
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["seconds_a_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The two walks side by side at 1024 × 1024 cells; `steps` is the walk's
// length, so that the time a step is the time over it.
void BM_PlainAldousBroder(benchmark::State& state) {
    std::uint64_t steps = 0;
    for (auto _ : state) benchmark::DoNotOptimize(steps = PlainAldousBroder(1024, 1024, bench::kBenchSeed));
    CountSteps(state, steps);
}

void BM_AldousBroder(benchmark::State& state) {
    const std::uint64_t steps = PlainAldousBroder(1024, 1024, bench::kBenchSeed);
    for (auto _ : state) {
        std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(1024, 1024);
        if (!carved ||
            maze::CarveWith(maze::Algorithm::AldousBroder, *carved, bench::kBenchSeed, {}) != maze::CarveResult::Done) {
            state.SkipWithError("carving failed");
            break;
        }
        benchmark::DoNotOptimize(carved->codes()[7]);
    }
    CountSteps(state, steps);
}

BENCHMARK(BM_PlainAldousBroder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AldousBroder)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arguments: columns, rows. Reports cells per second (items), the bytes of
// the carving table swept per second, and the minor page faults one carving
// takes (its table is fresh memory every time).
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
    state.SetBytesProcessed(state.iterations() * cells);
}

// Every algorithm of the table through CarveWith, as the program calls it,
// into a table of its own each time. Argument: the algorithm's place in
// the table; the backtracker is the first, so ratios come from one run.
void BM_CarveWith(benchmark::State& state) {
    const maze::AlgorithmInfo& info = maze::Algorithms()[static_cast<std::size_t>(state.range(0))];
    constexpr std::int32_t kSide = 4096;
    state.SetLabel(std::string(info.name));
    for (auto _ : state) {
        std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(kSide, kSide);
        ChecksumSink sum;
        const maze::OpeningSink sink = [&sum](const maze::WallOpening& opening) { sum(opening); };
        if (!carved || maze::CarveWith(info.algorithm, *carved, bench::kBenchSeed, sink) != maze::CarveResult::Done) {
            state.SkipWithError("carving failed");
            break;
        }
        benchmark::DoNotOptimize(sum.sum);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t{kSide} * kSide);
}

void EveryAlgorithm(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t index = 0; index < maze::Algorithms().size(); ++index)
        benchmark->Arg(static_cast<std::int64_t>(index));
}

BENCHMARK(BM_CarveWith)->ArgName("algorithm")->Apply(EveryAlgorithm)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_CarveMaze)
    ->ArgNames({"cols", "rows"})
    ->Args({1000, 1000})
    ->Args({2048, 2048})  // a table of exactly 4 MiB: the smallest that BigBlock puts in huge pages
    ->Args({4000, 4000})
    ->Args({4096, 4096})  // halvek-cli's whole run of 16 M cells is held against this (bench/cli_startup.sh)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_PlainCarve)
    ->ArgNames({"cols", "rows"})
    ->Args({1000, 1000})
    ->Args({4000, 4000})
    ->Args({4096, 4096})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
