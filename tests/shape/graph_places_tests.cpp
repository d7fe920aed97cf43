#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "maze/grid_parts.h"
#include "shape/carve/graph_places.h"
#include "shape/circle_graph.h"
#include "shape/hex_graph.h"
#include "shape/mask.h"
#include "shape/masked_graph.h"
#include "shape/rect_graph.h"
#include "shape/triangle_graph.h"

namespace shape {
namespace {

// Every place a carving reaches by stepping (to a neighbour, to the next
// cell) must be the place the cell's number alone gives, and answer as the
// graph does by number: a place kept wrong carves another maze.
template <class Places>
void ExpectPlacesFollowTheGraph(const Places& places, const MazeGraph& graph) {
    const std::int32_t cells = graph.cellCount();
    for (std::int32_t cell = 0; cell < cells; ++cell) {
        const auto place = places.PlaceOf(cell);
        ASSERT_EQ(place.cell, cell);
        ASSERT_EQ(places.SideCountAt(place), graph.SideCount(cell)) << "cell " << cell;
        if (cell + 1 < cells) {
            ASSERT_EQ(places.PlaceAfter(place), places.PlaceOf(cell + 1)) << "cell " << cell;
        }
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            SCOPED_TRACE(::testing::Message() << "cell " << cell << " side " << side);
            const std::int32_t next = graph.Neighbour(cell, side);
            ASSERT_EQ(places.NeighbourAt(place, side), next);
            if (next == MazeGraph::kOutside) continue;
            ASSERT_EQ(places.BackSideAt(place, side), graph.BackSide(cell, side));
            ASSERT_EQ(places.PlaceBeyond(place, side, next), places.PlaceOf(next));
        }
    }
}

maze::MazeParameters Cells(std::int32_t cols, std::int32_t rows) { return {cols * 20, rows * 20, cols, rows}; }

TEST(GraphPlaces, FollowEveryStepOnGraphsOfRows) {
    for (const auto& size : {Cells(1, 1), Cells(1, 5), Cells(5, 1), Cells(4, 3), Cells(7, 6)}) {
        SCOPED_TRACE(::testing::Message() << size.m_nCols << "x" << size.m_nRows);
        const RectGraph rect(size);
        const HexGraph hex(size);
        const TriangleGraph triangle(size);
        ExpectPlacesFollowTheGraph(carve::RowPlaces<RectGraph>(rect), rect);
        ExpectPlacesFollowTheGraph(carve::RowPlaces<HexGraph>(hex), hex);
        ExpectPlacesFollowTheGraph(carve::RowPlaces<TriangleGraph>(triangle), triangle);
    }
}

// From one ring to forty: rings that double and rings that do not, both
// ways across each, and the centre cell.
TEST(GraphPlaces, FollowEveryStepOnCircles) {
    for (const std::int32_t rings : {1, 2, 3, 4, 9, 40}) {
        SCOPED_TRACE(::testing::Message() << rings << " rings");
        const CircleGraph circle({400, 400, 1, rings});
        ExpectPlacesFollowTheGraph(circle, circle);
    }
}

Mask Disc(std::int32_t size) {
    Mask mask(size, size);
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x)
            if ((2 * x + 1 - size) * (2 * x + 1 - size) + (2 * y + 1 - size) * (2 * y + 1 - size) <= size * size)
                mask.SetDark(x, y);
    return mask;
}

// A masked graph's places are its base's, numbered as kept cells: checked
// against MaskedGraph's own answers, which go through the base by number.
TEST(GraphPlaces, FollowEveryStepOnMaskedGraphsThroughTheirBase) {
    const maze::MazeParameters size = Cells(12, 10);
    const auto expect = [&](auto base) {
        using Base = typename decltype(base)::element_type;
        MaskedShape masked = MakeMaskedShape(std::move(base), Disc(16), MazeBox(size));
        ASSERT_TRUE(masked.graph);
        const auto& kept = static_cast<const Base&>(masked.graph->base());
        ExpectPlacesFollowTheGraph(carve::MaskedPlaces<Base>(*masked.graph, kept), *masked.graph);
    };
    expect(std::make_unique<RectGraph>(size));
    expect(std::make_unique<HexGraph>(size));
    expect(std::make_unique<TriangleGraph>(size));
    expect(std::make_unique<CircleGraph>(maze::MazeParameters{240, 200, 1, 6}));
}

// Carving trusts Connected() and looks for no parts: a graph called
// connected that is not would send a random walk looking for ever.
TEST(MazeGraph, IsConnectedExactlyWhenItIsOnePart) {
    const auto expect = [](const auto& graph) {
        SCOPED_TRACE(::testing::Message() << graph.name() << " of " << graph.cellCount() << " cells");
        const std::optional<maze::GridParts> parts = maze::FindParts(graph);
        ASSERT_TRUE(parts);
        EXPECT_EQ(graph.Connected(), parts->count() == 1);
    };
    for (std::int32_t cols = 1; cols <= 4; ++cols)
        for (std::int32_t rows = 1; rows <= 4; ++rows) {
            expect(RectGraph(Cells(cols, rows)));
            expect(HexGraph(Cells(cols, rows)));
            expect(TriangleGraph(Cells(cols, rows)));
        }
    for (std::int32_t rings = 1; rings <= 4; ++rings) expect(CircleGraph({200, 200, 1, rings}));
    // A disc is one part; two discs apart are two.
    MaskedShape one = MakeMaskedShape(std::make_unique<HexGraph>(Cells(12, 10)), Disc(16), MazeBox(Cells(12, 10)));
    ASSERT_TRUE(one.graph);
    expect(*one.graph);
    Mask two(48, 16);
    const Mask disc = Disc(16);
    for (std::int32_t y = 0; y < 16; ++y)
        for (std::int32_t x = 0; x < 16; ++x)
            if (disc.IsDark(x, y)) {
                two.SetDark(x, y);
                two.SetDark(x + 32, y);
            }
    MaskedShape apart = MakeMaskedShape(std::make_unique<RectGraph>(Cells(24, 10)), two, MazeBox(Cells(24, 10)));
    ASSERT_TRUE(apart.graph);
    EXPECT_EQ(apart.parts, 2);
    expect(*apart.graph);
}

} // namespace
} // namespace shape
