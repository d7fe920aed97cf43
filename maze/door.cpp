/*
 * Turns door text such as top:3 into a Door, checks it against a grid, words the errors and finds
 * the door's cell. ParseDoor knows no grid, so CheckDoor must pass before DoorCell may be used.
 * DescribeDoorError is given the text, not the Door, and parses it again when the index is outside
 * the grid.
 */
#include "maze/door.h"

#include <array>
#include <charconv>

namespace maze {

namespace {

constexpr std::array kSides = {Side::Top, Side::Bottom, Side::Left, Side::Right};

// How many border cells the side has.
std::int32_t SideLength(Side side, std::int32_t cols, std::int32_t rows) {
    return side == Side::Top || side == Side::Bottom ? cols : rows;
}

} // namespace

DoorParse ParseDoor(std::string_view text) {
    // The first colon splits, so top:1:2 leaves 1:2 as the index, which the digit check refuses.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return {{}, DoorError::MissingPart};
    const std::string_view sideText = text.substr(0, colon), indexText = text.substr(colon + 1);

    std::optional<Side> side;
    for (Side candidate : kSides)
        if (NameOf(candidate) == sideText) side = candidate;
    if (!side) return {{}, DoorError::UnknownSide};

    // Digits only: from_chars alone would take a sign.
    if (indexText.find_first_not_of("0123456789") != std::string_view::npos) return {{}, DoorError::BadIndex};
    std::int32_t index = 0;
    const auto [end, status] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // Digits alone can still overflow: 2147483648 gives result_out_of_range, while 007 is read as
    // 7.
    if (status != std::errc{} || end != indexText.data() + indexText.size()) return {{}, DoorError::BadIndex};
    return {Door{*side, index}, DoorError::None};
}

DoorError CheckDoor(const Door& door, std::int32_t cols, std::int32_t rows) {
    // With 4 columns, top:3 is the last that fits and top:4 is outside.
    if (door.index < 0 || door.index >= SideLength(door.side, cols, rows)) return DoorError::OutsideGrid;
    return DoorError::None;
}

std::string DescribeDoorError(DoorError error, std::string_view text, std::int32_t cols, std::int32_t rows) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted += '\'';
    switch (error) {
    case DoorError::None: return quoted + " is a door of the grid";
    case DoorError::MissingPart: return quoted + " is not SIDE:INDEX";
    case DoorError::UnknownSide: return quoted + " has no side top, bottom, left or right";
    case DoorError::BadIndex: return quoted + " has no whole number from 0 as its index";
    case DoorError::OutsideGrid: {
        // The error does not carry the side, which decides whether columns or rows set the limit;
        // text that does not parse is treated as top.
        const DoorParse parsed = ParseDoor(text);
        const Side side = parsed.door ? parsed.door->side : Side::Top;
        const bool across = side == Side::Top || side == Side::Bottom;
        return quoted + " is outside the grid: the " + (across ? "column" : "row") + " must be from 0 to " +
               std::to_string(SideLength(side, cols, rows) - 1);
    }
    }
    return quoted + " is not a door";
}

std::string SameDoorError(std::string_view entrance, std::string_view exit) {
    std::string text = "--exit: '";
    text.append(exit);
    text += "' is the same door as --entrance '";
    text.append(entrance);
    return text + "': give two different doors";
}

std::int32_t DoorCell(const Door& door, std::int32_t cols, std::int32_t rows) {
    // In 4 × 3 cells, bottom:1 is (3 − 1) · 4 + 1 = 9 and right:1 is 1 · 4 + 4 − 1 = 7.
    switch (door.side) {
    case Side::Top: return door.index;
    case Side::Bottom: return (rows - 1) * cols + door.index;
    case Side::Left: return door.index * cols;
    case Side::Right: return door.index * cols + cols - 1;
    }
    return 0;
}

} // namespace maze
