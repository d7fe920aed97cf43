/*
 * Draws lines, filled rectangles and block copies into the selected raster, clipping them to its
 * edges, so coordinates may lie outside. Pen and brush colours are first quantized to the
 * surface's depth. A line starts at the current position, which MoveTo sets and LineTo moves to
 * the line's end; the end pixel is left out, so in a chain of lines the next one paints the joint.
 */
#include "platform/raster/surface.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {
const Pen kInitialPen{kBlack};
}

// A 1 by 1 raster of its own and a black pen stand in until others are selected, so drawing needs
// no null checks.
Surface::Surface(int depth)
    : format_(depth),
      initial_(std::make_unique<Raster>(*Raster::Create(1, 1, depth))),
      raster_(initial_.get()),
      pen_(&kInitialPen),
      penPixel_(format_.Quantize(PixelOf(kBlack))) {}

// Keeps only the pointer, so the raster must outlive its selection, and returns the previous one
// for the caller to put back. A raster of another depth is refused because drawing writes pixels
// quantized for this surface's depth.
Raster* Surface::SelectRaster(Raster* raster) {
    if (raster == nullptr || raster->format().depth() != format_.depth()) return nullptr;
    return std::exchange(raster_, raster);
}

const Pen* Surface::SelectPen(const Pen* pen) {
    if (pen == nullptr) return nullptr;
    return std::exchange(pen_, pen);
}

// Pens are selected once per maze opening, so the display's rounding of the
// pen colour is kept until the colour changes.
Pixel Surface::PenPixel() {
    // The pen is read again at each line, so a colour changed while the pen is selected takes
    // effect too.
    if (pen_->color != penColor_) {
        penColor_ = pen_->color;
        penPixel_ = format_.Quantize(PixelOf(penColor_));
    }
    return penPixel_;
}

// The right and bottom edges are excluded: left −5 and right 3 paint columns 0 to 2.
void Surface::FillRect(const Rect& rect, const Brush& brush) {
    const Pixel pixel = format_.Quantize(PixelOf(brush.color));
    const std::int32_t left = std::max(rect.left, 0);
    const std::int32_t right = std::min(rect.right, raster_->width());
    const std::int32_t top = std::max(rect.top, 0);
    const std::int32_t bottom = std::min(rect.bottom, raster_->height());
    // std::fill needs an ordered range; reversed rows simply end the loop below.
    if (left >= right) return;
    for (std::int32_t y = top; y < bottom; ++y) std::fill(raster_->Row(y) + left, raster_->Row(y) + right, pixel);
}

void Surface::MoveTo(std::int32_t x, std::int32_t y) {
    currentX_ = x;
    currentY_ = y;
}

// Both `from` and `to` are painted, unlike the edges of FillRect.
void Surface::HorizontalRun(std::int64_t y, std::int64_t from, std::int64_t to, Pixel pixel) {
    if (y < 0 || y >= raster_->height()) return;
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, raster_->width() - 1);
    if (from > to) return;
    Pixel* row = raster_->Row(static_cast<std::int32_t>(y));
    std::fill(row + from, row + to + 1, pixel);
}

void Surface::VerticalRun(std::int64_t x, std::int64_t from, std::int64_t to, Pixel pixel) {
    if (x < 0 || x >= raster_->width()) return;
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, raster_->height() - 1);
    for (std::int64_t y = from; y <= to; ++y) raster_->Row(static_cast<std::int32_t>(y))[x] = pixel;
}

// Bresenham's line, all pixels but the last.
void Surface::SlantedLine(std::int32_t x, std::int32_t y, Pixel pixel) {
    std::int64_t px = currentX_, py = currentY_;
    // `dy` is kept negative, so `error` sums both axes and its sign tells which one lags. From (0,
    // 0) to (3, 1) it starts at 3 − 1 = 2, and the pixels painted are (0, 0), (1, 0) and (2, 1).
    const std::int64_t dx = std::abs(std::int64_t{x} - px), dy = -std::abs(std::int64_t{y} - py);
    const int stepX = px < x ? 1 : -1, stepY = py < y ? 1 : -1;
    std::int64_t error = dx + dy;
    while (px != x || py != y) {
        // Testing each pixel, rather than cutting the line short first, keeps the visible part on
        // the same pixels as the whole line.
        if (raster_->Contains(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py)))
            raster_->Row(static_cast<std::int32_t>(py))[px] = pixel;
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += stepX;
        }
        if (twice <= dx) {
            error += dx;
            py += stepY;
        }
    }
}

void Surface::LineTo(std::int32_t x, std::int32_t y) {
    const Pixel pixel = PenPixel();
    const std::int64_t fromX = currentX_, fromY = currentY_;
    // Runs include both ends, so the end pixel is dropped by one step: from column 5 to 2, columns
    // 3 to 5 are painted. A line of no length paints nothing.
    if (fromY == y && fromX != x) {
        if (fromX < x) HorizontalRun(y, fromX, std::int64_t{x} - 1, pixel);
        else HorizontalRun(y, std::int64_t{x} + 1, fromX, pixel);
    } else if (fromX == x && fromY != y) {
        if (fromY < y) VerticalRun(x, fromY, std::int64_t{y} - 1, pixel);
        else VerticalRun(x, std::int64_t{y} + 1, fromY, pixel);
    } else if (fromX != x) {
        SlantedLine(x, y, pixel);
    }
    MoveTo(x, y);
}

void CopyBlock(Surface& target, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
               const Surface& source, std::int32_t sx, std::int32_t sy) {
    const Raster& from = source.raster();
    Raster& to = target.raster();
    // Clip in 64 bits so that no offset can overflow.
    std::int64_t left = 0, top = 0, right = w, bottom = h;
    // The bounds are offsets within the block, shared by both sides. With x = −3 and sx = 0,
    // `left` becomes 3, so source column 3 lands in target column 0.
    left = std::max({left, -std::int64_t{x}, -std::int64_t{sx}});
    top = std::max({top, -std::int64_t{y}, -std::int64_t{sy}});
    right = std::min({right, std::int64_t{to.width()} - x, std::int64_t{from.width()} - sx});
    bottom = std::min({bottom, std::int64_t{to.height()} - y, std::int64_t{from.height()} - sy});
    if (left >= right) return;
    for (std::int64_t row = top; row < bottom; ++row) {
        const Pixel* src = from.Row(static_cast<std::int32_t>(sy + row)) + sx + left;
        Pixel* dst = to.Row(static_cast<std::int32_t>(y + row)) + x + left;
        // Pixels of the same depth are already colours the target can show, so they are copied as
        // they are.
        if (from.format().depth() == to.format().depth()) {
            std::copy(src, src + (right - left), dst);
        } else {
            std::transform(src, src + (right - left), dst, [&](Pixel p) { return to.format().Quantize(p); });
        }
    }
}

} // namespace platform
