#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "maze/lattice_walls.h"
#include "maze/maze_bands.h"

// The areas of the picture's colours over a grid, told from the cells: a
// picture row is a lattice row or one of the rows between two, which are
// all alike, and along a row a pixel is a lattice point, in the gap of a
// cell between two points, or on a vertical line. So the wall in a grid
// cell is, over the lattice rows and the bands between them that the grid
// row covers, the share of each standing point, gap and line that falls
// in the grid column: work of the cells, where the pixels would be sixteen
// times as many at a zoom that shows four-pixel cells whole. The solution
// is the same again over the runs of rows and columns its pieces take in
// each path cell, and the doors the few pixels they erase.

namespace maze {

namespace {

// A part of a run of pixels that falls in one slot of the grid.
struct Share {
    std::int32_t slot;
    double length;
};

double Overlap(double from, double to, double low, double high) {
    return std::max(0.0, std::min(to, high) - std::max(from, low));
}

// The slots between grid edges. The view's edges are evenly spaced, so a
// slot is found by its spacing and then made sure of; any ascending edges
// are found right, if more slowly.
class Slots {
public:
    explicit Slots(std::span<const double> edges)
        : edges_(edges), perPixel_(double(edges.size() - 1) / (edges.back() - edges.front())) {}

    // Appends how the run of pixels from .. to − 1 falls on the slots.
    void AppendShares(std::int64_t from, std::int64_t to, std::vector<Share>& shares) const {
        if (from >= to) return;
        const auto slots = static_cast<std::int32_t>(edges_.size()) - 1;
        for (std::int32_t slot = SlotOf(double(from)); slot < slots && edges_[std::size_t(slot)] < double(to); ++slot) {
            const double length =
                Overlap(double(from), double(to), edges_[std::size_t(slot)], edges_[std::size_t(slot) + 1]);
            if (length > 0) shares.push_back({slot, length});
        }
    }

private:
    // The last slot whose first edge is not after `at`, or the first slot.
    std::int32_t SlotOf(double at) const {
        const auto last = static_cast<std::int32_t>(edges_.size()) - 2;
        auto slot = static_cast<std::int32_t>(std::clamp((at - edges_.front()) * perPixel_, 0.0, double(last)));
        while (slot > 0 && edges_[std::size_t(slot)] > at) --slot;
        while (slot < last && edges_[std::size_t(slot) + 1] <= at) ++slot;
        return slot;
    }

