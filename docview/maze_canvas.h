#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/raster/band_source.h"

class QPainter;



namespace docview {

// The zoom factors the view steps through: 2^(k/2) for whole k (so two
// steps double), up to kMaxZoom; a zoom of 1 shows one picture pixel on one
// screen pixel.
inline constexpr double kMaxZoom = 32;
// The next step above `zoom`, at most kMaxZoom.
double ZoomStepIn(double zoom);
// The next step below `zoom`, at least `smallest` (the fit of the picture).
double ZoomStepOut(double zoom, double smallest);
// The zoom that shows a picture of `picture` whole in `area`, at most kMaxZoom.
double FitZoom(QSize picture, QSize area);

// The picture of a maze shown at any zoom, made from the maze in tiles on a
// worker thread and kept in a cache of a fixed size. Painting never waits:
// a tile not made yet is shown from a tile of another zoom, or as the
// background, and onTilesReady asks for a repaint when it arrives. One
// worker, or two where the machine has more than two cores. From a
// zoom of 1 up every picture pixel is a sharp square; below it the picture
// is reduced by averaging, so that walls fade evenly.
class MazeCanvas : public QObject {
public:
    explicit MazeCanvas(QObject* parent = nullptr);
    ~MazeCanvas() override;

    // The most the cache of tiles holds.
    static constexpr std::size_t kCacheBytes = std::size_t{64} << 20;

    // Paints over the overview, on a painter in picture pixels, given the
    // overview's scale; called on a worker.
    using OverviewMarks = std::function<void(QPainter& painter, double scale)>;

    // The picture to show, shared with the tiles being made from it; null
    // for none, and what the overview adds to its reduction. Forgets every
    // tile of the last one.
    void SetPicture(std::shared_ptr<const platform::BandSource> picture, OverviewMarks marks = {});
    bool HasPicture() const;
    // In picture pixels; empty without a picture.
    QSize PictureSize() const;

    // Zooms above kMaxZoom count as kMaxZoom; a zoom that is not above 0
    // is ignored. Tiles asked for at another zoom are no longer made.
    void SetZoom(double zoom);
    double Zoom() const;
    // The picture's size at the zoom, in view pixels, rounded up.
    QSize ZoomedSize() const;
    // From picture pixels to view pixels from the zoomed picture's
    // top-left corner, and back.
    QPointF ToZoomed(QPointF picture) const;
    QPointF ToPicture(QPointF zoomed) const;

    // Paints the part `area` of the zoomed picture (view pixels from its
    // top-left corner) with that part's top-left corner at `at`, asking for
    // the tiles it lacks; what lies beyond the zoomed picture is left as it
    // was. The tiles asked for replace those the last Paint asked for, so
    // `area` should be all the view shows. Of a view showing more tiles than
    // the cache holds, those nearest its middle are made.
    void Paint(QPainter& painter, const QRect& area, const QPoint& at);

    // Whether every tile Paint needs for `area` at this zoom is made.
    bool HasTiles(const QRect& area) const;
    // The bytes of tiles and overview kept, at most kCacheBytes.
    std::size_t CachedBytes() const;

    // The whole picture reduced to fit `size` with its proportions kept,
    // for the overview; a null image until it is made, and onTilesReady is
    // called when it is.
    QImage Overview(QSize size);

    // Called on the window's thread when tiles or an overview arrive, once
    // for however many came since the last call; repaint the whole view.
    std::function<void()> onTilesReady;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace docview
