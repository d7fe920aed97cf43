#include "shape/make_shape.h"

#include <array>
#include <new>

#include "shape/rect_graph.h"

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
    return kShapes.front();
}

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
    try {
        switch (kind) {
        case ShapeKind::Rect: return {std::make_unique<RectGraph>(parameters), ShapeError::None};
        default: break;
        }
    } catch (const std::bad_alloc&) {
        return {nullptr, ShapeError::OutOfMemory};
    }
    return {nullptr, ShapeError::OutOfMemory};
}

} // namespace shape
