/*
 * Derives a side's heading from the shape's own Side and Centre, so no shape overrides it.
 */
#include "shape/maze_graph.h"

#include "shape/shape_doors.h"

namespace shape {

maze::Heading MazeGraph::SideHeading(std::int32_t cell, int side) const {
    const Point middle = SideMiddle(Side(cell, side));
    const Point centre = Centre(cell);
    return {middle.x - centre.x, middle.y - centre.y};
}

} // namespace shape
