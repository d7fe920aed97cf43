#pragma once

#include <cstdint>

#include "maze/carve/carving_kit.h"
#include "maze/maze_random.h"

namespace maze::carve {

// The growing tree's active cells in the order they were added, with
// retired ones marked, over a list the caller owns that holds every cell
// that may ever be added. Once every cell has retired the list is empty
// again and may be started anew.
class ActiveCells {
public:
    explicit ActiveCells(std::int32_t* list) : list_(list) {}

    std::int32_t active() const { return active_; }
    void Add(std::int32_t cell) {
        list_[length_++] = cell;
        ++active_;
    }

    // The index of the newest active cell.
    std::int32_t Newest() {
        while (Retired(length_ - 1)) --length_;
        return length_ - 1;
    }
    std::int32_t Random(MazeRandom& random) const {
        for (;;) {
            const auto index = static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(length_)));
            if (!Retired(index)) return index;
        }
    }
    std::int32_t CellAt(std::int32_t index) const { return list_[index]; }

    void Retire(std::int32_t index) {
        list_[index] = kRetired;
        --active_;
        if (length_ - active_ > active_) Sweep();
    }

private:
    // Marked in the list itself, so that drawing an index reads nothing else.
    static constexpr std::int32_t kRetired = -1;
    bool Retired(std::int32_t index) const { return list_[index] == kRetired; }
    void Sweep() {
        std::int32_t kept = 0;
        for (std::int32_t index = 0; index < length_; ++index)
            if (!Retired(index)) list_[kept++] = list_[index];
        length_ = kept;
    }

    std::int32_t* list_;
    std::int32_t length_ = 0;
    std::int32_t active_ = 0;
};

} // namespace maze::carve
