#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"
#include "maze/carve/remainder.h"
#include "maze/carve/side_sets.h"
#include "maze/carve/wall_order.h"
#include "maze/carved_maze.h"
#include "maze/grid.h"
#include "maze/maze_random.h"

namespace maze::carve {

// The square grid as the carvings of any grid (maze/carve/<name>.h) see it,
// with its own draw rules. Sides are in SquareGrid's order (Up, Down, Left,
// Right). The state of a cell is its byte of the maze's table: a carving
// opening into a cell sets its kEntered bit, so a cell is in the maze when
// it has one or kStart (kJoined); the scratch bits are the carving's marks
// and clear again when it ends. A position keeps the cell's row and column,
// so that which sides lead off the grid needs no division.
//
// Draws: a pick among k things is one draw modulo k; a random walk takes
// its sides two bits at a time from a draw (DirectionDraws); Kruskal's
// walls are numbered two a cell, its Right and its Down wall.
template <class Sink>
class SquareCarving {
public:
    static constexpr bool kConnected = true;
    static constexpr std::uint8_t kJoined = CarvedMaze::kEnteredMask | CarvedMaze::kStart;
    static constexpr std::uint8_t kFrontier = 0x20;
    static constexpr std::uint8_t kMark = 0x80;

    using Position = maze::carve::Position;

    SquareCarving(CarvedMaze& maze, std::uint32_t seed, Sink sink, const CarveProgress& progress)
        : state(maze.codes()), progress(progress), maze_(maze), grid_(maze), sink_(sink), ticker_(maze, progress) {
        random.Seed(seed);
    }

    std::int32_t cells() const { return static_cast<std::int32_t>(maze_.cellCount()); }
    Position At(std::int32_t cell) const {
        const std::int32_t row = cell / grid_.cols();
        return {cell, row, cell - row * grid_.cols()};
    }
    // The cell after `at` in cell order.
    Position After(Position at) const {
        ++at.cell;
        if (++at.col == grid_.cols()) {
            at.col = 0;
            ++at.row;
        }
        return at;
    }
    int SideCount(const Position&) const { return 4; }

    // The sides of `at` whose neighbour's state passes `test`.
    template <class Test>
    unsigned SidesWhere(const Position& at, Test&& test) const {
        return grid_.SidesWhere(state, at.cell, at.Sides(grid_), test);
    }
    // The sides of `at` whose neighbour has no state yet, without a branch:
    // a missing neighbour reads `at` itself, which is in the maze.
    unsigned UnenteredSides(const Position& at) const {
        // The grid's copy of the size, which no store into the table can
        // change, rather than the maze's, which the compiler reads again
        // after each.
        const std::int32_t cell = at.cell, cols = grid_.cols();
        return unsigned{state[at.row > 0 ? cell - cols : cell] == 0} |
               unsigned{state[at.row < grid_.rows() - 1 ? cell + cols : cell] == 0} << 1 |
               unsigned{state[at.col > 0 ? cell - 1 : cell] == 0} << 2 |
               unsigned{state[at.col < cols - 1 ? cell + 1 : cell] == 0} << 3;
    }
    // The cell beyond side `side` of `at`, or kOutside.
    std::int32_t Beyond(const Position& at, int side) const {
        return (at.Sides(grid_) >> side & 1u) != 0 ? at.cell + grid_.Step(static_cast<unsigned>(side)) : kOutside;
    }
    // The neighbour beyond a side that has one.
    std::int32_t NeighbourOf(std::int32_t cell, int side) const {
        return cell + grid_.Step(static_cast<unsigned>(side));
    }
    static int BackSide(const Position&, int side) { return side ^ 1; }
    Position Step(Position at, int side) const {
        at.Move(grid_, static_cast<unsigned>(side));
        return at;
    }
    Position Enter(const Position& at, int side, std::int32_t) const { return Step(at, side); }

