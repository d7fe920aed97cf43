/*
 * Paints the trail from transparent square layers on a fixed grid of the view, so that a frame
 * strokes just the tiles it lacks. Paint reuses or draws the tiles under the shown area and
 * forgets the others. AfterChange must follow each change of the trail, and the runs must be up to
 * date, before the next Paint; otherwise kept layers show the old trail.
 */
#include "docview/trail_tiles.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace docview {
namespace {

// The grid line at or before `at`.
int GridLine(int at) {
    constexpr int kTile = TrailTiles::kTile;
    // Plain division rounds towards zero, which would put negative positions on the wrong line. If
    // kTile were 100, 250 would give 200, -1 would give -100, and -100 would stay.
    return at >= 0 ? at / kTile * kTile : -((kTile - 1 - at) / kTile) * kTile;
}

// Strokes the stretches of `trail` near `near` with `painter`; returns one
// past the last trail index drawn, 0 for none.
std::size_t StrokeNear(QPainter& painter, const QRectF& near, const shape::Passages& passages, const TrailRuns& runs,
                       std::span<const std::int32_t> trail, const TrailStroke& stroke) {
    std::size_t until = 0;
    QPolygonF stretch;
    runs.ForEachStretch(trail, near, [&](std::size_t first, std::size_t last) {
        stretch.clear();
        for (std::size_t i = first; i <= last; ++i) stretch << stroke.toView(passages.Centre(trail[i]));
        painter.drawPolyline(stretch);
        until = std::max(until, last + 1);
    });
    return until;
}

} // namespace

void TrailTiles::AfterChange(const shape::Passages& passages, std::span<const std::int32_t> trail, std::size_t kept) {
    for (auto tile = tiles_.begin(); tile != tiles_.end();) {
        // A step into a cell gone or new, the one from the last cell kept too.
        bool touched = tile->second.until >= kept;
        // The test above knows just the steps already drawn, so a trail newly entering a tile is
        // found by its cells' centres.
        for (std::size_t i = kept; !touched && i < trail.size(); ++i) {
            const shape::Point centre = passages.Centre(trail[i]);
            touched = tile->second.near.contains(centre.x, centre.y);
        }
        tile = touched ? tiles_.erase(tile) : std::next(tile);
    }
}

bool TrailTiles::SameStroke(const TrailStroke& stroke) const {
    // The stroke's toView is not compared, so it must map points alike for as long as these four
    // values are equal.
    return stroke.view == view_ && stroke.pen == pen_ && stroke.margin == margin_ && stroke.pixelRatio == pixelRatio_;
}

TrailTiles::Tile TrailTiles::Draw(QPoint at, const shape::Passages& passages, const TrailRuns& runs,
                                  std::span<const std::int32_t> trail, const TrailStroke& stroke) const {
    // Undoes ViewScale::Map: with offset 10 and scale 2, view position 50 gives picture position
    // 20. The margin added below is therefore in picture pixels.
    const auto toPicture = [&stroke](QPointF point) { return (point - stroke.view.offset) / stroke.view.scale; };
    Tile tile;
    tile.near = QRectF(toPicture(at), toPicture(at + QPoint(kTile, kTile)))
                    .adjusted(-stroke.margin, -stroke.margin, stroke.margin, stroke.margin);
    // In the device's pixels, so that a screen of several pixels a view
    // pixel gets the stroke as sharp as it would straight onto it.
    const int side = static_cast<int>(std::ceil(kTile * stroke.pixelRatio));
    tile.layer = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    // The tile goes back with near already set, because Paint needs it to stroke without a layer.
    if (tile.layer.isNull()) return tile;
    tile.layer.setDevicePixelRatio(stroke.pixelRatio);
    // A new QImage holds undefined pixels, which would show wherever the trail does not pass.
    tile.layer.fill(Qt::transparent);
    QPainter painter(&tile.layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(stroke.pen);
    // Brings the tile's view position to the layer's corner, so the stroke can use plain view
    // coordinates.
    painter.translate(-at);
    tile.until = StrokeNear(painter, tile.near, passages, runs, trail, stroke);
    return tile;
}

void TrailTiles::Paint(QPainter& painter, const shape::Passages& passages, const TrailRuns& runs,
                       std::span<const std::int32_t> trail, const TrailStroke& stroke, const QRect& shown) {
    if (!SameStroke(stroke)) {
        tiles_.clear();
        view_ = stroke.view;
        pen_ = stroke.pen;
        margin_ = stroke.margin;
        pixelRatio_ = stroke.pixelRatio;
    }
    // Collects this frame's tiles; replacing tiles_ with it at the end drops those out of sight
    // and bounds the memory by the shown area.
    std::map<std::pair<int, int>, Tile> used;
    for (int y = GridLine(shown.top()); y <= shown.bottom(); y += kTile) {
        for (int x = GridLine(shown.left()); x <= shown.right(); x += kTile) {
            const QPoint at(x, y);
            auto kept = tiles_.find({y, x});
            Tile tile = kept != tiles_.end() ? std::move(kept->second) : Draw(at, passages, runs, trail, stroke);
            const QRect part = QRect(at, QSize(kTile, kTile)) & shown;
            if (tile.layer.isNull()) {
                // Without memory for the layer, straight onto the picture.
                painter.save();
                // The stroke reaches beyond its tile, and without the clip it would be laid over
                // neighbouring tiles a second time.
                painter.setClipRect(part, Qt::IntersectClip);
                StrokeNear(painter, tile.near, passages, runs, trail, stroke);
                painter.restore();
                // A tile without a layer is not kept, so the next Paint tries to make it again.
                continue;
            }
            // The source is measured in the layer's own pixels: a part starting 30 view pixels
            // into the tile starts at 60 when the ratio is 2.
            const QRectF source(QPointF(part.topLeft() - at) * stroke.pixelRatio,
                                QSizeF(part.size()) * stroke.pixelRatio);
            painter.drawImage(QPointF(part.topLeft()), tile.layer, source);
            used.emplace(std::make_pair(y, x), std::move(tile));
        }
    }
    tiles_ = std::move(used);
}

} // namespace docview
