#include "shape/picture_room.h"

#include "shape/shape_drawing.h"

namespace shape {

PictureRoom RoomInPicture(ShapeKind kind, const maze::MazeParameters& parameters, std::int32_t wallWidth) {
    const MadeShape shape = MakeShape(kind, parameters);
    if (!shape.graph) return PictureRoom::Enough;
    if (shape.graph->Clearance() < 0.5) return PictureRoom::CellsBelowAPixel;
    // Thin walls are lines a pixel wide whatever the cells, which the first
    // test covers.
    if (wallWidth > 1 && !WallsLeaveRoom(*shape.graph, wallWidth)) return PictureRoom::WallsMeet;
    return PictureRoom::Enough;
}

} // namespace shape
