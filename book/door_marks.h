#pragma once

#include <QPointF>
#include <span>

#include "shape/maze_graph.h"
#include "shape/shape_scene.h"

class QPainter;

namespace book {

// Shows a child where to start and where to finish: beside a door in the
// outer wall a small arrow, pointing into the maze at the entrance (the
// first of `doors`) and out of it at the exit (the second); for an end in
// the middle of a cell, a small filled disc there. The picture point p lies
// at `origin` + (p + 0.5) × `scale` in the painter's points, as the walls
// are drawn; `cellPoints` is how wide a corridor is printed, which sizes
// the marks. In black, so that a page of mazes shows no solution colour.
void PaintDoorMarks(QPainter& painter, const shape::MazeGraph& graph, std::span<const shape::PlacedDoor> doors,
                    const QPointF& origin, double scale, double cellPoints);

} // namespace book
