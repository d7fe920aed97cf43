#pragma once

#include <cstdint>

#include "maze/carved_maze.h"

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

// The rows of a whole table, which must outlive this.
class CarvedMazeRows : public CellRowSource {
public:
    explicit CarvedMazeRows(const CarvedMaze& maze) : maze_(maze) {}
    std::int32_t cols() const override { return maze_.cols(); }
    std::int32_t rows() const override { return maze_.rows(); }
    const std::uint8_t* Row(std::int32_t row) override { return maze_.codes() + std::int64_t{row} * maze_.cols(); }

private:
    const CarvedMaze& maze_;
};

} // namespace maze
