#include "bench/new_bytes.h"

#include <cstdlib>
#include <new>

// Kept out of the files that allocate, where the compiler would see the
// replaced operators inlined against each other.
namespace {

std::size_t gNewBytes = 0;

} // namespace

void* operator new(std::size_t size) {
    gNewBytes += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

std::size_t NewBytes() { return gNewBytes; }

} // namespace bench