    // Makes `cell` the first of the maze.
    void Start(std::int32_t cell) {
        state[cell] = CarvedMaze::kStart;
        ticker_.CountStart();
    }
    // Opens side `side` of `cell`, going into the neighbour, which joins
    // the maze; tells the sink and returns the neighbour.
    std::int32_t Open(std::int32_t cell, int side) {
        const std::int32_t next = NeighbourOf(cell, side);
        state[next] |= static_cast<std::uint8_t>(1u << side);
        sink_(WallOpening{cell, SquareGrid::DirectionOf(side)});
        return next;
    }
    std::int32_t Open(const Position& at, int side) { return Open(at.cell, side); }
    // The table already says by which side each cell was entered.
    void KeepWayBack(std::int32_t, int) {}
    // The side that leads back to the cell `at` was entered from, or −1 at
    // the start.
    int WayBack(const Position& at) const {
        const unsigned code = state[at.cell];
        return (code & CarvedMaze::kStart) != 0 ? -1 : std::countr_zero(code) ^ 1;
    }
    void KeepWalkSide(std::int32_t cell, int side) { state[cell] = static_cast<std::uint8_t>(side << kWalkShift); }
    int WalkSide(std::int32_t cell) const { return state[cell] >> kWalkShift & 3; }
    void ClearMarks() { ClearScratch(maze_); }

    // Unsigned, which the draw (0..32767) always is: a signed remainder
    // costs more.
    int Pick(int count) {
        return static_cast<int>(static_cast<unsigned>(random.Next()) % static_cast<unsigned>(count));
    }
    int PickSide(unsigned sides) { return NthSide(sides, static_cast<unsigned>(Pick(static_cast<int>(SideCountOf(sides))))); }
    // A random walk's sides, seven from each draw, which take over the
    // generator: the carving draws nothing else after them.
    class WalkDraws {
    public:
        explicit WalkDraws(const MazeRandom& random) : draws_(random) {}
        int Next(const Position&) { return static_cast<int>(draws_.Next()); }

    private:
        DirectionDraws draws_;
    };
    WalkDraws StartWalks() { return WalkDraws(random); }

    // The hunt's cell: since the carving starts at cell 0, every cell
    // before the first cell not in the maze is in it, and that cell has one
    // in the maze above it or to its left. A cursor keeps where the last
    // hunt stopped, so the hunts together pass over each cell once.
    class Hunt {
    public:
        explicit Hunt(const SquareCarving& run) : state_(run.state), cells_(run.cells()) {}
        void Joined(const Position&) {}
        // The cell, or −1 when every cell is in the maze.
        std::int32_t Next() {
            while (cursor_ < cells_ && state_[cursor_] != 0) ++cursor_;
            return cursor_ < cells_ ? cursor_ : -1;
        }

    private:
        const std::uint8_t* state_;
        std::int32_t cells_;
        std::int32_t cursor_ = 0;
    };

    // Wall 2c is the Right wall of cell c, wall 2c + 1 its Down wall, in
    // the order of a WallOrder over 0..2^k − 1, the least k ≥ 2 with
    // 2^k ≥ 2 × cells; a number naming no inner wall is passed over.
    class Walls {
    public:
        explicit Walls(SquareCarving& run)
            : cells_(static_cast<std::uint32_t>(run.cells())), cols_(static_cast<std::uint32_t>(run.maze_.cols())),
              column_(cols_), bits_(static_cast<unsigned>(std::max(2, static_cast<int>(std::bit_width(2 * cells_ - 1))))),
              order_(bits_, run.random) {}

        // The next wall, from its cell left of or above it; false when
        // there are no more.
        bool Next(std::int32_t& cell, int& side, std::int32_t& other) {
            while (index_ < std::uint64_t{1} << bits_) {
                const std::uint32_t wall = order_(static_cast<std::uint32_t>(index_++));
                const std::uint32_t left = wall >> 1;
                const bool down = (wall & 1u) != 0;
                if (left >= cells_ || (down ? left >= cells_ - cols_ : column_(left) == cols_ - 1)) continue;
                cell = static_cast<std::int32_t>(left);
                side = down ? SquareGrid::kDown : SquareGrid::kRight;
                other = cell + (down ? static_cast<std::int32_t>(cols_) : 1);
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
    // Two numbers a cell fit 32 bits whatever the grid.
    bool WallsFit() const { return true; }

    // The grid is one part.
    bool FindParts() { return true; }
    std::int64_t PartSizeOf(std::int32_t) const { return maze_.cellCount(); }

    bool Tick() { return ticker_.Tick(); }

    std::uint8_t* state;
    const CarveProgress& progress;
    MazeRandom random;

private:
    static constexpr unsigned kWalkShift = 5;
    CarvedMaze& maze_;
    CellGrid grid_;
    Sink sink_;
    CarveTicker ticker_;
};

} // namespace maze::carve
