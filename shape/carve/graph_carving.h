#pragma once

#include <cstdint>

#include "maze/carve/carving_kit.h"
#include "maze/maze_random.h"
#include "shape/carve_graph.h"

// What the carvings over a graph share: the graph, the maze, the generator
// and the progress count, and the few ways they draw and open.
namespace shape::carve {

using maze::CarveResult;

// Sides of one cell, in side order.
struct SideList {
    int sides[MazeGraph::kMaxSides] = {};
    int count = 0;
};

class GraphCarving {
public:
    GraphCarving(const MazeGraph& graph, GraphMaze& maze, std::uint32_t seed, const SideSink& sink,
                 const maze::CarveProgress& progress)
        : graph(graph), maze(maze), cells(graph.cellCount()), progress(progress), sink_(sink),
          ticker_(graph.cellCount(), progress) {
        random.Seed(seed);
    }

    // Opens side `side` of `cell` (and the neighbour's side back) and tells
    // the sink, `cell` being the opener.
    void Open(std::int32_t cell, int side) {
        maze.Open(graph, cell, side);
        if (sink_) sink_(SideOpening{cell, side});
    }
    // Opens side `side` of `cell` from the neighbour beyond it: the carving
    // goes from that neighbour into `cell`.
    void OpenInto(std::int32_t cell, int side) { Open(graph.Neighbour(cell, side), graph.BackSide(cell, side)); }

    // One of `count` (1 .. kMaxSides) things from one draw's highest bits.
    // A draw's low bits repeat soon (the lowest two every 2^18 draws), which
    // would make a walk that takes its sides modulo four repeat its steps.
    int Pick(int count) {
        return static_cast<int>((static_cast<std::uint32_t>(random.Next()) * static_cast<std::uint32_t>(count)) >> 15);
    }
    // Of `sides` (not empty), one picked with one draw.
    int PickOf(const SideList& sides) { return sides.sides[Pick(sides.count)]; }
    // A cell drawn uniformly from the whole graph: RandomBelow(cells).
    std::int32_t RandomCell() {
        return static_cast<std::int32_t>(maze::carve::RandomBelow(random, static_cast<std::uint32_t>(cells)));
    }

    // The sides of `cell` with a neighbour that `test` accepts.
    template <class Test>
    SideList SidesWhere(std::int32_t cell, Test&& test) const {
        SideList found;
        const int sides = graph.SideCount(cell);
        for (int side = 0; side < sides; ++side) {
            const std::int32_t other = graph.Neighbour(cell, side);
            if (other != MazeGraph::kOutside && test(other)) found.sides[found.count++] = side;
        }
        return found;
    }

    // One more cell joined; false when the progress callback asked to stop.
    bool Tick() { return ticker_.Tick(); }

    const MazeGraph& graph;
    GraphMaze& maze;
    const std::int32_t cells;
    const maze::CarveProgress& progress;
    maze::MazeRandom random;

private:
    const SideSink& sink_;
    maze::carve::CarveTicker ticker_;
};

// Where the next part begins: the first cell from `cursor` on that `test`
// accepts (the cursor moves there), or cells when there is none. A carving
// that runs out of cells to reach calls it for the first cell not yet in
// the maze, which lies in a part not yet carved.
template <class Test>
std::int32_t NextCellWhere(std::int32_t& cursor, std::int32_t cells, Test&& test) {
    while (cursor < cells && !test(cursor)) ++cursor;
    return cursor;
}

CarveResult Backtracker(GraphCarving& run);
CarveResult Prim(GraphCarving& run);
CarveResult Kruskal(GraphCarving& run);
CarveResult Wilson(GraphCarving& run);
CarveResult AldousBroder(GraphCarving& run);
CarveResult HuntAndKill(GraphCarving& run);
CarveResult GrowingTree(GraphCarving& run);

} // namespace shape::carve
