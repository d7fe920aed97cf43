/*
 * Cuts at the first line feed only; a later one stays in the tooltip.
 */
#include "platform/framework/prompt_string.h"

namespace platform {

PromptString SplitPromptString(const QString& text) {
    const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
    if (lineFeed < 0) return {text, QString()};
    return {text.left(lineFeed), text.mid(lineFeed + 1)};
}

} // namespace platform
