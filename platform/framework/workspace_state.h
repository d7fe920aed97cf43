#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include "platform/framework/command_target.h"

class QSettings;

namespace platform {

// One button of a tool bar: its command and, when it shows one, the index
// of its user-defined image (-1: the command's own image).
struct ToolBarButton {
    CommandId id = 0;  // 0 is a separator
    int userImage = -1;
    friend bool operator==(const ToolBarButton&, const ToolBarButton&) = default;
};

// A tool bar as the user left it: window number, name and buttons.
struct ToolBarState {
    CommandId id = 0;
    QString name;
    QList<ToolBarButton> buttons;
    friend bool operator==(const ToolBarState&, const ToolBarState&) = default;
};

// The customization options of the customize dialog's options page.
struct CustomizeOptions {
    bool recentlyUsedFirst = true;  // personalized menus
    bool fullMenusAfterDelay = true;
    bool menuAnimations = false;
    bool menuShadows = true;
    bool textLabels = false;
    friend bool operator==(const CustomizeOptions&, const CustomizeOptions&) = default;
};

// The user's customizations of tool bars, menus and keys, and the usage
// counts behind personalized menus.
struct WorkspaceState {
    // Tool bars whose buttons differ from their defaults, user tool bars
    // included (their numbers say which are which).
    QList<ToolBarState> toolBars;
    // Commands whose keys the user changed, with the keys they now have
    // (possibly none).
    QHash<CommandId, QList<QKeySequence>> keys;
    // Menu items the user removed, by menu name.
    QHash<QString, QList<CommandId>> removedMenuItems;
    QHash<CommandId, quint32> usage;
    CustomizeOptions options;
    friend bool operator==(const WorkspaceState&, const WorkspaceState&) = default;
};

// Limits past which a stored entry is taken as hostile and ignored.
inline constexpr int kWorkspaceMaxEntries = 1024;  // tool bars, commands with keys, menus, usage counts
inline constexpr int kWorkspaceMaxButtons = 256;   // buttons of a bar, removed items of a menu
inline constexpr int kWorkspaceMaxKeysPerCommand = 8;
inline constexpr int kWorkspaceMaxNameLength = 256;
inline constexpr int kWorkspaceMaxUserImage = 1 << 16;

// Writes `state` into the current group of `settings` as arrays and groups
// ("ToolBars/1/Buttons/2/Command", "Keys/1/Keys/1/Key", "Options/TextLabels"),
// replacing what the group held of them before.
void WriteWorkspaceState(QSettings& settings, const WorkspaceState& state);

// The state the current group of `settings` holds as WriteWorkspaceState
// writes it. Entries that cannot be read (garbled, of the wrong kind, out
// of range, over a limit, repeated tool bars) are skipped one by one; the
// defaults stand for whatever is missing.
WorkspaceState ReadWorkspaceState(QSettings& settings);

} // namespace platform
