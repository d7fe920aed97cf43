#pragma once

#include <cstdint>
#include <string_view>

namespace maze {

enum class Direction : std::int32_t { Up = 1, Down = 2, Left = 3, Right = 4 };

// One opened wall: the side `direction` of the cell `cell`, which the carving
// leaves for the neighbour on that side.
struct WallOpening {
    std::int32_t cell = 0;
    Direction direction = Direction::Up;

    friend bool operator==(const WallOpening&, const WallOpening&) = default;
};

constexpr std::string_view NameOf(Direction direction) {
    switch (direction) {
    case Direction::Up: return "Up";
    case Direction::Down: return "Down";
    case Direction::Left: return "Left";
    case Direction::Right: return "Right";
    }
    return "?";
}

} // namespace maze
