#include "render/page_fit.h"

#include <QPainter>

#include <algorithm>
#include <functional>

#include "render/maze_painter.h"

namespace render {

namespace {

constexpr qreal kWallPoints = 0.5;

// The width of thin walls in picture units at `scale` device pixels a
// unit, for cells whose third is `cellThird` units.
qreal ThinWallWidth(qreal cellThird, qreal scale, qreal devicePixelsPerPoint) {
    const qreal onePixel = 1 / scale;
    const qreal halfPoint = kWallPoints * devicePixelsPerPoint / scale;
    return std::max(onePixel, cellThird > 0 ? std::min(halfPoint, cellThird) : halfPoint);
}

// The scale at which `picture` fits into `area`.
qreal FitScale(const QSizeF& picture, const QSizeF& area) {
    return std::min(area.width() / picture.width(), area.height() / picture.height());
}

// The printable area of `layout` turned to `orientation`, in points.
QSizeF PrintableSize(QPageLayout layout, QPageLayout::Orientation orientation) {
    layout.setOrientation(orientation);
    return layout.paintRect(QPageLayout::Point).size();
}

// Runs `paint` with `painter` turned to draw a picture of size `picture`
// into `target`, handing it the scale; nothing when there is no room.
// False when `paint` was stopped.
bool PaintScaled(QPainter& painter, const QSizeF& picture, const QRectF& target,
                 const std::function<bool(qreal scale)>& paint) {
    const qreal scale = FitScale(picture, target.size());
    if (!(scale > 0)) return true;
    const SavedPainterState saved(painter);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    return paint(scale);
}

} // namespace

qreal FittedWallWidth(const Picture& picture, qreal scale, qreal devicePixelsPerPoint) {
    if (picture.wallWidth > 1) return std::max(1 / scale, picture.wallWidth);
    return ThinWallWidth(2 * picture.clearance / 3, scale, devicePixelsPerPoint);
}

bool PaintFitted(QPainter& painter, const Picture& picture, const QRectF& target, qreal devicePixelsPerPoint,
                 const DrawProgress& progress) {
    return PaintScaled(painter, PictureSize(picture), target, [&](qreal scale) {
        return PaintPicture(painter, picture, PaintStyle{QColor(), FittedWallWidth(picture, scale, devicePixelsPerPoint)},
                            progress);
    });
}

QRectF CentredFit(const QSizeF& picture, const QRectF& target) {
    QSizeF fitted = picture;
    fitted.scale(target.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), fitted);
    placed.moveCenter(target.center());
    return placed;
}

QPageLayout::Orientation LargerOrientation(const QSizeF& picture, const QPageLayout& layout) {
    if (!(picture.width() > 0 && picture.height() > 0)) return QPageLayout::Portrait;
    const qreal portrait = FitScale(picture, PrintableSize(layout, QPageLayout::Portrait));
    const qreal landscape = FitScale(picture, PrintableSize(layout, QPageLayout::Landscape));
    return landscape > portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace render
