#include "maze/carve/eller_rows.h"

#include <new>

#include "maze/carve/carving_kit.h"

namespace maze {

namespace {

template <class T>
std::unique_ptr<T[]> Table(std::int32_t count) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<std::size_t>(count)]());
}

// At the first cell of a set: marks its members met, draws the one that
// surely goes down (counted from the left) and marks it too.
void MarkSet(std::int32_t first, const std::int32_t* right, std::uint8_t* mark, std::uint8_t seen, MazeRandom& random) {
    std::uint32_t size = 0;
    std::int32_t member = first;
    do {
        mark[member] = seen;
        ++size;
        member = right[member];
    } while (member != first);
    for (std::uint32_t k = carve::RandomBelow(random, size); k > 0; --k) member = right[member];
    mark[member] = static_cast<std::uint8_t>(seen + 1);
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
    carving.left_ = Table<std::int32_t>(cols);
    carving.right_ = Table<std::int32_t>(cols);
    carving.mark_ = Table<std::uint8_t>(cols);
    if (!carving.left_ || !carving.right_ || !carving.mark_) return std::nullopt;
    for (std::int32_t c = 0; c < cols; ++c) carving.left_[c] = carving.right_[c] = c;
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
        if (!last) OpenDown(below, sink);
    }
    ++nextRow_;
}

// Joins neighbours of different sets, at even odds or, on the last row,
// all of them.
void EllerRows::JoinNeighbours(std::uint8_t* row, const OpeningSink& sink, bool all) {
    const std::int32_t first = nextRow_ * cols_, cols = cols_;
    std::int32_t* left = left_.get();
    std::int32_t* right = right_.get();
    // A copy of the generator in a local: the byte stores into the rows
    // could otherwise be its state, read again after each one.
    MazeRandom random = random_;
    for (std::int32_t c = 0; c + 1 < cols; ++c) {
        if (right[c] == c + 1 || !(all || carve::RandomHalf(random))) continue;
        // c's ring goes on into c + 1's, whose last member leads back to
        // the member that followed c.
        const std::int32_t after = right[c], last = left[c + 1];
        left[after] = last;
        right[last] = after;
        right[c] = c + 1;
        left[c + 1] = c;
        row[c + 1] |= CarvedMaze::kEnteredRight;
        if (sink) sink({first + c, Direction::Right});
    }
    random_ = random;
}

// Opens Down from the chosen member of each set and from each other member
// at even odds. A cell that does not go down leaves its set, so that the
// rings hold the sets of the row below.
void EllerRows::OpenDown(std::uint8_t* below, const OpeningSink& sink) {
    const std::int32_t first = nextRow_ * cols_, cols = cols_;
    const std::uint8_t seen = (nextRow_ & 1) != 0 ? 3 : 1, chosen = seen + 1;
    std::int32_t* left = left_.get();
    std::int32_t* right = right_.get();
    std::uint8_t* mark = mark_.get();
    MazeRandom random = random_;
    for (std::int32_t c = 0; c < cols; ++c) {
        if (mark[c] != seen && mark[c] != chosen) MarkSet(c, right, mark, seen, random);
        if (mark[c] == chosen || carve::RandomHalf(random)) {
            below[c] |= CarvedMaze::kEnteredDown;
            if (sink) sink({first + c, Direction::Down});
        } else {
            left[right[c]] = left[c];
            right[left[c]] = right[c];
            left[c] = right[c] = c;
        }
    }
    random_ = random;
}

} // namespace maze
