#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "maze/carve/algorithm.h"
#include "maze/open_sides.h"
#include "shape/carve_graph.h"
#include "shape/rect_graph.h"
#include "tests/maze/algorithm_test_name.h"
#include "tests/shape/graph_checks.h"
#include "tests/shape/graph_fixtures.h"
#include "tests/shape/maze_checks.h"

namespace shape {
namespace {

using maze::Algorithm;
using maze::CarveResult;

std::vector<Algorithm> GraphAlgorithms() {
    std::vector<Algorithm> all;
    for (const maze::AlgorithmInfo& info : maze::Algorithms())
        if (CarvesGraphs(info.algorithm)) all.push_back(info.algorithm);
    return all;
}

struct NamedGraph {
    const char* name;
    std::function<std::unique_ptr<MazeGraph>()> make;
};

std::function<std::unique_ptr<MazeGraph>()> Grid(std::int32_t cols, std::int32_t rows) {
    return [=] { return std::make_unique<RectGraph>(maze::MazeParameters{cols * 10, rows * 10, cols, rows}); };
}

const NamedGraph kGraphs[] = {
    {"rect_1x1", Grid(1, 1)},
    {"rect_1x9", Grid(1, 9)},
    {"rect_9x1", Grid(9, 1)},
    {"rect_2x2", Grid(2, 2)},
    {"rect_7x5", Grid(7, 5)},
    {"rect_31x23", Grid(31, 23)},
    {"islands", [] { return std::make_unique<testing::IslandsGraph>(); }},
    {"wheel", [] { return std::make_unique<testing::WheelGraph>(); }},
};

struct Carving {
    CarveResult result = CarveResult::BadGrid;
    std::optional<GraphMaze> maze;
    std::vector<SideOpening> openings;
};

Carving CarveListing(Algorithm algorithm, const MazeGraph& graph, std::uint32_t seed,
                     const maze::CarveProgress& progress = {}) {
    Carving carving;
    carving.maze = GraphMaze::Allocate(graph);
    carving.result = CarveGraph(algorithm, graph, *carving.maze, seed,
                                [&carving](const SideOpening& o) { carving.openings.push_back(o); }, progress);
    return carving;
}

TEST(CarvesGraphs, AllButTheRowBasedAlgorithms) {
    const std::set<Algorithm> rowBased = {Algorithm::BinaryTree, Algorithm::Sidewinder, Algorithm::Eller,
                                          Algorithm::Division};
    for (const maze::AlgorithmInfo& info : maze::Algorithms())
        EXPECT_EQ(CarvesGraphs(info.algorithm), !rowBased.contains(info.algorithm)) << info.name;
    EXPECT_EQ(GraphAlgorithms().size(), 7u);
}

TEST(CarveGraph, RefusesWhatItCannotCarve) {
    const RectGraph graph({40, 30, 4, 3});
    const RectGraph other({40, 30, 4, 4});
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    std::optional<GraphMaze> wrongSize = GraphMaze::Allocate(other);
    EXPECT_EQ(CarveGraph(Algorithm::Sidewinder, graph, *maze, 1), CarveResult::BadGrid);
    EXPECT_EQ(CarveGraph(Algorithm::Division, graph, *maze, 1), CarveResult::BadGrid);
    EXPECT_EQ(testing::OpenBits(*maze), std::vector<std::uint8_t>(12, 0));
    EXPECT_EQ(CarveGraph(Algorithm::Backtracker, graph, *wrongSize, 1), CarveResult::BadGrid);
}

class EveryGraphAlgorithm : public ::testing::TestWithParam<std::tuple<Algorithm, int>> {};

// Perfect in every part: the openings are distinct sides between cells,
// cells − parts of them, the table holds exactly those, and from each
// part's first cell the open sides reach the whole part, which with that
// many openings leaves no loop.
TEST_P(EveryGraphAlgorithm, CarvesEachPartIntoATreeAsReported) {
    const auto [algorithm, index] = GetParam();
    const std::unique_ptr<MazeGraph> graph = kGraphs[index].make();
    testing::ExpectConsistentGraph(*graph);
    const std::vector<std::vector<std::int32_t>> parts = testing::PartsOf(*graph);
    for (const std::uint32_t seed : {1u, 7u, 123456789u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Carving carving = CarveListing(algorithm, *graph, seed);
        ASSERT_EQ(carving.result, CarveResult::Done);
        ASSERT_EQ(static_cast<std::int64_t>(carving.openings.size()),
                  std::int64_t{graph->cellCount()} - static_cast<std::int64_t>(parts.size()));

        std::optional<GraphMaze> replay = GraphMaze::Allocate(*graph);
        std::set<std::pair<std::int32_t, std::int32_t>> walls;
        for (const SideOpening& o : carving.openings) {
            ASSERT_LT(o.side, graph->SideCount(o.cell));
            const std::int32_t other = graph->Neighbour(o.cell, o.side);
            ASSERT_NE(other, MazeGraph::kOutside) << "cell " << o.cell << " opened outer side " << o.side;
            ASSERT_TRUE(walls.insert(std::minmax(o.cell, other)).second) << "wall " << o.cell << "/" << other;
            replay->Open(*graph, o.cell, o.side);
        }
        EXPECT_EQ(testing::OpenBits(*carving.maze), testing::OpenBits(*replay));

        for (const std::vector<std::int32_t>& part : parts) {
            const std::vector<std::int64_t> distance = testing::Distances(*graph, &*carving.maze, part.front());
            for (const std::int32_t cell : part) ASSERT_GE(distance[cell], 0) << "cell " << cell << " not reached";
        }
    }
}

TEST_P(EveryGraphAlgorithm, GivesTheSameMazeForTheSameSeed) {
    const auto [algorithm, index] = GetParam();
    const std::unique_ptr<MazeGraph> graph = kGraphs[index].make();
    const Carving first = CarveListing(algorithm, *graph, 99);
    const Carving again = CarveListing(algorithm, *graph, 99);
    ASSERT_EQ(first.openings.size(), again.openings.size());
    for (std::size_t i = 0; i < first.openings.size(); ++i) {
        EXPECT_EQ(first.openings[i].cell, again.openings[i].cell) << "opening " << i;
        EXPECT_EQ(first.openings[i].side, again.openings[i].side) << "opening " << i;
    }
    if (graph->cellCount() < 50) return;  // small graphs have few mazes, so two seeds may share one
    const Carving other = CarveListing(algorithm, *graph, 100);
    EXPECT_NE(testing::OpenBits(*first.maze), testing::OpenBits(*other.maze));
}

std::string GraphTestName(const ::testing::TestParamInfo<std::tuple<Algorithm, int>>& info) {
    return AlgorithmTestName(std::get<0>(info.param)) + "_" + kGraphs[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Graphs, EveryGraphAlgorithm,
                         ::testing::Combine(::testing::ValuesIn(GraphAlgorithms()),
                                            ::testing::Range(0, static_cast<int>(std::size(kGraphs)))),
                         GraphTestName);

class EveryGraphAlgorithmAlone : public ::testing::TestWithParam<Algorithm> {};

// Progress comes about once per million cells joined, or once in a long
// random walk that joins none; the first answer of false stops the carving.
TEST_P(EveryGraphAlgorithmAlone, StopsWhenAsked) {
    const RectGraph graph({1024, 1025, 1024, 1025});
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    std::int64_t openings = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> calls;
    const CarveResult result = CarveGraph(
        GetParam(), graph, *maze, 3, [&openings](const SideOpening&) { ++openings; },
        [&calls](std::int64_t done, std::int64_t total) {
            calls.emplace_back(done, total);
            return false;
        });
    EXPECT_EQ(result, CarveResult::Cancelled);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second, std::int64_t{graph.cellCount()});
    EXPECT_GT(calls[0].first, 0);
    EXPECT_LT(calls[0].first, calls[0].second);
    EXPECT_LT(openings, std::int64_t{graph.cellCount()} - 1);
}

// Each algorithm keeps the texture it has on the square grid: on RectGraph
// its share of dead ends and of junctions is close to that of the square
// grid's version of it, which differ widely from algorithm to algorithm
// (a backtracker's long corridors have about a tenth of the cells as dead
// ends, Prim's short branches over a third).
TEST_P(EveryGraphAlgorithmAlone, KeepsTheTextureOfTheSquareGrid) {
    constexpr std::int32_t kSize = 64;
    const RectGraph graph({kSize, kSize, kSize, kSize});
    double graphDeadEnds = 0, squareDeadEnds = 0, graphJunctions = 0, squareJunctions = 0;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const Carving carving = CarveListing(GetParam(), graph, seed);
        ASSERT_EQ(carving.result, CarveResult::Done);
        const maze::CarveOutcome square = maze::CarveGrid(GetParam(), kSize, kSize, seed);
        ASSERT_EQ(square.result, CarveResult::Done);
        for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
            const int open = carving.maze->Degree(graph, cell);
            const int squareOpen = maze::OpenSideCountOf(*square.maze, cell);
            graphDeadEnds += open == 1;
            squareDeadEnds += squareOpen == 1;
            graphJunctions += open >= 3;
            squareJunctions += squareOpen >= 3;
        }
    }
    const double cells = 4.0 * kSize * kSize;
    EXPECT_NEAR(graphDeadEnds / cells, squareDeadEnds / cells, 0.02);
    EXPECT_NEAR(graphJunctions / cells, squareJunctions / cells, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Graphs, EveryGraphAlgorithmAlone, ::testing::ValuesIn(GraphAlgorithms()),
                         [](const ::testing::TestParamInfo<Algorithm>& info) { return AlgorithmTestName(info.param); });

// Wilson's algorithm and Aldous–Broder make every perfect maze of a part
// equally likely: a 2 × 2 grid has four, each a quarter of 4000 carvings
// give or take what chance allows (a standard deviation is 27).
TEST(UniformAlgorithms, MakeEveryMazeOfASmallGraphAboutEquallyOften) {
    const RectGraph graph({20, 20, 2, 2});
    for (const Algorithm algorithm : {Algorithm::Wilson, Algorithm::AldousBroder}) {
        SCOPED_TRACE(AlgorithmTestName(algorithm));
        std::map<std::uint32_t, int> seen;  // by the four cells' open sides, a byte each
        for (std::uint32_t seed = 0; seed < 4000; ++seed) {
            const Carving carving = CarveListing(algorithm, graph, seed);
            std::uint32_t key = 0;
            for (const std::uint8_t bits : testing::OpenBits(*carving.maze)) key = key << 8 | bits;
            ++seen[key];
        }
        ASSERT_EQ(seen.size(), 4u);
        for (const auto& [bits, count] : seen) {
            EXPECT_GT(count, 880);
            EXPECT_LT(count, 1120);
        }
    }
}

// The hunt takes the lowest cell beside the maze, wherever that lies: on the
// islands, after the walk from cell 0 the right part's arm that only its
// bottom rows reach is still carved, and each part gets its own tree.
TEST(HuntAndKill, HuntsPastCellsNothingInTheMazeTouchesYet) {
    const testing::IslandsGraph graph;
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        const Carving carving = CarveListing(Algorithm::HuntAndKill, graph, seed);
        ASSERT_EQ(carving.result, CarveResult::Done);
        ASSERT_EQ(carving.openings.size(), 54u - 3u);
        EXPECT_EQ(carving.maze->OpenSides(testing::IslandsGraph::kLoneCell), 0);
    }
}

} // namespace
} // namespace shape
