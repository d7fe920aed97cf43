#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bmpfile/bitmap_stream.h"

namespace mazedata {

// Gathers text into large pieces for a byte sink, so that a maze of millions
// of cells is written in a few hundred writes and never held whole.
class TextSink {
public:
    explicit TextSink(const bmp::ByteSink& sink);

    TextSink& operator<<(std::string_view text);
    TextSink& operator<<(char c);
    TextSink& Number(std::int64_t number);

    // Hands over what is gathered when it has grown large; false once the
    // sink has refused a piece (nothing more is handed over then).
    bool FlushIfFull() { return buffer_.size() < kChunk || Flush(); }
    bool Flush();

private:
    static constexpr std::size_t kChunk = 1 << 20;
    const bmp::ByteSink& sink_;
    std::string buffer_;
    bool failed_ = false;
};

// A number as JSON: the shortest text that reads back as the same number.
std::string NumberJson(double value);

} // namespace mazedata
