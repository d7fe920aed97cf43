#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "maze/carve/cell_row_source.h"
#include "maze/carved_maze.h"
#include "maze/grid_bands.h"
#include "maze/maze_marks.h"
#include "maze/maze_parameters.h"
#include "maze/row_part.h"
#include "maze/solution_overlay.h"

namespace maze {

// The picture of a carved maze, made from the maze a band of rows at a time:
// the same pixels that drawing the grid and erasing each opening with its
// stroke gives, without a whole-picture raster and without drawing any pixel
// twice. `maze` must outlive this and match the parameters' grid, and the
// parameters must pass CheckParameters.
//
// Marks, when given, add to that picture: each door is erased with the
// stroke its cell would open its own outer side with (the Up stroke for a
// top door, Down for bottom, Left for left, Right for right), as if the
// carving had opened it; the solution is painted over the background in its
// own colour, index 2. The doors must pass CheckDoor for the grid.
class MazeBands : public GridBands {
public:
    // `depth` is the display's, whose rounding the colours follow. The
    // colours are background and wall, and the solution's when there is one.
    MazeBands(const CarvedMaze& maze, const MazeParameters& parameters, platform::ColorRef windowColor, int depth,
              const MazeMarks& marks = {});
    // The picture of a maze whose rows `rows` hands out as they are read,
    // so the whole maze is never held. Such a picture must be made from the
    // top down, each band after the one before it, on one thread (as the
    // PNG writer does); the marks can hold doors but no solution, which
    // needs the whole maze. `rows` must outlive this.
    MazeBands(CellRowSource& rows, const MazeParameters& parameters, platform::ColorRef windowColor, int depth,
              const MazeMarks& marks = {});

    // Tells the areas from the cells each grid cell covers, not from its
    // pixels, for a whole table of cells at least a pixel wide and high;
    // false for the rest (a source of rows, cells of no width or height).
    bool AreasOf(std::span<const double> xs, std::span<const double> ys, std::span<double> areas) const override;

protected:
    // Each row of a part in time and memory of the part and the cells it
    // meets; a source of rows is read as for whole rows.
    void Draw(const BandPart& part) const override;

private:
    std::int64_t X(std::int64_t i) const { return kMargin + i * cellW_; }
    std::int64_t Y(std::int64_t j) const { return kMargin + j * cellH_; }
    MazeBands(const std::uint8_t* codes, CellRowSource* rowSource, std::int32_t cols, std::int32_t rows,
              const MazeParameters& parameters, platform::ColorRef windowColor, int depth, const MazeMarks& marks);

    const std::uint8_t* RowCodes(std::int64_t r) const {
        return rowSource_ ? rowSource_->Row(static_cast<std::int32_t>(r)) : codes_ + r * cols_;
    }
    std::uint8_t SidewaysOpenings(std::int64_t r) const;

    void ProduceRow(std::int32_t y, const RowPart& row) const;
    void LatticeRow(std::int32_t j, const RowPart& row) const;
    void LatticePoints(const std::uint8_t* above, const std::uint8_t* below, const RowPart& row) const;
    void BetweenLatticeRows(std::int32_t r, const RowPart& row) const;
    void FlatGridRow(const RowPart& row) const;
    const std::vector<std::uint8_t>& FlatGridStrokes() const;
    void ThinGridColumn(std::int32_t y, const RowPart& row) const;
    void EraseDoors(std::int32_t y, const RowPart& row) const;

    // A door's erase stroke as the pixels it paints: row or column `at`,
    // from `from` to `to` inclusive (none when from > to).
    struct DoorStroke {
        bool horizontal;
        std::int64_t at;
        std::int64_t from;
        std::int64_t to;
    };
    DoorStroke StrokeOf(const Door& door) const;
    std::vector<std::pair<std::int64_t, std::int64_t>> DoorWallPixels() const;
    bool WallAt(std::int64_t x, std::int64_t y) const;

    // The whole table, or else the source of its rows.
    const std::uint8_t* codes_;
    CellRowSource* rowSource_;
    std::int64_t cols_;
    std::int64_t rows_;
    std::int64_t cellW_;
    std::int64_t cellH_;
    std::vector<DoorStroke> doorStrokes_;
    SolutionOverlay solution_;
    // With cells zero pixels wide, every vertical line and stroke lands on
    // one column, which is cleared where any cell of a row opens sideways:
    // the kEnteredLeft and kEnteredRight bits of each row's cells together,
    // kept for every row of a whole table and for the last two rows read
    // from a row source.
    std::vector<std::uint8_t> rowSideways_;
    mutable std::int64_t sidewaysRow_[2] = {-1, -1};
    mutable std::uint8_t sideways_[2] = {};
    // With cells zero pixels high, which Up and Down strokes fell on each
    // column's segment over all cell rows: gathered once, when row 15 is
    // first made, so that making it in parts reads the cell rows only once.
    mutable std::once_flag flatStrokesGathered_;
    mutable std::vector<std::uint8_t> flatStrokes_;
};

} // namespace maze
