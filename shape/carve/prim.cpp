// Prim's algorithm over a graph, as a growing frontier: the maze starts as
// one random cell; each step takes a random frontier cell (one beside the
// maze, not in it) and joins it to a random neighbour already in the maze,
// which opens the side by going into it. When the frontier runs out with
// cells left, they lie in other parts: the first of them in cell order
// starts the next part.
//
// Draws, in order: the start cell, RandomBelow(cells); then for each step
// the frontier cell, RandomBelow(frontier size), and one draw for the
// neighbour in the maze, Pick over those neighbours in side order. The
// frontier is a list; a taken cell is replaced by the last one, and a
// joined cell's new frontier neighbours are appended in side order.

#include "maze/carve/cell_grid.h"
#include "shape/carve/graph_carving.h"

namespace shape::carve {

namespace {

constexpr std::uint8_t kFrontier = 1;
constexpr std::uint8_t kInMaze = 2;

} // namespace

CarveResult Prim(GraphCarving& run) {
    const MazeGraph& graph = run.graph;
    maze::carve::WorkTable<std::uint8_t> states(run.cells);
    // The frontier never holds more cells than the graph has.
    maze::carve::WorkTable<std::int32_t> frontier(run.cells);
    if (!states || !frontier) return CarveResult::OutOfMemory;
    std::uint8_t* state = states.data();

    std::int32_t size = 0;
    const auto join = [&](std::int32_t cell) {
        state[cell] = kInMaze;
        const int sides = graph.SideCount(cell);
        for (int side = 0; side < sides; ++side) {
            const std::int32_t next = graph.Neighbour(cell, side);
            if (next == MazeGraph::kOutside || state[next] != 0) continue;
            state[next] = kFrontier;
            frontier[size++] = next;
        }
    };
    const auto inMaze = [state](std::int32_t cell) { return state[cell] == kInMaze; };

    std::int32_t cursor = 0;
    for (std::int32_t start = run.RandomCell(); start < run.cells;
         start = NextCellWhere(cursor, run.cells, [state](std::int32_t cell) { return state[cell] == 0; })) {
        join(start);
        while (size > 0) {
            const auto taken =
                static_cast<std::int32_t>(maze::carve::RandomBelow(run.random, static_cast<std::uint32_t>(size)));
            const std::int32_t cell = frontier[taken];
            frontier[taken] = frontier[--size];
            run.OpenInto(cell, run.PickOf(run.SidesWhere(cell, inMaze)));
            join(cell);
            if (!run.Tick()) return CarveResult::Cancelled;
        }
    }
    return CarveResult::Done;
}

} // namespace shape::carve
