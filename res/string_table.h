#pragma once

#include <QString>
#include <span>

#include "platform/framework/resource_types.h"

namespace res {

std::span<const platform::StringEntry> StringTable();

// String `id` of the table as the window shows it, in the language
// installed; empty when the table has none.
QString TableString(unsigned id);
// String `id` as the table holds it, in every language: for the names the
// settings keep.
QString SourceString(unsigned id);

} // namespace res
