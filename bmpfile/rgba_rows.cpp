/*
 * Makes text printable by writing refused bytes as hexadecimal escapes.
 */
#include "bmpfile/rgba_rows.h"

#include <cstdio>

namespace bmp {

std::string EscapedText(std::string_view text, bool (*shown)(unsigned char byte)) {
    std::string printable;
    for (const char c : text) {
        // Without the unsigned cast a negative char would sign-extend: byte 0xE9 must print as
        // \xE9, four characters that with the terminator fill `escaped`.
        const auto byte = static_cast<unsigned char>(c);
        if (shown(byte)) {
            printable += c;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        printable += escaped;
    }
    return printable;
}

std::string PrintableText(const std::string& text) {
    return EscapedText(text, [](unsigned char byte) { return byte >= 0x20 && byte < 0x7f && byte != '\\'; });
}

} // namespace bmp
