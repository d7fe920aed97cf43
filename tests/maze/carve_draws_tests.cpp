/*
 * Recomputes mazes with plain versions of four carving algorithms and demands the same openings,
 * in the same order, from the real carver. Each plain version builds a PlainGrid from the size and
 * seed; that object holds both the geometry and the random generator, so all draws of one carving
 * come from a single stream. Start cells, list positions and sides are taken from that stream, and
 * the openings are gathered in the order they are made. The parameterised test runs each pair over
 * several sizes and seeds and compares the whole lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "maze/carve/algorithm.h"
#include "maze/maze_random.h"
#include "tests/maze/algorithm_test_name.h"

using maze::Algorithm;
using maze::Direction;
using maze::WallOpening;

namespace {

// Plain versions of carvings, written from the draws each algorithm's file
// documents, with row and column by division and lists in vectors. The same
// seed must give the same maze in every later version of the program, so
// any change in what is drawn, or in which order, parts the two sequences.
class PlainGrid {
public:
    PlainGrid(std::int32_t cols, std::int32_t rows, std::uint32_t seed) : cols_(cols), rows_(rows) {
        random_.Seed(seed);
    }

    std::int32_t cells() const { return cols_ * rows_; }
    int Draw() { return random_.Next(); }
    // One draw holds 15 bits, 0 to 32767, which covers every n up to 32768; a larger n takes a
    // second draw for the low bits. For n = 34225, draws of 1 and then 5 give 32768 + 5 = 32773.
    // The high draw has a statement of its own because C++ leaves the order of the operands of |
    // open. n must not be 0.
    std::uint32_t Below(std::uint32_t n) {
        if (n <= 32768u) return static_cast<std::uint32_t>(Draw()) % n;
        const auto high = static_cast<std::uint32_t>(Draw());
        return ((high << 15) | static_cast<std::uint32_t>(Draw())) % n;
    }
    // The neighbour of `cell` going `side` (0..3: Up, Down, Left, Right), or −1.
    std::int32_t Next(std::int32_t cell, int side) const {
        // The column test keeps a step from wrapping into another row: in a grid 9 wide, cell 9
        // has column 0, so going left gives −1 and not cell 8 at the end of the row above.
        const std::int32_t row = cell / cols_, col = cell % cols_;
        if (side == 0) return row > 0 ? cell - cols_ : -1;
        if (side == 1) return row < rows_ - 1 ? cell + cols_ : -1;
        if (side == 2) return col > 0 ? cell - 1 : -1;
        return col < cols_ - 1 ? cell + 1 : -1;
    }
    // The sides of `cell` whose neighbour passes `test`, lowest first.
    template <class Test>
    std::vector<int> SidesWhere(std::int32_t cell, Test&& test) const {
        std::vector<int> sides;
        // The ascending order is part of the result, since callers use a draw as an index into
        // this list. The border check comes first so that `test`, which looks cells up in vectors,
        // is not handed −1.
        for (int side = 0; side < 4; ++side)
            if (Next(cell, side) >= 0 && test(Next(cell, side))) sides.push_back(side);
        return sides;
    }

private:
    std::int32_t cols_;
    std::int32_t rows_;
    maze::MazeRandom random_;
};

// Sides count from 0 and the direction codes from 1, so side 3, Right, becomes code 4.
WallOpening Opening(std::int32_t cell, int side) { return {cell, static_cast<Direction>(side + 1)}; }
// The two sides of each pair differ only in the lowest bit: 0 and 1 are Up and Down, 2 and 3 are
// Left and Right.
int Opposite(int side) { return side ^ 1; }

std::vector<WallOpening> PlainPrim(std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    PlainGrid grid(cols, rows, seed);
    std::vector<WallOpening> openings;
    std::vector<char> in(static_cast<std::size_t>(grid.cells()), 0), frontier(in);
    std::vector<std::int32_t> list;
    // Takes a cell into the maze and lists its neighbours that are neither inside nor listed yet.
    // The frontier flag stays set, so no cell enters the list twice, even when several of its
    // neighbours join.
    const auto join = [&](std::int32_t cell) {
        in[cell] = 1;
        for (const int side : grid.SidesWhere(cell, [&](std::int32_t n) { return !in[n] && !frontier[n]; })) {
            frontier[grid.Next(cell, side)] = 1;
            list.push_back(grid.Next(cell, side));
        }
    };
    join(static_cast<std::int32_t>(grid.Below(static_cast<std::uint32_t>(grid.cells()))));
    while (!list.empty()) {
        const std::size_t taken = grid.Below(static_cast<std::uint32_t>(list.size()));
        const std::int32_t cell = list[taken];
        // The last entry fills the gap instead of the rest moving down. This order matters,
        // because the next draw is an index into the list: taking place 1 of four leaves the old
        // place 3 at place 1.
        list[taken] = list.back();
        list.pop_back();
        // Not empty for a listed cell, as it was listed by a neighbour that had just joined, so
        // the remainder below has a divisor. The draw is spent even when there is only one side to
        // choose.
        const std::vector<int> inside = grid.SidesWhere(cell, [&](std::int32_t n) { return in[n] != 0; });
        const int side = inside[static_cast<std::size_t>(grid.Draw()) % inside.size()];
        // Reported from the cell already inside, so the side is turned round: a new cell joined
        // through its Left side is an opening to the Right.
        openings.push_back(Opening(grid.Next(cell, side), Opposite(side)));
        join(cell);
    }
    return openings;
}

// Seven 2-bit sides a draw, lowest first.
struct PlainSides {
    // A reference, so the sides go on in the same stream after the draws for the start cell.
    PlainGrid& grid;
    int bits = 0;
    int left = 0;
    int Next() {
        // Refills only when the seven pairs are spent; the fifteenth bit of a draw is dropped. A
        // draw of 41, binary 101001, gives the sides 1, 2, 2 and then four times 0.
        if (left == 0) {
            bits = grid.Draw();
            left = 7;
        }
        const int side = bits & 3;
        bits >>= 2;
        --left;
        return side;
    }
};

std::vector<WallOpening> PlainAldousBroder(std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    PlainGrid grid(cols, rows, seed);
    std::vector<WallOpening> openings;
    std::vector<char> in(static_cast<std::size_t>(grid.cells()), 0);
    std::int32_t cell = static_cast<std::int32_t>(grid.Below(static_cast<std::uint32_t>(grid.cells())));
    in[cell] = 1;
    PlainSides sides{grid};
    // A perfect maze has one opening fewer than cells, so the walk stops as soon as the last cell
    // is entered. With a single cell the loop takes no draw.
    while (static_cast<std::int32_t>(openings.size()) + 1 < grid.cells()) {
        const int side = sides.Next();
        const std::int32_t next = grid.Next(cell, side);
        // A step off the grid still uses up its two bits, and the walk stays where it is.
        if (next < 0) continue;
        if (!in[next]) {
            in[next] = 1;
            openings.push_back(Opening(cell, side));
        }
        // The walk moves into visited cells too; only the first entry to a cell opens a wall.
        cell = next;
    }
    return openings;
}

std::vector<WallOpening> PlainWilson(std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    PlainGrid grid(cols, rows, seed);
    std::vector<WallOpening> openings;
    std::vector<char> in(static_cast<std::size_t>(grid.cells()), 0);
    std::vector<int> left(static_cast<std::size_t>(grid.cells()), -1);
    in[grid.Below(static_cast<std::uint32_t>(grid.cells()))] = 1;
    // One object serves all the walks, so pairs left over from one walk are the first sides of the
    // next.
    PlainSides sides{grid};
    for (std::int32_t first = 0; first < grid.cells(); ++first) {
        for (std::int32_t cell = first; !in[cell];) {
            const int side = sides.Next();
            if (grid.Next(cell, side) < 0) continue;
            // Coming back to a cell overwrites the side it was left by. That is what erases loops:
            // only the last way out remains for the pass below to follow.
            left[cell] = side;
            cell = grid.Next(cell, side);
        }
        // Retraces the walk by its last exits until it meets the maze. Entries of `left` from
        // earlier walks do no harm, since this walk set the side of each cell it left. A first
        // cell already inside skips both loops.
        for (std::int32_t cell = first; !in[cell]; cell = grid.Next(cell, left[cell])) {
            in[cell] = 1;
            openings.push_back(Opening(cell, left[cell]));
        }
    }
    return openings;
}

std::vector<WallOpening> PlainHuntAndKill(std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    PlainGrid grid(cols, rows, seed);
    std::vector<WallOpening> openings;
    std::vector<char> in(static_cast<std::size_t>(grid.cells()), 0);
    const auto outside = [&](std::int32_t n) { return !in[n]; };
    const auto inside = [&](std::int32_t n) { return in[n] != 0; };
    std::int32_t cell = 0;
    in[0] = 1;
    for (;;) {
        // The list is built anew for each step, and the walk ends without a draw once no neighbour
        // is outside.
        for (std::vector<int> open; !(open = grid.SidesWhere(cell, outside)).empty();) {
            const int side = open[static_cast<std::size_t>(grid.Draw()) % open.size()];
            openings.push_back(Opening(cell, side));
            cell = grid.Next(cell, side);
            in[cell] = 1;
        }
        // The hunt, as described: the first cell, rows from the top, not in
        // the maze but beside it.
        cell = -1;
        for (std::int32_t c = 0; c < grid.cells() && cell < 0; ++c)
            if (!in[c] && !grid.SidesWhere(c, inside).empty()) cell = c;
        // The grid is connected, so while a cell is outside, some outside cell touches the maze;
        // finding none means that all cells are in.
        if (cell < 0) return openings;
        const std::vector<int> joined = grid.SidesWhere(cell, inside);
        const int side = joined[static_cast<std::size_t>(grid.Draw()) % joined.size()];
        openings.push_back(Opening(grid.Next(cell, side), Opposite(side)));
        in[cell] = 1;
    }
}

struct DrawCase {
    Algorithm algorithm;
    std::vector<WallOpening> (*plain)(std::int32_t cols, std::int32_t rows, std::uint32_t seed);
};

class DocumentedDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(DocumentedDraws, GiveTheOpeningsOfAPlainVersion) {
    const DrawCase& c = GetParam();
    struct Grid {
        std::int32_t cols;
        std::int32_t rows;
    };
    // 185 × 185 has more cells than one draw can name, so the start takes two.
    for (const Grid grid : {Grid{1, 1}, Grid{6, 1}, Grid{1, 5}, Grid{9, 7}, Grid{40, 25}, Grid{185, 185}}) {
        for (const std::uint32_t seed : {1u, 99u, 4000000000u}) {
            SCOPED_TRACE(std::to_string(grid.cols) + "x" + std::to_string(grid.rows) + " seed " + std::to_string(seed));
            // A fresh maze for each seed, so that walls opened by one carving cannot affect the
            // next.
            auto carved = maze::CarvedMaze::Allocate(grid.cols, grid.rows);
            ASSERT_TRUE(carved);
            std::vector<WallOpening> openings;
            ASSERT_EQ(maze::CarveWith(c.algorithm, *carved, seed,
                                      [&openings](const WallOpening& o) { openings.push_back(o); }),
                      maze::CarveResult::Done);
            EXPECT_EQ(openings, c.plain(grid.cols, grid.rows, seed));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Algorithms, DocumentedDraws,
                         testing::Values(DrawCase{Algorithm::Prim, PlainPrim},
                                         DrawCase{Algorithm::Wilson, PlainWilson},
                                         DrawCase{Algorithm::AldousBroder, PlainAldousBroder},
                                         DrawCase{Algorithm::HuntAndKill, PlainHuntAndKill}),
                         [](const testing::TestParamInfo<DrawCase>& info) {
                             return AlgorithmTestName(info.param.algorithm);
                         });

} // namespace
