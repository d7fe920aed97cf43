#pragma once

#include "platform/framework/resource_types.h"

namespace res {

platform::MenuTemplate MainMenu();       // menu 128
platform::MenuTemplate EditPopupMenu();  // menu 119

} // namespace res
