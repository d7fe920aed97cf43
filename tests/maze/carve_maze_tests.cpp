/*
 * Tests the depth-first carver against a reference search and against the properties of a perfect
 * maze, along with the random generator and the clock seed. Carve collects the openings in the
 * order the callback receives them, so comparing two lists checks the order too. ReferenceCarve
 * makes its own list from the same seed and counts its draws. The CarveGrid suite puts each size
 * through both checks: equality with the reference, and a replay of the openings that marks the
 * cells reached.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <vector>

#include "maze/carve_maze.h"
#include "maze/clock_seed.h"
#include "maze/maze_random.h"

using maze::CarveMaze;
using maze::CarveResult;
using maze::Direction;
using maze::WallOpening;

namespace {

std::vector<WallOpening> Carve(std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    std::vector<WallOpening> openings;
    const CarveResult result = CarveMaze(cols, rows, seed, [&](const WallOpening& o) { openings.push_back(o); });
    // An EXPECT, since the fatal ASSERT macros of GoogleTest return without a value and cannot be
    // used in a function that returns one.
    EXPECT_EQ(result, CarveResult::Done);
    return openings;
}

// A second, plainly written depth-first search straight from the rules: row
// and column by division, direction codes s..s+3 folded back into 1..4, and
// a count of every draw. Any change in what the real carver draws, tries or
// reports makes the two sequences part.
struct Reference {
    std::vector<WallOpening> openings;
    std::int64_t draws = 0;
};

// Keeps the path on an explicit stack, where `top` is the place of the current cell p. The start
// needs no push, because stack[0] is already 0 from the fill. Precondition: the grid has at least
// one cell and cols * rows fits in 32 bits.
Reference ReferenceCarve(std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    Reference out;
    const std::int32_t n = cols * rows;
    std::vector<int> visited(n, 0);
    std::vector<std::int32_t> stack(n, 0);
    maze::MazeRandom random;
    random.Seed(seed);
    std::int32_t p = 0, top = 0;
    for (;;) {
        visited[p] = 1;
        const std::int32_t row = p / cols, col = p % cols;
        // Drawn on each visit, also when the search comes back to a cell after a dead end, so the
        // order of sides tried there may differ from the first time.
        const int s = random.Next() % 4 + 1;
        ++out.draws;
        bool taken = false;
        // Tries all four directions once, starting at s: for s = 3 the codes 3, 4, 5, 6 fold to 3,
        // 4, 1, 2, that is Left, Right, Up, Down.
        for (int code = s; code < s + 4 && !taken; ++code) {
            const int d = code > 4 ? code - 4 : code;
            std::int32_t next = -1;
            if (d == 1 && row > 0) next = p - cols;
            if (d == 2 && row < rows - 1) next = p + cols;
            if (d == 3 && col > 0) next = p - 1;
            if (d == 4 && col < cols - 1) next = p + 1;
            if (next >= 0 && !visited[next]) {
                out.openings.push_back({p, static_cast<Direction>(d)});
                // Each cell is pushed at most once, because it is marked as visited at the next
                // turn of the loop, so n places are enough for the longest path.
                stack[++top] = next;
                p = next;
                taken = true;
            }
        }
        if (taken) continue;
        // Steps back to the previous cell of the path. Going below 0 means the first cell has
        // nothing left to try, and the search ends without another draw.
        if (--top < 0) return out;
        p = stack[top];
    }
}

// Does no border check: the caller must first rule out a step across the outer wall, or the result
// is a cell of another row or no cell at all.
std::int32_t Neighbour(std::int32_t cell, Direction d, std::int32_t cols) {
    switch (d) {
    case Direction::Up: return cell - cols;
    case Direction::Down: return cell + cols;
    case Direction::Left: return cell - 1;
    case Direction::Right: return cell + 1;
    }
    return -1;
}

} // namespace

TEST(MazeRandom, SeedOneGivesTheKnownSequence) {
    maze::MazeRandom random;
    random.Seed(1);
    std::vector<int> values;
    for (int i = 0; i < 6; ++i) values.push_back(random.Next());
    EXPECT_THAT(values, testing::ElementsAre(41, 18467, 6334, 26500, 19169, 15724));
}

TEST(MazeRandom, ValuesStayBelow32768AndWrapTheState) {
    maze::MazeRandom random;
    random.Seed(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next();
        // Other code counts on this range: two draws are joined as 15 bits each, and a draw is cut
        // into seven pairs of bits.
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

TEST(CarveMaze, SeedOneOnThreeByTwoGivesTheKnownOpenings) {
    // The draws 41, 18467, 6334, 26500, 19169 start the tries at codes 2, 4, 3, 1, 2. Cell 0 goes
    // Down to 3, and 3 goes Right to 4. There Left is visited, so Right leads to 5. From 5 the way
    // is Up to 2, where Down is visited and Left leads to 1, the last cell.
    EXPECT_THAT(Carve(3, 2, 1), testing::ElementsAre(WallOpening{0, Direction::Down}, WallOpening{3, Direction::Right},
                                                     WallOpening{4, Direction::Right}, WallOpening{5, Direction::Up},
                                                     WallOpening{2, Direction::Left}));
    EXPECT_EQ(ReferenceCarve(3, 2, 1).draws, 11);
}

TEST(CarveMaze, OneByOneOpensNothing) {
    EXPECT_TRUE(Carve(1, 1, 12345).empty());
    EXPECT_EQ(ReferenceCarve(1, 1, 12345).draws, 1);
}

TEST(CarveMaze, OneRowOrOneColumnIsAStraightCorridor) {
    // The search starts at an end of the corridor and has one unvisited neighbour at each cell, so
    // the seed changes the draws but not the openings.
    for (std::uint32_t seed : {0u, 1u, 77u, 4294967295u}) {
        const auto row = Carve(7, 1, seed);
        const auto column = Carve(1, 7, seed);
        ASSERT_EQ(row.size(), 6u);
        ASSERT_EQ(column.size(), 6u);
        for (std::int32_t i = 0; i < 6; ++i) {
            // The parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(row[i], (WallOpening{i, Direction::Right})) << "seed " << seed;
            EXPECT_EQ(column[i], (WallOpening{i, Direction::Down})) << "seed " << seed;
        }
    }
}

struct GridCase {
    std::int32_t cols;
    std::int32_t rows;
    std::uint32_t seed;
};

class CarveGrid : public testing::TestWithParam<GridCase> {};

TEST_P(CarveGrid, FollowsTheRulesDrawForDraw) {
    const auto [cols, rows, seed] = GetParam();
    const Reference reference = ReferenceCarve(cols, rows, seed);
    // One draw on arriving at each cell and one on each return to the cell before it, which
    // happens for all cells but the first: 6 + 5 = 11 for 3 × 2.
    EXPECT_EQ(reference.draws, 2 * std::int64_t{cols} * rows - 1);
    EXPECT_EQ(Carve(cols, rows, seed), reference.openings);
}

TEST_P(CarveGrid, IsPerfect) {
    const auto [cols, rows, seed] = GetParam();
    const std::int32_t n = cols * rows;
    const auto openings = Carve(cols, rows, seed);
    // With n − 1 openings, each leading from a reached cell to a new one, all n cells are
    // connected and there is no loop.
    ASSERT_EQ(openings.size(), static_cast<std::size_t>(n - 1));
    std::vector<int> reached(n, 0);
    reached[0] = 1;
    for (const WallOpening& o : openings) {
        const std::int32_t row = o.cell / cols, col = o.cell % cols;
        // Never across the outer wall, never wrapping into another row.
        ASSERT_FALSE(o.direction == Direction::Up && row == 0);
        ASSERT_FALSE(o.direction == Direction::Down && row == rows - 1);
        ASSERT_FALSE(o.direction == Direction::Left && col == 0);
        ASSERT_FALSE(o.direction == Direction::Right && col == cols - 1);
        // Relies on the carver reporting an opening when it steps through it, with cell 0 as the
        // start; the same openings in another order could fail here.
        ASSERT_EQ(reached[o.cell], 1) << "opening from a cell not yet reached";
        // The border checks above make this a valid index into `reached`.
        const std::int32_t entered = Neighbour(o.cell, o.direction, cols);
        ASSERT_EQ(reached[entered], 0) << "cell " << entered << " entered twice";
        reached[entered] = 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CarveGrid,
                         testing::Values(GridCase{2, 2, 1}, GridCase{3, 2, 1}, GridCase{2, 3, 9}, GridCase{5, 5, 0},
                                         GridCase{10, 1, 3}, GridCase{1, 10, 3}, GridCase{17, 13, 42},
                                         GridCase{100, 100, 1}, GridCase{100, 100, 1734567890},
                                         GridCase{64, 3, 4294967295u}, GridCase{3, 64, 2}, GridCase{250, 400, 7}));

TEST(CarveMaze, SameSeedSameMazeOtherSeedOtherMaze) {
    EXPECT_EQ(Carve(40, 30, 99), Carve(40, 30, 99));
    EXPECT_NE(Carve(40, 30, 99), Carve(40, 30, 100));
}

TEST(CarveMaze, RefusesGridsItCannotCarve) {
    struct Case {
        std::int32_t cols, rows;
    };
    // Zero and negative sides, then products too large for 32 bits: 65536 × 32768 is 2147483648,
    // one more than INT32_MAX.
    for (const Case c : {Case{0, 5}, Case{5, 0}, Case{-1, 5}, Case{5, -3}, Case{INT32_MIN, 1}, Case{65536, 32768},
                         Case{INT32_MAX, 2}}) {
        int calls = 0;
        EXPECT_EQ(CarveMaze(c.cols, c.rows, 1, [&](const WallOpening&) { ++calls; }), CarveResult::BadGrid)
            << c.cols << " x " << c.rows;
        // The refusal must come before the callback has been given any opening.
        EXPECT_EQ(calls, 0);
    }
}

TEST(CarveMaze, DeepPathsDoNotNeedTheCallStack) {
    // A single row makes the path as long as the grid: a recursive carver
    // would need a million frames.
    std::int64_t count = 0;
    EXPECT_EQ(CarveMaze(1'000'000, 1, 5, [&](const WallOpening&) { ++count; }), CarveResult::Done);
    EXPECT_EQ(count, 999'999);
}

TEST(ClockSeed, IsTheCalendarSecondsLow32Bits) {
    // std::time reads a coarser clock that may not have turned the second
    // yet when the seed's clock has, so the seed may be one ahead of it.
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    // Taken between two readings of the time, which bound the seed from both sides however long
    // the test is held up.
    const std::uint32_t seed = maze::ClockSeed();
    const auto after = static_cast<std::uint32_t>(std::time(nullptr));
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after + 1);
}
