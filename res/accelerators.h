#pragma once

#include "platform/framework/resource_types.h"

namespace res {

platform::AcceleratorTable MainAccelerators();  // accelerators 128

} // namespace res
