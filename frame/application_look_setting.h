#pragma once

#include <cstdint>

// The stored application look: the value "ApplicationLook" of the settings
// section "Workspace", a look's command number.
inline constexpr std::uint32_t kDefaultApplicationLook = 214;

// The stored look, or kDefaultApplicationLook when none is stored or the
// stored value is no unsigned 32-bit number.
std::uint32_t ReadApplicationLook();
void WriteApplicationLook(std::uint32_t look);
