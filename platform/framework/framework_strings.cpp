/*
 * Looks up the framework's texts in their own translation context, kFrameworkContext.
 */
#include "platform/framework/framework_strings.h"

#include "platform/framework/translation.h"

namespace platform::strings {

QString Text(const char* text) { return Translated(kFrameworkContext, text); }

} // namespace platform::strings
