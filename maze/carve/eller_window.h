#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "maze/carve/cell_row_source.h"
#include "maze/carve/eller_rows.h"

namespace maze {

// A maze carved by Eller's algorithm as it is read from the top down: each
// row asked for is carved into a window of three rows (the one before it,
// itself, and the next, which its Down openings reach), so memory grows
// with the columns only. The rows, and the openings told to the sink, are
// those CarveWith(Algorithm::Eller) gives the whole table with the same seed.
class EllerWindow : public CellRowSource {
public:
    // Nothing when the grid is not at least 1 × 1 or its memory cannot be
    // had. `sink` (may be empty) is told each opening as its row is carved.
    static std::optional<EllerWindow> Create(std::int32_t cols, std::int32_t rows, std::uint32_t seed,
                                             OpeningSink sink = {});

    std::int32_t cols() const override { return carving_.cols(); }
    std::int32_t rows() const override { return carving_.rows(); }
    const std::uint8_t* Row(std::int32_t row) override;

    // Carves the rows nobody has asked for yet, so that the sink has seen
    // every opening.
    void Finish();

private:
    EllerWindow(EllerRows carving, std::unique_ptr<std::uint8_t[]> window, OpeningSink sink);

    std::uint8_t* Slot(std::int32_t row) { return window_.get() + static_cast<std::size_t>(row % 3) * cols(); }
    void CarveNextRow();

    EllerRows carving_;
    std::unique_ptr<std::uint8_t[]> window_;
    OpeningSink sink_;
};

} // namespace maze
