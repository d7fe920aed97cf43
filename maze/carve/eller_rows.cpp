#include "maze/carve/eller_rows.h"

#include <limits>
#include <new>

#include "maze/carve/carving_kit.h"

namespace maze {

namespace {

// A set not met yet on the current row's pass to the cells below.
constexpr std::int32_t kUnseen = std::numeric_limits<std::int32_t>::min();

std::unique_ptr<std::int32_t[]> Labels(std::int32_t count) {
    return std::unique_ptr<std::int32_t[]>(new (std::nothrow) std::int32_t[static_cast<std::size_t>(count)]);
}

} // namespace

EllerRows::EllerRows(std::int32_t cols, std::int32_t rows, std::uint32_t seed) : cols_(cols), rows_(rows) {
    random_.Seed(seed);
}

std::optional<EllerRows> EllerRows::Create(std::int32_t cols, std::int32_t rows, std::uint32_t seed) {
    if (cols < 1 || rows < 1) return std::nullopt;
    EllerRows carving(cols, rows, seed);
    // A single row is its own last row, whose cells are all sets of their own.
    if (rows == 1) return carving;
    carving.label_ = Labels(cols);
    carving.parent_ = Labels(cols);
    carving.size_ = Labels(cols);
    if (!carving.label_ || !carving.parent_ || !carving.size_) return std::nullopt;
    for (std::int32_t c = 0; c < cols; ++c) carving.label_[c] = carving.parent_[c] = c;
    return carving;
}

void EllerRows::CarveRow(std::uint8_t* row, std::uint8_t* below, const OpeningSink& sink) {
    const bool last = nextRow_ == rows_ - 1;
    if (rows_ == 1) {
        for (std::int32_t c = 0; c + 1 < cols_; ++c) {
            row[c + 1] |= CarvedMaze::kEnteredRight;
            if (sink) sink({c, Direction::Right});
        }
    } else {
        JoinNeighbours(row, sink, last);
        if (!last) {
            OpenDown(below, sink);
            RelabelBelow();
        }
    }
    ++nextRow_;
}

std::int32_t EllerRows::Find(std::int32_t label) {
    while (parent_[label] != label) {
        parent_[label] = parent_[parent_[label]];
        label = parent_[label];
    }
    return label;
}

// Joins neighbours of different sets, at even odds or, on the last row,
// all of them; then leaves each cell labelled with its set's root.
void EllerRows::JoinNeighbours(std::uint8_t* row, const OpeningSink& sink, bool all) {
    const std::int32_t first = nextRow_ * cols_;
    std::int32_t left = Find(label_[0]);
    for (std::int32_t c = 0; c + 1 < cols_; ++c) {
        std::int32_t right = Find(label_[c + 1]);
        if (left != right && (all || carve::RandomHalf(random_))) {
            parent_[right] = left;
            right = left;
            row[c + 1] |= CarvedMaze::kEnteredRight;
            if (sink) sink({first + c, Direction::Right});
        }
        left = right;
    }
    for (std::int32_t c = 0; c < cols_; ++c) label_[c] = Find(label_[c]);
}

// Opens Down from at least one member of each set, picked at random, and
// from each other member at even odds. Cells that went down keep their
// set's label; the others are left at −1 for RelabelBelow.
void EllerRows::OpenDown(std::uint8_t* below, const OpeningSink& sink) {
    const std::int32_t first = nextRow_ * cols_;
    for (std::int32_t l = 0; l < cols_; ++l) {
        size_[l] = 0;
        parent_[l] = kUnseen;
    }
    for (std::int32_t c = 0; c < cols_; ++c) ++size_[label_[c]];
    for (std::int32_t c = 0; c < cols_; ++c) {
        const std::int32_t set = label_[c];
        if (parent_[set] == kUnseen) {
            parent_[set] = static_cast<std::int32_t>(
                carve::RandomBelow(random_, static_cast<std::uint32_t>(size_[set])));
            size_[set] = 0;
        }
        const std::int32_t toChosen = parent_[set]--;
        if (toChosen == 0 || carve::RandomHalf(random_)) {
            below[c] |= CarvedMaze::kEnteredDown;
            if (sink) sink({first + c, Direction::Down});
            size_[set] = 1;
        } else {
            label_[c] = -1;
        }
    }
}

// Gives each cell below that no opening reached a set of its own, with a
// label no set going down holds, and readies the labels' union-find.
void EllerRows::RelabelBelow() {
    std::int32_t unused = 0;
    for (std::int32_t c = 0; c < cols_; ++c) {
        if (label_[c] >= 0) continue;
        while (size_[unused] != 0) ++unused;
        label_[c] = unused++;
    }
    for (std::int32_t l = 0; l < cols_; ++l) parent_[l] = l;
}

} // namespace maze
