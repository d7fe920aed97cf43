#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace testing_support {

// While it lives, the process may map at most `extra` bytes more than it
// has mapped now, so that a big allocation fails as on a machine without
// the memory; the old limit comes back after.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::uint64_t extra) {
        getrlimit(RLIMIT_AS, &old_);
        const rlimit limit{MappedBytes() + extra, old_.rlim_max};
        set_ = setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &old_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool set() const { return set_; }

    // VmSize of this process, in bytes.
    static std::uint64_t MappedBytes() {
        std::ifstream status("/proc/self/status");
        std::string key;
        std::uint64_t kib = 0;
        while (status >> key) {
            if (key == "VmSize:") {
                status >> kib;
                break;
            }
        }
        return kib * 1024;
    }

private:
    rlimit old_{};
    bool set_ = false;
};

} // namespace testing_support
