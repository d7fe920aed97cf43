#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "bmpfile/bitmap_stream.h"
#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "platform/raster/band_source.h"

namespace testing_support {

// Another source's picture, noting the widest part of a row a writer asked
// it for.
class WatchedBands : public platform::BandSource {
public:
    explicit WatchedBands(const platform::BandSource& source) : source_(source) {}
    std::int32_t width() const override { return source_.width(); }
    std::int32_t height() const override { return source_.height(); }
    std::span<const platform::Pixel> colors() const override { return source_.colors(); }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override {
        widest = std::max(widest, width());
        source_.Produce(top, count, indices, stride);
    }
    void ProduceColumns(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns,
                        std::uint8_t* indices, std::size_t stride) const override {
        widest = std::max(widest, columns);
        source_.ProduceColumns(top, count, left, columns, indices, stride);
    }

    mutable std::int32_t widest = 0;

private:
    const platform::BandSource& source_;
};

// A maze picture a little wider than a piece of a row at the writers' own
// piece size: 1 100 030 x 40 pixels of 1100 cells across, at 1 bit a pixel
// so that writing it takes little time.
class WidePicture {
public:
    static constexpr int kDepth = 1;
    static_assert(1'100'000 > bmp::kRowPiecePixels);

    WidePicture()
        : carved_(std::move(*maze::Carve(1100, 1, 4).maze)),
          bands_(carved_, {1'100'000, 10, 1100, 1}, platform::kWhite, kDepth) {}
    const maze::MazeBands& bands() const { return bands_; }

private:
    maze::CarvedMaze carved_;
    maze::MazeBands bands_;
};

} // namespace testing_support
