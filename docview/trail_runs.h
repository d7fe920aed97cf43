#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "shape/passages.h"

namespace docview {

// A picture point's place in the view: offset + scale × point.
struct ViewScale {
    QPointF offset;
    double scale = 1;

    QPointF Map(shape::Point point) const { return offset + QPointF(point.x, point.y) * scale; }
    friend bool operator==(const ViewScale&, const ViewScale&) = default;
};

// The walker's trail cut in runs of kRun steps, each with the box round
// its cells' centres, so that a frame over a long trail looks only at the
// runs near what it shows. It follows the trail move by move (Update); the
// passages must outlive it.
class TrailRuns {
public:
    static constexpr std::size_t kRun = 256;

    explicit TrailRuns(const shape::Passages& passages) : passages_(&passages) {}

    // Catches up with `trail`, of which the first `kept` cells (at least
    // one) are as they were at the last call. Throws std::bad_alloc.
    void Update(std::span<const std::int32_t> trail, std::size_t kept);

    // Calls `draw(first, last)` for each stretch of `trail` to be drawn for
    // `near` (picture pixels), in order: trail indices first..last (last >
    // first) of each longest run of steps that have an end in `near`, as
    // a walk along the whole trail would find them. `trail` must be what
    // Update saw last.
    void ForEachStretch(std::span<const std::int32_t> trail, const QRectF& near,
                        const std::function<void(std::size_t first, std::size_t last)>& draw) const;

    // Calls `plot(pixel)` for the view pixels the trail's centre line passes
    // through under `view` (each pixel's top-left corner one half below the
    // point), run by run for the runs whose box meets `near`; a pixel may
    // come more than once. The runs' pixels are kept for the next frame at
    // the same scale. Throws std::bad_alloc.
    void ForEachPixel(std::span<const std::int32_t> trail, const QRectF& near, const ViewScale& view,
                      const std::function<void(QPoint)>& plot);

private:
    struct Box {
        double left, top, right, bottom;
        bool Meets(const QRectF& rect) const;
    };
    Box BoxOf(std::span<const std::int32_t> cells) const;
    void AddPixels(std::span<const std::int32_t> cells, const ViewScale& view, std::vector<QPoint>& pixels) const;

    const shape::Passages* passages_;
    std::vector<Box> boxes_;  // run r: trail indices r·kRun .. (r+1)·kRun
    std::vector<std::vector<QPoint>> pixels_;  // the runs' pixels under pixelView_, made when first asked for
    ViewScale pixelView_;
};

} // namespace docview
