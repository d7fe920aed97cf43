#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <vector>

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

// Rows top .. top + count − 1 of a picture held as index bytes, drawn on
// with lines of whole pixels and no smoothing. Whatever is drawn is cut to
// these rows and to the picture's width, and the pixels a line covers do
// not depend on which band draws it, so bands cut anywhere fit together.
class BandCanvas {
public:
    BandCanvas(std::uint8_t* indices, std::size_t stride, std::int32_t width, std::int32_t top, std::int32_t count)
        : BandCanvas(indices, stride, width, top, count, 0, width) {}
    // Only columns left .. left + columns − 1 of those rows, `indices`
    // holding the first of them; lines wholly beside them cost no pixel work.
    BandCanvas(std::uint8_t* indices, std::size_t stride, std::int32_t width, std::int32_t top, std::int32_t count,
               std::int32_t left, std::int32_t columns)
        : indices_(indices),
          stride_(stride),
          top_(top),
          bottom_(std::int64_t{top} + count - 1),
          left_(std::max<std::int64_t>(left, 0)),
          right_(std::min<std::int64_t>(std::int64_t{left} + columns, width) - 1),
          origin_(left) {}

    // The line of pixels from the one nearest `from` to the one nearest
    // `to`, both included, one pixel a row or column as Bresenham's, with
    // `brush` put on each.
    void Line(Point from, Point to, const Brush& brush, std::uint8_t index);
    // A side: its segment, or its arc as chords never more than a quarter
    // pixel from it, each drawn as Line draws.
    void Draw(const SideDrawing& side, const Brush& brush, std::uint8_t index);

private:
    void Fill(std::int64_t y, std::int64_t left, std::int64_t right, std::uint8_t index);

    std::uint8_t* indices_;
    std::size_t stride_;
    std::int64_t top_;
    std::int64_t bottom_;
    std::int64_t left_;    // the columns drawn, inside the picture
    std::int64_t right_;
    std::int64_t origin_;  // the column indices_ begins with
};

} // namespace shape
