// Kruskal's algorithm: every inner wall in a random order; a wall is opened
// when the cells on its two sides are not yet joined, which a union–find
// table over the cells tells (union by size, path halving).
//
// Wall 2c is the Right wall of cell c, wall 2c + 1 its Down wall; numbers
// naming no inner wall are passed over. The order is that of a keyed
// permutation of 0..2^k − 1 (the least k with 2^k ≥ 2 × cells): a Feistel
// network of four rounds whose halves have ⌈k/2⌉ and ⌊k/2⌋ bits, so the
// order needs no memory. Draws, in order: the four round keys, each two
// draws joined high then low into 30 bits; nothing else is drawn. The cell
// left of or above a wall opens it, going Right or Down.

#include <algorithm>
#include <bit>

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"
#include "maze/carve/cell_parts.h"
#include "maze/carve/wall_order.h"

namespace maze::carve {

namespace {

// n mod d for a fixed d without a division, which costs more than the rest
// of a wall's turn (Lemire, Kaser and Kurz, "Faster remainder by direct
// computation", 2019): exact for every 32-bit n and d ≥ 1.
class Remainder {
public:
    explicit Remainder(std::uint32_t divisor) : factor_(~std::uint64_t{0} / divisor + 1), divisor_(divisor) {}

    std::uint32_t operator()(std::uint32_t n) const {
        const std::uint64_t fraction = factor_ * n;
        // The high 64 bits of fraction × divisor.
        const std::uint64_t low = (fraction & 0xFFFFFFFFu) * divisor_;
        const std::uint64_t high = (fraction >> 32) * divisor_;
        return static_cast<std::uint32_t>((high + (low >> 32)) >> 32);
    }

private:
    std::uint64_t factor_;
    std::uint64_t divisor_;
};

// The inner walls in the order of a WallOrder, each as the cell left of or
// above it and whether it is that cell's Down wall.
class Walls {
public:
    Walls(const CarvedMaze& maze, MazeRandom& random)
        : cells_(static_cast<std::uint32_t>(maze.cellCount())),
          cols_(static_cast<std::uint32_t>(maze.cols())),
          column_(cols_),
          bits_(static_cast<unsigned>(std::max(2, static_cast<int>(std::bit_width(2 * cells_ - 1))))),
          order_(bits_, random) {}

    // The next wall; false when there are no more.
    bool Next(std::int32_t& cell, bool& down) {
        while (index_ < std::uint64_t{1} << bits_) {
            const std::uint32_t wall = order_(static_cast<std::uint32_t>(index_++));
            const std::uint32_t left = wall >> 1;
            down = (wall & 1u) != 0;
            if (left >= cells_ || (down ? left >= cells_ - cols_ : column_(left) == cols_ - 1)) continue;
            cell = static_cast<std::int32_t>(left);
            return true;
        }
        return false;
    }

private:
    std::uint32_t cells_;
    std::uint32_t cols_;
    Remainder column_;
    unsigned bits_;
    WallOrder order_;
    std::uint64_t index_ = 0;
};

} // namespace

CarveResult Kruskal(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    WorkTable<std::int32_t> table(maze.cellCount());
    if (!table) return CarveResult::OutOfMemory;
    std::int32_t* entries = table.data();
    CellParts parts(entries);
    Carving run(maze, seed, progress);
    const CellGrid& grid = run.grid;
    std::uint8_t* codes = run.codes;
    Walls walls(maze, run.random);

    // The walls' cells are spread over the whole table, and a wall that
    // waits for the answer of the one before waits for memory every time.
    // So the walls go in batches: first every wall of a batch is looked up
    // against the parts as they were when the batch began, all at once
    // (a wall whose cells were joined by then stays closed, as it would
    // in its turn); then the rest, now in the cache, are decided in order
    // from the roots found.
    constexpr int kBatch = 512;
    struct Wall {
        std::int32_t cell;
        unsigned side;
        std::int32_t root;
        std::int32_t otherRoot;
    };
    Wall batch[kBatch];
    std::int64_t openings = 0;
    const std::int64_t needed = maze.cellCount() - 1;
    while (openings < needed) {
        int count = 0;
        std::int32_t cell = 0;
        bool down = false;
        while (count < kBatch && walls.Next(cell, down)) {
            const unsigned side = down ? SideOf(Direction::Down) : SideOf(Direction::Right);
            Prefetch(entries + cell);
            Prefetch(entries + cell + grid.Step(side));
            batch[count++] = {cell, side, 0, 0};
        }
        if (count == 0) break;
        int open = 0;
        for (int i = 0; i < count; ++i) {
            Wall wall = batch[i];
            wall.root = parts.RootOf(wall.cell);
            wall.otherRoot = parts.RootOf(wall.cell + grid.Step(wall.side));
            if (wall.root == wall.otherRoot) continue;
            Prefetch(codes + wall.cell + grid.Step(wall.side));
            batch[open++] = wall;
        }
        for (int i = 0; i < open; ++i) {
            const Wall& wall = batch[i];
            const std::int32_t root = parts.RootOf(wall.root);
            const std::int32_t other = parts.RootOf(wall.otherRoot);
            if (root == other) continue;
            parts.Join(root, other);
            grid.Open(codes, wall.cell, wall.side, sink);
            ++openings;
            if (!run.ticker.Tick()) return CarveResult::Cancelled;
        }
    }
    return CarveResult::Done;
}

} // namespace maze::carve
