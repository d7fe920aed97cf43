#include "maze/maze_bands.h"

#include <algorithm>
#include <cstring>

#include "maze/lattice_walls.h"
#include "maze/pixel_lattice.h"

namespace maze {

namespace {

constexpr std::uint8_t kSideways = CarvedMaze::kEnteredLeft | CarvedMaze::kEnteredRight;
constexpr std::uint8_t kUpStroke = 1, kDownStroke = 2;

std::uint8_t SidewaysIn(const std::uint8_t* row, std::int64_t cols) {
    std::uint8_t bits = 0;
    for (std::int64_t c = 0; c < cols; ++c) bits |= row[c];
    return bits & kSideways;
}

} // namespace

MazeBands::MazeBands(const CarvedMaze& maze, const MazeParameters& parameters, platform::ColorRef windowColor,
                     int depth, const MazeMarks& marks)
    : MazeBands(maze.codes(), nullptr, maze.cols(), maze.rows(), parameters, windowColor, depth, marks) {}

MazeBands::MazeBands(CellRowSource& rows, const MazeParameters& parameters, platform::ColorRef windowColor, int depth,
                     const MazeMarks& marks)
    : MazeBands(nullptr, &rows, rows.cols(), rows.rows(), parameters, windowColor, depth, marks) {}

MazeBands::MazeBands(const std::uint8_t* codes, CellRowSource* rowSource, std::int32_t cols, std::int32_t rows,
                     const MazeParameters& parameters, platform::ColorRef windowColor, int depth,
                     const MazeMarks& marks)
    : GridBands(PictureSizeFor(parameters), windowColor, depth,
                SolutionOverlay::Shows(marks.solution, LatticeOf(parameters).cellW, LatticeOf(parameters).cellH)
                    ? std::optional(marks.solutionColor)
                    : std::nullopt),
      codes_(codes),
      rowSource_(rowSource),
      cols_(cols),
      rows_(rows),
      cellW_(LatticeOf(parameters).cellW),
      cellH_(LatticeOf(parameters).cellH),
      solution_(marks.solution, marks.doors, cols, rows, cellW_, cellH_) {
    for (const auto& door : {marks.doors.entrance, marks.doors.exit})
        if (door) doorStrokes_.push_back(StrokeOf(*door));
    if (codes_ && cellW_ == 0 && cellH_ > 0 && cols_ > 1) {
        rowSideways_.resize(static_cast<std::size_t>(rows_));
        for (std::int64_t r = 0; r < rows_; ++r) rowSideways_[r] = SidewaysIn(codes_ + r * cols_, cols_);
    }
}

// Rows from a source are read in order, and a picture row needs at most
// the sideways openings of two cell rows.
std::uint8_t MazeBands::SidewaysOpenings(std::int64_t r) const {
    if (!rowSource_) return rowSideways_[r];
    const auto slot = static_cast<std::size_t>(r & 1);
    if (sidewaysRow_[slot] != r) {
        sideways_[slot] = SidewaysIn(RowCodes(r), cols_);
        sidewaysRow_[slot] = r;
    }
    return sideways_[slot];
}

void MazeBands::Draw(const BandPart& part) const {
    // Rows between two lattice rows of one cell row are all alike but for
    // the solution: make the first and copy it. With a solution the row is
    // kept before the solution is painted on it.
    const auto width = static_cast<std::size_t>(part.right - part.left);
    // Made when a row is first copied, so that a call for one row needs none.
    std::vector<std::uint8_t> kept;
    std::int64_t madeBetweenRow = -1;
    const std::uint8_t* made = nullptr;
    for (std::int32_t k = 0; k < part.count; ++k) {
        const std::int32_t y = part.top + k;
        const RowPart row = part.Row(y);
        const bool between = cellW_ > 0 && cellH_ > 0 && y > kMargin && y < Y(rows_) && (y - kMargin) % cellH_ != 0;
        const std::int64_t r = between ? (y - kMargin) / cellH_ : -1;
        if (between && r == madeBetweenRow) {
            std::memcpy(row.pixels, made, width);
        } else {
            ProduceRow(y, row);
            EraseDoors(y, row);
            if (between) {
                madeBetweenRow = r;
                made = row.pixels;
                if (!solution_.empty() && k + 1 < part.count) {
                    kept.resize(width);
                    made = static_cast<const std::uint8_t*>(std::memcpy(kept.data(), row.pixels, width));
                }
            }
        }
        solution_.PaintRow(y, row, kSolution);
    }
}

MazeBands::DoorStroke MazeBands::StrokeOf(const Door& door) const {
    const std::int64_t i = door.index;
    switch (door.side) {
    case Side::Top: return {true, Y(0), X(i), X(i + 1) - 1};
    case Side::Bottom: return {true, Y(rows_), X(i) + 1, X(i + 1)};
    case Side::Left: return {false, X(0), Y(i) + 1, Y(i + 1)};
    case Side::Right: return {false, X(cols_), Y(i), Y(i + 1) - 1};
    }
    return {true, 0, 1, 0};
}

// Erasing commutes with the carving's own strokes, which paint the same
// background colour over the same grid, so doors are erased last.
void MazeBands::EraseDoors(std::int32_t y, const RowPart& row) const {
    for (const DoorStroke& stroke : doorStrokes_) {
        if (stroke.from > stroke.to) continue;
        if (stroke.horizontal && y == stroke.at) {
            row.Fill(stroke.from, stroke.to + 1, kBackground);
        } else if (!stroke.horizontal && y >= stroke.from && y <= stroke.to) {
            row.Set(stroke.at, kBackground);
        }
    }
}

void MazeBands::ProduceRow(std::int32_t y, const RowPart& row) const {
    row.Fill(row.left, row.right, kBackground);
    if (y < kMargin || y > Y(rows_)) return;
    if (cellH_ == 0) {
        if (cellW_ > 0 && y == kMargin) FlatGridRow(row);
        return;
    }
    if (cellW_ == 0) {
        ThinGridColumn(y, row);
        return;
    }
    const std::int64_t offset = y - kMargin;
    if (offset % cellH_ == 0) LatticeRow(static_cast<std::int32_t>(offset / cellH_), row);
    else BetweenLatticeRows(static_cast<std::int32_t>(offset / cellH_), row);
}

// Lattice row j: horizontal line j, with the inner walls between cell rows
// j − 1 and j cleared where open, and the lattice points as the strokes
// that start or end there leave them.
void MazeBands::LatticeRow(std::int32_t j, const RowPart& row) const {
    const std::int64_t right = X(cols_);
    row.Fill(kMargin, right, kWall);
    if (j < rows_) row.Set(right, kWall);  // the right outer line stops one row short of the bottom one
    const std::uint8_t* above = j > 0 ? RowCodes(j - 1) : nullptr;
    const std::uint8_t* below = j < rows_ ? RowCodes(j) : nullptr;
    if (above && below && cellW_ > 1) {
        const RowPart::Span cells = row.CellsIn(kMargin, cellW_, cols_);
        for (std::int64_t c = cells.first; c <= cells.last; ++c) {
            if (WallBelowOpen(above, below, c)) row.Fill(X(c) + 1, X(c + 1), kBackground);
        }
    }
    LatticePoints(above, below, row);
}

void MazeBands::LatticePoints(const std::uint8_t* above, const std::uint8_t* below, const RowPart& row) const {
    const RowPart::Span points = row.LinesIn(kMargin, cellW_, cols_);
    for (std::int64_t c = points.first; c <= points.last; ++c)
        if (LatticePointCleared(above, below, c, cols_)) row[X(c)] = kBackground;
}

// A row strictly inside cell row r: one pixel of every vertical line, the
// inner ones cleared where the wall is open.
void MazeBands::BetweenLatticeRows(std::int32_t r, const RowPart& row) const {
    const std::uint8_t* cells = RowCodes(r);
    const RowPart::Span lines = row.LinesIn(kMargin, cellW_, cols_);
    for (std::int64_t i = lines.first; i <= lines.last; ++i) row[X(i)] = LineOpen(cells, i, cols_) ? kBackground : kWall;
}

// Cells zero pixels high: every horizontal line and every Up and Down
// stroke lies on row 15, and nothing else is drawn.
void MazeBands::FlatGridRow(const RowPart& row) const {
    row.Fill(kMargin, X(cols_), kWall);
    const std::vector<std::uint8_t>& strokes = FlatGridStrokes();
    const RowPart::Span cells = row.CellsIn(kMargin, cellW_, cols_);
    for (std::int64_t c = cells.first; c <= cells.last; ++c) {
        if (strokes[c] & kUpStroke) row.Fill(X(c), X(c + 1), kBackground);            // x(c) .. x(c + 1) − 1
        if (strokes[c] & kDownStroke) row.Fill(X(c) + 1, X(c + 1) + 1, kBackground);  // x(c) + 1 .. x(c + 1)
    }
}

const std::vector<std::uint8_t>& MazeBands::FlatGridStrokes() const {
    std::call_once(flatStrokesGathered_, [this] {
        std::vector<std::uint8_t> strokes(static_cast<std::size_t>(cols_), 0);
        for (std::int64_t r = 0; r < rows_; ++r) {
            const std::uint8_t* cells = RowCodes(r);
            for (std::int64_t c = 0; c < cols_; ++c) {
                // A cell entered from below had the Up stroke of the cell below drawn;
                // a cell entered from above, the Down stroke of the cell above.
                if ((cells[c] & CarvedMaze::kEnteredUp) != 0) strokes[c] |= kUpStroke;
                if ((cells[c] & CarvedMaze::kEnteredDown) != 0) strokes[c] |= kDownStroke;
            }
        }
        flatStrokes_ = std::move(strokes);
    });
    return flatStrokes_;
}

// Cells zero pixels wide: every vertical line and every Left and Right
// stroke lies on column 15, and the horizontal ones have no length.
void MazeBands::ThinGridColumn(std::int32_t y, const RowPart& row) const {
    if (y >= Y(rows_) || cols_ == 1) {
        if (y < Y(rows_)) row.Set(kMargin, kWall);
        return;
    }
    const std::int64_t r = (y - kMargin) / cellH_;
    // A Right stroke covers y(r) .. y(r + 1) − 1, a Left stroke y(r) + 1 .. y(r + 1).
    const bool opensRight = (SidewaysOpenings(r) & CarvedMaze::kEnteredRight) != 0;
    const bool cleared = (y - kMargin) % cellH_ == 0
                             ? opensRight || (r > 0 && (SidewaysOpenings(r - 1) & CarvedMaze::kEnteredLeft) != 0)
                             : opensRight || (SidewaysOpenings(r) & CarvedMaze::kEnteredLeft) != 0;
    row.Set(kMargin, cleared ? kBackground : kWall);
}

} // namespace maze
