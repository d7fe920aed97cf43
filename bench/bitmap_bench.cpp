#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "bench/bench_pictures.h"
#include "bench/page_faults.h"
#include "tests/support/temp_folder.h"
#include "bmpfile/bitmap_image.h"
#include "bmpfile/bitmap_layout.h"
#include "bmpfile/write_bitmap_file.h"
#include "platform/os/atomic_file.h"

namespace {

// What one iteration does with the drawn picture.
enum class Step {
    Encode,         // EncodeBitmap alone: a fresh file block, header and rows
    EncodeAndWrite, // WriteBitmapFile: what saving costs a user
    Write,          // writing an already encoded file, as dd writes its bytes
    WriteAndSync,   // the same, then fdatasync, as dd conv=fdatasync
};

struct StepRow {
    Step step;
    const char* name;
};

constexpr std::array kSteps{
    StepRow{Step::Encode, "Encode"},
    StepRow{Step::EncodeAndWrite, "WriteBitmapFile"},
    StepRow{Step::Write, "WriteEncoded"},
    StepRow{Step::WriteAndSync, "WriteEncodedSynced"},
};
constexpr std::array kPictures{bench::kDefaultPicture, bench::kLargePicture};
constexpr std::array kDisplayDepths{32, 24, 8};

bool SyncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool WriteEncoded(Step step, const bmp::BitmapImage& encoded, const std::string& path) {
    const std::array<std::span<const std::byte>, 2> pieces{
        std::span<const std::byte>(encoded.fileHeader),
        std::span<const std::byte>(encoded.block.data(), encoded.block.size()),
    };
    if (platform::WriteFileAtomically(path, pieces)) return false;
    return step != Step::WriteAndSync || SyncFile(path);
}

// Runs one step; false when it failed. `encoded` is needed by the write
// steps only.
bool RunStep(Step step, const platform::Raster& raster, int depth, const bmp::BitmapImage* encoded,
             const std::string& path) {
    switch (step) {
    case Step::Encode: {
        bmp::EncodeResult result = bmp::EncodeBitmap(raster, depth);
        benchmark::DoNotOptimize(result.image);
        return result.image.has_value();
    }
    case Step::EncodeAndWrite: return bmp::WriteBitmapFile(raster, depth, path).ok();
    case Step::Write:
    case Step::WriteAndSync: return WriteEncoded(step, *encoded, path);
    }
    return false;
}

// A written file must have the layout's length; a benchmark of a writer that
// comes up short would measure nothing worth having. Removes the file.
bool CheckAndRemoveFile(Step step, const std::string& path, const bmp::BitmapLayout& layout) {
    if (step == Step::Encode) return true;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    std::filesystem::remove(path, error);
    return bytes == static_cast<std::uintmax_t>(layout.FileBytes());
}

// Reports file bytes per second, pixels per second (items) and the minor
// page faults one iteration takes. Files go to a fresh folder under /tmp
// and are deleted between iterations, outside the timing.
void BM_Bitmap(benchmark::State& state, Step step, const bench::BenchPicture& picture, int depth) {
    const platform::Raster* raster = bench::DrawnPicture(picture);
    testing_support::TempFolder folder;
    if (raster == nullptr || folder.path().empty()) {
        state.SkipWithError("no picture or no folder under /tmp");
        return;
    }
    const auto layout = bmp::LayoutFor(raster->width(), raster->height(), depth);
    const bool writesEncoded = step == Step::Write || step == Step::WriteAndSync;
    std::optional<bmp::BitmapImage> encoded;
    if (writesEncoded) encoded = bmp::EncodeBitmap(*raster, depth).image;
    if (!layout || (writesEncoded && !encoded)) {
        state.SkipWithError("the picture cannot be encoded");
        return;
    }
    const std::string path = folder.File("maze.bmp");
    const std::int64_t faultsBefore = bench::MinorPageFaults();
    for (auto _ : state) {
        if (!RunStep(step, *raster, depth, encoded ? &*encoded : nullptr, path)) {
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
