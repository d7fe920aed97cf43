#pragma once

#include <QString>
#include <span>

#include "platform/framework/resource_types.h"

namespace res {

std::span<const platform::StringEntry> StringTable();

// String `id` of the table; empty when the table has none.
QString TableString(unsigned id);

} // namespace res
