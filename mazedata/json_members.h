#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mazedata/text_sink.h"

namespace mazedata {

// Members of a JSON object in order, each a key and its value already
// written as JSON: how a maze was made and its figures, as every kind of
// maze tells them.
using JsonMembers = std::vector<std::pair<std::string, std::string>>;

// `members` as one JSON object, a member a line, ending with a newline.
std::string ObjectJson(const JsonMembers& members);

// Writes `members` a line each, each followed by a comma: the head of a
// document whose members go on after them.
void WriteLeadingMembers(TextSink& out, const JsonMembers& members);

} // namespace mazedata
