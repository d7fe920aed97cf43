#pragma once

#include <bit>
#include <cstdint>

// Sets of a cell's sides as bit masks, side k being bit k; a cell has at
// most eight sides, so a set fits a byte.
namespace maze::carve {

// The `n`-th side of `sides` counting from side 0 (n below the number of
// sides in the set). A table does it without a loop or a branch.
inline int NthSide(unsigned sides, unsigned n) {
    struct Table {
        std::uint8_t nth[256][8] = {};
        constexpr Table() {
            for (unsigned mask = 0; mask < 256; ++mask) {
                unsigned count = 0;
                for (unsigned side = 0; side < 8; ++side)
                    if ((mask >> side & 1u) != 0) nth[mask][count++] = static_cast<std::uint8_t>(side);
            }
        }
    };
    static constexpr Table kTable;
    return kTable.nth[sides][n];
}

inline unsigned SideCountOf(unsigned sides) { return static_cast<unsigned>(std::popcount(sides)); }

// The first side of `sides` met going round a cell of `count` sides from
// side `first` on, or −1 when the set is empty: the set is rotated so that
// `first` becomes bit 0, and its lowest bit taken.
inline int FirstSideFrom(unsigned sides, unsigned first, unsigned count) {
    const unsigned rotated = ((sides >> first) | (sides << (count - first))) & ((1u << count) - 1);
    if (rotated == 0) return -1;
    const unsigned side = first + static_cast<unsigned>(std::countr_zero(rotated));
    return static_cast<int>(side >= count ? side - count : side);
}

} // namespace maze::carve
