#include "shape/rect_maze.h"

namespace shape {

std::optional<GraphMaze> GraphMazeOf(const RectGraph& graph, const maze::CarvedMaze& carved) {
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    if (!maze) return std::nullopt;
    // Each open wall is read from the cell it leads Down or Right from, so it is opened once.
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        if (carved.IsOpen(cell, maze::Direction::Right)) maze->Open(graph, cell, RectGraph::kRight);
        if (carved.IsOpen(cell, maze::Direction::Down)) maze->Open(graph, cell, RectGraph::kDown);
    }
    return maze;
}

PlacedDoor PlacedDoorOf(const RectGraph& graph, const maze::Door& door) {
    const std::int32_t cell = maze::DoorCell(door, graph.cols(), graph.rows());
    switch (door.side) {
    case maze::Side::Top: return {cell, RectGraph::kUp};
    case maze::Side::Bottom: return {cell, RectGraph::kDown};
    case maze::Side::Left: return {cell, RectGraph::kLeft};
    case maze::Side::Right: return {cell, RectGraph::kRight};
    }
    return {cell, RectGraph::kUp};
}

} // namespace shape
