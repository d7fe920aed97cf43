#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "shape/geometry.h"

namespace shape {

// Joins walls that continue one another into runs as they come: segments
// on one line meeting end to end, arcs of one circle meeting end to end
// (never into a whole circle, which a vector picture cannot draw as one
// arc). A wall that only repeats a point of a run it touches is dropped.
//
// At most `capacity` runs wait to be continued; past that the one left
// alone longest is handed on, so memory stays bounded however many walls
// come, and walls that come near one another, as a shape's cells in
// reading order do, are still joined. Every wall is handed on exactly once,
// alone or in a run; arcs leave with a sweep from 0 to 2π.
class WallRunJoiner {
public:
    using Emit = std::function<void(const SideDrawing&)>;
    // Room for the walls along a row of many thousand cells.
    static constexpr std::uint32_t kDefaultCapacity = 1u << 14;

    // `capacity` is at least 1.
    explicit WallRunJoiner(Emit emit, std::uint32_t capacity = kDefaultCapacity);
    WallRunJoiner(const WallRunJoiner&) = delete;
    WallRunJoiner& operator=(const WallRunJoiner&) = delete;

    void Add(const SideDrawing& wall);
    // Hands on every run still waiting, the longest waiting first.
    void Finish();

private:
    // Ends are matched on a grid finer than any drawing can tell apart, so
    // a corner two cells compute a rounding error apart is one point.
    struct Key {
        std::int64_t x;
        std::int64_t y;
        friend bool operator==(const Key&, const Key&) = default;
    };
    static constexpr std::uint32_t kNone = UINT32_MAX;
    // A waiting run, in a list from the least recently made.
    struct Run {
        SideDrawing drawing;
        std::uint32_t older = kNone;
        std::uint32_t newer = kNone;
    };
    // One end of a waiting run, in a table by the end's key (open
    // addressing with linear probing; a run with both ends on one key has
    // two entries).
    struct End {
        Key key;
        std::uint32_t run = kNone;  // kNone: an empty slot
    };

    static Key KeyOf(Point point);
    std::size_t SlotOf(const Key& key) const;
    // A waiting run but `self` that `piece` continues at either end, or
    // kNone; `joined` gets the two as one.
    std::uint32_t FindJoinable(const SideDrawing& piece, std::uint32_t self, SideDrawing& joined) const;
    void Insert(const SideDrawing& drawing);
    void Reshape(std::uint32_t run, const SideDrawing& drawing);
    void Remove(std::uint32_t run);
    void Link(std::uint32_t run);
    void Unlink(std::uint32_t run);
    void AddEnd(const Key& key, std::uint32_t run);
    void RemoveEnd(const Key& key, std::uint32_t run);

    Emit emit_;
    std::uint32_t capacity_;
    std::vector<Run> runs_;              // capacity + 1 slots
    std::vector<std::uint32_t> free_;    // slots of runs_ not in use
    std::uint32_t oldest_ = kNone;
    std::uint32_t newest_ = kNone;
    std::uint32_t waiting_ = 0;
    std::vector<End> ends_;              // a power of two, at least 1.5 times the ends that can wait
};

} // namespace shape
