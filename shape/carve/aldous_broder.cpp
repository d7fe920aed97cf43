// The Aldous–Broder algorithm over a graph: a random walk over a part from
// a random cell; whenever the walk enters a cell for the first time, the
// side it crossed is opened, going the way the walk went. Every perfect
// maze of a part is equally likely. A walk never leaves its part: once it
// has entered all of the part's cells, the first cell not yet entered in
// cell order starts a walk over the next part.
//
// Draws, in order: the start cell, RandomBelow(cells); then the steps, one
// draw each, Pick(side count), an outer side passed over.

#include "maze/carve/cell_grid.h"
#include "maze/grid_parts.h"
#include "shape/carve/graph_carving.h"

namespace shape::carve {

CarveResult AldousBroder(GraphCarving& run) {
    const MazeGraph& graph = run.graph;
    maze::carve::WorkTable<std::uint8_t> table(run.cells);
    if (!table) return CarveResult::OutOfMemory;
    std::optional<maze::GridParts> parts = maze::FindParts(graph);
    if (!parts) return CarveResult::OutOfMemory;
    std::uint8_t* entered = table.data();
    maze::carve::WalkChecks checks(run.progress, run.cells);

    std::int64_t joined = 0;
    std::int32_t cursor = 0;
    for (std::int32_t cell = run.RandomCell(); cell < run.cells;
         cell = NextCellWhere(cursor, run.cells, [entered](std::int32_t c) { return entered[c] == 0; })) {
        entered[cell] = 1;
        ++joined;
        for (std::int32_t left = parts->sizes[parts->partOf[cell]] - 1; left > 0;) {
            const int side = run.Pick(graph.SideCount(cell));
            const std::int32_t next = graph.Neighbour(cell, side);
            if (next == MazeGraph::kOutside) continue;
            if (entered[next] == 0) {
                run.Open(cell, side);
                entered[next] = 1;
                ++joined;
                --left;
                if (!run.Tick()) return CarveResult::Cancelled;
            }
            cell = next;
            if (!checks.Step(joined)) return CarveResult::Cancelled;
        }
    }
    return CarveResult::Done;
}

} // namespace shape::carve
