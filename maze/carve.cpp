/*
 * Carves with the backtracker, handing size, seed and progress unchanged to CarveGrid.
 */
#include "maze/carve_maze.h"

#include "maze/carve/algorithm.h"

namespace maze {

CarveOutcome Carve(std::int32_t cols, std::int32_t rows, std::uint32_t seed, const CarveProgress& progress) {
    return CarveGrid(Algorithm::Backtracker, cols, rows, seed, progress);
}

} // namespace maze
