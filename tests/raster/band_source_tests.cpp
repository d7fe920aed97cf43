#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/raster/band_source.h"

namespace {

// A source that makes whole rows only, each pixel telling its place.
class Numbered : public platform::BandSource {
public:
    Numbered(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
    std::int32_t width() const override { return width_; }
    std::int32_t height() const override { return height_; }
    std::span<const platform::Pixel> colors() const override { return colors_; }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override {
        for (std::int32_t y = top; y < top + count; ++y, indices += stride)
            for (std::int32_t x = 0; x < width_; ++x) indices[x] = IndexAt(x, y);
    }
    static std::uint8_t IndexAt(std::int32_t x, std::int32_t y) { return static_cast<std::uint8_t>(x * 5 + y * 31); }

private:
    std::int32_t width_, height_;
    std::vector<platform::Pixel> colors_ = std::vector<platform::Pixel>(256);
};

struct PartCase {
    std::int32_t top, count, left, columns;
    std::size_t stride;
};

// Any source can be asked for parts of rows: the rows' columns asked for,
// each row at its stride, and nothing written beyond them.
TEST(BandSourceColumns, AreThoseOfTheWholeRows) {
    const Numbered source(40, 9);
    const PartCase cases[] = {
        {0, 9, 0, 40, 40},   // the whole picture
        {2, 3, 0, 40, 45},   // whole rows, further apart
        {0, 1, 0, 1, 1},     // the first pixel
        {8, 1, 39, 1, 1},    // the last
        {3, 4, 17, 9, 12},   // inside, rows apart
        {1, 8, 5, 35, 35},   // up to the right edge
    };
    for (const PartCase& c : cases) {
        constexpr std::uint8_t kUntouched = 0xA5;
        std::vector<std::uint8_t> part(c.stride * c.count + 8, kUntouched);
        source.ProduceColumns(c.top, c.count, c.left, c.columns, part.data(), c.stride);
        int wrong = 0;
        for (std::size_t at = 0; at < part.size(); ++at) {
            const auto k = static_cast<std::int32_t>(at / c.stride), x = static_cast<std::int32_t>(at % c.stride);
            const std::uint8_t want =
                k < c.count && x < c.columns ? Numbered::IndexAt(c.left + x, c.top + k) : kUntouched;
            if (part[at] != want && ++wrong <= 3)
                ADD_FAILURE() << "byte " << at << " of rows " << c.top << "+" << c.count << ", columns " << c.left
                              << "+" << c.columns;
        }
    }
}

} // namespace
