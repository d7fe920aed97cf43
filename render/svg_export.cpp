#include "render/svg_export.h"

#include <QPainter>
#include <QSvgGenerator>

#include "render/maze_painter.h"

namespace render {

namespace {

// One unit is one CSS pixel, so the document's size is the bitmap's.
constexpr int kCssPixelsPerInch = 96;

} // namespace

bool WriteSvg(QIODevice& device, const MazeScene& scene, const QColor& background) {
    const QSizeF size = PictureSize(scene.parameters);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setResolution(kCssPixelsPerInch);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(QStringLiteral("Maze"));
    generator.setDescription(QStringLiteral("A maze made by Halvek"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    PaintMaze(painter, scene, PaintStyle{background, 1.0});
    return painter.end();
}

} // namespace render
