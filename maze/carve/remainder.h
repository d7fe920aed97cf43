#pragma once

#include <cstdint>

namespace maze::carve {

// n mod d for a fixed d without a division, which costs more than the rest
// of a wall's turn in Kruskal's algorithm (Lemire, Kaser and Kurz, "Faster
// remainder by direct computation", 2019): exact for every 32-bit n and d ≥ 1.
class Remainder {
public:
    explicit Remainder(std::uint32_t divisor) : factor_(~std::uint64_t{0} / divisor + 1), divisor_(divisor) {}

    std::uint32_t operator()(std::uint32_t n) const {
        const std::uint64_t fraction = factor_ * n;
        // The high 64 bits of fraction × divisor.
        const std::uint64_t low = (fraction & 0xFFFFFFFFu) * divisor_;
        const std::uint64_t high = (fraction >> 32) * divisor_;
        return static_cast<std::uint32_t>((high + (low >> 32)) >> 32);
    }

private:
    std::uint64_t factor_;
    std::uint64_t divisor_;
};

} // namespace maze::carve
