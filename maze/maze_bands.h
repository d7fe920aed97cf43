#pragma once

#include <cstdint>
#include <vector>

#include "maze/carved_maze.h"
#include "maze/maze_parameters.h"
#include "platform/raster/band_source.h"

namespace maze {

// The picture of a carved maze, made from the maze a band of rows at a time:
// the same pixels that drawing the grid and erasing each opening with its
// stroke gives, without a whole-picture raster and without drawing any pixel
// twice. `maze` must outlive this and match the parameters' grid, and the
// parameters must pass CheckParameters.
class MazeBands : public platform::BandSource {
public:
    enum Index : std::uint8_t { kBackground = 0, kWall = 1 };

    // `depth` is the display's, whose rounding the colours follow.
    MazeBands(const CarvedMaze& maze, const MazeParameters& parameters, platform::ColorRef windowColor, int depth);

    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    std::span<const platform::Pixel> colors() const override { return colors_; }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override;

private:
    std::int64_t X(std::int64_t i) const { return kMargin + i * cellW_; }
    std::int64_t Y(std::int64_t j) const { return kMargin + j * cellH_; }
    std::uint8_t Code(std::int64_t row, std::int64_t col) const { return codes_[row * cols_ + col]; }

    void ProduceRow(std::int32_t y, std::uint8_t* row) const;
    void LatticeRow(std::int32_t j, std::uint8_t* row) const;
    void LatticePoints(std::int32_t j, std::uint8_t* row) const;
    void BetweenLatticeRows(std::int32_t r, std::uint8_t* row) const;
    void FlatGridRow(std::uint8_t* row) const;
    void ThinGridColumn(std::int32_t y, std::uint8_t* row) const;

    const std::uint8_t* codes_;
    std::int64_t cols_;
    std::int64_t rows_;
    std::int64_t cellW_;
    std::int64_t cellH_;
    std::int32_t width_;
    std::int32_t height_;
    platform::Pixel colors_[2];
    // With cells zero pixels wide, every vertical line and stroke lands on
    // one column, which is cleared where any cell of a row opens sideways.
    std::vector<bool> rowOpensLeft_;
    std::vector<bool> rowOpensRight_;
};

} // namespace maze
