/*
 * Slides a window of three rows of codes down the maze and works out each row's open sides from
 * it, adding the doors last. Next() must be called at most once for each row of the source.
 */
#include "mazedata/maze_rows.h"

#include <algorithm>

namespace mazedata {

OpenSideRows::OpenSideRows(maze::CellRowSource& source, const maze::Doors& doors)
    : source_(source), doors_(doors), above_(source.cols()), current_(source.cols()), below_(source.cols()),
      sides_(source.cols()) {
    // Row 0 waits in below_ until the first Next() moves it to current_.
    Read(below_);
}

void OpenSideRows::Read(std::vector<std::uint8_t>& into) {
    const std::uint8_t* row = source_.Row(read_++);
    std::copy(row, row + source_.cols(), into.begin());
}

void OpenSideRows::AddDoor(const maze::Door& door, std::int32_t row) {
    const std::int32_t cols = source_.cols(), rows = source_.rows();
    const std::int32_t cell = maze::DoorCell(door, cols, rows);
    // With 5 columns, cell 7 lies in row 1, column 2, so only that row takes the door's bit.
    if (cell / cols != row) return;
    // Indexed by the value of Side, so the order here must match that enum.
    constexpr std::uint8_t kBits[] = {maze::kOpenUp, maze::kOpenDown, maze::kOpenLeft, maze::kOpenRight};
    sides_[cell % cols] |= kBits[static_cast<int>(door.side)];
}

std::span<const std::uint8_t> OpenSideRows::Next() {
    const std::int32_t cols = source_.cols();
    const bool first = row_ == 0, last = row_ == source_.rows() - 1;
    // The two swaps move the rows up without copying, and leave the oldest buffer in below_ to be
    // overwritten.
    above_.swap(current_);
    current_.swap(below_);
    if (!last) Read(below_);
    const std::uint8_t* above = first ? nullptr : above_.data();
    const std::uint8_t* below = last ? nullptr : below_.data();
    for (std::int32_t c = 0; c < cols; ++c) sides_[c] = maze::OpenSidesAt(above, current_.data(), below, c, cols);
    if (doors_.entrance) AddDoor(*doors_.entrance, row_);
    if (doors_.exit) AddDoor(*doors_.exit, row_);
    ++row_;
    return sides_;
}

} // namespace mazedata
