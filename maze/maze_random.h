#pragma once

#include <cstdint>

namespace maze {

// The maze's only source of chance: a linear congruential generator whose
// draws are bits 16 to 30 of each new state. Mazes are reproducible from
// their seed because nothing else draws from it.
class MazeRandom {
public:
    void Seed(std::uint32_t seed) { state_ = seed; }

    // The next value, 0..32767.
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    std::uint32_t state_ = 0;
};

} // namespace maze
