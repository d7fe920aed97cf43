// The growing tree: a list of active cells, at first one random cell. Each
// step works on the newest active cell or on a random one, at even odds: it
// opens the wall to a random neighbour not yet in the maze, going into it,
// and makes that neighbour the newest; a cell with no such neighbour leaves
// the list.
//
// The list keeps the order cells were added in. A cell that leaves it from
// the middle is only marked (its entry made negative); marked cells are passed over
// when the newest is wanted, drawn again when a random one is, and swept
// out, keeping the order, once they are as many as the active ones.
//
// Draws, in order: the start cell, RandomBelow(cells); then for each step
// one draw for newest or random (RandomHalf), for a random one
// RandomBelow(list length) until an active cell comes up, and for a cell
// with a neighbour not in the maze one draw for the side (PickSide).

#include "maze/carve/active_cells.h"
#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"

namespace maze::carve {

CarveResult GrowingTree(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    // Each cell is added to the list once at most.
    WorkTable<std::int32_t> list(maze.cellCount());
    if (!list) return CarveResult::OutOfMemory;
    Carving run(maze, seed, progress);
    const CellGrid& grid = run.grid;
    std::uint8_t* codes = run.codes;
    MazeRandom& random = run.random;
    ActiveCells cells(list.data());

    cells.Add(run.StartAtRandomCell(maze));
    while (cells.active() > 0) {
        const std::int32_t index = RandomHalf(random) ? cells.Newest() : cells.Random(random);
        const std::int32_t cell = cells.CellAt(index);
        const unsigned open =
            grid.SidesWhere(codes, cell, grid.SidesOf(cell), [](std::uint8_t code) { return code == 0; });
        if (open == 0) {
            cells.Retire(index);
            continue;
        }
        const unsigned side = PickSide(open, static_cast<unsigned>(random.Next()));
        grid.Open(codes, cell, side, sink);
        cells.Add(cell + grid.Step(side));
        if (!run.ticker.Tick()) return CarveResult::Cancelled;
    }
    return CarveResult::Done;
}

} // namespace maze::carve
