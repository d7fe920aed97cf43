#include "bench/bench_pictures.h"

#include <map>
#include <memory>
#include <string>

#include "maze/maze_picture.h"
#include "platform/raster/surface.h"

namespace bench {

namespace {
constexpr int kDepth = 32;
}

std::int64_t CellsOf(const maze::MazeParameters& parameters) {
    return std::int64_t{parameters.m_nCols} * parameters.m_nRows;
}

std::int64_t PixelsOf(const maze::MazeParameters& parameters) {
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    return std::int64_t{size.width} * size.height;
}

const platform::Raster* DrawnPicture(const BenchPicture& picture) {
    static std::map<std::string, std::unique_ptr<platform::Raster>> drawn;
    auto found = drawn.find(picture.name);
    if (found != drawn.end()) return found->second.get();

    const maze::PictureSize size = maze::PictureSizeFor(picture.parameters);
    auto raster = platform::Raster::Create(size.width, size.height, kDepth);
    if (!raster) return nullptr;
    auto owned = std::make_unique<platform::Raster>(std::move(*raster));
    platform::Surface surface(kDepth);
    platform::Raster* kept = surface.SelectRaster(owned.get());
    const auto result =
        maze::DrawMaze(surface, picture.parameters, platform::kWhite, [] { return kBenchSeed; });
    surface.SelectRaster(kept);
    if (result != maze::DrawResult::Done) return nullptr;
    return drawn.emplace(picture.name, std::move(owned)).first->second.get();
}

} // namespace bench