    std::span<const double> edges_;
    double perPixel_;  // slots a pixel, were they evenly spaced
};

// The shares of a run of pixels for each of a row of items (points, gaps).
class Spread {
public:
    void Add(std::int64_t from, std::int64_t to, const Slots& slots) {
        slots.AppendShares(from, to, shares_);
        ends_.push_back(static_cast<std::uint32_t>(shares_.size()));
    }
    std::span<const Share> operator[](std::size_t item) const {
        return std::span<const Share>(shares_).subspan(ends_[item], ends_[item + 1] - ends_[item]);
    }

private:
    std::vector<std::uint32_t> ends_{0};
    std::vector<Share> shares_;
};

// The lattice rules read a row at a time into flags, 1 for a standing
// wall, so that the compiler can take many cells at once: nothing the
// flags are written to is read. The rows are read through pointers of
// their own, as the compiler takes a loop inlined far from its arguments
// one cell at a time otherwise.
void InnerPointsStanding(const std::uint8_t* __restrict above, const std::uint8_t* __restrict below, std::int64_t first,
                         std::size_t count, std::uint8_t* __restrict flags) {
    const std::uint8_t* __restrict fromAbove = above + first;
    const std::uint8_t* __restrict fromBelow = below + first;
    for (std::size_t k = 0; k < count; ++k) flags[k] = !InnerPointCleared(fromAbove, fromBelow, std::int64_t(k));
}

void GapsStanding(const std::uint8_t* __restrict above, const std::uint8_t* __restrict below, std::int64_t first,
                  std::size_t count, std::uint8_t* __restrict flags) {
    const std::uint8_t* __restrict fromAbove = above + first;
    const std::uint8_t* __restrict fromBelow = below + first;
    for (std::size_t k = 0; k < count; ++k) flags[k] = !WallBelowOpen(fromAbove, fromBelow, std::int64_t(k));
}

void InnerLinesStanding(const std::uint8_t* __restrict cells, std::int64_t first, std::size_t count,
                        std::uint8_t* __restrict flags) {
    const std::uint8_t* __restrict from = cells + first;
    for (std::size_t k = 0; k < count; ++k) flags[k] = !InnerLineOpen(from, std::int64_t(k));
}

void AddWeighted(const std::uint8_t* __restrict flags, std::size_t count, double weight, double* __restrict into) {
    for (std::size_t k = 0; k < count; ++k) into[k] += weight * double(flags[k]);
}

// Calls `visit(k)` for the items 0 .. count − 1 outside inner .. innerEnd − 1.
template <class Visit>
void ForEachOuterItem(std::size_t count, std::size_t inner, std::size_t innerEnd, Visit&& visit) {
    for (std::size_t k = 0; k < std::min(inner, count); ++k) visit(k);
    for (std::size_t k = std::max(innerEnd, inner); k < count; ++k) visit(k);
}

// The items first .. last of `count` + 1 lines `spacing` apart from the
// margin whose pixel or following gap may meet low .. high.
std::pair<std::int64_t, std::int64_t> LinesMeeting(double low, double high, std::int64_t spacing, std::int64_t count) {
    const auto line = [&](double at) { return std::floor((at - kMargin) / double(spacing)); };
    return {static_cast<std::int64_t>(std::clamp(line(low) - 1, 0.0, double(count))),
            static_cast<std::int64_t>(std::clamp(line(high), -1.0, double(count)))};
}

// Adds each item's amount times its shares to the slots. Items lie left to
// right, so their shares come slot by slot: summed in a register and
// stored once a slot.
void SpreadOver(const Spread& spread, const std::vector<double>& amounts, std::vector<double>& slots) {
    std::int32_t slot = -1;
    double sum = 0;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        if (amounts[k] == 0) continue;
        for (const Share& share : spread[k]) {
            if (share.slot != slot) {
                if (slot >= 0) slots[std::size_t(slot)] += sum;
                slot = share.slot, sum = 0;
            }
            sum += amounts[k] * share.length;
        }
    }
    if (slot >= 0) slots[std::size_t(slot)] += sum;
}

// A path cell of a part of the picture: its column from the part's first,
// and the pieces of it the line covers.
struct PlacedPathCell {
    std::uint32_t k;
    std::uint16_t pieces;
};

// Of `count` lattice lines from `first` of a grid `cols` cells wide, those k .. end − 1 with cells on
// both sides (and, `between` two cell rows, above and below): read without
// a branch, the rest one at a time.
std::pair<std::size_t, std::size_t> InnerItems(std::int64_t first, std::size_t count, bool between, std::int64_t cols) {
    if (!between || count == 0) return {0, 0};
    const std::int64_t from = std::max<std::int64_t>(first, 1), to = std::min<std::int64_t>(first + std::int64_t(count), cols);
    if (from >= to) return {0, 0};
    return {std::size_t(from - first), std::size_t(to - first)};
}

// Adds to `covered` how much of each part of the path cells `placed` of
// cell row r `solution` covers between rows low and high.
void AddSolutionRow(const SolutionOverlay& solution, std::int64_t r, double low, double high,
                    std::span<const PlacedPathCell> placed, std::array<std::vector<double>, 3>& covered) {
    using Overlay = SolutionOverlay;
    const Overlay::Runs rows = solution.RowRunsOf(r);
    std::array<double, 3> weights{};
    for (std::size_t part = 0; part < rows.size(); ++part)
        weights[part] = Overlap(double(rows[part].first), double(rows[part].last + 1), low, high);
    if (weights[0] <= 0 && weights[1] <= 0 && weights[2] <= 0) return;
    constexpr Overlay::Part kParts[] = {Overlay::kBefore, Overlay::kMiddle, Overlay::kAfter};
    for (const PlacedPathCell& cell : placed)
        for (const Overlay::Part rowsPart : kParts)
            for (const Overlay::Part columnsPart : kParts)
                covered[columnsPart][cell.k] += (cell.pieces & Overlay::Piece(rowsPart, columnsPart)) ? weights[rowsPart] : 0.0;
}

} // namespace

