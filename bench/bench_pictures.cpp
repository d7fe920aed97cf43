/*
 * Makes the benchmarks' inputs on first request and keeps them in two separate caches, one of
 * rasters and one of carved mazes. Neither cache is locked, so calls must not overlap.
 */
#include "bench/bench_pictures.h"

#include <map>
#include <memory>
#include <string>

#include "maze/carve_maze.h"
#include "maze/maze_picture.h"

namespace bench {

namespace {
constexpr int kDepth = 32;
}

std::int64_t CellsOf(const maze::MazeParameters& parameters) {
    // Widened before multiplying: 50000 × 50000 would not fit in a 32-bit int.
    return std::int64_t{parameters.m_nCols} * parameters.m_nRows;
}

std::int64_t PixelsOf(const maze::MazeParameters& parameters) {
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    return std::int64_t{size.width} * size.height;
}

const platform::Raster* DrawnPicture(const BenchPicture& picture) {
    static std::map<std::string, std::unique_ptr<platform::Raster>> drawn;
    // The name alone is the key, so pictures with different parameters need different names.
    auto found = drawn.find(picture.name);
    if (found != drawn.end()) return found->second.get();

    maze::MazePicture made = maze::MakeMazePicture(picture.parameters, kDepth, platform::kWhite, [] { return kBenchSeed; });
    // A failure is not stored, so the next call tries again.
    if (!made.raster || made.result != maze::DrawResult::Done) return nullptr;
    auto owned = std::make_unique<platform::Raster>(std::move(*made.raster));
    return drawn.emplace(picture.name, std::move(owned)).first->second.get();
}

const maze::CarvedMaze* CarvedPicture(const BenchPicture& picture) {
    static std::map<std::string, std::unique_ptr<maze::CarvedMaze>> carved;
    auto found = carved.find(picture.name);
    if (found != carved.end()) return found->second.get();
    maze::CarveOutcome outcome = maze::Carve(picture.parameters.m_nCols, picture.parameters.m_nRows, kBenchSeed);
    if (!outcome.maze) return nullptr;
    auto owned = std::make_unique<maze::CarvedMaze>(std::move(*outcome.maze));
    // Entries are never erased, so the pointer stays valid for later callers.
    return carved.emplace(picture.name, std::move(owned)).first->second.get();
}

} // namespace bench
