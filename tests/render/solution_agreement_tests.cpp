/*
 * Draws the same small maze through MazeBands and through StreamSvg for a range of cell sizes, and
 * checks that the solution shows in both or in neither. The bitmap is produced twice, with and
 * without the solution, so that the two index buffers can be compared pixel by pixel. The SVG is
 * gathered in a string and searched for the solution's colour.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "maze/maze_bands.h"
#include "render/svg_export.h"
#include "tests/render/scene_fixture.h"

using maze::Door;
using maze::MazeBands;
using maze::Side;
using testing_support::SceneCase;
using testing_support::SceneFixture;

namespace {

constexpr std::int32_t kCols = 6, kRows = 5;

// Cells of these sizes in pixels, and whether a solution fits in them.
struct CellCase {
    std::int32_t cellW, cellH;
    bool shown;
};

// In these rows a solution shows exactly when both sides are at least 2 pixels; one long side does
// not make up for a side of 1.
const std::vector<CellCase> kCells = {
    {0, 0, false}, {1, 1, false}, {2, 2, true}, {3, 3, true}, {4, 4, true}, {10, 10, true},
    {10, 1, false}, {1, 10, false}, {2, 10, true},
};

// Produces the whole height in one call, one byte per pixel, with rows packed at the bitmap's
// width.
std::vector<std::uint8_t> Indices(const SceneFixture& fixture, const maze::MazeMarks& marks) {
    const MazeBands bands(*fixture.carved, fixture.scene.parameters, platform::Rgb(255, 255, 255), 32, marks);
    std::vector<std::uint8_t> indices(std::size_t(bands.width()) * std::size_t(bands.height()));
    bands.Produce(0, bands.height(), indices.data(), std::size_t(bands.width()));
    return indices;
}

// The bitmap and the SVG show the solution alike: both where the cells have
// room for it, neither where they have none; and the bitmap's solution never
// takes a pixel the maze alone paints as wall.
TEST(SolutionOfTinyCells, TheBitmapAndTheVectorPictureAgree) {
    for (const CellCase& row : kCells) {
        SCOPED_TRACE(testing::Message() << row.cellW << "x" << row.cellH << " px cells");
        // The size is a whole multiple of the cell, so no pixels are left over: 2x10 cells give a
        // maze of 12x50.
        const SceneCase c{{kCols * row.cellW, kRows * row.cellH, kCols, kRows}, 7,
                          {Door{Side::Top, 0}, Door{Side::Bottom, kCols - 1}}, true};
        const SceneFixture fixture(c);
        // The scene carries a solution even for cells too small to show it, so its absence below
        // comes from the drawing.
        ASSERT_FALSE(fixture.scene.marks.solution.empty());

        // Same doors but no solution, so that the two buffers can differ only by the solution.
        const std::vector<std::uint8_t> plain = Indices(fixture, {c.doors, {}});
        const std::vector<std::uint8_t> marked = Indices(fixture, fixture.scene.marks);
        ASSERT_EQ(plain.size(), marked.size());
        bool bitmapShows = false;
        for (std::size_t at = 0; at < marked.size(); ++at) {
            bitmapShows = bitmapShows || marked[at] == MazeBands::kSolution;
            if (plain[at] == MazeBands::kWall) {
                ASSERT_EQ(marked[at], MazeBands::kWall) << "pixel " << at;
            }
        }

        std::string svg;
        ASSERT_EQ(render::StreamSvg(render::PictureOf(fixture.scene), platform::kWhite,
                                    [&svg](std::span<const std::byte> piece) {
                                        svg.append(reinterpret_cast<const char*>(piece.data()), piece.size());
                                        return true;
                                    }),
                  bmp::StreamResult::Written);
        const bool vectorShows = svg.find("#ff0000") != std::string::npos;

        // Each side is held to the table, since two pictures that were wrong in the same way would
        // still agree.
        EXPECT_EQ(bitmapShows, row.shown);
        EXPECT_EQ(vectorShows, row.shown);
    }
}

} // namespace
