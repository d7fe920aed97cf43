/*
 * Asks the system for this process's memory counters afresh on each call, keeping nothing between
 * calls.
 */
#include "bench/page_faults.h"

#include <fstream>
#include <string>
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace bench {

std::int64_t MinorPageFaults() {
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) return usage.ru_minflt;
#endif
    return 0;
}

std::int64_t AnonHugePagesKiB() {
    constexpr std::string_view kKey = "AnonHugePages:";
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        // stoll skips the padding and stops at the unit, so "AnonHugePages:    2048 kB" gives
        // 2048.
        if (line.compare(0, kKey.size(), kKey) == 0) return std::stoll(line.substr(kKey.size()));
    }
    // A file that did not open also ends here, its first getline failing.
    return -1;
}

} // namespace bench
