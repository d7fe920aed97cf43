#pragma once

#include <span>

namespace platform {

// The buttons that end a dialog, and what DoModal returns for them.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The kinds of control a dialog template holds.
enum class ControlKind { DefPushButton, PushButton, Edit, Label };

// One control; position and size in dialog units.
struct ControlTemplate {
    ControlKind kind;
    int id;  // -1 for a control nobody addresses
    const char* text;
    int x;
    int y;
    int cx;
    int cy;
};

// A dialog laid out in dialog units: a quarter of the dialog font's average
// character width across and an eighth of its height down. The controls'
// order is the tab order.
struct DialogTemplate {
    int id;
    int cx;
    int cy;
    const char* caption;
    const char* fontName;
    int pointSize;
    std::span<const ControlTemplate> controls;
};

} // namespace platform
