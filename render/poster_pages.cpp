/*
 * Spreads one maze picture over a grid of pages. Make rejects unusable options, tries the paper
 * both ways up and keeps the layout with the larger scale; the constructor then fixes fit_, the
 * picture's rectangle on the poster in points. Everything later is derived from that rectangle and
 * the page index: adding Printable().topLeft() - PageOrigin(index) turns a place on the poster
 * into a place on the page. Painting changes no member, so pages can be painted in any order and
 * more than once.
 */
#include "render/poster_pages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

#include "render/maze_painter.h"
#include "render/page_fit.h"

namespace render {

namespace {

constexpr qreal kMarginMillimetres = 10;
// The division is done in floating point because 25.4 is a double: about 2.83 points a millimetre.
constexpr qreal kPointsPerMillimetre = 72 / 25.4;
constexpr qreal kOverlap = kPosterOverlapMillimetres * kPointsPerMillimetre;
// Cut marks stand a little off the printable area, so that a mark never
// touches the maze, and stop short of the paper's edge, which printers
// cannot reach.
constexpr qreal kMarkGap = 1 * kPointsPerMillimetre;
// Gap and mark together take 6 mm of the 10 mm margin, which leaves 4 mm blank at the paper's
// edge.
constexpr qreal kMarkLength = 5 * kPointsPerMillimetre;
constexpr qreal kMarkPoints = 0.25;
constexpr qreal kLabelPoints = 7;

QPageLayout LayoutOf(const QPageSize& paper, QPageLayout::Orientation orientation) {
    return QPageLayout(paper, orientation,
                       QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                       QPageLayout::Millimeter);
}

// The poster's whole area in points: the printable areas laid edge to
// edge, each overlapping the next.
QSizeF PosterArea(const QSizeF& printable, const PosterOptions& options) {
    // Each page but the last adds its width less the overlap. Two pages 190 mm wide give 180 + 190
    // = 370 mm, and a single page gives just its own width.
    return {(options.columns - 1) * (printable.width() - kOverlap) + printable.width(),
            (options.rows - 1) * (printable.height() - kOverlap) + printable.height()};
}

// The scale at which `picture` fills the poster laid out on `layout`.
qreal PosterScale(const QSizeF& picture, const QPageLayout& layout, const PosterOptions& options) {
    // The tighter direction decides, so the whole picture fits. Both sides of the picture must be
    // above zero, which Make checks before it calls this.
    const QSizeF area = PosterArea(layout.paintRect(QPageLayout::Point).size(), options);
    return std::min(area.width() / picture.width(), area.height() / picture.height());
}

shape::Box BoxOf(const QRectF& rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }

} // namespace

std::unique_ptr<PosterPages> PosterPages::Make(PosterMaze maze, const PosterOptions& options) {
    // The lower bound keeps columns from being zero, by which PageOrigin and KeptPart divide; the
    // upper one keeps PageCount at 2500 or less.
    const auto inRange = [](int side) { return side >= 1 && side <= kMaxPosterSide; };
    if (!inRange(options.columns) || !inRange(options.rows)) return nullptr;
    if (!maze.picture.walls) return nullptr;
    const QSizeF picture = PictureSize(maze.picture);
    const QPageLayout portrait = LayoutOf(options.paper, QPageLayout::Portrait);
    const QPageLayout landscape = LayoutOf(options.paper, QPageLayout::Landscape);
    // The size tests come first so that PosterScale does not divide by zero. A tie stays portrait.
    // On 2 × 2 sheets of A4 the poster is about 370 × 544 mm upright, so a picture of 200 × 100
    // units gets 1.85 mm a unit upright and 2.72 turned, and the pages are turned.
    const bool turned = picture.width() > 0 && picture.height() > 0 &&
                        PosterScale(picture, landscape, options) > PosterScale(picture, portrait, options);
    return std::unique_ptr<PosterPages>(new PosterPages(std::move(maze), options, turned ? landscape : portrait));
}

// Members are initialised in the order the class declares them, so picture_ must stay declared
// after maze_: it measures the member, since the parameter has been moved from by then.
PosterPages::PosterPages(PosterMaze maze, const PosterOptions& options, const QPageLayout& layout)
    : maze_(std::move(maze)), options_(options), layout_(layout), picture_(PictureSize(maze_.picture)) {
    fit_ = CentredFit(picture_, QRectF(QPointF(), PosterArea(Printable().size(), options_)));
}

QPageLayout PosterPages::PageLayout(int) const { return layout_; }

QPointF PosterPages::PageOrigin(int index) const {
    // Pages count across, then down: with 3 columns, index 4 is column 1 of row 1, both from 0.
    const QSizeF printable = Printable().size();
    return {(index % options_.columns) * (printable.width() - kOverlap),
            (index / options_.columns) * (printable.height() - kOverlap)};
}

QTransform PosterPages::PictureToPage(int index) const {
    // A picture without width gets scale 0, which PaintPart takes as nothing to draw.
    const qreal scale = picture_.width() > 0 ? fit_.width() / picture_.width() : 0;
    // The offset is in points and applies after the scaling. It is often negative on later pages,
    // where the picture begins left of the page or above it.
    const QPointF at = Printable().topLeft() - PageOrigin(index) + fit_.topLeft();
    return QTransform(scale, 0, 0, scale, at.x(), at.y());
}

QRectF PosterPages::KeptPart(int index) const {
    // The work is done in poster coordinates, where fit_ lies, and moved to the page's own only at
    // the end.
    const QRectF shown(PageOrigin(index), Printable().size());
    const int column = index % options_.columns, row = index / options_.columns;
    // Inner edges are cut through the middle of the overlap.
    QRectF kept = shown.adjusted(column > 0 ? kOverlap / 2 : 0, row > 0 ? kOverlap / 2 : 0,
                                 column + 1 < options_.columns ? -kOverlap / 2 : 0,
                                 row + 1 < options_.rows ? -kOverlap / 2 : 0);
    // Neighbours each give up half the overlap, so their parts meet exactly: with pages of 190 mm
    // stepping by 180, the first keeps up to 185 and the second begins at 180 + 5. Outer edges are
    // cut here, at the picture's edge.
    kept &= fit_;
    if (kept.isEmpty()) return {};
    return kept.translated(Printable().topLeft() - PageOrigin(index));
}

bool PosterPages::PaintPage(QPainter& painter, int index, qreal devicePixelsPerPoint,
                            const platform::KeepGoing& keepGoing) const {
    // False is kept for a stop asked for by keepGoing, so an index without a page counts as done.
    if (index < 0 || index >= PageCount()) return true;
    if (!PaintPart(painter, index, devicePixelsPerPoint, keepGoing)) return false;
    PaintCutMarks(painter, index, devicePixelsPerPoint);
    PaintLabel(painter, index);
    return true;
}

bool PosterPages::PaintPart(QPainter& painter, int index, qreal devicePixelsPerPoint,
                               const platform::KeepGoing& keepGoing) const {
    const QTransform toPage = PictureToPage(index);
    const qreal scale = toPage.m11();
    // Written this way round, the test also catches a scale that is not a number. It has to come
    // before the transform is inverted below, as a zero scale has no inverse.
    if (!(scale > 0)) return true;
    const SavedPainterState saved(painter);
    // The clip is in the page's points, so it must be set before the picture's transform is added.
    // Intersecting keeps a clip the caller already had.
    painter.setClipRect(Printable(), Qt::IntersectClip);
    painter.setTransform(toPage, true);
    const shape::Box region = BoxOf(toPage.inverted().mapRect(Printable()));
    // Device pixels a picture unit, as PaintFitted reckons the walls' width.
    const qreal deviceScale = scale * devicePixelsPerPoint;
    const Picture part = PartOf(maze_.picture, region);
    const DrawProgress going = [&keepGoing](std::int64_t, std::int64_t) { return !keepGoing || keepGoing(); };
    return PaintPicture(painter, part, PaintStyle{QColor(), FittedWallWidth(part, deviceScale, devicePixelsPerPoint)},
                        keepGoing ? going : DrawProgress{});
}

void PosterPages::PaintCutMarks(QPainter& painter, int index, qreal devicePixelsPerPoint) const {
    const QRectF kept = KeptPart(index);
    if (kept.isEmpty()) return;
    const QRectF shown = Printable();
    const SavedPainterState saved(painter);
    // The pen is at least one device pixel wide: at one pixel a point it is 1 point, at 600 dpi
    // the 0.25 points win. Flat ends keep the marks out of the gap.
    painter.setPen(QPen(Qt::black, std::max(kMarkPoints, 1 / devicePixelsPerPoint), Qt::SolidLine, Qt::FlatCap));
    for (const qreal x : {kept.left(), kept.right()}) {
        painter.drawLine(QPointF(x, shown.top() - kMarkGap), QPointF(x, shown.top() - kMarkGap - kMarkLength));
        painter.drawLine(QPointF(x, shown.bottom() + kMarkGap), QPointF(x, shown.bottom() + kMarkGap + kMarkLength));
    }
    for (const qreal y : {kept.top(), kept.bottom()}) {
        painter.drawLine(QPointF(shown.left() - kMarkGap, y), QPointF(shown.left() - kMarkGap - kMarkLength, y));
        painter.drawLine(QPointF(shown.right() + kMarkGap, y), QPointF(shown.right() + kMarkGap + kMarkLength, y));
    }
}

void PosterPages::PaintLabel(QPainter& painter, int index) const {
    // Each arg fills the lowest-numbered place left, so the row must go first.
    const QString text = options_.label.arg(index / options_.columns + 1).arg(index % options_.columns + 1);
    const SavedPainterState saved(painter);
    QFont font = painter.font();
    // The painter draws in points, and a font's points are the device's
    // own: undo the one so that the label is kLabelPoints on paper.
    const int dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 72;
    // At 300 dpi this asks for 7 × 72 / 300 = 1.68 points, which the device turns into 7 of its
    // pixels, and the painter takes those 7 units as points.
    font.setPointSizeF(kLabelPoints * 72.0 / std::max(dpi, 1));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF shown = Printable();
    // In the bottom margin, clear of the cut marks at the kept part's sides.
    const QRectF line(shown.left() + kMarkLength * 2, shown.bottom() + kMarkGap, shown.width() - kMarkLength * 4,
                      kMarginMillimetres * kPointsPerMillimetre - 2 * kMarkGap);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, text);
}

} // namespace render
