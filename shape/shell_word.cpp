/*
 * Returns a word bare when each character is on a short list, otherwise quoted; empty gives ''.
 */
#include "shape/shell_word.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace shape {

std::string ShellWord(const std::string& value) {
    const bool plain = !value.empty() && std::all_of(value.begin(), value.end(), [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".,/:_+=-").find(char(c)) != std::string_view::npos;
    });
    if (plain) return value;
    std::string quoted = "'";
    // Closes, escapes and reopens at each quote: it's gives 'it'\''s'.
    for (const char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace shape
