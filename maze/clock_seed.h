#pragma once

#include <cstdint>

namespace maze {

// The calendar time in whole seconds since 1970-01-01 UTC, low 32 bits.
std::uint32_t ClockSeed();

} // namespace maze
