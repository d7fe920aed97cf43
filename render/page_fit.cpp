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

} // namespace

void PaintFitted(QPainter& painter, const MazeScene& scene, const QRectF& target, qreal devicePixelsPerPoint) {
    const QSizeF picture = PictureSize(scene.parameters);
    const qreal scale = std::min(target.width() / picture.width(), target.height() / picture.height());
    if (!(scale > 0)) return;
    const SavedPainterState saved(painter);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    PaintMaze(painter, scene, PaintStyle{QColor(), WallWidth(scene.parameters, scale, devicePixelsPerPoint)});
}

QRectF CentredFit(const MazeScene& scene, const QRectF& target) {
    QSizeF fitted = PictureSize(scene.parameters);
    fitted.scale(target.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), fitted);
    placed.moveCenter(target.center());
    return placed;
}

} // namespace render
