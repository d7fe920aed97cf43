#pragma once

#include <QByteArray>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include "platform/framework/command_target.h"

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
// counts behind personalized menus. Kept in the settings as one value.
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

// Limits past which a stored workspace is taken as hostile and ignored.
inline constexpr qsizetype kWorkspaceMaxBytes = 1 << 20;
inline constexpr int kWorkspaceMaxButtons = 256;
inline constexpr int kWorkspaceMaxKeysPerCommand = 8;
inline constexpr int kWorkspaceMaxNameLength = 256;

QByteArray WriteWorkspaceState(const WorkspaceState& state);

// The state held in `bytes` as WriteWorkspaceState writes it. Lines that
// cannot be read (unknown, garbled, out of range, repeated tool bars) are
// skipped one by one; bytes over kWorkspaceMaxBytes give the defaults.
WorkspaceState ReadWorkspaceState(const QByteArray& bytes);

} // namespace platform
