#pragma once

#include <array>
#include <optional>

#include "maze/door.h"
#include "shape/shape_doors.h"

namespace docview {

// The entrance and the exit of a maze of any shape as the user chose them;
// none for either: no door there.
using ShapeDoors = std::array<std::optional<shape::ShapeDoor>, 2>;

// The doors the user chose, kept from one maze to the next: the square
// grid's, named by a side of the rectangle, and those of every other shape
// or outline, named round the outline, since neither kind of name places a
// door in the other kind of maze; and 最难, which gives each new maze its
// own hardest doors instead.
struct ChosenDoors {
    maze::Doors square;
    ShapeDoors shaped;
    bool hardest = false;

    friend bool operator==(const ChosenDoors& a, const ChosenDoors& b) {
        return a.square.entrance == b.square.entrance && a.square.exit == b.square.exit && a.shaped == b.shaped &&
               a.hardest == b.hardest;
    }
};

} // namespace docview
