#pragma once

#include <cstdint>

#include "shape/geometry.h"

namespace shape {

// A maze as someone walking it sees it: its cells, each cell's sides in a
// fixed order, which of them are open to a neighbour, and where cells and
// sides lie in the picture (picture pixels). Over the square grid's compact
// table and over any shape's graph alike, so that playing is written once.
class Passages {
public:
    static constexpr std::int32_t kNone = -1;

    virtual ~Passages() = default;

    virtual std::int32_t cellCount() const = 0;
    virtual int SideCount(std::int32_t cell) const = 0;
    // The neighbour beyond side `side` of `cell` when the wall there is open;
    // kNone for a wall and for every side on the outline, doors included.
    virtual std::int32_t Through(std::int32_t cell, int side) const = 0;
    virtual Point Centre(std::int32_t cell) const = 0;
    // The middle of side `side` of `cell`, as drawn.
    virtual Point SideMiddle(std::int32_t cell, int side) const = 0;
    // The cell under `point`, looked for from the cell `near` (a cell close
    // by makes it quick); kNone off the maze.
    virtual std::int32_t CellAt(Point point, std::int32_t near) const = 0;
};

} // namespace shape
