#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "maze/maze_parameters.h"
#include "shape/maze_graph.h"

namespace shape {

enum class ShapeKind { Rect, Hex, Triangle, Circle };

struct ShapeInfo {
    ShapeKind kind;
    std::string_view name;  // as the command line takes it
};

// Every shape, in the order menus and help list them.
std::span<const ShapeInfo> Shapes();
const ShapeInfo& InfoOf(ShapeKind kind);
std::optional<ShapeKind> ShapeNamed(std::string_view name);
// "rect, hex, …": the names for a message.
std::string ShapeNames();

enum class ShapeError {
    None,
    TooManyCells,  // the shape's cells do not fit a signed 32-bit count
    OutOfMemory,
};

struct MadeShape {
    std::unique_ptr<MazeGraph> graph;  // set exactly when error is None
    ShapeError error = ShapeError::None;
};

// The graph of shape `kind` for the four numbers, fitted into the
// picture's margins. `parameters` must pass CheckParameters.
MadeShape MakeShape(ShapeKind kind, const maze::MazeParameters& parameters);

} // namespace shape
