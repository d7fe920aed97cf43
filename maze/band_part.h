#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "maze/row_part.h"

namespace maze {

// What a band source is asked to make: rows top .. top + count − 1 of a
// picture, columns left .. right − 1 of each, held as index bytes from
// `indices` (column left of row top) on, the rows `stride` bytes apart.
// Its rows are RowParts, so whatever is painted outside the columns is
// dropped and a band can be made a part at a time.
struct BandPart {
    std::uint8_t* indices;
    std::size_t stride;
    std::int32_t top;
    std::int32_t count;
    std::int64_t left;
    std::int64_t right;

    std::int64_t bottom() const { return std::int64_t{top} + count - 1; }
    // Picture row y, which must lie in the band.
    RowPart Row(std::int64_t y) const {
        return {indices + static_cast<std::size_t>(y - top) * stride, left, right};
    }
    // Sets every pixel of the part.
    void Fill(std::uint8_t index) const {
        for (std::int32_t k = 0; k < count; ++k)
            std::memset(indices + static_cast<std::size_t>(k) * stride, index, static_cast<std::size_t>(right - left));
    }
};

} // namespace maze
