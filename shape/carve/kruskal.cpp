// Kruskal's algorithm over a graph: every inner side in a random order; a
// side is opened when the cells on its two sides are not yet joined, which
// a union–find table over the cells tells. Parts of the graph are never
// joined, so each becomes a tree of its own.
//
// Slot c × 2^s + k names side k of cell c, 2^s being the least power of
// two at least the most sides any cell has. A slot naming no side, an
// outer side, or a side seen from its higher-numbered cell is passed over,
// so each wall comes up once and is opened from its lower-numbered cell.
// The order is that of a WallOrder over 0..2^k − 1, the least k ≥ 2 with
// 2^k ≥ the slots; it needs no memory, but at most 2^32 slots, so a graph
// of more cells than that allows (over half a billion, whose table alone
// would take gigabytes) is refused as OutOfMemory. Draws: the order's four
// keys; nothing else is drawn.

#include <algorithm>
#include <bit>

#include "maze/carve/cell_grid.h"
#include "maze/carve/cell_parts.h"
#include "maze/carve/wall_order.h"
#include "shape/carve/graph_carving.h"

namespace shape::carve {

namespace {

// The inner sides in the order of a WallOrder.
class Walls {
public:
    Walls(const MazeGraph& graph, std::uint32_t cells, unsigned shift, unsigned bits, maze::MazeRandom& random)
        : graph_(graph), cells_(cells), shift_(shift), bits_(bits), order_(bits, random) {}

    // The next wall, as a side of its lower-numbered cell and the cell
    // beyond; false when there are no more.
    bool Next(std::int32_t& cell, int& side, std::int32_t& other) {
        while (index_ < std::uint64_t{1} << bits_) {
            const std::uint32_t slot = order_(static_cast<std::uint32_t>(index_++));
            if (slot >> shift_ >= cells_) continue;
            cell = static_cast<std::int32_t>(slot >> shift_);
            side = static_cast<int>(slot & ((1u << shift_) - 1));
            if (side >= graph_.SideCount(cell)) continue;
            // kOutside is lower than any cell.
            other = graph_.Neighbour(cell, side);
            if (other > cell) return true;
        }
        return false;
    }

private:
    const MazeGraph& graph_;
    std::uint32_t cells_;
    unsigned shift_;
    unsigned bits_;
    maze::carve::WallOrder order_;
    std::uint64_t index_ = 0;
};

} // namespace

CarveResult Kruskal(GraphCarving& run) {
    int most = 1;
    for (std::int32_t cell = 0; cell < run.cells; ++cell) most = std::max(most, run.graph.SideCount(cell));
    const auto shift = static_cast<unsigned>(std::bit_width(static_cast<unsigned>(most - 1)));
    const std::uint64_t slots = static_cast<std::uint64_t>(run.cells) << shift;
    if (slots > std::uint64_t{1} << 32) return CarveResult::OutOfMemory;
    maze::carve::WorkTable<std::int32_t> table(run.cells);
    if (!table) return CarveResult::OutOfMemory;
    std::int32_t* entries = table.data();
    maze::carve::CellParts parts(entries);
    Walls walls(run.graph, static_cast<std::uint32_t>(run.cells), shift,
                std::max(2u, static_cast<unsigned>(std::bit_width(slots - 1))), run.random);

    // As on the square grid, the walls' cells lie anywhere in the table, so
    // a batch of walls is looked up at once against the parts as they were
    // when it began, their entries asked for ahead; the walls still between
    // parts are then decided in order from the roots found.
    constexpr int kBatch = 512;
    struct Wall {
        std::int32_t cell;
        int side;
        std::int32_t other;
    };
    Wall batch[kBatch];
    std::int32_t roots[kBatch][2];
    for (;;) {
        int count = 0;
        for (Wall wall{}; count < kBatch && walls.Next(wall.cell, wall.side, wall.other);) {
            maze::carve::Prefetch(entries + wall.cell);
            maze::carve::Prefetch(entries + wall.other);
            batch[count++] = wall;
        }
        if (count == 0) return CarveResult::Done;
        for (int i = 0; i < count; ++i) {
            roots[i][0] = parts.RootOf(batch[i].cell);
            roots[i][1] = parts.RootOf(batch[i].other);
        }
        for (int i = 0; i < count; ++i) {
            if (roots[i][0] == roots[i][1]) continue;
            const std::int32_t root = parts.RootOf(roots[i][0]), other = parts.RootOf(roots[i][1]);
            if (root == other) continue;
            parts.Join(root, other);
            run.Open(batch[i].cell, batch[i].side);
            if (!run.Tick()) return CarveResult::Cancelled;
        }
    }
}

} // namespace shape::carve
