#include "platform/os/big_block.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace platform {

namespace {

#if defined(__linux__)
// Below this a huge page would be mostly waste; malloc serves small blocks well.
constexpr std::size_t kHugePageThreshold = std::size_t{4} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::byte* MapZeroed(std::size_t bytes) {
    // Over-allocate by one huge page so the block can start on a huge-page
    // boundary; the kernel can then back all of it with huge pages.
    const std::size_t length = bytes + kHugePage;
    void* raw = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
    const std::size_t head = aligned - start;
    if (head > 0) munmap(raw, head);
    const std::size_t tail = length - head - bytes;
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
}
#endif

} // namespace

BigBlock::BigBlock(std::byte* data, std::size_t size, bool mapped)
    : data_(data), size_(size), mapped_(mapped) {}

BigBlock::BigBlock(BigBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

BigBlock& BigBlock::operator=(BigBlock&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

BigBlock::~BigBlock() { Release(); }

BigBlock BigBlock::Allocate(std::size_t bytes) {
    if (bytes == 0) return {};
#if defined(__linux__)
    if (bytes >= kHugePageThreshold) {
        std::byte* mapped = MapZeroed(bytes);
        return mapped ? BigBlock(mapped, bytes, true) : BigBlock();
    }
#endif
    auto* plain = static_cast<std::byte*>(std::calloc(bytes, 1));
    return plain ? BigBlock(plain, bytes, false) : BigBlock();
}

void BigBlock::Release() {
    if (!data_) return;
#if defined(__linux__)
    if (mapped_) {
        munmap(data_, size_);
        data_ = nullptr;
        return;
    }
#endif
    std::free(data_);
    data_ = nullptr;
}

} // namespace platform
