#pragma once

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>

#include "bmpfile/bitmap_stream.h"

namespace testing_support {

// All a streaming writer hands its sink, gathered in memory; the writer is
// expected to report the whole written.
inline QByteArray StreamedBytes(const std::function<bmp::StreamResult(const bmp::ByteSink&)>& stream) {
    QByteArray bytes;
    const bmp::StreamResult result = stream([&bytes](std::span<const std::byte> piece) {
        bytes.append(reinterpret_cast<const char*>(piece.data()), qsizetype(piece.size()));
        return true;
    });
    EXPECT_EQ(result, bmp::StreamResult::Written);
    return bytes;
}

// What a streaming writer handed a sink that refuses piece `refuseAt`
// (counted from 0; -1 for none), and what it returned.
struct HandedPieces {
    bmp::StreamResult result;
    int pieces = 0;
    std::size_t largest = 0, total = 0;
};

inline HandedPieces HandPieces(const std::function<bmp::StreamResult(const bmp::ByteSink&)>& stream, int refuseAt) {
    HandedPieces handed;
    handed.result = stream([&](std::span<const std::byte> piece) {
        handed.largest = std::max(handed.largest, piece.size());
        handed.total += piece.size();
        return handed.pieces++ != refuseAt;
    });
    return handed;
}

// A large document goes in pieces of bounded size as it is made, never
// held whole, and nothing goes after a refused piece.
inline void ExpectBoundedPieces(const HandedPieces& handed, int refuseAt) {
    if (refuseAt >= 0) {
        EXPECT_EQ(handed.pieces, refuseAt + 1) << "pieces were handed over after a refusal";
    } else {
        EXPECT_GT(handed.pieces, 4);
        EXPECT_LT(handed.largest, std::size_t{1} << 21) << "the document was held whole";
        EXPECT_GT(handed.total, std::size_t{1} << 22);
    }
}

} // namespace testing_support
