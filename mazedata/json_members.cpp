/*
 * Joins keys and ready JSON values into indented lines as they stand, so both must already be fit
 * for JSON.
 */
#include "mazedata/json_members.h"

namespace mazedata {

std::string ObjectJson(const JsonMembers& members) {
    std::string text = "{\n";
    // JSON allows no comma after the last member.
    for (std::size_t i = 0; i < members.size(); ++i)
        text += "  \"" + members[i].first + "\": " + members[i].second + (i + 1 < members.size() ? ",\n" : "\n");
    text += "}\n";
    return text;
}

void WriteLeadingMembers(TextSink& out, const JsonMembers& members) {
    for (const auto& [key, value] : members) out << "  \"" << key << "\": " << value << ",\n";
}

} // namespace mazedata
