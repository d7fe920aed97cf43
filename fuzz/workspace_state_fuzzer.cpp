// Feeds arbitrary bytes to the workspace reader. Besides the sanitizers'
// checks, whatever it accepts must stay within its limits and read back the
// same once written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "platform/framework/workspace_state.h"

namespace {

bool WithinLimits(const platform::WorkspaceState& state) {
    for (const platform::ToolBarState& bar : state.toolBars) {
        if (bar.buttons.size() > platform::kWorkspaceMaxButtons) return false;
        if (bar.name.size() > platform::kWorkspaceMaxNameLength) return false;
    }
    for (const auto& keys : state.keys) {
        if (keys.size() > platform::kWorkspaceMaxKeysPerCommand) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const platform::WorkspaceState state = platform::ReadWorkspaceState(bytes);
    if (!WithinLimits(state)) std::abort();
    if (platform::ReadWorkspaceState(platform::WriteWorkspaceState(state)) != state) std::abort();
    return 0;
}
