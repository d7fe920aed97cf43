#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

#include "bench/bench_pictures.h"
#include "bench/page_faults.h"
#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "pngfile/png_stream.h"

namespace {

// A picture a few rows high and far wider than any band, one cell across:
// the rows the PNG writer cannot take whole at little cost.
constexpr bench::BenchPicture kWidePicture{"wide", {16000000, 1, 1, 1}};

constexpr std::array kPictures{bench::kDefaultPicture, bench::kLargePicture, kWidePicture};
constexpr std::array kDisplayDepths{32, 8, 1};

const maze::CarvedMaze* CarvedOf(const bench::BenchPicture& picture) {
    if (picture.parameters.m_nCols > 1 || picture.parameters.m_nRows > 1) return bench::CarvedPicture(picture);
    static const std::optional<maze::CarvedMaze> single = maze::Carve(1, 1, bench::kBenchSeed).maze;
    return single ? &*single : nullptr;
}

// StreamPng into a sink that only counts the bytes. Reports pixels per
// second (items), file bytes per second and the minor page faults one
// iteration takes.
void BM_StreamPng(benchmark::State& state, const bench::BenchPicture& picture, int depth) {
    const maze::CarvedMaze* carved = CarvedOf(picture);
    if (carved == nullptr) {
        state.SkipWithError("no maze");
        return;
    }
    const maze::MazeBands bands(*carved, picture.parameters, platform::kWhite, 32);
    std::int64_t fileBytes = 0;
    const std::int64_t faultsBefore = bench::MinorPageFaults();
    for (auto _ : state) {
        fileBytes = 0;
        const auto result = png::StreamPng(bands, depth, [&fileBytes](std::span<const std::byte> piece) {
            fileBytes += std::ssize(piece);
            return true;
        });
        if (result != bmp::StreamResult::Written) {
            state.SkipWithError("the PNG was not written");
            break;
        }
    }
    state.counters["faults"] = benchmark::Counter(static_cast<double>(bench::MinorPageFaults() - faultsBefore),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
    state.SetItemsProcessed(state.iterations() * bench::PixelsOf(picture.parameters));
    state.SetBytesProcessed(state.iterations() * fileBytes);
}

const bool kRegistered = [] {
    for (const bench::BenchPicture& picture : kPictures) {
        for (int depth : kDisplayDepths) {
            const std::string name = std::string("StreamPng/") + picture.name + "/" + std::to_string(depth) + "bit";
            benchmark::RegisterBenchmark(name.c_str(), BM_StreamPng, picture, depth)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

} // namespace