bool MazeBands::AreasOf(std::span<const double> xs, std::span<const double> ys, std::span<double> areas) const {
    if (!codes_ || cellW_ < 1 || cellH_ < 1 || xs.size() < 2 || ys.size() < 2) return false;
    const std::size_t slotsX = xs.size() - 1, slotsY = ys.size() - 1, indices = colors().size();
    if (areas.size() < slotsX * slotsY * indices) return false;
    const bool solved = !solution_.empty() && indices > kSolution;

    // Lattice columns firstLine .. lastLine and the cells firstLine ..
    // min(lastLine, cols − 1) to their right, with the gaps between the
    // points and the runs of columns the solution's pieces take.
    const auto [firstLine, lastLine] = LinesMeeting(xs.front(), xs.back(), cellW_, cols_);
    const std::int64_t lastCell = std::min(lastLine, cols_ - 1);
    const Slots slotsAcross(xs), slotsDown(ys);
    Spread points, gaps;
    std::array<Spread, 3> pieceColumns;
    for (std::int64_t i = firstLine; i <= lastLine; ++i) points.Add(X(i), X(i) + 1, slotsAcross);
    for (std::int64_t c = firstLine; c <= lastCell; ++c) {
        gaps.Add(X(c) + 1, X(c + 1), slotsAcross);
        if (!solved) continue;
        const SolutionOverlay::Runs runs = solution_.ColumnRunsOf(c);
        for (std::size_t part = 0; part < runs.size(); ++part)
            pieceColumns[part].Add(runs[part].first, runs[part].last + 1, slotsAcross);
    }
    const auto lines = static_cast<std::size_t>(std::max<std::int64_t>(lastLine - firstLine + 1, 0));
    const auto cells = static_cast<std::size_t>(std::max<std::int64_t>(lastCell - firstLine + 1, 0));

    // Per grid row, how much of each point, line and gap stands as wall,
    // and how much of each part of each cell the solution covers.
    std::vector<double> standing(lines), gapStanding(cells), wall(slotsX), shown(slotsX);
    std::array<std::vector<double>, 3> covered;
    for (std::vector<double>& part : covered) part.resize(solved ? cells : 0);
    std::vector<std::uint8_t> flags(std::max(lines, cells));
    // The tile's path cells, row by row: cell row r's are
    // placed[pathRows[r − pathTop] .. pathRows[r − pathTop + 1]).
    const auto [firstTileRow, lastTileRow] = LinesMeeting(ys.front(), ys.back(), cellH_, rows_);
    const std::int64_t pathTop = std::max<std::int64_t>(firstTileRow - 1, 0);
    std::vector<PlacedPathCell> placed;
    std::vector<std::size_t> pathRows;
    if (solved) {
        const std::int64_t pathBottom = std::min(lastTileRow, rows_ - 1);
        pathRows.assign(static_cast<std::size_t>(std::max<std::int64_t>(pathBottom - pathTop + 2, 1)), 0);
        solution_.ForEachPathCell(pathTop, pathBottom, firstLine, lastCell, [&](std::int64_t r, std::int64_t c, std::uint16_t pieces) {
            placed.push_back({static_cast<std::uint32_t>(c - firstLine), pieces});
            ++pathRows[std::size_t(r - pathTop) + 1];
        });
        for (std::size_t k = 1; k < pathRows.size(); ++k) pathRows[k] += pathRows[k - 1];
    }
    for (std::size_t m = 0; m < slotsY; ++m) {
        for (std::vector<double>* zeroed : {&standing, &gapStanding, &wall, &shown, &covered[0], &covered[1], &covered[2]})
            std::fill(zeroed->begin(), zeroed->end(), 0.0);
        const double low = ys[m], high = ys[m + 1];
        const auto [firstRow, lastRow] = LinesMeeting(low, high, cellH_, rows_);
        for (std::int64_t j = firstRow; j <= lastRow; ++j) {
            const double weight = Overlap(double(Y(j)), double(Y(j) + 1), low, high);
            if (weight <= 0) continue;
            const std::uint8_t* above = j > 0 ? RowCodes(j - 1) : nullptr;
            const std::uint8_t* below = j < rows_ ? RowCodes(j) : nullptr;
            const auto [inner, innerEnd] = InnerItems(firstLine, lines, above && below, cols_);
            if (inner < innerEnd) {
                InnerPointsStanding(above, below, firstLine + std::int64_t(inner), innerEnd - inner, flags.data());
                AddWeighted(flags.data(), innerEnd - inner, weight, standing.data() + inner);
            }
            ForEachOuterItem(lines, inner, innerEnd, [&](std::size_t k) {
                const std::int64_t i = firstLine + std::int64_t(k);
                // The right outer line stops one row short of the bottom one.
                const bool drawn = i < cols_ || j < rows_;
                if (drawn && !LatticePointCleared(above, below, i, cols_)) standing[k] += weight;
            });
            if (above && below) {
                GapsStanding(above, below, firstLine, cells, flags.data());
                AddWeighted(flags.data(), cells, weight, gapStanding.data());
            } else {
                for (double& gap : gapStanding) gap += weight;
            }
        }
        for (std::int64_t r = std::max<std::int64_t>(firstRow - 1, 0); r <= std::min(lastRow, rows_ - 1); ++r) {
            if (solved && r >= pathTop && std::size_t(r - pathTop) + 1 < pathRows.size()) {
                const std::size_t at = std::size_t(r - pathTop);
                AddSolutionRow(solution_, r, low, high, std::span(placed).subspan(pathRows[at], pathRows[at + 1] - pathRows[at]), covered);
            }
            const double weight = Overlap(double(Y(r) + 1), double(Y(r + 1)), low, high);
            if (weight <= 0) continue;
            const std::uint8_t* row = RowCodes(r);
            const auto [inner, innerEnd] = InnerItems(firstLine, lines, true, cols_);
            if (inner < innerEnd) {
                InnerLinesStanding(row, firstLine + std::int64_t(inner), innerEnd - inner, flags.data());
                AddWeighted(flags.data(), innerEnd - inner, weight, standing.data() + inner);
            }
            ForEachOuterItem(lines, inner, innerEnd, [&](std::size_t k) {
                if (!LineOpen(row, firstLine + std::int64_t(k), cols_)) standing[k] += weight;
            });
        }
        SpreadOver(points, standing, wall);
        SpreadOver(gaps, gapStanding, wall);
        for (std::size_t part = 0; part < covered.size(); ++part) SpreadOver(pieceColumns[part], covered[part], shown);
        for (std::size_t k = 0; k < slotsX; ++k) {
            double* cell = areas.data() + (m * slotsX + k) * indices;
            cell[kWall] = wall[k];
            if (indices > kSolution) cell[kSolution] = shown[k];
            cell[kBackground] = (xs[k + 1] - xs[k]) * (high - low) - wall[k] - shown[k];
        }
    }

    // Doors erase a few wall pixels.
    std::vector<Share> across, down;
    for (const auto& [x, y] : DoorWallPixels()) {
        across.clear(), down.clear();
        slotsAcross.AppendShares(x, x + 1, across);
        slotsDown.AppendShares(y, y + 1, down);
        for (const Share& row : down)
            for (const Share& column : across) {
                double* cell = areas.data() + (std::size_t(row.slot) * slotsX + std::size_t(column.slot)) * indices;
                cell[kWall] -= row.length * column.length;
                cell[kBackground] += row.length * column.length;
            }
    }
    return true;
}

