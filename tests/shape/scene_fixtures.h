#pragma once

// Mazes and graphs for the tests of what is drawn from a scene: a spanning
// tree over any graph, the path through it, the square grid's carved maze
// as a graph maze, and a small graph with an arc for a side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numbers>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "maze/carve_maze.h"
#include "maze/door.h"
#include "platform/raster/band_source.h"
#include "shape/graph_maze.h"
#include "shape/maze_graph.h"
#include "shape/rect_graph.h"
#include "shape/rect_maze.h"
#include "shape/shape_scene.h"

namespace shape::testing {

inline SideDrawing SegmentOf(Point from, Point to) {
    SideDrawing segment;
    segment.from = from;
    segment.to = to;
    return segment;
}

inline ShapeScene SceneOf(const MazeGraph& graph, const GraphMaze& maze, std::span<const PlacedDoor> doors = {},
                          std::span<const std::int32_t> solution = {}) {
    ShapeScene scene;
    scene.graph = &graph;
    scene.maze = &maze;
    scene.doors = doors;
    scene.solution = solution;
    return scene;
}

// A perfect maze over `graph`: Kruskal's over its shared sides in an order
// drawn from `seed`.
inline GraphMaze SpanningTree(const MazeGraph& graph, std::uint32_t seed) {
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    std::vector<std::pair<std::int32_t, int>> sides;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell)
        for (int side = 0; side < graph.SideCount(cell); ++side)
            if (graph.Neighbour(cell, side) > cell) sides.emplace_back(cell, side);
    std::shuffle(sides.begin(), sides.end(), std::mt19937(seed));
    std::vector<std::int32_t> parent(static_cast<std::size_t>(graph.cellCount()));
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](std::int32_t c) {
        while (parent[c] != c) c = parent[c] = parent[parent[c]];
        return c;
    };
    for (const auto& [cell, side] : sides) {
        const std::int32_t a = root(cell), b = root(graph.Neighbour(cell, side));
        if (a == b) continue;
        parent[a] = b;
        maze->Open(graph, cell, side);
    }
    return std::move(*maze);
}

// The cells from `from` to `to` over open sides; empty when unconnected.
inline std::vector<std::int32_t> PathBetween(const MazeGraph& graph, const GraphMaze& maze, std::int32_t from,
                                             std::int32_t to) {
    std::vector<std::int32_t> previous(static_cast<std::size_t>(graph.cellCount()), -2);
    std::deque<std::int32_t> queue{from};
    previous[from] = -1;
    while (!queue.empty()) {
        const std::int32_t cell = queue.front();
        queue.pop_front();
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            const std::int32_t next = graph.Neighbour(cell, side);
            if (next == MazeGraph::kOutside || !maze.IsOpen(cell, side) || previous[next] != -2) continue;
            previous[next] = cell;
            queue.push_back(next);
        }
    }
    std::vector<std::int32_t> path;
    if (previous[to] == -2) return path;
    for (std::int32_t cell = to; cell != -1; cell = previous[cell]) path.push_back(cell);
    std::reverse(path.begin(), path.end());
    return path;
}

// The whole picture as index bytes, made in bands of `rows` rows.
inline std::vector<std::uint8_t> Picture(const platform::BandSource& bands, std::int32_t rows) {
    const auto width = static_cast<std::size_t>(bands.width());
    std::vector<std::uint8_t> indices(width * static_cast<std::size_t>(bands.height()), 0xEE);
    for (std::int32_t top = 0; top < bands.height(); top += rows)
        bands.Produce(top, std::min(rows, bands.height() - top), indices.data() + top * width, width);
    return indices;
}

// A grid maze with an entrance in the top row and an exit in the bottom one,
// and the path between them.
struct GridScene {
    RectGraph graph;
    GraphMaze maze;
    std::vector<PlacedDoor> doors;
    std::vector<std::int32_t> path;
    ShapeScene scene;

