/*
 * Checks that a block has exactly the size asked for, starts zeroed and can be written to its last
 * byte, that sizes which can't be had give a block testing false, and that a move passes on the
 * same memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/os/big_block.h"

TEST(BigBlock, SmallAndLargeBlocksStartZeroAndCanBeWritten) {
    // The sizes sit on both sides of 2 MiB, and the odd ones show up a size() rounded to whole
    // pages.
    for (std::size_t bytes : {std::size_t{1}, std::size_t{4096}, (std::size_t{2} << 20) - 1, std::size_t{2} << 20,
                              (std::size_t{5} << 20) + 1, (std::size_t{64} << 20) + 3}) {
        auto block = platform::BigBlock::Allocate(bytes);
        ASSERT_TRUE(block) << bytes;
        ASSERT_EQ(block.size(), bytes);
        EXPECT_TRUE(std::all_of(block.data(), block.data() + bytes, [](std::byte b) { return b == std::byte{0}; }));
        block.data()[bytes - 1] = std::byte{7};
        EXPECT_EQ(block.data()[bytes - 1], std::byte{7});
    }
}

TEST(BigBlock, FailureAndEmptinessGiveAnEmptyBlock) {
    EXPECT_FALSE(platform::BigBlock::Allocate(0));
    EXPECT_FALSE(platform::BigBlock::Allocate(std::size_t{1} << 62)) << "4 EiB is never there";
    // Near SIZE_MAX, rounding up would wrap: SIZE_MAX - 1 plus 4096 is 4094, a size that could be
    // had.
    for (std::size_t fromTheEnd : {std::size_t{0}, std::size_t{1}, std::size_t{4} << 20, std::size_t{1} << 32}) {
        EXPECT_FALSE(platform::BigBlock::Allocate(SIZE_MAX - fromTheEnd)) << "SIZE_MAX - " << fromTheEnd;
    }
}

TEST(BigBlock, MovingHandsOverTheMemory) {
    auto first = platform::BigBlock::Allocate(std::size_t{8} << 20);
    std::byte* memory = first.data();
    platform::BigBlock second = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(second.data(), memory);
    second = platform::BigBlock::Allocate(16);
    EXPECT_EQ(second.size(), 16u);
}
