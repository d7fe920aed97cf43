#pragma once

#include <QKeyCombination>
#include <span>

#include "platform/framework/command_target.h"

namespace platform {

// One string of a string table; for a command number, the status prompt,
// a line feed and the tooltip.
struct StringEntry {
    unsigned id;
    const char* text;
};

// One menu entry: an item with its command, a separator, or a popup with
// its own entries. "&" marks the access key, text after a tab the key shown.
struct MenuItemTemplate {
    enum class Kind { Item, Separator, Popup };
    Kind kind;
    const char* text;
    CommandId id;
    bool grayed;
    std::span<const MenuItemTemplate> popup;
};

struct MenuTemplate {
    int id;
    std::span<const MenuItemTemplate> items;
};

struct AcceleratorEntry {
    QKeyCombination key;
    CommandId id;
};

struct AcceleratorTable {
    int id;
    std::span<const AcceleratorEntry> entries;
};

// A tool bar's buttons in order (0 is a separator) and its image strip: one
// image per button, separators having none, side by side.
struct ToolBarTemplate {
    int id;
    int buttonWidth;
    int buttonHeight;
    std::span<const CommandId> buttons;
    const char* imagePath;
};

// One pane of a status bar: 0 is the message pane, other numbers are
// indicators showing `text`.
struct IndicatorPane {
    CommandId id;
    const char* text;
};

} // namespace platform
