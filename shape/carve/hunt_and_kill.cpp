// Hunt-and-kill over a graph: from cell 0 the carving walks to random
// neighbours not yet in the maze; when it is stuck it hunts for the
// lowest-numbered cell not in the maze beside one that is, joins it to a
// random such neighbour (which opens the side going into it) and walks on
// from there. When no cell is beside the maze but some are left, they lie
// in other parts: the first of them starts a new walk.
//
// On the square grid the hunt's cell is simply the first cell not in the
// maze; a graph in general (a mask with arms) has cells not in the maze
// before it that nothing in the maze touches yet. So the cells beside the
// maze are kept as a bit a cell, set as their neighbours join, and the hunt
// looks for the lowest set bit from the lowest one set so far, 64 cells a
// step.
//
// Draws, in order: for each step of a walk, one draw for the side among the
// neighbours not in the maze (Pick, in side order); for each hunt, one draw
// for the side among the neighbours in the maze. A stuck walk and a new
// part take no draw.

#include <bit>
#include <new>
#include <vector>

#include "maze/carve/cell_grid.h"
#include "shape/carve/graph_carving.h"

namespace shape::carve {

namespace {

// Cells not in the maze with a neighbour that is, as a bit a cell.
class Beside {
public:
    explicit Beside(std::int32_t cells) : words_((static_cast<std::size_t>(cells) + 63) / 64, 0) {}

    void Add(std::int32_t cell) {
        words_[static_cast<std::size_t>(cell) / 64] |= std::uint64_t{1} << (cell % 64);
        if (cell < lowest_) lowest_ = cell;
    }
    void Remove(std::int32_t cell) { words_[static_cast<std::size_t>(cell) / 64] &= ~(std::uint64_t{1} << (cell % 64)); }

    // The lowest cell held, or −1 when none is.
    std::int32_t Lowest() {
        for (std::size_t word = static_cast<std::size_t>(lowest_) / 64; word < words_.size(); ++word) {
            if (words_[word] == 0) continue;
            lowest_ = static_cast<std::int32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(words_[word])));
            return lowest_;
        }
        lowest_ = kNone;
        return -1;
    }

private:
    static constexpr std::int32_t kNone = INT32_MAX;
    std::vector<std::uint64_t> words_;
    std::int32_t lowest_ = kNone;
};

} // namespace

CarveResult HuntAndKill(GraphCarving& run) {
    const MazeGraph& graph = run.graph;
    maze::carve::WorkTable<std::uint8_t> table(run.cells);
    if (!table) return CarveResult::OutOfMemory;
    std::uint8_t* inMaze = table.data();
    Beside beside(run.cells);
    const auto outside = [inMaze](std::int32_t cell) { return inMaze[cell] == 0; };
    const auto inside = [inMaze](std::int32_t cell) { return inMaze[cell] != 0; };
    const auto join = [&](std::int32_t cell) {
        inMaze[cell] = 1;
        beside.Remove(cell);
        const SideList open = run.SidesWhere(cell, outside);
        for (int i = 0; i < open.count; ++i) beside.Add(graph.Neighbour(cell, open.sides[i]));
    };

    std::int32_t cell = 0, cursor = 0;
    join(cell);
    for (;;) {
        // Walk while a neighbour is not in the maze.
        for (SideList open; (open = run.SidesWhere(cell, outside)).count > 0;) {
            const int side = run.PickOf(open);
            run.Open(cell, side);
            cell = graph.Neighbour(cell, side);
            join(cell);
            if (!run.Tick()) return CarveResult::Cancelled;
        }
        cell = beside.Lowest();
        if (cell >= 0) {
            run.OpenInto(cell, run.PickOf(run.SidesWhere(cell, inside)));
            join(cell);
            if (!run.Tick()) return CarveResult::Cancelled;
            continue;
        }
        cell = NextCellWhere(cursor, run.cells, outside);
        if (cell == run.cells) return CarveResult::Done;
        join(cell);
    }
}

} // namespace shape::carve
