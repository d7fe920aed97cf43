/*
 * Reads the system clock as a seed; calls within one second share it.
 */
#include "maze/clock_seed.h"

#include <chrono>

namespace maze {

std::uint32_t ClockSeed() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

} // namespace maze
