// Recursive division: the grid starts as one chamber with no inner walls;
// a chamber at least two cells wide and high is split by a wall across it
// with one passage, and both halves are divided in turn. Chambers wait on a
// stack of their own rather than the call stack, whose depth would grow
// with the grid.
//
// The split runs across the longer side: a chamber wider than high gets a
// wall from top to bottom, one higher than wide a wall from side to side,
// and a square one either at even odds.
//
// Draws, for each chamber split (the left or top half is divided first):
// for a square chamber one RandomHalf (heads: a wall from top to bottom);
// then one RandomBelow(span − 1) for where the wall goes, span being the
// width for a wall from top to bottom and the height for one from side to
// side, the wall standing after that many cells plus one; then one
// RandomBelow(length) for the passage along the wall.
//
// Walls are marked in the scratch bits while the chambers are divided; at
// the end the walls still open are recorded cell by cell from cell 0, each
// cell's Right wall then its Down wall, and those are what the sink sees.

#include <new>
#include <vector>

#include "maze/carve/algorithms.h"
#include "maze/carve/carving_kit.h"

namespace maze::carve {

namespace {

constexpr std::uint8_t kRightWall = 0x20;
constexpr std::uint8_t kDownWall = 0x40;
static_assert(((kRightWall | kDownWall) & ~CarvedMaze::kScratchMask) == 0);

struct Chamber {
    std::int32_t col, row, width, height;
};

// Marks the wall that splits `chamber` and leaves its two halves on `stack`.
void Split(CarvedMaze& maze, const Chamber& chamber, MazeRandom& random, std::vector<Chamber>& stack) {
    const bool acrossWidth = chamber.width != chamber.height ? chamber.width > chamber.height : RandomHalf(random);
    const std::int32_t span = acrossWidth ? chamber.width : chamber.height;
    const std::int32_t length = acrossWidth ? chamber.height : chamber.width;
    const auto before = 1 + static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(span - 1)));
    const auto passage = static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(length)));
    std::uint8_t* codes = maze.codes();
    for (std::int32_t k = 0; k < length; ++k) {
        if (k == passage) continue;
        if (acrossWidth) codes[maze.CellAt(chamber.row + k, chamber.col + before - 1)] |= kRightWall;
        else codes[maze.CellAt(chamber.row + before - 1, chamber.col + k)] |= kDownWall;
    }
    if (acrossWidth) {
        stack.push_back({chamber.col + before, chamber.row, chamber.width - before, chamber.height});
        stack.push_back({chamber.col, chamber.row, before, chamber.height});
    } else {
        stack.push_back({chamber.col, chamber.row + before, chamber.width, chamber.height - before});
        stack.push_back({chamber.col, chamber.row, chamber.width, before});
    }
}

// Records every inner wall left without a wall mark as open, and clears the marks.
void OpenUnbuiltWalls(CarvedMaze& maze, const OpeningSink& sink) {
    std::uint8_t* codes = maze.codes();
    const std::int32_t cols = maze.cols(), rows = maze.rows();
    for (std::int32_t row = 0; row < rows; ++row) {
        for (std::int32_t col = 0; col < cols; ++col) {
            const std::int32_t cell = maze.CellAt(row, col);
            const std::uint8_t walls = codes[cell];
            codes[cell] &= static_cast<std::uint8_t>(~CarvedMaze::kScratchMask);
            if (col + 1 < cols && (walls & kRightWall) == 0) OpenWall(maze, {cell, Direction::Right}, sink);
            if (row + 1 < rows && (walls & kDownWall) == 0) OpenWall(maze, {cell, Direction::Down}, sink);
        }
    }
}

void ClearWallMarks(CarvedMaze& maze) {
    std::uint8_t* codes = maze.codes();
    for (std::int64_t cell = 0; cell < maze.cellCount(); ++cell)
        codes[cell] &= static_cast<std::uint8_t>(~CarvedMaze::kScratchMask);
}

} // namespace

CarveResult Division(CarvedMaze& maze, std::uint32_t seed, const OpeningSink& sink, const CarveProgress& progress) {
    MazeRandom random;
    random.Seed(seed);
    CarveTicker ticker(maze, progress);
    // Every split takes one chamber off and puts two on, and each side of
    // the grid can be split at most its length − 1 times.
    std::vector<Chamber> stack;
    try {
        stack.reserve(static_cast<std::size_t>(maze.cols()) + static_cast<std::size_t>(maze.rows()));
    } catch (const std::bad_alloc&) {
        return CarveResult::OutOfMemory;
    }
    stack.push_back({0, 0, maze.cols(), maze.rows()});
    // Progress counts the cells of finished chambers (one cell wide or
    // high), in one of which every cell ends exactly once.
    bool cancelled = false;
    while (!stack.empty() && !cancelled) {
        const Chamber chamber = stack.back();
        stack.pop_back();
        if (chamber.width >= 2 && chamber.height >= 2) {
            Split(maze, chamber, random, stack);
            continue;
        }
        const std::int64_t cells = std::int64_t{chamber.width} * chamber.height;
        for (std::int64_t k = 0; k < cells && !cancelled; ++k) cancelled = !ticker.Tick();
    }
    if (cancelled) {
        ClearWallMarks(maze);
        return CarveResult::Cancelled;
    }
    OpenUnbuiltWalls(maze, sink);
    return CarveResult::Done;
}

} // namespace maze::carve
