/*
 * Runs ReadUnsigned over a table of texts and compares the status, and for a number the value,
 * with what scanf's %u would accept, apart from numbers too large for 32 bits, which get a status
 * of their own.
 */
#include <gtest/gtest.h>

#include "platform/framework/data_exchange.h"

namespace {

using platform::ReadUnsigned;
using Status = platform::UnsignedReading::Status;

struct ReadingCase {
    const char16_t* text;
    Status status;
    std::uint32_t value;
};

class UnsignedReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(UnsignedReadingTest, ReadsAsPercentUDoes) {
    const ReadingCase& row = GetParam();
    const auto reading = ReadUnsigned(QString::fromUtf16(row.text));
    EXPECT_EQ(reading.status, row.status);
    // The zeros in the other rows only fill the column: without a number the value is not
    // compared.
    if (row.status == Status::Number) {
        EXPECT_EQ(reading.value, row.value);
    }
}

// Leading blanks and one sign are passed over, then digits count up to the first other character:
// "12abc" gives 12 and "0x10" gives 0. A minus wraps around 32 bits, so "-1" is 4294967296 - 1 =
// 4294967295. One past that limit is TooLarge rather than wrapped. A sign needs its digit right
// behind it, and neither a no-break space (U+00A0) nor a full-width digit (U+FF15) is recognised.
INSTANTIATE_TEST_SUITE_P(Rules, UnsignedReadingTest,
                         ::testing::Values(ReadingCase{u"1000", Status::Number, 1000},
                                           ReadingCase{u"  250", Status::Number, 250},
                                           ReadingCase{u"\t 9", Status::Number, 9},
                                           ReadingCase{u"+7", Status::Number, 7},
                                           ReadingCase{u"12abc", Status::Number, 12},
                                           ReadingCase{u"1 000", Status::Number, 1},
                                           ReadingCase{u"0x10", Status::Number, 0},
                                           ReadingCase{u"0", Status::Number, 0},
                                           ReadingCase{u"007", Status::Number, 7},
                                           ReadingCase{u"-1", Status::Number, 4294967295u},
                                           ReadingCase{u"-0", Status::Number, 0},
                                           ReadingCase{u"4294967295", Status::Number, 4294967295u},
                                           ReadingCase{u"4294967296", Status::TooLarge, 0},
                                           ReadingCase{u"99999999999999999999999", Status::TooLarge, 0},
                                           ReadingCase{u"", Status::NoNumber, 0},
                                           ReadingCase{u"   ", Status::NoNumber, 0},
                                           ReadingCase{u"abc", Status::NoNumber, 0},
                                           ReadingCase{u"-", Status::NoNumber, 0},
                                           ReadingCase{u" + 5", Status::NoNumber, 0},
                                           ReadingCase{u"++5", Status::NoNumber, 0},
                                           ReadingCase{u"\u00A05", Status::NoNumber, 0},
                                           ReadingCase{u"\uFF15", Status::NoNumber, 0}));

} // namespace
