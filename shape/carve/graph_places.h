#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "shape/masked_graph.h"
#include "shape/maze_graph.h"

namespace shape::carve {

// A graph numbered row by row, each cell's neighbours at most one row away,
// that finds a neighbour from a row and column kept by the caller.
template <class G>
concept RowGraph = requires(const G& graph, std::int32_t cell, int side) {
    { graph.cols() } -> std::convertible_to<std::int32_t>;
    { graph.NeighbourAt(cell, cell, cell, side) } -> std::convertible_to<std::int32_t>;
};

// Whether every cell of `graph` reaches every other through neighbours, as
// its class knows without a search (Connected()); false when it cannot tell.
template <class G>
bool KnownConnected(const G& graph) {
    if constexpr (requires { graph.Connected(); })
        return graph.Connected();
    else
        return false;
}

// A graph that defines its own place of a cell (its Place, holding the
// cell), kept by the caller as it moves from a cell to a neighbour, from
// which the neighbours and sides are found without a search.
template <class G>
concept PlacedGraph = requires(const G& graph, const typename G::Place& place, std::int32_t cell, int side) {
    { place.cell } -> std::convertible_to<std::int32_t>;
    { graph.PlaceOf(cell) } -> std::same_as<typename G::Place>;
    { graph.PlaceAfter(place) } -> std::same_as<typename G::Place>;
    { graph.PlaceBeyond(place, side, cell) } -> std::same_as<typename G::Place>;
    { graph.SideCountAt(place) } -> std::convertible_to<int>;
    { graph.NeighbourAt(place, side) } -> std::convertible_to<std::int32_t>;
    { graph.BackSideAt(place, side) } -> std::convertible_to<int>;
};

// The places of any other graph: the cell's number alone.
template <class G>
class CellPlaces {
public:
    struct Place {
        std::int32_t cell = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };
    explicit CellPlaces(const G& graph) : graph_(graph) {}

    Place PlaceOf(std::int32_t cell) const { return {cell}; }
    Place PlaceAfter(const Place& place) const { return {place.cell + 1}; }
    Place PlaceBeyond(const Place&, int, std::int32_t next) const { return {next}; }
    int SideCountAt(const Place& place) const { return graph_.SideCount(place.cell); }
    std::int32_t NeighbourAt(const Place& place, int side) const { return graph_.Neighbour(place.cell, side); }
    int BackSideAt(const Place& place, int side) const { return graph_.BackSide(place.cell, side); }

private:
    const G& graph_;
};

// The places of a graph of rows: the cell with its row and column, kept as
// the carving moves so that a step needs no division.
template <RowGraph G>
class RowPlaces {
public:
    struct Place {
        std::int32_t cell = 0;
        std::int32_t row = 0;
        std::int32_t col = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };
    explicit RowPlaces(const G& graph) : graph_(graph) {}

    Place PlaceOf(std::int32_t cell) const {
        const std::int32_t row = cell / graph_.cols();
        return {cell, row, cell - row * graph_.cols()};
    }
    Place PlaceAfter(Place place) const {
        ++place.cell;
        if (++place.col == graph_.cols()) {
            place.col = 0;
            ++place.row;
        }
        return place;
    }
    // `next` lies in the row above, the same row or the row below, which
    // its number against the first cells of those rows tells.
    Place PlaceBeyond(const Place& place, int, std::int32_t next) const {
        const std::int32_t rowStart = place.cell - place.col, cols = graph_.cols();
        if (next < rowStart) return {next, place.row - 1, next - (rowStart - cols)};
        if (next >= rowStart + cols) return {next, place.row + 1, next - (rowStart + cols)};
        return {next, place.row, next - rowStart};
    }
    int SideCountAt(const Place& place) const { return graph_.SideCount(place.cell); }
    // Always inlined: called for every side of every cell visited, it
    // folds to a few instructions once the side is known.
    [[gnu::always_inline]] std::int32_t NeighbourAt(const Place& place, int side) const {
        return graph_.NeighbourAt(place.cell, place.row, place.col, side);
    }
    int BackSideAt(const Place& place, int side) const { return graph_.BackSide(place.cell, side); }

private:
    const G& graph_;
};

// Where a carving over G keeps its places: the graph itself when it
// defines them, else one of the two above.
template <class G>
struct PlacesFor {
    using type = CellPlaces<G>;
};
template <RowGraph G>
struct PlacesFor<G> {
    using type = RowPlaces<G>;
};
template <PlacedGraph G>
struct PlacesFor<G> {
    using type = const G&;
};
template <class G>
using PlacesOf = typename PlacesFor<G>::type;


// A masked graph seen through its base's own class B: a place is the kept
// cell with the place of its cell in the base, whose neighbours are found
// inline and then numbered as kept cells.
template <class B>
class MaskedPlaces {
public:
    using BasePlace = typename std::remove_cvref_t<PlacesOf<B>>::Place;
    struct Place {
        std::int32_t cell = 0;
        BasePlace base;
        friend bool operator==(const Place&, const Place&) = default;
    };
    MaskedPlaces(const MaskedGraph& graph, const B& base) : graph_(graph), base_(base), basePlaces_(base) {}

    // The grid, for what reads it by cell number.
    std::int32_t cellCount() const { return graph_.cellCount(); }
    bool Connected() const { return graph_.Connected(); }
    int SideCount(std::int32_t cell) const { return base_.SideCount(graph_.BaseCell(cell)); }
    std::int32_t Neighbour(std::int32_t cell, int side) const { return Kept(base_.Neighbour(graph_.BaseCell(cell), side)); }
    int BackSide(std::int32_t cell, int side) const { return base_.BackSide(graph_.BaseCell(cell), side); }

    Place PlaceOf(std::int32_t cell) const { return {cell, basePlaces_.PlaceOf(graph_.BaseCell(cell))}; }
    // Kept cells may lie anywhere after one another in the base.
    Place PlaceAfter(const Place& place) const { return PlaceOf(place.cell + 1); }
    Place PlaceBeyond(const Place& place, int side, std::int32_t next) const {
        return {next, basePlaces_.PlaceBeyond(place.base, side, graph_.BaseCell(next))};
    }
    int SideCountAt(const Place& place) const { return basePlaces_.SideCountAt(place.base); }
    [[gnu::always_inline]] std::int32_t NeighbourAt(const Place& place, int side) const {
        return Kept(basePlaces_.NeighbourAt(place.base, side));
    }
    int BackSideAt(const Place& place, int side) const { return basePlaces_.BackSideAt(place.base, side); }

private:
    std::int32_t Kept(std::int32_t baseCell) const {
        return baseCell == MazeGraph::kOutside ? MazeGraph::kOutside : graph_.KeptCell(baseCell);
    }

    const MaskedGraph& graph_;
    const B& base_;
    PlacesOf<B> basePlaces_;
};

} // namespace shape::carve
