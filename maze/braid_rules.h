#pragma once

#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "maze/braid.h"
#include "maze/carve/carving_kit.h"
#include "maze/maze_random.h"

namespace maze {

// The braiding rules braid.h tells, over any kind of cells: the square grid's
// and a shaped maze's. `Cells` offers
//   std::int64_t cellCount() const;
//   bool IsDeadEnd(std::int32_t cell) const;
//   // Calls visit(side, other) for each closed side of `cell` leading to
//   // another cell, in the order the rules take them (at most 8 sides).
//   template <class Visit> void ForEachClosedSide(std::int32_t cell, Visit&& visit) const;
//   void Open(std::int32_t cell, int side);  // records the opening and reports it
template <class Cells>
BraidResult BraidCells(Cells& cells, double share, std::uint32_t seed) {
    BraidResult result;
    if (!(share >= 0.0 && share <= 1.0)) {
        result.status = BraidStatus::BadShare;
        return result;
    }
    std::vector<std::int32_t> deadEnds;
    try {
        for (std::int32_t cell = 0; cell < cells.cellCount(); ++cell)
            if (cells.IsDeadEnd(cell)) deadEnds.push_back(cell);
    } catch (const std::bad_alloc&) {
        result.status = BraidStatus::OutOfMemory;
        return result;
    }
    const auto count = static_cast<std::int64_t>(deadEnds.size());
    result.deadEnds = count;
    result.picked = std::llround(share * static_cast<double>(count));

    // The side a dead end opens: towards a neighbouring dead end if any, else
    // any closed side; nothing when every side to another cell is open already.
    const auto sideToOpen = [&cells](std::int32_t cell, MazeRandom& random) -> std::optional<int> {
        int closed[8], deadEndSides[8];
        std::uint32_t closedCount = 0, deadEndCount = 0;
        cells.ForEachClosedSide(cell, [&](int side, std::int32_t other) {
            closed[closedCount++] = side;
            if (cells.IsDeadEnd(other)) deadEndSides[deadEndCount++] = side;
        });
        const int* choices = deadEndCount > 0 ? deadEndSides : closed;
        const std::uint32_t choiceCount = deadEndCount > 0 ? deadEndCount : closedCount;
        if (choiceCount == 0) return std::nullopt;
        return choices[choiceCount == 1 ? 0 : carve::RandomBelow(random, choiceCount)];
    };

    MazeRandom random;
    random.Seed(seed ^ kBraidSeedMix);
    for (std::int64_t i = 0; i < result.picked; ++i) {
        const auto j = i + carve::RandomBelowWide(random, static_cast<std::uint32_t>(count - i));
        std::swap(deadEnds[i], deadEnds[j]);
        const std::int32_t cell = deadEnds[i];
        if (!cells.IsDeadEnd(cell)) continue;
        const std::optional<int> side = sideToOpen(cell, random);
        if (!side) {
            ++result.walled;
            continue;
        }
        cells.Open(cell, *side);
        ++result.opened;
    }
    return result;
}

} // namespace maze
