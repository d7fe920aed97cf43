#pragma once

#include <bit>
#include <cstdint>

// Sets of a cell's sides as bit masks, side k being bit k; a cell has at
// most eight sides, so a set fits a byte.
namespace maze::carve {

// What a set of sides holds, for every set: how many sides, and which is
// the n-th. Tables do it without a loop or a branch, and without a call
// where the processor the build aims at has no instruction that counts bits.
struct SideSetTable {
    std::uint8_t count[256] = {};
    std::uint8_t nth[256][8] = {};
    constexpr SideSetTable() {
        for (unsigned mask = 0; mask < 256; ++mask)
            for (unsigned side = 0; side < 8; ++side)
                if ((mask >> side & 1u) != 0) nth[mask][count[mask]++] = static_cast<std::uint8_t>(side);
    }
};
inline constexpr SideSetTable kSideSets;

// The `n`-th side of `sides` counting from side 0 (n below the number of
// sides in the set).
inline int NthSide(unsigned sides, unsigned n) { return kSideSets.nth[sides][n]; }

inline unsigned SideCountOf(unsigned sides) { return kSideSets.count[sides]; }

// The first side of `sides` met going round a cell of `count` sides from
// side `first` on, or −1 when the set is empty: the set is rotated so that
// `first` becomes bit 0, and its lowest bit taken.
inline int FirstSideFrom(unsigned sides, unsigned first, unsigned count) {
    const unsigned rotated = ((sides >> first) | (sides << (count - first))) & ((1u << count) - 1);
    if (rotated == 0) return -1;
    const unsigned side = first + static_cast<unsigned>(std::countr_zero(rotated));
    // A count the compiler knows to be a power of two (the square grid's
    // four) wraps with a mask.
    if (std::has_single_bit(count)) return static_cast<int>(side & (count - 1));
    return static_cast<int>(side >= count ? side - count : side);
}

} // namespace maze::carve
