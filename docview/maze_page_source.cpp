#include "docview/maze_page_source.h"

#include <QPainter>

#include "render/maze_painter.h"
#include "render/page_fit.h"
#include "render/picture.h"

namespace docview {

// The fitting works in device pixels, as printing always did, so that the
// thinnest wall is one pixel of the device and not one point.
bool MazePageSource::PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                               const platform::KeepGoing& keepGoing) const {
    if (index != 0 || !maze_ || !(devicePixelsPerPoint > 0)) return true;
    if (keepGoing && !keepGoing()) return false;
    const render::SavedPainterState saved(painter);
    painter.scale(1 / devicePixelsPerPoint, 1 / devicePixelsPerPoint);
    const QRectF area = layout_.paintRect(QPageLayout::Point);
    const QRectF target(area.topLeft() * devicePixelsPerPoint, area.size() * devicePixelsPerPoint);
    const auto going = [&keepGoing](std::int64_t, std::int64_t) { return !keepGoing || keepGoing(); };
    return render::PaintFitted(painter, maze_->Lines(withSolution_), target, devicePixelsPerPoint,
                               keepGoing ? going : render::DrawProgress{});
}

} // namespace docview
