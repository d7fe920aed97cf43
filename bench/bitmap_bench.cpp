#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "bench/bench_pictures.h"
#include "bench/page_faults.h"
#include "bmpfile/bitmap_layout.h"
#include "bmpfile/bitmap_stream.h"
#include "bmpfile/write_bitmap_file.h"
#include "maze/maze_bands.h"
#include "tests/support/temp_folder.h"

namespace {

// What one iteration does with the carved maze.
enum class Step {
    Stream,        // make and encode every band, handing them to a sink that drops them
    Save,          // WriteBitmapFile: the whole save a user waits for, synced
    SameBytesDd,   // the file's number of bytes written in 4 MiB pieces and synced, as dd conv=fdatasync
};

struct StepRow {
    Step step;
    const char* name;
};

constexpr std::array kSteps{
    StepRow{Step::Stream, "StreamToNowhere"},
    StepRow{Step::Save, "WriteBitmapFile"},
    StepRow{Step::SameBytesDd, "DdSameBytesSynced"},
};
constexpr std::array kPictures{bench::kDefaultPicture, bench::kLargePicture};
constexpr std::array kDisplayDepths{32, 24, 8, 1};

// The baseline: a new file of `bytes` bytes from one reused 4 MiB buffer.
bool WriteLikeDd(const std::string& path, std::int64_t bytes) {
    static const std::vector<char> buffer(4 << 20, 0x55);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (std::int64_t left = bytes; ok && left > 0;) {
        const auto piece = static_cast<std::size_t>(std::min<std::int64_t>(left, std::ssize(buffer)));
        ok = ::write(fd, buffer.data(), piece) == static_cast<ssize_t>(piece);
        left -= static_cast<std::int64_t>(piece);
    }
    ok = ok && ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool RunStep(Step step, const maze::MazeBands& bands, int depth, const bmp::BitmapLayout& layout,
             const std::string& path) {
    switch (step) {
    case Step::Stream: {
        std::int64_t seen = 0;
        const auto result = bmp::StreamBitmap(bands, depth, [&seen](std::span<const std::byte> piece) {
            seen += std::ssize(piece);
            return true;
        });
        return result == bmp::StreamResult::Written && seen == layout.FileBytes();
    }
    case Step::Save: return bmp::WriteBitmapFile(bands, depth, path).ok();
    case Step::SameBytesDd: return WriteLikeDd(path, layout.FileBytes());
    }
    return false;
}

// A written file must have the layout's length; a benchmark of a writer that
// comes up short would measure nothing worth having. Removes the file.
bool CheckAndRemoveFile(Step step, const std::string& path, const bmp::BitmapLayout& layout) {
    if (step == Step::Stream) return true;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    std::filesystem::remove(path, error);
    return bytes == static_cast<std::uintmax_t>(layout.FileBytes());
}

// Reports file bytes per second, pixels per second (items) and the minor
// page faults one iteration takes. Files go to a fresh folder under /tmp and
// are deleted between iterations, outside the timing.
void BM_Bitmap(benchmark::State& state, Step step, const bench::BenchPicture& picture, int depth) {
    const maze::CarvedMaze* carved = bench::CarvedPicture(picture);
    testing_support::TempFolder folder;
    if (carved == nullptr || folder.path().empty()) {
        state.SkipWithError("no maze or no folder under /tmp");
        return;
    }
    const maze::MazeBands bands(*carved, picture.parameters, platform::kWhite, 32);
    const auto layout = bmp::LayoutFor(bands.width(), bands.height(), depth);
    const std::string path = folder.File("maze.bmp");
    const std::int64_t faultsBefore = bench::MinorPageFaults();
    for (auto _ : state) {
        if (!RunStep(step, bands, depth, *layout, path)) {
            state.SkipWithError("the step failed");
            break;
        }
        state.PauseTiming();
        const bool whole = CheckAndRemoveFile(step, path, *layout);
        state.ResumeTiming();
        if (!whole) {
            state.SkipWithError("the file has the wrong length");
            break;
        }
    }
    state.counters["faults"] = benchmark::Counter(static_cast<double>(bench::MinorPageFaults() - faultsBefore),
                                                  benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * bench::PixelsOf(picture.parameters));
    state.SetBytesProcessed(state.iterations() * layout->FileBytes());
}

const bool kRegistered = [] {
    for (const StepRow& row : kSteps) {
        for (const bench::BenchPicture& picture : kPictures) {
            for (int depth : kDisplayDepths) {
                const std::string name =
                    std::string(row.name) + "/" + picture.name + "/" + std::to_string(depth) + "bit";
                benchmark::RegisterBenchmark(name.c_str(), BM_Bitmap, row.step, picture, depth)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
        }
    }
    return true;
}();

} // namespace
