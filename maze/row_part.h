#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace maze {

// Columns left .. right − 1 of one picture row, held from `pixels` on. Its
// pixels are addressed by their column in the whole picture, and what is
// painted outside the part is dropped, so a row can be made a part at a time.
struct RowPart {
    std::uint8_t* pixels;  // column `left`
    std::int64_t left;
    std::int64_t right;

    // Sets the columns from .. to − 1 that lie in the part.
    void Fill(std::int64_t from, std::int64_t to, std::uint8_t index) const {
        from = std::max(from, left);
        to = std::min(to, right);
        if (from < to) std::memset(pixels + (from - left), index, static_cast<std::size_t>(to - from));
    }
    void Set(std::int64_t x, std::uint8_t index) const {
        if (x >= left && x < right) pixels[x - left] = index;
    }
    // Column x, which must lie in the part.
    std::uint8_t& operator[](std::int64_t x) const { return pixels[x - left]; }

    // Indices first .. last; none when first > last.
    struct Span {
        std::int64_t first;
        std::int64_t last;
    };
    // Of the lines i (0 ≤ i ≤ count) at columns origin + i × spacing, with
    // spacing > 0, those that lie in the part.
    Span LinesIn(std::int64_t origin, std::int64_t spacing, std::int64_t count) const {
        const std::int64_t first = left <= origin ? 0 : (left - origin + spacing - 1) / spacing;
        const std::int64_t last = right <= origin ? -1 : std::min(count, (right - 1 - origin) / spacing);
        return {first, last};
    }
    // Of the cells c (0 ≤ c < count) between those lines, those whose
    // columns origin + c × spacing .. origin + (c + 1) × spacing meet the part.
    Span CellsIn(std::int64_t origin, std::int64_t spacing, std::int64_t count) const {
        const Span lines = LinesIn(origin, spacing, count);
        return {std::max<std::int64_t>(0, lines.first - 1), std::min(count - 1, lines.last)};
    }
};

} // namespace maze
