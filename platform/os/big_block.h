#pragma once

#include <cstddef>

namespace platform {

// A zero-filled block of memory that may be gigabytes large: picture rasters,
// carving tables and bitmap file images. Large blocks are asked for in huge
// pages where the system offers them, which cuts the first-touch page faults
// that otherwise dominate filling a big picture.
// Allocation failure gives an empty block; it never throws.
class BigBlock {
public:
    BigBlock() = default;
    BigBlock(BigBlock&& other) noexcept;
    BigBlock& operator=(BigBlock&& other) noexcept;
    BigBlock(const BigBlock&) = delete;
    BigBlock& operator=(const BigBlock&) = delete;
    ~BigBlock();

    // A block of `bytes` zero bytes; empty when it cannot be had. Zero bytes
    // give an empty block too.
    static BigBlock Allocate(std::size_t bytes);

    explicit operator bool() const { return data_ != nullptr; }
    std::byte* data() { return data_; }
    const std::byte* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    BigBlock(std::byte* data, std::size_t size, std::size_t mappedLength);
    void Release();

    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mappedLength_ = 0;  // nonzero for a mapping, which may reach past size_
};

} // namespace platform
