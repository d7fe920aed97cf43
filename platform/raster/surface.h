#pragma once

#include <cstdint>
#include <memory>

#include "platform/raster/color.h"
#include "platform/raster/raster.h"

namespace platform {

// A solid pen one pixel wide.
struct Pen {
    ColorRef color = kBlack;
};

struct Brush {
    ColorRef color = kWhite;
};

// Left and top inclusive, right and bottom exclusive.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// A memory drawing surface for a display of one depth. It draws into the
// raster selected into it; until one is, it holds a 1 × 1 raster of its own.
// Drawing is clipped to the selected raster. Colours are shown as the
// display would show them.
class Surface {
public:
    explicit Surface(int depth);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int depth() const { return format_.depth(); }
    Raster& raster() { return *raster_; }
    const Raster& raster() const { return *raster_; }

    // Selects `raster` and returns the one it replaces. A null raster, or one
    // made for another depth, is refused: the selection stays and the result
    // is null. The caller keeps owning both rasters; a raster must be
    // selected out (by selecting the replaced one back) before it goes away.
    Raster* SelectRaster(Raster* raster);

    // Selects `pen` (which must outlive its selection) and returns the one it
    // replaces. A new surface starts with a black pen of its own.
    const Pen* SelectPen(const Pen* pen);

    void FillRect(const Rect& rect, const Brush& brush);
    void MoveTo(std::int32_t x, std::int32_t y);
    // Paints from the current point up to, not including, (x, y) with the
    // current pen; (x, y) becomes the current point.
    void LineTo(std::int32_t x, std::int32_t y);

private:
    Pixel PenPixel();
    void HorizontalRun(std::int64_t y, std::int64_t from, std::int64_t to, Pixel pixel);
    void VerticalRun(std::int64_t x, std::int64_t from, std::int64_t to, Pixel pixel);
    void SlantedLine(std::int32_t x, std::int32_t y, Pixel pixel);

    DisplayFormat format_;
    std::unique_ptr<Raster> initial_;
    Raster* raster_;
    const Pen* pen_;
    ColorRef penColor_ = kBlack;
    Pixel penPixel_ = 0;
    std::int32_t currentX_ = 0;
    std::int32_t currentY_ = 0;
};

// Copies a w × h block from `source` at (sx, sy) to `target` at (x, y),
// unchanged between surfaces of one depth and as the target's display shows
// it otherwise. Parts that fall outside either raster are not copied.
void CopyBlock(Surface& target, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
               const Surface& source, std::int32_t sx, std::int32_t sy);

} // namespace platform
