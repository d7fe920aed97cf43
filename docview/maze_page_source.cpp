#include "docview/maze_page_source.h"

#include <QPainter>

#include "render/maze_painter.h"
#include "render/page_fit.h"
#include "render/picture.h"

namespace docview {

MazePageSource::MazePageSource(const QPageLayout& layout, std::shared_ptr<const maze::CarvedMaze> maze,
                               const maze::MazeParameters& parameters, const maze::Doors& doors,
                               std::vector<std::int32_t> solution)
    : layout_(layout), parameters_(parameters), carved_(std::move(maze)), doors_(doors), solution_(std::move(solution)) {}

MazePageSource::MazePageSource(const QPageLayout& layout, std::shared_ptr<const ShapedPicture> shaped,
                               ShapedPicture::Marks marks, bool withSolution)
    : layout_(layout), parameters_(shaped->parameters()), shaped_(std::move(shaped)), shapeMarks_(std::move(marks)),
      withSolution_(withSolution) {}

// The fitting works in device pixels, as printing always did, so that the
// thinnest wall is one pixel of the device and not one point.
bool MazePageSource::PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                               const platform::KeepGoing& keepGoing) const {
    if (index != 0 || (!carved_ && !shaped_) || !(devicePixelsPerPoint > 0)) return true;
    if (keepGoing && !keepGoing()) return false;
    const render::SavedPainterState saved(painter);
    painter.scale(1 / devicePixelsPerPoint, 1 / devicePixelsPerPoint);
    const QRectF area = layout_.paintRect(QPageLayout::Point);
    const QRectF target(area.topLeft() * devicePixelsPerPoint, area.size() * devicePixelsPerPoint);
    const auto going = [&keepGoing](std::int64_t, std::int64_t) { return !keepGoing || keepGoing(); };
    if (shaped_) {
        const shape::ShapeScene scene = shaped_->Scene(shapeMarks_, withSolution_);
        return render::PaintFitted(painter, render::PictureOf(scene, parameters_), target, devicePixelsPerPoint,
                                   keepGoing ? going : render::DrawProgress{});
    }
    const render::MazeScene scene{carved_.get(), parameters_, {doors_, solution_}};
    return render::PaintFitted(painter, render::PictureOf(scene), target, devicePixelsPerPoint, going);
}

} // namespace docview