// The pixels the doors erase that the carving left as wall, each once.
std::vector<std::pair<std::int64_t, std::int64_t>> MazeBands::DoorWallPixels() const {
    std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
    for (const DoorStroke& stroke : doorStrokes_)
        for (std::int64_t along = stroke.from; along <= stroke.to; ++along) {
            const auto pixel = stroke.horizontal ? std::pair(along, stroke.at) : std::pair(stroke.at, along);
            if (WallAt(pixel.first, pixel.second)) pixels.push_back(pixel);
        }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

// Whether pixel (x, y) of the picture without its marks is wall, for
// cells at least a pixel wide and high.
bool MazeBands::WallAt(std::int64_t x, std::int64_t y) const {
    if (x < kMargin || y < kMargin || x > X(cols_) || y > Y(rows_)) return false;
    const std::int64_t across = x - kMargin, down = y - kMargin;
    const std::int64_t i = across / cellW_, j = down / cellH_;
    if (down % cellH_ != 0) return across % cellW_ == 0 && !LineOpen(RowCodes(j), i, cols_);
    const std::uint8_t* above = j > 0 ? RowCodes(j - 1) : nullptr;
    const std::uint8_t* below = j < rows_ ? RowCodes(j) : nullptr;
    if (across % cellW_ == 0) return (i < cols_ || j < rows_) && !LatticePointCleared(above, below, i, cols_);
    return !(above && below && WallBelowOpen(above, below, i));
}

} // namespace maze
