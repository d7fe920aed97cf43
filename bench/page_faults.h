#pragma once

#include <cstdint>

namespace bench {

// Minor page faults this process has taken so far (first touches of fresh
// memory among them); 0 where the system does not count them.
std::int64_t MinorPageFaults();

// Kibibytes of this process's anonymous memory now backed by huge pages;
// -1 where the system does not say.
std::int64_t AnonHugePagesKiB();

} // namespace bench
