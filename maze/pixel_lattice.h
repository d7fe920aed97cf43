#pragma once

#include <cstdint>

#include "maze/maze_parameters.h"

namespace maze {

// Where the square grid's lines lie in its picture: cells width / cols by
// height / rows whole pixels, lattice column i at X(i) and row j at Y(j),
// the margin in from the top left. Every picture of the square grid (the
// bands, the lines for print and vector files, the grid as a graph) takes
// its lattice from here.
struct Lattice {
    std::int64_t cellW = 0;
    std::int64_t cellH = 0;
    std::int64_t X(std::int64_t i) const { return kMargin + i * cellW; }
    std::int64_t Y(std::int64_t j) const { return kMargin + j * cellH; }
};

// `parameters` must pass CheckParameters.
inline Lattice LatticeOf(const MazeParameters& parameters) {
    return {parameters.m_nWidth / parameters.m_nCols, parameters.m_nHeight / parameters.m_nRows};
}

} // namespace maze
