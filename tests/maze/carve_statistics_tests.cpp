#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "maze/carve/algorithm.h"

using maze::Algorithm;

namespace {

std::string NameFor(Algorithm algorithm) {
    std::string name(maze::InfoOf(algorithm).name);
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

// The share of cells with one open side, over the mazes of a few seeds.
double DeadEndShare(Algorithm algorithm, std::int32_t cols, std::int32_t rows, int seeds) {
    std::int64_t deadEnds = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        const maze::CarveOutcome carved = maze::CarveGrid(algorithm, cols, rows, static_cast<std::uint32_t>(seed));
        EXPECT_EQ(carved.result, maze::CarveResult::Done);
        if (!carved.maze) return 0;
        for (std::int32_t cell = 0; cell < cols * rows; ++cell) deadEnds += carved.maze->OpenSideCount(cell) == 1;
    }
    return static_cast<double>(deadEnds) / (static_cast<double>(cols) * rows * seeds);
}

// Each algorithm leaves its own share of dead ends: a share far from its
// figure means the carving is not the algorithm it is named for (a frontier
// Prim that picks walls instead of cells, a Wilson without loop erasure).
// The tolerances are about five standard deviations of the measured share.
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
                                         DeadEndCase{Algorithm::Kruskal, 300, 300, 2, 0.305, 0.008}),
                         [](const testing::TestParamInfo<DeadEndCase>& info) { return NameFor(info.param.algorithm); });

} // namespace
