#pragma once

#include <string>

namespace shape {

// `value` as a shell reads it back: as it is when it holds only letters,
// digits and . , / : _ + = -, else in single quotes. For the halvek-cli
// commands a book prints to make its mazes again.
std::string ShellWord(const std::string& value);

} // namespace shape
