#include "platform/os/big_block.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {

namespace {

#if defined(__linux__)
// From one huge page up, blocks are mapped in whole huge pages; below that
// malloc serves them well.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kHugePageThreshold = kHugePage;

std::size_t RoundUpToHugePages(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

// Maps `length` bytes (a whole number of huge pages) starting on a huge-page
// boundary, so the kernel can back all of it with huge pages.
std::byte* MapZeroed(std::size_t length) {
    const std::size_t padded = length + kHugePage;
    void* raw = mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
    const std::size_t head = aligned - start;
    if (head > 0) munmap(raw, head);
    const std::size_t tail = padded - head - length;
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + length), tail);
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
}
#endif

} // namespace

BigBlock::BigBlock(std::byte* data, std::size_t size, std::size_t mappedLength)
    : data_(data), size_(size), mappedLength_(mappedLength) {}

BigBlock::BigBlock(BigBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mappedLength_(std::exchange(other.mappedLength_, 0)) {}

BigBlock& BigBlock::operator=(BigBlock&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mappedLength_ = std::exchange(other.mappedLength_, 0);
    }
    return *this;
}

BigBlock::~BigBlock() { Release(); }

BigBlock BigBlock::Allocate(std::size_t bytes) {
    if (bytes == 0) return {};
#if defined(__linux__)
    if (bytes >= kHugePageThreshold) {
        // Sizes this close to the address space's end can never be had, and
        // the rounding below would wrap.
        if (bytes > std::numeric_limits<std::size_t>::max() - 2 * kHugePage) return {};
        const std::size_t length = RoundUpToHugePages(bytes);
        std::byte* mapped = MapZeroed(length);
        return mapped ? BigBlock(mapped, bytes, length) : BigBlock();
    }
#endif
    auto* plain = static_cast<std::byte*>(std::calloc(bytes, 1));
    return plain ? BigBlock(plain, bytes, 0) : BigBlock();
}

void BigBlock::Release() {
    if (!data_) return;
#if defined(__linux__)
    if (mappedLength_ > 0) {
        munmap(data_, mappedLength_);
        data_ = nullptr;
        return;
    }
#endif
    std::free(data_);
    data_ = nullptr;
}

} // namespace platform
