#pragma once

#include <span>

#include "platform/framework/resource_types.h"

namespace res {

platform::ToolBarTemplate ToolBar(int id);  // 128 (16 colours) or 129 (24 bits)
std::span<const platform::IndicatorPane> StatusIndicators();

} // namespace res
