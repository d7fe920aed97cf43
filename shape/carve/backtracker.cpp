// The randomised depth-first search over a graph: from the current cell the
// carving goes into a neighbour not yet entered, opening the side between;
// a cell with none steps back to the cell it was entered from. Each part
// begins at its first cell in cell order, the first part at cell 0 as the
// square grid's search does.
//
// Beside the maze it keeps one byte a cell, the side its cell was entered
// by, which is also the way back: no stack is needed, so a graph of N cells
// takes the maze's N bytes and N more.
//
// Draws: one a visit, Pick(side count), the visit trying the sides
// cyclically from the drawn one; a visit that finds none draws too.

#include "maze/carve/cell_grid.h"
#include "shape/carve/graph_carving.h"

namespace shape::carve {

namespace {

// The table's byte for a part's first cell; other entered cells hold
// 1 + the side leading back, unentered ones 0.
constexpr std::uint8_t kPartStart = 0xFF;

} // namespace

CarveResult Backtracker(GraphCarving& run) {
    const MazeGraph& graph = run.graph;
    maze::carve::WorkTable<std::uint8_t> table(run.cells);
    if (!table) return CarveResult::OutOfMemory;
    std::uint8_t* entered = table.data();

    for (std::int32_t start = 0; start < run.cells; ++start) {
        if (entered[start] != 0) continue;
        entered[start] = kPartStart;
        std::int32_t cell = start;
        for (;;) {
            const int sides = graph.SideCount(cell);
            const int first = run.Pick(sides);
            int taken = -1;
            std::int32_t next = MazeGraph::kOutside;
            for (int k = 0; k < sides && taken < 0; ++k) {
                const int side = (first + k) % sides;
                next = graph.Neighbour(cell, side);
                if (next != MazeGraph::kOutside && entered[next] == 0) taken = side;
            }
            if (taken >= 0) {
                run.Open(cell, taken);
                entered[next] = static_cast<std::uint8_t>(1 + graph.BackSide(cell, taken));
                cell = next;
                if (!run.Tick()) return CarveResult::Cancelled;
                continue;
            }
            if (entered[cell] == kPartStart) break;
            cell = graph.Neighbour(cell, entered[cell] - 1);
        }
    }
    return CarveResult::Done;
}

} // namespace shape::carve
