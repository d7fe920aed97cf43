#pragma once

#include <cstdint>
#include <vector>

#include "maze/band_part.h"
#include "shape/geometry.h"

namespace shape {

// The pixel whose centre is nearest to coordinate `v` (halves round up).
std::int64_t NearestPixel(double v);

// The pen tip a line is drawn with: the pixels it covers round the pixel
// it is put on, row by row from `top` to `bottom`.
class Brush {
public:
    struct Span {
        std::int64_t left;
        std::int64_t right;
    };

    // `width` × `width` pixels, so the ends of lines meeting at a corner
    // fill it; widths below 1 count as 1.
    static Brush Square(std::int32_t width);
    // The pixels of a disc `width` across, which keeps a slanted line as
    // thick as a straight one; widths below 1 count as 1.
    static Brush Disc(std::int32_t width);

    std::int64_t top() const { return top_; }
    std::int64_t bottom() const { return bottom_; }
    // The columns covered in row `dy` (top .. bottom), relative to the pixel.
    const Span& RowSpan(std::int64_t dy) const { return spans_.size() == 1 ? spans_[0] : spans_[dy - top_]; }

private:
    std::int64_t top_ = 0;
    std::int64_t bottom_ = 0;
    std::vector<Span> spans_;  // one a row, or one for all rows
};

// A part of a band of a picture held as index bytes, drawn on with lines
// of whole pixels and no smoothing. Whatever is drawn is cut to the part,
// and the pixels a line covers do not depend on which band draws it, so
// bands cut anywhere fit together; lines wholly beside the part's columns
// cost no pixel work.
class BandCanvas {
public:
    explicit BandCanvas(const maze::BandPart& part) : part_(part) {}

    // The line of pixels from the one nearest `from` to the one nearest
    // `to`, both included, one pixel a row or column as Bresenham's, with
    // `brush` put on each.
    void Line(Point from, Point to, const Brush& brush, std::uint8_t index);
    // A side: its segment, or its arc as chords never more than a quarter
    // pixel from it, each drawn as Line draws.
    void Draw(const SideDrawing& side, const Brush& brush, std::uint8_t index);

private:
    std::int64_t Left() const { return part_.left; }
    std::int64_t Right() const { return part_.right - 1; }

    maze::BandPart part_;
};

} // namespace shape
