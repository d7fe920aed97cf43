/*
 * Guards the maze's four numbers and derives from them the size of its picture. CheckParameters
 * comes first: PictureSizeFor adds the margins with no check of its own, and DescribeError puts
 * the check's answer into words.
 */
#include "maze/maze_parameters.h"

namespace maze {

ParameterError CheckParameters(const MazeParameters& parameters) {
    if (parameters.m_nWidth < 0) return ParameterError::NegativeWidth;
    if (parameters.m_nWidth > kMaxSize) return ParameterError::WidthTooLarge;
    if (parameters.m_nHeight < 0) return ParameterError::NegativeHeight;
    if (parameters.m_nHeight > kMaxSize) return ParameterError::HeightTooLarge;
    if (parameters.m_nCols < 1) return ParameterError::NoColumns;
    if (parameters.m_nRows < 1) return ParameterError::NoRows;
    // Multiplied in 64 bits, since 65536 × 65536 would wrap to 0 in 32 bits and pass. Both counts
    // are at least 1 by now.
    if (std::int64_t{parameters.m_nCols} * parameters.m_nRows > INT32_MAX) return ParameterError::TooManyCells;
    return ParameterError::None;
}

PictureSize PictureSizeFor(const MazeParameters& parameters) {
    // Fits after the check: the largest width allowed, kMaxSize, gives exactly INT32_MAX.
    return {parameters.m_nWidth + kPictureExtra, parameters.m_nHeight + kPictureExtra};
}

std::string DescribeError(ParameterError error) {
    switch (error) {
    case ParameterError::None: return "the parameters are fine";
    case ParameterError::NegativeWidth: return "the width must not be negative";
    case ParameterError::NegativeHeight: return "the height must not be negative";
    case ParameterError::WidthTooLarge: return "the width must be at most " + std::to_string(kMaxSize);
    case ParameterError::HeightTooLarge: return "the height must be at most " + std::to_string(kMaxSize);
    case ParameterError::NoColumns: return "there must be at least one column";
    case ParameterError::NoRows: return "there must be at least one row";
    case ParameterError::TooManyCells: return "columns times rows must be at most 2147483647 cells";
    }
    // Reached only by a value that is none of the enumerators.
    return "unknown error";
}

} // namespace maze
