/*
 * Finds the path between two cells of a shape's maze by handing maze::TracePath a level-by-level
 * walk and a way to step back along it.
 */
#include "shape/graph_solution.h"

#include "maze/breadth_first.h"

namespace shape {

maze::Solution SolveGraphPath(const MazeGraph& graph, const GraphMaze& maze, std::int32_t from, std::int32_t to) {
    // WalkLevels fills the marks from the start cell; each is one more than a side's index, so
    // mark 3 steps back through side 2.
    return maze::TracePath(
        graph.cellCount(), from, to,
        [&graph, &maze, from](std::uint8_t* back, const maze::LevelVisitor& visit) {
            return maze::WalkLevels(graph, maze, std::span(&from, 1), visit, back);
        },
        [&graph](std::int32_t cell, std::uint8_t mark) { return graph.Neighbour(cell, mark - 1); });
}

maze::Solution SolveGraph(const MazeGraph& graph, const GraphMaze& maze, const PlacedDoor& entrance,
                          const PlacedDoor& exit) {
    return SolveGraphPath(graph, maze, entrance.cell, exit.cell);
}

} // namespace shape
