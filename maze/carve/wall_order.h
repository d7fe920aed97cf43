#pragma once

#include <cstdint>
#include <utility>

#include "maze/maze_random.h"

namespace maze::carve {

// A permutation of 0..2^bits − 1 (bits ≤ 32) chosen by four keys, which
// takes no memory: a Feistel network of four rounds over halves of ⌈bits/2⌉
// and ⌊bits/2⌋ bits. Its draws: the four keys, each two draws joined high
// then low into 30 bits.
class WallOrder {
public:
    WallOrder(unsigned bits, MazeRandom& random) : highBits_((bits + 1) / 2), lowBits_(bits / 2) {
        for (std::uint32_t& key : keys_) {
            const auto high = static_cast<std::uint32_t>(random.Next());
            key = high << 15 | static_cast<std::uint32_t>(random.Next());
        }
    }

    std::uint32_t operator()(std::uint32_t index) const {
        std::uint32_t left = index >> lowBits_, right = index & Mask(lowBits_);
        unsigned leftBits = highBits_, rightBits = lowBits_;
        // Each round is invertible (left = new right − F(new left)) while the
        // halves trade places and widths; four rounds bring the widths back.
        for (const std::uint32_t key : keys_) {
            const std::uint32_t mixed = (left + Mix(right ^ key)) & Mask(leftBits);
            left = right;
            right = mixed;
            std::swap(leftBits, rightBits);
        }
        return left << lowBits_ | right;
    }

private:
    static std::uint32_t Mask(unsigned bits) { return bits >= 32 ? ~0u : (1u << bits) - 1; }
    // The finaliser of MurmurHash3: every input bit reaches every output bit.
    static std::uint32_t Mix(std::uint32_t x) {
        x ^= x >> 16;
        x *= 0x85EBCA6Bu;
        x ^= x >> 13;
        x *= 0xC2B2AE35u;
        x ^= x >> 16;
        return x;
    }

    unsigned highBits_;
    unsigned lowBits_;
    std::uint32_t keys_[4] = {};
};

} // namespace maze::carve
