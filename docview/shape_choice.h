#pragma once

#include <optional>

#include "platform/framework/command_target.h"
#include "shape/make_shape.h"
#include "shape/mask.h"

namespace docview {

// The shape options of the next maze, as chosen in 迷宫 > 形状 and 墙厚.
struct ShapeOptions {
    shape::ShapeKind kind = shape::ShapeKind::Rect;
    std::optional<shape::MaskSource> mask;
    int wallWidth = 1;

    // The rectangle with thin walls and no outline: the maze the window
    // has always made, carved and drawn by the square grid's own code.
    bool IsPlain() const { return kind == shape::ShapeKind::Rect && !mask && wallWidth == 1; }
};

// The shape the next maze takes, kept in the settings as "Maze/Shape", the
// name halvek-cli takes. Nothing stored, or a name no shape answers to,
// reads as the rectangle.
shape::ShapeKind ReadShapeChoice();
void WriteShapeChoice(shape::ShapeKind kind);

// The 迷宫 > 形状 item of `kind`, and the shape of such an item.
platform::CommandId ShapeCommand(shape::ShapeKind kind);
std::optional<shape::ShapeKind> ShapeOfCommand(platform::CommandId id);

// The outline the next maze is cut to: a picture's path ("Maze/MaskFile")
// or a line of text ("Maze/MaskText"), at most one of them; nothing for
// none. A stored empty value counts as none.
std::optional<shape::MaskSource> ReadMaskChoice();
// Stores `mask` and removes the other kind, or both for none.
void WriteMaskChoice(const std::optional<shape::MaskSource>& mask);

// The wall width of the next maze in pixels, 1 to kMaxWallWidth, kept as
// "Maze/WallWidth". Anything else stored reads as 1: thin lines.
inline constexpr int kMaxWallWidth = 1000;
int ReadWallWidth();
void WriteWallWidth(int width);

} // namespace docview
