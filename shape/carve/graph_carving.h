#pragma once

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "maze/carve/carving_kit.h"
#include "maze/carve/cell_grid.h"
#include "maze/carve/side_sets.h"
#include "maze/carve/wall_order.h"
#include "maze/maze_random.h"
#include "shape/carve/graph_places.h"
#include "shape/carve_graph.h"
#include "maze/grid_parts.h"

namespace shape::carve {

// A graph as the carvings of any grid (maze/carve/<name>.h) see it, with
// the graphs' own draw rules; G is the graph's own class, so that its
// neighbours are found without a virtual call (MazeGraph itself serves any
// other). The maze is a GraphMaze; beside it a byte a cell holds the
// carving's state: kJoined once the cell is in the maze, the marks, and in
// the low bits a side the carving keeps (the way back, a walk's exit).
// A graph may fall into parts: each is carved on its own (one that knows it
// is connected is not searched for them).
//
// Draws: a pick among k things is one draw's highest bits, (draw × k) >> 15,
// since a draw's low bits repeat soon; a random walk's step is such a pick
// among all the cell's sides, an outer one passed over; Kruskal's walls are
// numbered 2^s a cell, s bits for its sides.
template <class G>
class GraphCarving {
public:
    static constexpr bool kConnected = false;
    static constexpr std::uint8_t kJoined = 0x10;
    static constexpr std::uint8_t kFrontier = 0x20;
    static constexpr std::uint8_t kMark = 0x80;

    // A position is the cell's place (PlacesOf), kept as the carving moves.
    using Position = typename std::remove_cvref_t<PlacesOf<G>>::Place;

    GraphCarving(const G& graph, GraphMaze& maze, maze::carve::WorkTable<std::uint8_t>& states, std::uint32_t seed,
                 const SideSink& sink, const maze::CarveProgress& progress)
        : state(states.data()), progress(progress), graph_(graph), places_(graph), maze_(maze), sink_(sink),
          ticker_(graph.cellCount(), progress) {
        random.Seed(seed);
    }

    std::int32_t cells() const { return graph_.cellCount(); }
    Position At(std::int32_t cell) const { return places_.PlaceOf(cell); }
    Position After(const Position& at) const { return places_.PlaceAfter(at); }
    int SideCount(const Position& at) const { return places_.SideCountAt(at); }

    template <class Test>
    unsigned SidesWhere(const Position& at, Test&& test) const {
        unsigned found = 0;
        const int sides = SideCount(at);
        for (int side = 0; side < sides; ++side) {
            const std::int32_t other = Beyond(at, side);
            if (other != MazeGraph::kOutside && test(state[other])) found |= 1u << side;
        }
        return found;
    }
    unsigned UnenteredSides(const Position& at) const {
        return SidesWhere(at, [](std::uint8_t code) { return code == 0; });
    }
    // Always inlined: called for every side of every cell visited, it
    // folds to a few instructions once the side is known.
    [[gnu::always_inline]] std::int32_t Beyond(const Position& at, int side) const {
        return places_.NeighbourAt(at, side);
    }
    std::int32_t NeighbourOf(std::int32_t cell, int side) const { return graph_.Neighbour(cell, side); }
    int BackSide(const Position& at, int side) const { return places_.BackSideAt(at, side); }
    Position Step(const Position& at, int side) const { return Enter(at, side, Beyond(at, side)); }
    // The position of `next`, the neighbour beyond side `side` of `at`.
    Position Enter(const Position& at, int side, std::int32_t next) const {
        return places_.PlaceBeyond(at, side, next);
    }

    void Start(std::int32_t cell) {
        state[cell] = kJoined | kNoWayBack;
        ticker_.CountStart();
    }
    std::int32_t Open(std::int32_t cell, int side) { return Open(At(cell), side); }
    std::int32_t Open(const Position& at, int side) {
        const std::int32_t next = Beyond(at, side);
        maze_.OpenBetween(at.cell, side, next, BackSide(at, side));
        state[next] |= kJoined;
        if (sink_) sink_(SideOpening{at.cell, side});
        return next;
    }
    void KeepWayBack(std::int32_t cell, int side) { state[cell] = static_cast<std::uint8_t>(kJoined | side); }
    int WayBack(const Position& at) const {
        const int side = state[at.cell] & kSideBits;
        return side == kNoWayBack ? -1 : side;
    }
    void KeepWalkSide(std::int32_t cell, int side) { state[cell] = static_cast<std::uint8_t>(side); }
    int WalkSide(std::int32_t cell) const { return state[cell] & kSideBits; }
    // The marks live in the carving's own table, which goes with it.
    void ClearMarks() {}

    int Pick(int count) {
        return static_cast<int>((static_cast<std::uint32_t>(random.Next()) * static_cast<std::uint32_t>(count)) >> 15);
    }
    int PickSide(unsigned sides) {
        return maze::carve::NthSide(sides, static_cast<unsigned>(Pick(static_cast<int>(maze::carve::SideCountOf(sides)))));
    }
    class WalkDraws {
    public:
        explicit WalkDraws(GraphCarving& run) : run_(run) {}
        int Next(const Position& at) { return run_.Pick(run_.SideCount(at)); }

