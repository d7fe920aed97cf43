#pragma once

#include <cstdint>
#include <utility>

namespace maze::carve {

// Cells joined into parts by union–find (union by size, path halving) over
// a table of one entry a cell: a positive entry is its cell's parent plus
// one, any other marks a root whose part has 1 − entry cells, so the
// zero-filled table starts with every cell a part of its own.
class CellParts {
public:
    explicit CellParts(std::int32_t* entries) : entries_(entries) {}

    std::int32_t RootOf(std::int32_t cell) {
        for (;;) {
            const std::int32_t up = entries_[cell];
            if (up <= 0) return cell;
            const std::int32_t parent = up - 1;
            const std::int32_t grand = entries_[parent];
            if (grand <= 0) return parent;
            entries_[cell] = grand;
            cell = grand - 1;
        }
    }

    // Joins two different roots, the smaller part under the larger.
    void Join(std::int32_t root, std::int32_t other) {
        if (entries_[root] > entries_[other]) std::swap(root, other);
        entries_[root] += entries_[other] - 1;
        entries_[other] = root + 1;
    }

private:
    std::int32_t* entries_;
};

} // namespace maze::carve
