#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <optional>

#include <sys/mman.h>

#include "bench/page_faults.h"
#include "platform/os/big_block.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// An anonymous mapping that is kept out of huge pages even where they are
// the system's default: the baseline that BigBlock's huge pages are
// measured against.
class SmallPageMapping {
public:
    explicit SmallPageMapping(std::size_t bytes) : size_(bytes) {
        void* raw = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) return;
        madvise(raw, bytes, MADV_NOHUGEPAGE);
        data_ = static_cast<std::byte*>(raw);
    }
    SmallPageMapping(const SmallPageMapping&) = delete;
    SmallPageMapping& operator=(const SmallPageMapping&) = delete;
    ~SmallPageMapping() {
        if (data_) munmap(data_, size_);
    }
    std::byte* data() { return data_; }

private:
    std::byte* data_ = nullptr;
    std::size_t size_;
};

enum class Pages { Huge, Small };

// Argument: MiB. One iteration takes a fresh block, writes every byte of it
// once and gives it back, as a new picture or file block is first filled.
// Reports bytes per second, minor page faults per iteration, and how much
// of the block huge pages backed while it was full.
void BM_FirstFill(benchmark::State& state, Pages pages) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * kMiB;
    const std::int64_t faultsBefore = bench::MinorPageFaults();
    std::int64_t hugeKiB = 0;
    for (auto _ : state) {
        platform::BigBlock block;
        std::optional<SmallPageMapping> mapping;
        std::byte* data = nullptr;
        if (pages == Pages::Huge) {
            block = platform::BigBlock::Allocate(bytes);
            data = block.data();
        } else {
            data = mapping.emplace(bytes).data();
        }
        if (data == nullptr) {
            state.SkipWithError("no memory for the block");
            break;
        }
        std::memset(data, 0x5A, bytes);
        benchmark::ClobberMemory();
        hugeKiB += bench::AnonHugePagesKiB();
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(bench::MinorPageFaults() - faultsBefore), perIteration);
    state.counters["huge_MiB"] = benchmark::Counter(static_cast<double>(hugeKiB) / 1024.0, perIteration);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// Argument: MiB. Writing a block whose pages are already there: the memory
// bandwidth that a first fill would reach without faults.
void BM_Refill(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * kMiB;
    platform::BigBlock block = platform::BigBlock::Allocate(bytes);
    if (!block) {
        state.SkipWithError("no memory for the block");
        return;
    }
    std::memset(block.data(), 1, bytes);
    for (auto _ : state) {
        std::memset(block.data(), 0x5A, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

BENCHMARK_CAPTURE(BM_FirstFill, huge_pages, Pages::Huge)
    ->ArgName("MiB")
    ->Arg(64)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FirstFill, small_pages, Pages::Small)
    ->ArgName("MiB")
    ->Arg(64)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Refill)->ArgName("MiB")->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
