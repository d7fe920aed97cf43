#include "maze/carve/algorithms.h"

namespace maze::carve {

CarveResult Backtracker(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    const auto keepGoing = [&progress](std::int64_t entered, std::int64_t total) {
        return !progress || progress(entered, total);
    };
    // Without a listener the search runs with an empty sink the compiler removes.
    if (!sink) return CarveInto(maze, seed, [](const WallOpening&) {}, keepGoing);
    return CarveInto(maze, seed, sink, keepGoing);
}

} // namespace maze::carve
