#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "maze/grid.h"
#include "shape/geometry.h"

namespace shape {

// A maze's cells, which of them are neighbours, and where each lies in the
// picture. Cells are numbered 0 .. cellCount() − 1 in reading order (the
// shape says what that order is). Each cell has its sides in a fixed order;
// a side leads either to one neighbour or out of the maze (an outer side,
// where a door may go). The geometry is in picture pixels, the shape already
// fitted into the picture's margins.
class MazeGraph {
public:
    static constexpr int kMaxSides = 8;
    static constexpr std::int32_t kOutside = maze::kOutside;

    virtual ~MazeGraph() = default;

    virtual std::int32_t cellCount() const = 0;
    // The number of sides of `cell`, at most kMaxSides.
    virtual int SideCount(std::int32_t cell) const = 0;
    // The cell beyond side `side` of `cell`, or kOutside.
    virtual std::int32_t Neighbour(std::int32_t cell, int side) const = 0;
    // For a side with a neighbour: the neighbour's side that leads back.
    virtual int BackSide(std::int32_t cell, int side) const = 0;
    // Side `side` of `cell` as drawn. A side two cells share is the same
    // line seen from either, possibly with its ends swapped.
    virtual SideDrawing Side(std::int32_t cell, int side) const = 0;
    // Where a path through the cell passes: inside it, clear of its walls.
    virtual Point Centre(std::int32_t cell) const = 0;
    // The direction from the cell's centre to the middle of side `side`,
    // which tells how a path through the cell bends.
    maze::Heading SideHeading(std::int32_t cell, int side) const;
    // The cells whose sides may reach picture rows `top` .. `bottom`
    // (a superset is fine), each once, in increasing order. Drawing a band
    // visits only these, so a shape keeps this close to exact.
    virtual void ForEachCellAcross(double top, double bottom,
                                   const std::function<void(std::int32_t cell)>& visit) const = 0;
    // The smallest distance from a cell's centre to its sides, over all
    // cells: how much room a path drawn through the centres has.
    virtual double Clearance() const = 0;
    // The cell a door may be in the middle of (a circle's centre); none
    // for shapes whose doors are all on outer sides.
    virtual std::int32_t CentreCell() const { return kOutside; }
    // The name the command line and files use: "rect", "hex", …
    virtual std::string_view name() const = 0;
};

static_assert(maze::GridGeometry<MazeGraph>);

} // namespace shape
