/*
 * Appended text and numbers collect in one string that reaches the sink only through Flush, so the
 * last piece needs a closing Flush call.
 */
#include "mazedata/text_sink.h"

#include <charconv>

namespace mazedata {

TextSink::TextSink(const bmp::ByteSink& sink) : sink_(sink) { buffer_.reserve(kChunk + 4096); }

TextSink& TextSink::operator<<(std::string_view text) {
    buffer_ += text;
    return *this;
}

TextSink& TextSink::operator<<(char c) {
    buffer_ += c;
    return *this;
}

TextSink& TextSink::Number(std::int64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    buffer_.append(digits, end);
    return *this;
}

bool TextSink::Flush() {
    if (!failed_ && !buffer_.empty())
        failed_ = !sink_(std::as_bytes(std::span(buffer_.data(), buffer_.size())));
    // Cleared after a refusal as well, so a failed sink does not make the buffer grow without end.
    buffer_.clear();
    return !failed_;
}

std::string NumberJson(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

} // namespace mazedata
