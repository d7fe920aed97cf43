#include "render/pdf_export.h"

#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <memory>
#include <new>

#include "render/maze_painter.h"
#include "render/page_fit.h"
#include "render/shape_painter.h"

namespace render {

namespace {

constexpr qreal kMarginMillimetres = 10;
constexpr qreal kPointsPerInch = 72;
// Room for a second try at ending the page.
constexpr std::size_t kEndingReserve = std::size_t{32} << 20;

// A page for a picture of size `picture`, which `paint` paints fitted into
// the rectangle it is given, at the resolution (device pixels a point) it
// is given; false when the painting was stopped.
bool WritePdfPage(QIODevice& device, const QSizeF& picture,
                  const std::function<bool(QPainter&, const QRectF&, qreal)>& paint) {
    auto writer = std::make_unique<QPdfWriter>(&device);
    writer->setCreator(QStringLiteral("Halvek"));
    writer->setTitle(QStringLiteral("Maze"));
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                           QPageLayout::Millimeter);
    writer->setPageOrientation(LargerOrientation(picture, writer->pageLayout()));
    // Qt's writer holds the page until it ends it, and then needs memory of
    // its own to compress it. A reserve set aside while painting gives a
    // failed ending a second try. A painter that cannot end even then is
    // abandoned with its writer, and what they hold stays taken: destroying
    // it would end it again, fail, and end the process.
    std::unique_ptr<char[]> reserve = std::make_unique_for_overwrite<char[]>(kEndingReserve);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(writer.get())) return false;
    try {
        // The painter's origin is the printable area's top-left corner.
        const bool painted = paint(*painter, CentredFit(picture, QRectF(0, 0, writer->width(), writer->height())),
                                   writer->resolution() / kPointsPerInch);
        return painter->end() && painted;
    } catch (const std::bad_alloc&) {
        reserve.reset();
        try {
            painter->end();
        } catch (const std::bad_alloc&) {
            static_cast<void>(painter.release());
            static_cast<void>(writer.release());
        }
        throw;
    }
}

} // namespace

bool WritePdf(QIODevice& device, const MazeScene& scene, const DrawProgress& progress) {
    return WritePdfPage(device, PictureSize(scene.parameters),
                        [&](QPainter& painter, const QRectF& target, qreal devicePixelsPerPoint) {
                            return PaintFitted(painter, scene, target, devicePixelsPerPoint, progress);
                        });
}

bool WritePdf(QIODevice& device, const ShapePicture& picture) {
    return WritePdfPage(device, PictureSize(picture),
                        [&picture](QPainter& painter, const QRectF& target, qreal devicePixelsPerPoint) {
                            return PaintFitted(painter, picture, target, devicePixelsPerPoint);
                        });
}

} // namespace render
