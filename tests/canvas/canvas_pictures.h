#pragma once

// Pictures for the tests of the zoomed view: mazes that own what they are
// drawn from (so the canvas can share them), sources that count or hold up
// what is asked of them, and the plain references the zoomed picture is
// held to.

#include <QImage>
#include <QRect>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/raster/band_source.h"
#include "platform/raster/color.h"

namespace canvas_test {

using Picture = std::shared_ptr<const platform::BandSource>;

struct SquareCase {
    std::string name;
    std::int32_t cols;
    std::int32_t rows;
    std::int32_t width;  // without the margins
    std::int32_t height;
    int depth;
    platform::ColorRef window;
    bool doors;
    bool solution;  // needs doors
};

// The square grid's picture of a maze carved by the default algorithm.
Picture SquarePicture(const SquareCase& c, std::uint32_t seed = 7);
// A hexagon maze's picture, walls `wallWidth` thick, with its solution when asked.
Picture HexPicture(std::int32_t cols, std::int32_t rows, std::int32_t width, std::int32_t height,
                   std::int32_t wallWidth, int depth, bool solution, std::uint32_t seed = 7);

// Stripes of the wall colour one pixel wide every `period` columns from
// `offset`, on the background, over a picture of width × height.
class StripesSource : public platform::BandSource {
public:
    StripesSource(std::int32_t width, std::int32_t height, std::int32_t period, std::int32_t offset)
        : width_(width), height_(height), period_(period), offset_(offset) {}
    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    std::span<const platform::Pixel> colors() const override { return colors_; }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override;

private:
    std::int32_t width_, height_, period_, offset_;
    platform::Pixel colors_[2] = {0xFFFFFF, 0x000000};
};

// Hands on another source's rows, recording the widest part asked for and
// how many calls were made, and holding every call while it is shut.
class WatchedSource : public platform::BandSource {
public:
    explicit WatchedSource(Picture inner, bool shut = false) : inner_(std::move(inner)), shut_(shut) {}

    std::int32_t width() const override { return inner_->width(); }
    std::int32_t height() const override { return inner_->height(); }
    std::span<const platform::Pixel> colors() const override { return inner_->colors(); }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override;
    void ProduceColumns(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns,
                        std::uint8_t* indices, std::size_t stride) const override;

    void Open();
    // Holds the calls from now on, until Open.
    void Shut();
    // Waits until a call is held at the gate; false after a few seconds.
    bool WaitForHeldCall() const;
    std::int32_t widestPart() const { return widest_; }
    std::int64_t mostBytes() const { return mostBytes_; }
    int calls() const { return calls_; }
    // Rows and columns of every part asked for, in order.
    std::vector<QRect> parts() const;

private:
    void Pass(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns) const;

    Picture inner_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool shut_;
    mutable bool held_ = false;
    mutable std::atomic<std::int32_t> widest_{0};
    mutable std::atomic<std::int64_t> mostBytes_{0};
    mutable std::atomic<int> calls_{0};
    mutable std::vector<QRect> parts_;
};

// The picture's pixels, all of them, as the display shows them.
QImage WholePicture(const platform::BandSource& picture);

// Part `part` of the picture at `zoom`, computed the plain way from the
// whole picture: the pixel under each view pixel's centre from a zoom of 1
// up, below it the area-weighted mean of the picture pixels the view pixel
// covers.
QImage PlainZoom(const QImage& whole, double zoom, const QRect& part);

// The largest difference of one colour channel between two images of one
// size; -1 when their sizes differ.
int LargestDifference(const QImage& a, const QImage& b);

} // namespace canvas_test