    private:
        GraphCarving& run_;
    };
    WalkDraws StartWalks() { return WalkDraws(*this); }

    // The hunt's cell: a graph in general (a mask with arms) has cells not
    // in the maze before the lowest one beside it that nothing in the maze
    // touches yet. So the cells beside the maze are kept as a bit a cell,
    // set as their neighbours join, and the hunt looks for the lowest set
    // bit from the lowest one set so far, 64 cells a step.
    class Hunt {
    public:
        explicit Hunt(const GraphCarving& run)
            : run_(run), words_((static_cast<std::size_t>(run.cells()) + 63) / 64, 0) {}

        void Joined(const Position& at) {
            Remove(at.cell);
            const unsigned sides = run_.UnenteredSides(at);
            for (int side = 0; sides >> side != 0; ++side)
                if ((sides >> side & 1u) != 0) Add(run_.Beyond(at, side));
        }
        // The lowest cell beside the maze, or −1 when none is.
        std::int32_t Next() {
            for (std::size_t word = static_cast<std::size_t>(lowest_) / 64; word < words_.size(); ++word) {
                if (words_[word] == 0) continue;
                lowest_ = static_cast<std::int32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(words_[word])));
                return lowest_;
            }
            lowest_ = kNone;
            return -1;
        }

    private:
        static constexpr std::int32_t kNone = INT32_MAX;
        void Add(std::int32_t cell) {
            words_[static_cast<std::size_t>(cell) / 64] |= std::uint64_t{1} << (cell % 64);
            if (cell < lowest_) lowest_ = cell;
        }
        void Remove(std::int32_t cell) {
            words_[static_cast<std::size_t>(cell) / 64] &= ~(std::uint64_t{1} << (cell % 64));
        }

        const GraphCarving& run_;
        std::vector<std::uint64_t> words_;
        std::int32_t lowest_ = kNone;
    };

    // Slot c × 2^s + k names side k of cell c, 2^s being the least power of
    // two at least the most sides any cell has, in the order of a WallOrder
    // over 0..2^k − 1, the least k ≥ 2 with 2^k ≥ the slots. A slot naming
    // no side, an outer side, or a side seen from its higher-numbered cell
    // is passed over, so each wall comes up once, from its lower-numbered
    // cell.
    class Walls {
    public:
        explicit Walls(GraphCarving& run)
            : run_(run), cells_(static_cast<std::uint32_t>(run.cells())), shift_(run.SlotShift()),
              bits_(std::max(2u, static_cast<unsigned>(std::bit_width((std::uint64_t{cells_} << shift_) - 1)))),
              order_(bits_, run.random) {}

        bool Next(std::int32_t& cell, int& side, std::int32_t& other) {
            while (index_ < std::uint64_t{1} << bits_) {
                const std::uint32_t slot = order_(static_cast<std::uint32_t>(index_++));
                if (slot >> shift_ >= cells_) continue;
                cell = static_cast<std::int32_t>(slot >> shift_);
                side = static_cast<int>(slot & ((1u << shift_) - 1));
                const Position at = run_.At(cell);
                if (side >= run_.SideCount(at)) continue;
                // kOutside is lower than any cell.
                other = run_.Beyond(at, side);
                if (other > cell) return true;
            }
            return false;
        }

    private:
        const GraphCarving& run_;
        std::uint32_t cells_;
        unsigned shift_;
        unsigned bits_;
        maze::carve::WallOrder order_;
        std::uint64_t index_ = 0;
    };
    // The order needs no memory but at most 2^32 slots, so a graph of more
    // cells than that allows (over half a billion, whose table alone would
    // take gigabytes) is refused.
    bool WallsFit() const { return (std::uint64_t(cells()) << SlotShift()) <= std::uint64_t{1} << 32; }

    // Numbers the graph's parts, for the carvings that need their sizes;
    // false when the memory cannot be had. A graph that knows it is
    // connected is one part, found without a search.
    bool FindParts() {
        if (KnownConnected(graph_)) return true;
        parts_ = maze::FindParts(graph_);
        return parts_.has_value();
    }
    std::int64_t PartSizeOf(std::int32_t cell) const {
        return parts_ ? parts_->sizes[parts_->partOf[cell]] : cells();
    }
    std::int32_t PartOf(std::int32_t cell) const { return parts_ ? parts_->partOf[cell] : 0; }
    std::int32_t partCount() const { return parts_ ? parts_->count() : 1; }

    bool Tick() { return ticker_.Tick(); }

    std::uint8_t* state;
    const maze::CarveProgress& progress;
    maze::MazeRandom random;

private:
    unsigned SlotShift() const {
        int most = 1;
        for (std::int32_t cell = 0; cell < cells(); ++cell) most = std::max(most, graph_.SideCount(cell));
        return static_cast<unsigned>(std::bit_width(static_cast<unsigned>(most - 1)));
    }

    static constexpr std::uint8_t kSideBits = 0x0F;
    static constexpr std::uint8_t kNoWayBack = 0x08;
    const G& graph_;
    PlacesOf<G> places_;
    GraphMaze& maze_;
    const SideSink& sink_;
    maze::carve::CarveTicker ticker_;
    std::optional<maze::GridParts> parts_;
};

} // namespace shape::carve
