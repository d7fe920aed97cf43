/*
 * Finds rows of kOutputFormats by name, extension or path, and joins the names into a phrase. The
 * pointers returned lead into that constant table, so callers never free them.
 */
#include "formats/output_formats.h"

#include <algorithm>

namespace formats {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

} // namespace

const FormatInfo* FormatNamed(std::string_view name) {
    for (const FormatInfo& info : kOutputFormats)
        if (info.name == name) return &info;
    return nullptr;
}

const FormatInfo* FormatWithExtension(std::string_view extension) {
    for (const FormatInfo& info : kOutputFormats)
        for (std::string_view known : info.extensions)
            if (SameIgnoringCase(known, extension)) return &info;
    return nullptr;
}

const FormatInfo* FormatOfPath(std::string_view path) {
    // Looking for dot and slash together finds whichever comes last: "a.b/c" stops at the slash
    // and has no extension, while "a.tar.png" yields "png".
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.') return nullptr;
    return FormatWithExtension(path.substr(dot + 1));
}

std::string NamesInWords() {
    std::string words;
    for (std::size_t k = 0; k < std::size(kOutputFormats); ++k) {
        // The last name gets " or " before it, the others after the first a comma.
        if (k > 0) words += k + 1 < std::size(kOutputFormats) ? ", " : " or ";
        words += kOutputFormats[k].name;
    }
    return words;
}

} // namespace formats
