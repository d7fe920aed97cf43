// The growing tree over a graph: a list of active cells, at first one
// random cell. Each step works on the newest active cell or on a random
// one, at even odds: it opens the side to a random neighbour not yet in the
// maze, going into it, and makes that neighbour the newest; a cell with no
// such neighbour leaves the list. When the list runs out with cells left,
// they lie in other parts: the first of them in cell order starts the list
// again.
//
// Draws, in order: the start cell, RandomBelow(cells); then for each step
// one draw for newest or random (RandomHalf), for a random one
// RandomBelow(list length) until an active cell comes up, and for a cell
// with a neighbour not in the maze one draw for the side (Pick, in side
// order).

#include "maze/carve/active_cells.h"
#include "maze/carve/cell_grid.h"
#include "shape/carve/graph_carving.h"

namespace shape::carve {

CarveResult GrowingTree(GraphCarving& run) {
    const MazeGraph& graph = run.graph;
    maze::carve::WorkTable<std::uint8_t> table(run.cells);
    // Each cell is added to the list once at most.
    maze::carve::WorkTable<std::int32_t> list(run.cells);
    if (!table || !list) return CarveResult::OutOfMemory;
    std::uint8_t* inMaze = table.data();
    maze::carve::ActiveCells cells(list.data());
    const auto outside = [inMaze](std::int32_t cell) { return inMaze[cell] == 0; };

    std::int32_t cursor = 0;
    for (std::int32_t start = run.RandomCell(); start < run.cells; start = NextCellWhere(cursor, run.cells, outside)) {
        inMaze[start] = 1;
        cells.Add(start);
        while (cells.active() > 0) {
            const std::int32_t index =
                maze::carve::RandomHalf(run.random) ? cells.Newest() : cells.Random(run.random);
            const std::int32_t cell = cells.CellAt(index);
            const SideList open = run.SidesWhere(cell, outside);
            if (open.count == 0) {
                cells.Retire(index);
                continue;
            }
            const int side = run.PickOf(open);
            run.Open(cell, side);
            const std::int32_t next = graph.Neighbour(cell, side);
            inMaze[next] = 1;
            cells.Add(next);
            if (!run.Tick()) return CarveResult::Cancelled;
        }
    }
    return CarveResult::Done;
}

} // namespace shape::carve
