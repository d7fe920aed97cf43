/*
 * Draws a maze as characters in one pass from the top. Each row brings its open sides from
 * OpenSideRows and its solution marks from a sorted copy of the path, and gives a line of upper
 * walls and a line of cells. Walls between cells are drawn once, as the upper or left wall of the
 * later cell.
 */
#include "mazedata/maze_text.h"

#include <algorithm>
#include <new>
#include <vector>

#include "mazedata/text_sink.h"

namespace mazedata {

namespace {

// A line of corners and the walls across between them: those of the cells'
// `side` (maze::kOpenUp or maze::kOpenDown).
void WallsAcross(TextSink& out, std::span<const std::uint8_t> sides, std::uint8_t side) {
    for (const std::uint8_t open : sides) out << '+' << ((open & side) ? "  " : "--");
    out << "+\n";
}

// The line through the cells of one row: their walls down and insides.
void CellsLine(TextSink& out, std::span<const std::uint8_t> sides, std::span<const std::uint8_t> onSolution) {
    for (std::size_t c = 0; c < sides.size(); ++c)
        out << ((sides[c] & maze::kOpenLeft) ? ' ' : '|') << (onSolution[c] ? "()" : "  ");
    // Only the last cell draws its right wall, since any other is the next cell's left wall. The
    // row must not be empty.
    out << ((sides.back() & maze::kOpenRight) ? " \n" : "|\n");
}

} // namespace

bmp::StreamResult StreamText(maze::CellRowSource& rows, const maze::Doors& doors, std::span<const std::int32_t> solution,
                             const bmp::ByteSink& sink) {
    try {
        const std::int32_t cols = rows.cols();
        // The path comes in walking order and may go back up, so it is sorted to let one iterator
        // move along with the rows.
        std::vector<std::int32_t> marked(solution.begin(), solution.end());
        std::sort(marked.begin(), marked.end());
        auto nextMarked = marked.begin();
        std::vector<std::uint8_t> rowMarks(static_cast<std::size_t>(cols));
        OpenSideRows sides(rows, doors);
        TextSink out(sink);
        std::span<const std::uint8_t> row;
        for (std::int32_t r = 0; r < rows.rows(); ++r) {
            row = sides.Next();
            std::fill(rowMarks.begin(), rowMarks.end(), 0);
            // With 5 columns, row 1 ends before cell 10, so a marked cell 7 sets column 2.
            const std::int64_t end = std::int64_t{r + 1} * cols;
            for (; nextMarked != marked.end() && *nextMarked < end; ++nextMarked) rowMarks[*nextMarked % cols] = 1;
            WallsAcross(out, row, maze::kOpenUp);
            CellsLine(out, row, rowMarks);
            if (!out.FlushIfFull()) return bmp::StreamResult::SinkFailed;
        }
        // `row` still views the last row's sides, as Next() has not been called since.
        WallsAcross(out, row, maze::kOpenDown);
        return out.Flush() ? bmp::StreamResult::Written : bmp::StreamResult::SinkFailed;
    } catch (const std::bad_alloc&) {
        return bmp::StreamResult::OutOfMemory;
    }
}

} // namespace mazedata
