#pragma once

#include <cstddef>

namespace bench {

// Bytes operator new has handed out in this program so far. Only a program
// that links new_bytes.cpp counts them; it replaces the global operator new.
std::size_t NewBytes();

} // namespace bench
