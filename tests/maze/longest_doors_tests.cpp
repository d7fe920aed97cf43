/*
 * Checks the doors LongestDoors picks against a slow reference that searches from every border
 * cell. The main test feeds each carved maze to both, compares path lengths, and then checks which
 * side each door takes and which of several equally distant cells becomes the entrance. Two
 * smaller tests spell out the exact doors where they can be worked out by hand: a maze of one cell
 * and a straight corridor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "maze/longest_doors.h"
#include "tests/maze/test_mazes.h"

using maze::Door;
using maze::Side;

namespace {

// Cells are numbered row by row, so cell 7 of a grid 5 columns wide is row 1, column 2. In a grid
// of a single row or column every cell is on the border.
bool OnBorder(const maze::CarvedMaze& carved, std::int32_t cell) {
    const std::int32_t row = cell / carved.cols(), col = cell % carved.cols();
    return row == 0 || col == 0 || row == carved.rows() - 1 || col == carved.cols() - 1;
}

// The longest path between any two border cells, by a search from each.
std::int32_t LongestBorderPath(const maze::CarvedMaze& carved) {
    // Stays 0 if no two border cells lie apart, as in a maze of one cell. Each pair is measured
    // from both ends, which costs time but needs no reasoning about which end to start from.
    std::int32_t longest = 0;
    for (std::int32_t from = 0; from < carved.cellCount(); ++from) {
        if (!OnBorder(carved, from)) continue;
        const std::vector<std::int32_t> distance = test_mazes::Distances(carved, from);
        for (std::int32_t to = 0; to < carved.cellCount(); ++to)
            if (OnBorder(carved, to)) longest = std::max(longest, distance[to]);
    }
    return longest;
}

// The side a door of `cell` takes: the first outer one of top, right, bottom, left.
Side FirstOuterSide(const maze::CarvedMaze& carved, std::int32_t cell) {
    // The order of the tests decides corners. Left is what remains after the other three, so the
    // answer means something only for a border cell: an inner cell would come out as Left too.
    const std::int32_t row = cell / carved.cols(), col = cell % carved.cols();
    if (row == 0) return Side::Top;
    if (col == carved.cols() - 1) return Side::Right;
    if (row == carved.rows() - 1) return Side::Bottom;
    return Side::Left;
}

// Runs every maker over 11 grids and 4 seeds, 44 mazes each. Both doors must exist and pass
// CheckDoor before DoorCell turns them into cells, hence the ASSERTs up to there.
TEST(LongestDoors, SpanTheLongestPathBetweenBorderCells) {
    struct Grid {
        std::int32_t cols, rows;
    };
    const Grid grids[] = {{2, 1}, {1, 2}, {6, 1}, {1, 6}, {2, 2}, {3, 3}, {5, 4}, {8, 8}, {13, 7}, {4, 15}, {20, 20}};
    for (const auto& maker : test_mazes::Makers()) {
        for (const Grid& grid : grids) {
            for (const std::uint32_t seed : {1u, 5u, 31u, 4000u}) {
                SCOPED_TRACE(maker.name + " " + std::to_string(grid.cols) + "x" + std::to_string(grid.rows) +
                             " seed " + std::to_string(seed));
                const maze::CarvedMaze carved = maker.make(grid.cols, grid.rows, seed);
                const std::optional<maze::Doors> doors = maze::LongestDoors(carved);
                ASSERT_TRUE(doors);
                ASSERT_TRUE(doors->entrance && doors->exit);
                ASSERT_EQ(maze::CheckDoor(*doors->entrance, grid.cols, grid.rows), maze::DoorError::None);
                ASSERT_EQ(maze::CheckDoor(*doors->exit, grid.cols, grid.rows), maze::DoorError::None);
                const std::int32_t a = maze::DoorCell(*doors->entrance, grid.cols, grid.rows);
                const std::int32_t b = maze::DoorCell(*doors->exit, grid.cols, grid.rows);
                // Only the length is compared with the reference, since several pairs of border
                // cells may be equally far apart.
                EXPECT_EQ(test_mazes::Distances(carved, a)[b], LongestBorderPath(carved));
                EXPECT_EQ(doors->entrance->side, FirstOuterSide(carved, a));
                EXPECT_EQ(doors->exit->side, FirstOuterSide(carved, b));
                // The first sweep's end is the lowest of the border cells farthest from cell 0.
                const std::vector<std::int32_t> fromFirst = test_mazes::Distances(carved, 0);
                // Settles ties for the entrance: any other border cell must be nearer to cell 0,
                // or equally far with a higher number. Cell a itself passes by the second half, as
                // cell >= a holds for it.
                for (std::int32_t cell = 0; cell < carved.cellCount(); ++cell) {
                    if (!OnBorder(carved, cell)) continue;
                    EXPECT_TRUE(fromFirst[cell] < fromFirst[a] || (fromFirst[cell] == fromFirst[a] && cell >= a))
                        << "cell " << cell << " beats " << a;
                }
            }
        }
    }
}

// Both doors belong to the same cell here, so the first outer side would be Top twice; the exit
// has to take the next side in the order, Right.
TEST(LongestDoors, OfOneCellAreItsTopAndRightSides) {
    for (const auto& maker : test_mazes::Makers()) {
        const std::optional<maze::Doors> doors = maze::LongestDoors(maker.make(1, 1, 3));
        ASSERT_TRUE(doors) << maker.name;
        EXPECT_EQ(doors->entrance, (Door{Side::Top, 0})) << maker.name;
        EXPECT_EQ(doors->exit, (Door{Side::Right, 0})) << maker.name;
    }
}

// Corners take the first outer side in the order top, right, bottom, left:
// a single column's bottom cell is on the right, a single row's last on top.
TEST(LongestDoors, OfAStraightCorridorAreItsEnds) {
    struct Case {
        std::int32_t cols, rows;
        Door entrance, exit;
    };
    // The entrance is the end farthest from cell 0, so it is the last cell and the exit is cell 0.
    // The index counts columns on Top and rows on Right: cell 4 of the 1x5 column is row 4, hence
    // Right 4.
    const Case cases[] = {
        {5, 1, {Side::Top, 4}, {Side::Top, 0}},
        {1, 5, {Side::Right, 4}, {Side::Top, 0}},
        {2, 1, {Side::Top, 1}, {Side::Top, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<maze::Doors> doors = maze::LongestDoors(test_mazes::HandCarved(c.cols, c.rows, 1));
        ASSERT_TRUE(doors);
        EXPECT_EQ(doors->entrance, c.entrance) << c.cols << "x" << c.rows;
        EXPECT_EQ(doors->exit, c.exit) << c.cols << "x" << c.rows;
    }
}

} // namespace
