#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "maze/carve/algorithm.h"
#include "maze/carve/eller_window.h"
#include "maze/maze_bands.h"

using maze::Door;
using maze::MazeParameters;
using maze::Side;

namespace {

// The picture's index rows, made from the top down in bands of `bandRows`.
std::vector<std::uint8_t> IndicesOf(const maze::MazeBands& bands, std::int32_t bandRows) {
    const auto width = static_cast<std::size_t>(bands.width());
    std::vector<std::uint8_t> indices(width * static_cast<std::size_t>(bands.height()));
    for (std::int32_t top = 0; top < bands.height(); top += bandRows) {
        const std::int32_t count = std::min(bandRows, bands.height() - top);
        bands.Produce(top, count, indices.data() + static_cast<std::size_t>(top) * width, width);
    }
    return indices;
}

struct StreamCase {
    MazeParameters parameters;
    maze::Doors doors;
};

// Cells of many pixels, of one, and zero pixels wide or high (where one
// picture row or column gathers what every cell row or column has opened),
// with and without doors.
const StreamCase kCases[] = {
    {{300, 200, 30, 20}, {}},
    {{205, 133, 20, 13}, {Door{Side::Top, 3}, Door{Side::Bottom, 19}}},
    {{40, 61, 40, 61}, {Door{Side::Left, 60}, Door{Side::Right, 0}}},
    {{10, 80, 40, 20}, {Door{Side::Left, 0}, Door{Side::Right, 19}}},  // cells 0 px wide
    {{10, 80, 1, 20}, {}},                                               // one column, cells 10 px wide
    {{3, 80, 7, 40}, {}},                                                // cells 0 px wide, 2 px high
    {{80, 10, 20, 40}, {Door{Side::Top, 0}, Door{Side::Bottom, 19}}},    // cells 0 px high
    {{7, 5, 30, 30}, {}},                                                // cells 0 px wide and high
    {{50, 50, 1, 1}, {Door{Side::Top, 0}, std::nullopt}},
};

// The picture of the whole maze Eller's algorithm carves with seed 31.
std::vector<std::uint8_t> WholeMazeIndices(const StreamCase& c, const maze::MazeMarks& marks) {
    const MazeParameters& p = c.parameters;
    const maze::CarveOutcome whole = maze::CarveGrid(maze::Algorithm::Eller, p.m_nCols, p.m_nRows, 31);
    EXPECT_EQ(whole.result, maze::CarveResult::Done);
    if (!whole.maze) return {};
    return IndicesOf(maze::MazeBands(*whole.maze, p, platform::Rgb(240, 230, 200), 24, marks), 1 << 20);
}

class StreamedPicture : public testing::TestWithParam<StreamCase> {};

// The picture made while Eller's carving goes down its rows is the picture
// of the whole maze carved with the same seed, band size notwithstanding.
TEST_P(StreamedPicture, EqualsThePictureOfTheWholeMaze) {
    const StreamCase& c = GetParam();
    const MazeParameters& p = c.parameters;
    const maze::MazeMarks marks{c.doors, {}, platform::Rgb(255, 0, 0)};
    const std::vector<std::uint8_t> expected = WholeMazeIndices(c, marks);
    ASSERT_FALSE(expected.empty());
    for (const std::int32_t bandRows : {1, 3, 64, 1 << 20}) {
        SCOPED_TRACE("bands of " + std::to_string(bandRows) + " rows");
        std::optional<maze::EllerWindow> rows = maze::EllerWindow::Create(p.m_nCols, p.m_nRows, 31);
        ASSERT_TRUE(rows);
        const maze::MazeBands streamed(*rows, p, platform::Rgb(240, 230, 200), 24, marks);
        const std::vector<std::uint8_t> made = IndicesOf(streamed, bandRows);
        ASSERT_EQ(made.size(), expected.size());
        std::size_t differences = 0;
        for (std::size_t k = 0; k < made.size(); ++k)
            if (made[k] != expected[k] && ++differences <= 3)
                ADD_FAILURE() << "pixel (" << k % static_cast<std::size_t>(streamed.width()) << ", "
                              << k / static_cast<std::size_t>(streamed.width()) << ")";
        EXPECT_EQ(differences, 0u);
    }
}

// A very wide picture is written a part of a row at a time, each part
// with the same part of the row above it (the PNG writer's order): the rows
// of the maze are then read again, never further back than a row source keeps.
TEST_P(StreamedPicture, PartsOfRowsWithTheRowAboveEqualThePictureOfTheWholeMaze) {
    const StreamCase& c = GetParam();
    const MazeParameters& p = c.parameters;
    const maze::MazeMarks marks{c.doors, {}, platform::Rgb(255, 0, 0)};
    const std::vector<std::uint8_t> expected = WholeMazeIndices(c, marks);
    ASSERT_FALSE(expected.empty());
    std::optional<maze::EllerWindow> rows = maze::EllerWindow::Create(p.m_nCols, p.m_nRows, 31);
    ASSERT_TRUE(rows);
    const maze::MazeBands streamed(*rows, p, platform::Rgb(240, 230, 200), 24, marks);
    const std::int32_t width = streamed.width(), columns = 6;
    std::vector<std::uint8_t> pair(2 * columns);
    std::size_t differences = 0;
    for (std::int32_t y = 0; y < streamed.height(); ++y) {
        for (std::int32_t left = 0; left < width; left += columns) {
            const std::int32_t n = std::min(columns, width - left);
            const std::int32_t top = std::max(0, y - 1);
            streamed.ProduceColumns(top, y - top + 1, left, n, pair.data(), std::size_t(columns));
            for (std::int32_t k = 0; k <= y - top; ++k)
                for (std::int32_t x = 0; x < n; ++x)
                    if (pair[std::size_t(k) * columns + x] != expected[std::size_t(top + k) * width + left + x] &&
                        ++differences <= 3)
                        ADD_FAILURE() << "pixel (" << left + x << ", " << top + k << ") made with row " << y;
        }
    }
    EXPECT_EQ(differences, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StreamedPicture, testing::ValuesIn(kCases), [](const auto& info) {
    const MazeParameters& p = info.param.parameters;
    return std::to_string(p.m_nWidth) + "x" + std::to_string(p.m_nHeight) + "px_" + std::to_string(p.m_nCols) + "x" +
           std::to_string(p.m_nRows);
});

} // namespace
