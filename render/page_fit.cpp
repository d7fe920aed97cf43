#include "render/page_fit.h"

#include <QPainter>

#include <algorithm>

#include "render/maze_painter.h"

namespace render {

namespace {

constexpr qreal kWallPoints = 0.5;

// The wall width in picture units at `scale` device pixels a unit.
qreal WallWidth(const maze::MazeParameters& p, qreal scale, qreal devicePixelsPerPoint) {
    const qreal onePixel = 1 / scale;
    const qreal halfPoint = kWallPoints * devicePixelsPerPoint / scale;
    const qreal cellThird = std::min(p.m_nWidth / p.m_nCols, p.m_nHeight / p.m_nRows) / 3.0;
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

} // namespace

bool PaintFitted(QPainter& painter, const MazeScene& scene, const QRectF& target, qreal devicePixelsPerPoint,
                 const DrawProgress& progress) {
    const QSizeF picture = PictureSize(scene.parameters);
    const qreal scale = FitScale(picture, target.size());
    if (!(scale > 0)) return true;
    const SavedPainterState saved(painter);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    return PaintMaze(painter, scene, PaintStyle{QColor(), WallWidth(scene.parameters, scale, devicePixelsPerPoint)},
                     progress);
}

QRectF CentredFit(const MazeScene& scene, const QRectF& target) {
    QSizeF fitted = PictureSize(scene.parameters);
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
