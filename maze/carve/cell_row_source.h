#pragma once

#include <cstdint>

namespace maze {

// The rows of a carved maze's table (CarvedMaze's codes, one byte a cell),
// handed out from the top down to a writer that goes from the top down, by
// a carving that makes them as they are asked for. Nothing but the few
// rows around the last one asked for need exist at a time.
class CellRowSource {
public:
    virtual ~CellRowSource() = default;

    virtual std::int32_t cols() const = 0;
    virtual std::int32_t rows() const = 0;
    // The final codes of row `row` (0 ≤ row < rows()), cols() bytes. A row
    // may be asked for again, or the one before the furthest asked for so
    // far, but none further back. The bytes stay readable until a row two
    // beyond `row` is asked for.
    virtual const std::uint8_t* Row(std::int32_t row) = 0;
};

} // namespace maze
