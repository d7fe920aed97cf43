// Eller's algorithm over the whole table, a row at a time; the carving and
// its draws are EllerRows' (maze/carve/eller_rows.h).

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"
#include "maze/carve/eller_rows.h"

namespace maze::carve {

CarveResult Eller(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    std::optional<EllerRows> carving = EllerRows::Create(maze.cols(), maze.rows(), seed);
    if (!carving) return CarveResult::OutOfMemory;
    CarveTicker ticker(maze, progress);
    std::uint8_t* codes = maze.codes();
    const std::int32_t cols = maze.cols();
    for (std::int32_t row = 0; row < maze.rows(); ++row) {
        std::uint8_t* cells = codes + std::int64_t{row} * cols;
        carving->CarveRow(cells, row + 1 < maze.rows() ? cells + cols : nullptr, sink);
        if (!ticker.TickMany(cols)) return CarveResult::Cancelled;
    }
    return CarveResult::Done;
}

} // namespace maze::carve
