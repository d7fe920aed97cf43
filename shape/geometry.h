#pragma once

#include <cstdint>

// Where things lie in a maze's picture. Coordinates are picture pixels with
// y growing downwards, a whole number being a pixel's centre: the point
// (3, 4) is the middle of pixel column 3, row 4, as the square grid's
// lattice points are.
namespace shape {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// One side of a cell as it is drawn: a straight segment from `from` to `to`,
// or an arc of the circle round `centre` with `radius` from angle `start`
// through `start + sweep` (radians, measured in the picture with y down, so
// a positive sweep turns clockwise as seen). `from` and `to` are the ends in
// both kinds, so a consumer that only needs the ends never does trigonometry.
struct SideDrawing {
    enum class Kind : std::uint8_t { Segment, Arc };
    Kind kind = Kind::Segment;
    Point from;
    Point to;
    Point centre;      // arcs only
    double radius = 0; // arcs only
    double start = 0;  // arcs only
    double sweep = 0;  // arcs only
};

// A rectangle of the picture, edges included.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

} // namespace shape