    GridScene(const maze::MazeParameters& p, std::uint32_t seed, std::int32_t wallWidth = 1)
        : graph(p), maze(SpanningTree(graph, seed)) {
        const std::int32_t entrance = p.m_nCols / 2, exit = graph.cellCount() - 1;
        doors = {{entrance, RectGraph::kUp}, {exit, RectGraph::kDown}};
        path = PathBetween(graph, maze, entrance, exit);
        scene = SceneOf(graph, maze, doors, path);
        scene.wallWidth = wallWidth;
    }
    // The scene points into this.
    GridScene(const GridScene&) = delete;
};

// A maze carved by the square grid's own carving, with its doors, over
// RectGraph: the two pictures of one maze.
struct CarvedCase {
    maze::MazeParameters parameters;
    std::uint32_t seed;
    maze::Doors doors;
};

struct CarvedGrid {
    maze::CarvedMaze carved;
    RectGraph graph;
    GraphMaze maze;
    std::vector<PlacedDoor> doors;
    ShapeScene scene;

    explicit CarvedGrid(const CarvedCase& c)
        : carved(std::move(*maze::Carve(c.parameters.m_nCols, c.parameters.m_nRows, c.seed).maze)),
          graph(c.parameters),
          maze(*GraphMazeOf(graph, carved)) {
        for (const auto& door : {c.doors.entrance, c.doors.exit})
            if (door) doors.push_back(PlacedDoorOf(graph, *door));
        scene = SceneOf(graph, maze, doors);
    }
    // The scene points into this.
    CarvedGrid(const CarvedGrid&) = delete;
};

// A box 200 pixels square, (15, 15) to (215, 215), with a dome standing on
// its floor: the upper half of the circle of radius 80 round (115, 215).
// Cell 0 is the box outside the dome, cell 1 the inside; the dome is the
// side they share, clockwise from (35, 215) over the top to (195, 215).
class DomeGraph final : public MazeGraph {
public:
    static constexpr Point kCentre{115, 215};
    static constexpr double kRadius = 80;
    static constexpr int kDomeSide = 3;  // of cell 0; cell 1's is 0

    std::int32_t cellCount() const override { return 2; }
    int SideCount(std::int32_t cell) const override { return cell == 0 ? 6 : 2; }
    std::int32_t Neighbour(std::int32_t cell, int side) const override {
        if (cell == 0) return side == kDomeSide ? 1 : kOutside;
        return side == 0 ? 0 : kOutside;
    }
    int BackSide(std::int32_t cell, int) const override { return cell == 0 ? 0 : kDomeSide; }
    SideDrawing Side(std::int32_t cell, int side) const override {
        if (cell == 1) return side == 0 ? Dome(false) : Segment({195, 215}, {35, 215});
        switch (side) {
        case 0: return Segment({15, 15}, {215, 15});
        case 1: return Segment({215, 15}, {215, 215});
        case 2: return Segment({215, 215}, {195, 215});
        case kDomeSide: return Dome(true);
        case 4: return Segment({35, 215}, {15, 215});
        default: return Segment({15, 215}, {15, 15});
        }
    }
    Point Centre(std::int32_t cell) const override { return cell == 0 ? Point{115, 60} : Point{115, 180}; }
    void ForEachCellAcross(double top, double bottom,
                           const std::function<void(std::int32_t)>& visit) const override {
        if (bottom < 15 || top > 215) return;
        visit(0);
        if (bottom >= 135) visit(1);
    }
    double Clearance() const override { return 35; }
    std::string_view name() const override { return "dome"; }

private:
    static SideDrawing Segment(Point from, Point to) { return SegmentOf(from, to); }
    // Seen from outside clockwise; from inside the other way round.
    static SideDrawing Dome(bool clockwise) {
        SideDrawing arc{SideDrawing::Kind::Arc, {35, 215}, {195, 215}, kCentre, kRadius, std::numbers::pi,
                        std::numbers::pi};
        if (!clockwise) {
            std::swap(arc.from, arc.to);
            arc.start = 2 * std::numbers::pi;
            arc.sweep = -std::numbers::pi;
        }
        return arc;
    }
};

} // namespace shape::testing
