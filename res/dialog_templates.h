/*
 * Gives access to the program's two fixed dialog descriptions.
 */
#pragma once

#include "platform/framework/dialog_template.h"

namespace res {

const platform::DialogTemplate& SetupDialog();  // template 313
const platform::DialogTemplate& AboutDialog();  // template 100

} // namespace res
