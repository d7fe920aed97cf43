#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "maze/direction.h"
#include "maze/grid.h"

namespace maze {

// The side of the outer wall a door is in.
enum class Side { Top, Bottom, Left, Right };

// An opening in the outer wall: the outer wall segment on side `side` of one
// border cell, `index` being its column (top, bottom) or row (left, right),
// counted from 0.
struct Door {
    Side side = Side::Top;
    std::int32_t index = 0;

    friend bool operator==(const Door&, const Door&) = default;
};

// The entrance and the exit, either of which may be missing.
struct Doors {
    std::optional<Door> entrance;
    std::optional<Door> exit;

    bool any() const { return entrance || exit; }
};

enum class DoorError {
    None,
    MissingPart,  // not SIDE:INDEX with both parts present
    UnknownSide,  // SIDE is not top, bottom, left or right
    BadIndex,     // INDEX is not a whole number from 0 that fits 32 bits
    OutsideGrid,  // INDEX is beyond the last column or row of that side
};

struct DoorParse {
    std::optional<Door> door;  // set exactly when error is None
    DoorError error = DoorError::None;
};

// Reads "SIDE:INDEX" (side in lower case, index in decimal digits) without
// knowing the grid; CheckDoor says whether the door fits one.
DoorParse ParseDoor(std::string_view text);

// None when `door` lies on the border of a cols × rows grid.
DoorError CheckDoor(const Door& door, std::int32_t cols, std::int32_t rows);

// The English sentence for the command line saying what is wrong with `text`
// given for a door of a cols × rows grid.
std::string DescribeDoorError(DoorError error, std::string_view text, std::int32_t cols, std::int32_t rows);

// The English sentence for the command line refusing the same door given
// as --entrance `entrance` and as --exit `exit`.
std::string SameDoorError(std::string_view entrance, std::string_view exit);

// The border cell the door opens, in a grid `cols` wide; the door must pass CheckDoor.
std::int32_t DoorCell(const Door& door, std::int32_t cols, std::int32_t rows);

// The side of the door's cell that the door opens.
constexpr Direction OutwardSide(Side side) {
    switch (side) {
    case Side::Top: return Direction::Up;
    case Side::Bottom: return Direction::Down;
    case Side::Left: return Direction::Left;
    case Side::Right: return Direction::Right;
    }
    return Direction::Up;
}

// The door `placed` on the square grid's outer side, as the command line
// names it; `placed` must be an outer side of `grid`.
inline Door DoorOf(const SquareGrid& grid, const PlacedDoor& placed) {
    const std::int32_t row = placed.cell / grid.cols(), col = placed.cell % grid.cols();
    switch (placed.side) {
    case SquareGrid::kUp: return {Side::Top, col};
    case SquareGrid::kDown: return {Side::Bottom, col};
    case SquareGrid::kLeft: return {Side::Left, row};
    default: return {Side::Right, row};
    }
}

constexpr std::string_view NameOf(Side side) {
    switch (side) {
    case Side::Top: return "top";
    case Side::Bottom: return "bottom";
    case Side::Left: return "left";
    case Side::Right: return "right";
    }
    return "?";
}

} // namespace maze
