// Wilson's algorithm over a graph: the maze starts as one random cell; from
// each cell not yet in it, taken in cell order, a random walk runs until it
// meets the maze, and the walk with its loops erased joins the maze. Every
// perfect maze of a part is equally likely.
//
// A walk in a part the maze has not reached would never end, so each other
// part first takes its first cell in cell order into the maze, as the
// random cell began the start's part.
//
// The walk keeps, in each cell it passes, the side it last left by, so a
// loop is erased by the walk's own later exit; retracing those sides from
// the walk's first cell follows the loop-erased path, and each cell on it
// opens its side going that way.
//
// Draws, in order: the start cell, RandomBelow(cells); then the walks'
// steps, one draw each, Pick(side count), an outer side passed over.

#include <new>
#include <vector>

#include "maze/carve/cell_grid.h"
#include "maze/grid_parts.h"
#include "shape/carve/graph_carving.h"

namespace shape::carve {

namespace {

// The cell is in the maze; otherwise the low bits hold the side the walk
// last left it by.
constexpr std::uint8_t kInMaze = 0x80;
constexpr std::uint8_t kSideBits = 0x0F;

} // namespace

CarveResult Wilson(GraphCarving& run) {
    const MazeGraph& graph = run.graph;
    maze::carve::WorkTable<std::uint8_t> states(run.cells);
    if (!states) return CarveResult::OutOfMemory;
    std::optional<maze::GridParts> parts = maze::FindParts(graph);
    if (!parts) return CarveResult::OutOfMemory;
    std::vector<bool> reached(static_cast<std::size_t>(parts->count()), false);
    std::uint8_t* state = states.data();
    maze::carve::WalkChecks checks(run.progress, run.cells);

    const std::int32_t start = run.RandomCell();
    state[start] = kInMaze;
    reached[parts->partOf[start]] = true;
    std::int64_t joined = 1;
    for (std::int32_t first = 0; first < run.cells; ++first) {
        if ((state[first] & kInMaze) != 0) continue;
        if (!reached[parts->partOf[first]]) {
            reached[parts->partOf[first]] = true;
            state[first] = kInMaze;
            ++joined;
            continue;
        }
        std::int32_t cell = first;
        do {
            const int side = run.Pick(graph.SideCount(cell));
            const std::int32_t next = graph.Neighbour(cell, side);
            if (next == MazeGraph::kOutside) continue;
            state[cell] = static_cast<std::uint8_t>(side);
            cell = next;
            if (!checks.Step(joined)) return CarveResult::Cancelled;
        } while ((state[cell] & kInMaze) == 0);
        for (cell = first; (state[cell] & kInMaze) == 0;) {
            const int side = state[cell] & kSideBits;
            state[cell] = kInMaze;
            run.Open(cell, side);
            cell = graph.Neighbour(cell, side);
            ++joined;
            if (!run.Tick()) return CarveResult::Cancelled;
        }
    }
    return CarveResult::Done;
}

} // namespace shape::carve
