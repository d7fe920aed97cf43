#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "maze/maze_parameters.h"
#include "shape/geometry.h"

// What the hexagon, triangle and circle layouts share: fitting a shape of
// fixed proportions into the picture, and finding the rows a band crosses.
namespace shape {

// A shape `unitWidth` × `unitHeight` units large made as large as fits the
// width × height inside the picture's margins, and centred there.
struct Fit {
    double unit = 0;  // pixels a unit; 0 when the width or height is 0
    Point origin;     // the shape's top left corner
};

inline Fit FitInto(const maze::MazeParameters& parameters, double unitWidth, double unitHeight) {
    const double width = parameters.m_nWidth;
    const double height = parameters.m_nHeight;
    const double unit = std::min(width / unitWidth, height / unitHeight);
    return {unit, {maze::kMargin + (width - unitWidth * unit) / 2, maze::kMargin + (height - unitHeight * unit) / 2}};
}

// Rows first .. last, first > last for none.
struct RowSpan {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

// Of `rows` rows where row r reaches from y0 + r·pitch down to
// y0 + r·pitch + depth, those that may meet picture rows top .. bottom.
// The window may hold a row more at either end, as rounding may put one
// there; the caller narrows it with the very expressions it draws with.
inline RowSpan RowsAcross(double top, double bottom, double y0, double pitch, double depth, std::int64_t rows) {
    if (!(pitch > 0)) {
        // A shape of no height: every row lies on the one line y0.
        if (y0 + depth < top || y0 > bottom) return {};
        return {0, rows - 1};
    }
    const double first = std::floor((top - y0 - depth) / pitch) - 1;
    const double last = std::floor((bottom - y0) / pitch) + 1;
    const double lastRow = double(rows - 1);
    if (last < 0 || first > lastRow) return {};
    return {static_cast<std::int64_t>(std::max(first, 0.0)), static_cast<std::int64_t>(std::min(last, lastRow))};
}

} // namespace shape
