/*
 * Compares the colour areas MazeBands works out from its cells with a plain sum over its pixels.
 * Each case carves a maze, may add loops, doors and a solution, and lays several grids of
 * fractional step over the picture; AreasOf and AreasFromPixels then fill tables of the same
 * layout, which must agree slot by slot and colour by colour. A last test covers cells with no
 * width, where AreasOf has to decline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "maze/braid.h"
#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "maze/solution_path.h"

// The areas of the colours a picture of the square grid tells from its
// cells must be those its pixels cover, for every grid laid over it.

namespace {

// One picture to measure. The name becomes part of the test's name; braid above 0 asks for loops,
// and solution asks for the path between the doors to be marked.
struct AreaCase {
    std::string name;
    maze::MazeParameters parameters;
    maze::Doors doors;
    bool solution;
    double braid;
};

// Lets GoogleTest print a case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const AreaCase& c) { return out << c.name; }

// Grid edges from `from` to at most `limit`, `step` apart, the last at the limit.
std::vector<double> Edges(double from, double step, double limit) {
    // The last slot may be narrower than the others: from 0 in steps of 3 to 10 the edges are 0,
    // 3, 6, 9, 10. The strict comparison keeps an edge that lands exactly on the limit from being
    // added twice.
    std::vector<double> edges;
    for (double at = from; at < limit; at += step) edges.push_back(at);
    edges.push_back(limit);
    return edges;
}

// The length two intervals share, 0 if they are apart: pixel 3 to 4 against slot 3.5 to 7 gives
// 0.5.
double Overlap(double from, double to, double low, double high) {
    return std::max(0.0, std::min(to, high) - std::max(from, low));
}

// The areas summed pixel by pixel.
std::vector<double> AreasFromPixels(const maze::MazeBands& bands, const std::vector<double>& xs,
                                    const std::vector<double>& ys) {
    // Slots run row by row with one entry per colour inside each. With 3 slots across and 2
    // colours, colour 1 of slot 2 in slot row 1 is entry (1 * 3 + 2) * 2 + 1 = 11.
    const std::size_t slotsX = xs.size() - 1, indices = bands.colors().size();
    std::vector<double> areas(slotsX * (ys.size() - 1) * indices, 0.0);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(bands.width()));
    for (std::int32_t y = 0; y < bands.height(); ++y) {
        bands.Produce(y, 1, row.data(), row.size());
        for (std::size_t m = 0; m + 1 < ys.size(); ++m) {
            // A pixel is a unit square, so its share of a slot is the product of the overlaps down
            // and across. A pixel cut by a slot edge is divided between the slots on both sides.
            const double down = Overlap(y, y + 1, ys[m], ys[m + 1]);
            if (down <= 0) continue;
            for (std::int32_t x = 0; x < bands.width(); ++x)
                for (std::size_t k = 0; k < slotsX; ++k) {
                    const double across = Overlap(x, x + 1, xs[k], xs[k + 1]);
                    if (across > 0) areas[(m * slotsX + k) * indices + row[std::size_t(x)]] += down * across;
                }
        }
    }
    return areas;
}

class MazeBandsAreas : public testing::TestWithParam<AreaCase> {};

TEST_P(MazeBandsAreas, AreTheAreasItsPixelsCover) {
    const AreaCase& c = GetParam();
    maze::CarvedMaze carved = std::move(*maze::Carve(c.parameters.m_nCols, c.parameters.m_nRows, 11).maze);
    // Loops are added before solving, because the path has to belong to the maze that is pictured.
    if (c.braid > 0) maze::Braid(carved, c.braid, 5);
    std::vector<std::int32_t> path;
    if (c.solution) {
        const maze::Solution solved = maze::Solve(carved, c.doors);
        ASSERT_EQ(solved.result, maze::SolveResult::Found);
        path = solved.cells;
    }
    const maze::MazeBands bands(carved, c.parameters, platform::kWhite, 32,
                                maze::MazeMarks{c.doors, path, platform::Rgb(200, 0, 0)});
    const double width = bands.width(), height = bands.height();
    // Grids as the view lays them at zooms from near one down to a whole
    // picture in a few view pixels, and one starting inside the picture.
    const std::vector<std::pair<std::vector<double>, std::vector<double>>> grids = {
        {Edges(0, 1 / 0.93, width), Edges(0, 1 / 0.93, height)},
        {Edges(0, 3.0, width), Edges(0, 2.5, height)},
        {Edges(0, 7.3, width), Edges(0, 6.1, height)},
        {Edges(width / 3, 4.7, width), Edges(height / 4, 3.3, height * 0.8)},
        {Edges(0, width / 3, width), Edges(0, height / 2, height)},
    };
    for (const auto& [xs, ys] : grids) {
        // No area can be negative, so an entry AreasOf fails to write, or adds to instead of
        // setting, shows up as a difference.
        std::vector<double> areas(AreasFromPixels(bands, xs, ys).size(), -1.0);
        ASSERT_TRUE(bands.AreasOf(xs, ys, areas));
        const std::vector<double> expected = AreasFromPixels(bands, xs, ys);
        int differences = 0;
        // The tolerance is absolute for areas up to 1 and relative above: 5e-7 for an area of 500.
        // Every mismatch is counted, but only the first five are described.
        for (std::size_t at = 0; at < expected.size(); ++at)
            if (std::abs(areas[at] - expected[at]) > 1e-9 * std::max(1.0, expected[at]) && ++differences <= 5)
                ADD_FAILURE() << "grid step " << xs[1] - xs[0] << ", cell " << at / bands.colors().size()
                              << ", colour " << at % bands.colors().size() << ": " << areas[at] << " for "
                              << expected[at];
        EXPECT_EQ(differences, 0);
    }
}

using maze::Door;
using maze::Side;

// Parameters are width, height, columns and rows. In cells_not_dividing 125 / 13 leaves cells 9
// pixels wide with 8 pixels over, and 97 / 11 cells 8 high with 9 over.
INSTANTIATE_TEST_SUITE_P(
    Grids, MazeBandsAreas,
    testing::Values(
        AreaCase{"plain", {120, 90, 30, 18}, {}, false, 0},
        AreaCase{"cells_not_dividing", {125, 97, 13, 11}, {}, false, 0},
        AreaCase{"one_pixel_cells", {40, 30, 40, 30}, {}, false, 0},
        AreaCase{"one_pixel_wide_cells", {20, 60, 20, 12}, {}, false, 0},
        AreaCase{"large_cells", {180, 150, 4, 3}, {}, false, 0},
        AreaCase{"one_row", {100, 40, 10, 1}, {}, false, 0},
        AreaCase{"doors_top_bottom", {96, 96, 12, 12}, {Door{Side::Top, 0}, Door{Side::Bottom, 11}}, true, 0},
        AreaCase{"doors_left_right", {99, 77, 9, 7}, {Door{Side::Left, 3}, Door{Side::Right, 6}}, true, 0},
        AreaCase{"doors_at_corners", {64, 64, 8, 8}, {Door{Side::Right, 0}, Door{Side::Left, 7}}, true, 0},
        AreaCase{"loops_and_solution", {150, 120, 25, 20}, {Door{Side::Top, 3}, Door{Side::Bottom, 20}}, true, 0.6},
        AreaCase{"two_pixel_cells_solution", {60, 50, 30, 25}, {Door{Side::Bottom, 0}, Door{Side::Top, 29}}, true, 0},
        AreaCase{"doors_without_solution", {77, 65, 7, 5}, {Door{Side::Left, 0}, Door{Side::Bottom, 6}}, false, 0}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

// Ten pixels over 20 columns make cells 10 / 20 = 0 pixels wide. The table has its full size, so
// the refusal comes from the cells and not from the buffer; the caller then has to sum pixels
// itself.
TEST(MazeBandsAreas, CellsWithoutWidthAreLeftToThePixels) {
    const maze::CarvedMaze carved = std::move(*maze::Carve(20, 5, 3).maze);
    const maze::MazeBands bands(carved, maze::MazeParameters{10, 50, 20, 5}, platform::kWhite, 32);
    const std::vector<double> xs = Edges(0, 4, bands.width()), ys = Edges(0, 4, bands.height());
    std::vector<double> areas((xs.size() - 1) * (ys.size() - 1) * bands.colors().size());
    EXPECT_FALSE(bands.AreasOf(xs, ys, areas));
}

} // namespace
