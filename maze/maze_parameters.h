#pragma once

#include <cstdint>
#include <string>

namespace maze {

// The four numbers a maze is made from, as the document keeps them.
struct MazeParameters {
    std::int32_t m_nWidth = 1000;  // maze width in pixels, without the margins
    std::int32_t m_nHeight = 1000; // maze height in pixels, without the margins
    std::int32_t m_nCols = 100;    // cells across
    std::int32_t m_nRows = 100;    // cells down
};

// The picture has this margin of background round the grid, on every side
// in total twice over.
constexpr std::int32_t kMargin = 15;
constexpr std::int32_t kPictureExtra = 2 * kMargin;

// Why a set of parameters cannot be drawn.
enum class ParameterError {
    None,
    NegativeWidth,
    NegativeHeight,
    WidthTooLarge,   // width + 30 does not fit a signed 32-bit integer
    HeightTooLarge,
    NoColumns,       // fewer than one column
    NoRows,
    TooManyCells,    // columns × rows does not fit a signed 32-bit integer
};

constexpr std::int32_t kMaxSize = INT32_MAX - kPictureExtra;

// The first reason, in the order of the fields, why `parameters` cannot be
// drawn; None when they can. Widths and heights smaller than the number of
// cells are fine: the cells are then zero pixels wide or high.
ParameterError CheckParameters(const MazeParameters& parameters);

struct PictureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// (width + 30) × (height + 30); `parameters` must pass CheckParameters.
PictureSize PictureSizeFor(const MazeParameters& parameters);

// A sentence in English saying what is wrong, for the command line.
std::string DescribeError(ParameterError error);

} // namespace maze
