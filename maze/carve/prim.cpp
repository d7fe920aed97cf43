// Prim's algorithm as a growing frontier: the maze starts as one random cell;
// each step takes a random frontier cell (one beside the maze, not in it)
// and joins it to a random neighbour already in the maze, which opens the
// wall by going into it.
//
// Draws, in order: the start cell, RandomBelow(cells); then for each step
// the frontier cell, RandomBelow(frontier size), and one draw for the
// neighbour in the maze, PickSide over those neighbours. The frontier is a
// list; a taken cell is replaced by the last one, and a joined cell's new
// frontier neighbours are appended in the order Up, Down, Left, Right.

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

namespace {

constexpr std::uint8_t kFrontier = 0x20;  // a scratch bit: in the frontier list
constexpr std::uint8_t kInMaze = CarvedMaze::kEnteredMask | CarvedMaze::kStart;

} // namespace

CarveResult Prim(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    // The frontier never holds more cells than the maze has.
    WorkTable<std::int32_t> frontier(maze.cellCount());
    if (!frontier) return CarveResult::OutOfMemory;
    Carving run(maze, seed, progress);
    const CellGrid& grid = run.grid;
    std::uint8_t* codes = run.codes;

    std::int32_t size = 0;
    const auto join = [&](std::int32_t cell) {
        const unsigned outside = grid.SidesWhere(codes, cell, grid.SidesOf(cell),
                                                 [](std::uint8_t code) { return code == 0; });
        for (unsigned side = 0; side < 4; ++side) {
            if ((outside >> side & 1u) == 0) continue;
            const std::int32_t next = cell + grid.Step(side);
            codes[next] = kFrontier;
            frontier[size++] = next;
        }
    };

    join(run.StartAtRandomCell(maze));
    while (size > 0) {
        const auto taken = static_cast<std::int32_t>(RandomBelow(run.random, static_cast<std::uint32_t>(size)));
        const std::int32_t cell = frontier[taken];
        frontier[taken] = frontier[--size];
        const unsigned inside = grid.SidesWhere(codes, cell, grid.SidesOf(cell),
                                                [](std::uint8_t code) { return (code & kInMaze) != 0; });
        const unsigned side = PickSide(inside, static_cast<unsigned>(run.random.Next()));
        codes[cell] = 0;
        grid.Open(codes, cell + grid.Step(side), OppositeSide(side), sink);
        join(cell);
        if (!run.ticker.Tick()) return CarveResult::Cancelled;
    }
    return CarveResult::Done;
}

} // namespace maze::carve
