#pragma once

#include <Qt>

namespace platform {

// The frame of a dialog whose size is fixed: a caption with the system
// menu and the close box, no minimize or maximize box. Without
// CustomizeWindowHint the window manager is left to its own decorations.
inline constexpr Qt::WindowFlags kFixedSizeDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace platform
