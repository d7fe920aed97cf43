#pragma once

// Kruskal's algorithm: every inner side in a random order; a side is opened
// when the cells on its two sides are not yet joined, which a union–find
// table over the cells tells (union by size, path halving). Parts of the
// grid are never joined, so each becomes a tree of its own.
//
// The order is that of a WallOrder over the grid's numbering of its walls
// (Run::Walls), which passes over numbers naming no inner wall and names
// each wall once, from the cell that opens it. Draws: the order's four
// keys; nothing else is drawn.

#include <cstdint>

#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"
#include "maze/carve/cell_parts.h"

namespace maze::carve {

struct Kruskal {
    template <class Run>
    static CarveResult Carve(Run& run) {
        const std::int32_t cells = run.cells();
        if (!run.WallsFit()) return CarveResult::OutOfMemory;
        WorkTable<std::int32_t> table(cells);
        if (!table) return CarveResult::OutOfMemory;
        std::int32_t* entries = table.data();
        CellParts parts(entries);
        typename Run::Walls walls(run);

        // The walls' cells are spread over the whole table, and a wall that
        // waits for the answer of the one before waits for memory every time.
        // So the walls go in batches: first every wall of a batch is looked up
        // against the parts as they were when the batch began, all at once
        // (a wall whose cells were joined by then stays closed, as it would
        // in its turn); then the rest, now in the cache, are decided in order
        // from the roots found.
        constexpr int kBatch = 512;
        struct Wall {
            std::int32_t cell;
            int side;
            std::int32_t other;
            std::int32_t root;
            std::int32_t otherRoot;
        };
        Wall batch[kBatch];
        // A tree over every cell has cells − 1 sides open: no wall after that
        // can join two parts.
        for (std::int64_t openings = 0, needed = std::int64_t{cells} - 1; openings < needed;) {
            int count = 0;
            for (Wall wall{}; count < kBatch && walls.Next(wall.cell, wall.side, wall.other);) {
                Prefetch(entries + wall.cell);
                Prefetch(entries + wall.other);
                batch[count++] = wall;
            }
            if (count == 0) break;
            int open = 0;
            for (int i = 0; i < count; ++i) {
                Wall wall = batch[i];
                wall.root = parts.RootOf(wall.cell);
                wall.otherRoot = parts.RootOf(wall.other);
                if (wall.root == wall.otherRoot) continue;
                Prefetch(run.state + wall.other);
                batch[open++] = wall;
            }
            for (int i = 0; i < open; ++i) {
                const Wall& wall = batch[i];
                const std::int32_t root = parts.RootOf(wall.root);
                const std::int32_t other = parts.RootOf(wall.otherRoot);
                if (root == other) continue;
                parts.Join(root, other);
                run.Open(wall.cell, wall.side);
                ++openings;
                if (!run.Tick()) return CarveResult::Cancelled;
            }
        }
        return CarveResult::Done;
    }
};

} // namespace maze::carve
