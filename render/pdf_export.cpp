#include "render/pdf_export.h"

#include <QPainter>
#include <QPdfWriter>

#include "render/maze_painter.h"
#include "render/page_fit.h"

namespace render {

namespace {

constexpr qreal kMarginMillimetres = 10;
constexpr qreal kPointsPerInch = 72;

} // namespace

bool WritePdf(QIODevice& device, const MazeScene& scene) {
    const QSizeF picture = PictureSize(scene.parameters);
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Halvek"));
    writer.setTitle(QStringLiteral("Maze"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                          QPageLayout::Millimeter);
    writer.setPageOrientation(LargerOrientation(picture, writer.pageLayout()));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    // The painter's origin is the printable area's top-left corner.
    PaintFitted(painter, scene, CentredFit(scene, QRectF(0, 0, writer.width(), writer.height())),
                writer.resolution() / kPointsPerInch);
    return painter.end();
}

} // namespace render
