/*
 * Tests how a door written as SIDE:INDEX is read, fitted to a grid and reported when it is wrong.
 * One suite feeds texts to ParseDoor and checks the error and the door, and another gives ready
 * doors to CheckDoor and then DoorCell on a grid of 5 columns and 3 rows. Parsing knows no grid,
 * so an index too large for the grid is found only in the second step. The last test fixes the
 * wording of the messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "maze/door.h"

using maze::Door;
using maze::DoorError;
using maze::Side;

namespace {

struct ParseCase {
    std::string text;
    DoorError error;
    Door door;  // when error is None
};

class DoorParsing : public testing::TestWithParam<ParseCase> {};

TEST_P(DoorParsing, ReadsSideAndIndexOrSaysWhatIsWrong) {
    const ParseCase& c = GetParam();
    const maze::DoorParse parsed = maze::ParseDoor(c.text);
    EXPECT_EQ(parsed.error, c.error) << "'" << c.text << "'";
    // A door must be present exactly when there is no error, so a failed parse cannot hand out a
    // half-read door.
    ASSERT_EQ(parsed.door.has_value(), c.error == DoorError::None);
    if (parsed.door) {
        EXPECT_EQ(*parsed.door, c.door);
    }
}

// The texts fix the order of the checks and the split: ':3' lacks a part and is not an unknown
// side, while 'top:1:2' is cut at its first colon, leaving '1:2' as a bad index. Side names are in
// lower case only. An index is digits alone, without sign or blank, up to 2147483647; one more is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, DoorParsing,
    testing::Values(ParseCase{"top:0", DoorError::None, {Side::Top, 0}},
                    ParseCase{"bottom:12", DoorError::None, {Side::Bottom, 12}},
                    ParseCase{"left:3", DoorError::None, {Side::Left, 3}},
                    ParseCase{"right:2147483647", DoorError::None, {Side::Right, 2147483647}},
                    ParseCase{"", DoorError::MissingPart, {}},
                    ParseCase{"top", DoorError::MissingPart, {}},
                    ParseCase{"top:", DoorError::MissingPart, {}},
                    ParseCase{":3", DoorError::MissingPart, {}},
                    ParseCase{"middle:1", DoorError::UnknownSide, {}},
                    ParseCase{"Top:1", DoorError::UnknownSide, {}},
                    ParseCase{"top:1:2", DoorError::BadIndex, {}},
                    ParseCase{"top:-1", DoorError::BadIndex, {}},
                    ParseCase{"top:+1", DoorError::BadIndex, {}},
                    ParseCase{"top: 1", DoorError::BadIndex, {}},
                    ParseCase{"top:1x", DoorError::BadIndex, {}},
                    ParseCase{"top:2147483648", DoorError::BadIndex, {}}));

struct GridCase {
    Door door;
    DoorError error;
    std::int32_t cell;  // in the 5 × 3 grid, when the door fits
};

class DoorsOfAGrid : public testing::TestWithParam<GridCase> {};

// Every side, its first and last border cell, and one beyond.
TEST_P(DoorsOfAGrid, FitTheBorderCellsOfTheirSide) {
    const GridCase& c = GetParam();
    EXPECT_EQ(maze::CheckDoor(c.door, 5, 3), c.error);
    // The cell is asked for only when the door fits, so the 0 in the rows with an error is a
    // filler that is not compared.
    if (c.error == DoorError::None) {
        EXPECT_EQ(maze::DoorCell(c.door, 5, 3), c.cell);
    }
}

// Cells count along the rows, so Bottom 4 is 2 × 5 + 4 = 14 and Left 2 is 2 × 5 = 10. A corner
// cell belongs to two sides: Left 2 and Bottom 0 are both cell 10.
INSTANTIATE_TEST_SUITE_P(
    FiveByThree, DoorsOfAGrid,
    testing::Values(GridCase{{Side::Top, 0}, DoorError::None, 0}, GridCase{{Side::Top, 4}, DoorError::None, 4},
                    GridCase{{Side::Top, 5}, DoorError::OutsideGrid, 0},
                    GridCase{{Side::Bottom, 0}, DoorError::None, 10}, GridCase{{Side::Bottom, 4}, DoorError::None, 14},
                    GridCase{{Side::Bottom, 5}, DoorError::OutsideGrid, 0},
                    GridCase{{Side::Left, 0}, DoorError::None, 0}, GridCase{{Side::Left, 2}, DoorError::None, 10},
                    GridCase{{Side::Left, 3}, DoorError::OutsideGrid, 0},
                    GridCase{{Side::Right, 0}, DoorError::None, 4}, GridCase{{Side::Right, 2}, DoorError::None, 14},
                    GridCase{{Side::Right, 3}, DoorError::OutsideGrid, 0},
                    GridCase{{Side::Top, -1}, DoorError::OutsideGrid, 0}));

TEST(DoorMessages, NameTheTextAndTheAllowedRange) {
    // The index of a left or right door counts rows and that of a top or bottom door counts
    // columns, so the message must change both the word and the limit with the side.
    EXPECT_EQ(maze::DescribeDoorError(DoorError::OutsideGrid, "left:3", 5, 3),
              "'left:3' is outside the grid: the row must be from 0 to 2");
    EXPECT_EQ(maze::DescribeDoorError(DoorError::OutsideGrid, "bottom:9", 5, 3),
              "'bottom:9' is outside the grid: the column must be from 0 to 4");
    EXPECT_EQ(maze::DescribeDoorError(DoorError::UnknownSide, "up:1", 5, 3),
              "'up:1' has no side top, bottom, left or right");
    EXPECT_EQ(maze::DescribeDoorError(DoorError::MissingPart, "top", 5, 3), "'top' is not SIDE:INDEX");
}

} // namespace
