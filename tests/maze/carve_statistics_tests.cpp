#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "maze/carve/algorithm.h"
#include "maze/open_sides.h"
#include "tests/maze/algorithm_test_name.h"

using maze::Algorithm;

namespace {

// The share of cells with one open side, over the mazes of a few seeds.
double DeadEndShare(Algorithm algorithm, std::int32_t cols, std::int32_t rows, int seeds) {
    std::int64_t deadEnds = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        const maze::CarveOutcome carved = maze::CarveGrid(algorithm, cols, rows, static_cast<std::uint32_t>(seed));
        EXPECT_EQ(carved.result, maze::CarveResult::Done);
        if (!carved.maze) return 0;
        for (std::int32_t cell = 0; cell < cols * rows; ++cell) deadEnds += maze::OpenSideCountOf(*carved.maze, cell) == 1;
    }
    return static_cast<double>(deadEnds) / (static_cast<double>(cols) * rows * seeds);
}

// Each algorithm leaves its own share of dead ends: a share far from its
// figure means the carving is not the algorithm it is named for (a frontier
// Prim that picks walls instead of cells, a Wilson without loop erasure).
// The tolerances are about five standard deviations of the measured share.
// The share of a maze drawn uniformly from all perfect mazes of a large
// grid: 8/π² × (1 − 2/π).
constexpr double kPi = 3.14159265358979323846;
constexpr double kUniformShare = 8 / (kPi * kPi) * (1 - 2 / kPi);

struct DeadEndCase {
    Algorithm algorithm;
    std::int32_t cols;
    std::int32_t rows;
    int seeds;
    double share;
    double tolerance;
};

class DeadEnds : public testing::TestWithParam<DeadEndCase> {};

TEST_P(DeadEnds, ShareIsTheAlgorithmsOwn) {
    const DeadEndCase& c = GetParam();
    EXPECT_NEAR(DeadEndShare(c.algorithm, c.cols, c.rows, c.seeds), c.share, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, DeadEnds,
                         testing::Values(DeadEndCase{Algorithm::Backtracker, 300, 300, 2, 0.100, 0.006},
                                         DeadEndCase{Algorithm::Prim, 300, 300, 2, 0.356, 0.008},
                                         DeadEndCase{Algorithm::Kruskal, 300, 300, 2, 0.305, 0.008},
                                         DeadEndCase{Algorithm::Wilson, 300, 300, 2, kUniformShare, 0.008},
                                         DeadEndCase{Algorithm::AldousBroder, 300, 300, 2, kUniformShare, 0.008},
                                         DeadEndCase{Algorithm::HuntAndKill, 300, 300, 2, 0.093, 0.006},
                                         // No published figure: our own, between the depth-first
                                         // search's and Prim's, whose two ways it mixes.
                                         DeadEndCase{Algorithm::GrowingTree, 300, 300, 2, 0.182, 0.008},
                                         DeadEndCase{Algorithm::BinaryTree, 300, 300, 2, 0.25, 0.006},
                                         DeadEndCase{Algorithm::Sidewinder, 300, 300, 2, 0.278, 0.006},
                                         // Our own figures too, measured over 1000 × 1000 cells with
                                         // seeds 1, 2, 3, 99 and 12345: 28.89–28.93 % and 26.87–26.99 %.
                                         DeadEndCase{Algorithm::Eller, 300, 300, 2, 0.289, 0.006},
                                         DeadEndCase{Algorithm::Division, 300, 300, 2, 0.2694, 0.006}),
                         [](const testing::TestParamInfo<DeadEndCase>& info) { return AlgorithmTestName(info.param.algorithm); });

// The 3 × 2 grid has exactly 15 perfect mazes (its spanning trees). An
// algorithm that draws them uniformly shows each about equally often over
// many seeds; the chi-square statistic over the 15 counts (14 degrees of
// freedom) passes 70 by chance with probability 2 × 10⁻⁹. The
// backtracker, which never makes some of them, must fail the same check.
struct UniformityCase {
    Algorithm algorithm;
    bool uniform;
};

class SmallGridMazes : public testing::TestWithParam<UniformityCase> {};

// The maze as a set of open inner walls: bit k for the k-th wall, Right
// then Down of each cell in order.
unsigned OpenWallsOf(const maze::CarvedMaze& carved) {
    unsigned walls = 0, bit = 1;
    for (std::int32_t cell = 0; cell < carved.cols() * carved.rows(); ++cell) {
        for (const maze::Direction side : {maze::Direction::Right, maze::Direction::Down}) {
            if (carved.Neighbour(cell, side) < 0) continue;
            if (carved.IsOpen(cell, side)) walls |= bit;
            bit <<= 1;
        }
    }
    return walls;
}

TEST_P(SmallGridMazes, ComeUpEquallyOftenOnlyWhenDrawnUniformly) {
    const UniformityCase& c = GetParam();
    constexpr int kSeeds = 15000;
    constexpr int kMazes = 15;
    std::map<unsigned, int> counts;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const maze::CarveOutcome carved = maze::CarveGrid(c.algorithm, 3, 2, static_cast<std::uint32_t>(seed));
        ASSERT_EQ(carved.result, maze::CarveResult::Done);
        ++counts[OpenWallsOf(*carved.maze)];
    }
    ASSERT_LE(counts.size(), static_cast<std::size_t>(kMazes));
    const double expected = static_cast<double>(kSeeds) / kMazes;
    double chiSquare = static_cast<double>(kMazes - static_cast<int>(counts.size())) * expected;
    for (const auto& [walls, count] : counts) chiSquare += (count - expected) * (count - expected) / expected;
    if (c.uniform) {
        EXPECT_EQ(counts.size(), static_cast<std::size_t>(kMazes));
        EXPECT_LT(chiSquare, 70.0);
    } else {
        EXPECT_GT(chiSquare, 70.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Algorithms, SmallGridMazes,
                         testing::Values(UniformityCase{Algorithm::Wilson, true},
                                         UniformityCase{Algorithm::AldousBroder, true},
                                         UniformityCase{Algorithm::Backtracker, false}),
                         [](const testing::TestParamInfo<UniformityCase>& info) {
                             return AlgorithmTestName(info.param.algorithm);
                         });

} // namespace
