#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <utility>

#include "docview/trail_runs.h"
#include "shape/passages.h"

namespace docview {

// How the trail is stroked in a frame: where picture points land, the pen,
// and how far beyond a tile (picture pixels) a step may begin and still be
// drawn in it.
struct TrailStroke {
    std::function<QPointF(shape::Point)> toView;
    ViewScale view;  // what toView does, to tell one stroke from another
    QPen pen;
    double margin = 0;
    double pixelRatio = 1;  // the painter's device pixels a view pixel, across
};

// The trail stroked in square tiles of the zoomed picture, each tile kept
// as a layer from frame to frame: a move redraws only the tiles near the
// cells it changed, and a frame costs the others a copy. A tile holds the
// stretches of the trail near it, clipped to it: where they end lies
// outside it by more than the pen's width, and a layer of the colour times
// each pixel's coverage laid over the picture blends as the stroke would,
// so every pixel comes out as the whole trail stroked at once.
class TrailTiles {
public:
    static constexpr int kTile = 128;

    // Forgets the tiles a change of `trail` touches: its first `kept` cells
    // (at least one) are as at the last call.
    void AfterChange(const shape::Passages& passages, std::span<const std::int32_t> trail, std::size_t kept);

    // Strokes the part `shown` (the painter's pixels) of `trail`, whose runs
    // are `runs`.
    void Paint(QPainter& painter, const shape::Passages& passages, const TrailRuns& runs,
               std::span<const std::int32_t> trail, const TrailStroke& stroke, const QRect& shown);

private:
    struct Tile {
        QRectF near;            // picture pixels whose steps it draws
        std::size_t until = 0;  // one past the last trail index drawn, 0 for none
        QImage layer;           // null when it could not be had
    };
    Tile Draw(QPoint at, const shape::Passages& passages, const TrailRuns& runs, std::span<const std::int32_t> trail,
              const TrailStroke& stroke) const;
    bool SameStroke(const TrailStroke& stroke) const;

    std::map<std::pair<int, int>, Tile> tiles_;  // by row and column: those of the last frame
    ViewScale view_;
    QPen pen_;
    double margin_ = 0;
    double pixelRatio_ = 1;
};

} // namespace docview
