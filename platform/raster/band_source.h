#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/raster/color.h"

namespace platform {

// A picture of a few colours that is made a band of rows at a time, in any
// order, so that no whole picture need ever be held. Each pixel is an index
// into colors().
class BandSource {
public:
    virtual ~BandSource() = default;

    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;
    // The colour each index stands for, as the picture's display shows it.
    virtual std::span<const Pixel> colors() const = 0;
    // Writes rows top .. top + count − 1 as one index byte a pixel, the rows
    // `stride` bytes apart. The rows must lie inside the picture. Safe to
    // call from several threads at once.
    virtual void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const = 0;
    // Writes columns left .. left + columns − 1 of those rows, as Produce
    // writes the whole rows: `columns` bytes a row, `stride` bytes apart. The
    // columns must lie inside the picture. A source that can make part of a
    // row without the rest overrides this, so that very wide pictures are
    // written without ever holding a whole row; this one makes each whole
    // row and keeps the part.
    virtual void ProduceColumns(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns,
                                std::uint8_t* indices, std::size_t stride) const;
    // How much of each colour lies in each cell of a grid laid over the
    // picture, a pixel being the unit square at its column and row: grid
    // column k spans x from xs[k] to xs[k + 1] and grid row m spans y from
    // ys[m] to ys[m + 1], both ascending and within the picture, with at
    // least two edges each. Writes the area of colour i in cell (m, k) to
    // areas[(m × (xs.size() − 1) + k) × colors().size() + i], which must be
    // that long. A source that can tell this from what it is drawn from,
    // without making its pixels, overrides this and returns true; this one
    // returns false, and the caller then sums the pixels.
    virtual bool AreasOf(std::span<const double> xs, std::span<const double> ys, std::span<double> areas) const;
};

// A picture that hands every request on to another, for pictures that
// keep alive, watch or hide something of the one they show.
class ForwardingBandSource : public BandSource {
public:
    std::int32_t width() const override { return inner().width(); }
    std::int32_t height() const override { return inner().height(); }
    std::span<const Pixel> colors() const override { return inner().colors(); }
    void Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const override {
        inner().Produce(top, count, indices, stride);
    }
    void ProduceColumns(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns,
                        std::uint8_t* indices, std::size_t stride) const override {
        inner().ProduceColumns(top, count, left, columns, indices, stride);
    }
    bool AreasOf(std::span<const double> xs, std::span<const double> ys, std::span<double> areas) const override {
        return inner().AreasOf(xs, ys, areas);
    }

protected:
    virtual const BandSource& inner() const = 0;
};

} // namespace platform
