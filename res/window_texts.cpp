/*
 * Translates window texts, passing the same context for each lookup.
 */
#include "res/window_texts.h"

#include "platform/framework/translation.h"

namespace res::texts {

QString Text(const char* text) { return platform::Translated(platform::kWindowTextsContext, text); }

} // namespace res::texts
