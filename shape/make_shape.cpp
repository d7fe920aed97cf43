/*
 * Turns a shape's kind or name into table entries and builds the matching graph. The lookups and
 * the list of names read one table, while MakeShape picks the class in its own switch, so a new
 * shape needs an entry in both.
 */
#include "shape/make_shape.h"

#include <array>
#include <cstdint>
#include <new>

#include "shape/circle_graph.h"
#include "shape/hex_graph.h"
#include "shape/rect_graph.h"
#include "shape/triangle_graph.h"

namespace shape {

namespace {

constexpr std::array kShapes{
    ShapeInfo{ShapeKind::Rect, "rect"},
    ShapeInfo{ShapeKind::Hex, "hex"},
    ShapeInfo{ShapeKind::Triangle, "triangle"},
    ShapeInfo{ShapeKind::Circle, "circle"},
};

} // namespace

std::span<const ShapeInfo> Shapes() { return kShapes; }

const ShapeInfo& InfoOf(ShapeKind kind) {
    for (const ShapeInfo& info : kShapes)
        if (info.kind == kind) return info;
    // A kind without an entry gets the first one, rect.
    return kShapes.front();
}

// The match is exact and case-sensitive: "Hex" finds nothing.
std::optional<ShapeKind> ShapeNamed(std::string_view name) {
    for (const ShapeInfo& info : kShapes)
        if (info.name == name) return info.kind;
    return std::nullopt;
}

std::string ShapeNames() {
    std::string names;
    for (const ShapeInfo& info : kShapes) {
        if (!names.empty()) names += ", ";
        names += info.name;
    }
    return names;
}

MadeShape MakeShape(ShapeKind kind, const maze::MazeParameters& parameters) {
    // The square, hexagon and triangle grids have columns × rows cells,
    // which CheckParameters has seen fit; a circle's count grows with the
    // square of its rings.
    if (kind == ShapeKind::Circle && CircleGraph::CellCountFor(parameters.m_nRows) > INT32_MAX)
        return {nullptr, ShapeError::TooManyCells};
    // Only a failed allocation becomes an error value here; other exceptions pass to the caller.
    try {
        switch (kind) {
        case ShapeKind::Hex: return {std::make_unique<HexGraph>(parameters), ShapeError::None};
        case ShapeKind::Triangle: return {std::make_unique<TriangleGraph>(parameters), ShapeError::None};
        case ShapeKind::Circle: return {std::make_unique<CircleGraph>(parameters), ShapeError::None};
        // Rect leaves the switch for the return below, which also serves a value outside the enum.
        case ShapeKind::Rect: break;
        }
        return {std::make_unique<RectGraph>(parameters), ShapeError::None};
    } catch (const std::bad_alloc&) {
        return {nullptr, ShapeError::OutOfMemory};
    }
}

} // namespace shape
