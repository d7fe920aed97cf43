#pragma once

#include <cstdint>
#include <vector>

#include "maze/carve/cell_row_source.h"
#include "maze/carved_maze.h"
#include "maze/maze_marks.h"
#include "maze/maze_parameters.h"
#include "maze/picture_colors.h"
#include "maze/solution_overlay.h"
#include "platform/raster/band_source.h"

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
class MazeBands : public platform::BandSource {
public:
    enum Index : std::uint8_t {
        kBackground = PictureColors::kBackground,
        kWall = PictureColors::kWall,
        kSolution = PictureColors::kSolution
    };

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

    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    std::span<const platform::Pixel> colors() const override { return colors_.colors(); }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override;

private:
    std::int64_t X(std::int64_t i) const { return kMargin + i * cellW_; }
    std::int64_t Y(std::int64_t j) const { return kMargin + j * cellH_; }
    MazeBands(const std::uint8_t* codes, CellRowSource* rowSource, std::int32_t cols, std::int32_t rows,
              const MazeParameters& parameters, platform::ColorRef windowColor, int depth, const MazeMarks& marks);

    const std::uint8_t* RowCodes(std::int64_t r) const {
        return rowSource_ ? rowSource_->Row(static_cast<std::int32_t>(r)) : codes_ + r * cols_;
    }
    std::uint8_t SidewaysOpenings(std::int64_t r) const;

    void ProduceRow(std::int32_t y, std::uint8_t* row) const;
    void LatticeRow(std::int32_t j, std::uint8_t* row) const;
    void LatticePoints(const std::uint8_t* above, const std::uint8_t* below, std::uint8_t* row) const;
    void BetweenLatticeRows(std::int32_t r, std::uint8_t* row) const;
    void FlatGridRow(std::uint8_t* row) const;
    void ThinGridColumn(std::int32_t y, std::uint8_t* row) const;
    void EraseDoors(std::int32_t y, std::uint8_t* row) const;

    // A door's erase stroke as the pixels it paints: row or column `at`,
    // from `from` to `to` inclusive (none when from > to).
    struct DoorStroke {
        bool horizontal;
        std::int64_t at;
        std::int64_t from;
        std::int64_t to;
    };
    DoorStroke StrokeOf(const Door& door) const;

    // The whole table, or else the source of its rows.
    const std::uint8_t* codes_;
    CellRowSource* rowSource_;
    std::int64_t cols_;
    std::int64_t rows_;
    std::int64_t cellW_;
    std::int64_t cellH_;
    std::int32_t width_;
    std::int32_t height_;
    PictureColors colors_;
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
};

} // namespace maze
