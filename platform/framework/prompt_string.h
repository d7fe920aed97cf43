#pragma once

#include <QString>

namespace platform {

// A command's prompt string: the status prompt before the line feed and the
// tooltip after it. Without a line feed the whole text is the prompt.
struct PromptString {
    QString prompt;
    QString tooltip;
};

PromptString SplitPromptString(const QString& text);

} // namespace platform
