#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "docview/trail_runs.h"
#include "docview/trail_tiles.h"
#include "platform/raster/color.h"
#include "shape/passages.h"
#include "shape/shape_scene.h"
#include "shape/walker.h"

class QPainter;

namespace docview {

// One game of walking the maze shown: the walker, the clock, and the
// trail drawn over the picture. It lives only in the window: nothing of it
// is ever saved, printed or exported. The passages' maze must outlive it.
class MazePlay {
public:
    // The length of the shortest path between the doors, in steps, found
    // when asked for; none when it could not be found.
    using ShortestSearch = std::function<std::optional<std::int64_t>()>;

    // A game from `entrance` to `exit`. In a maze with loops the shortest
    // path is looked for meanwhile on a thread of its own by `search`, which
    // shares what it reads, as it may outlive a game ended early; in
    // a perfect maze (no `search`) the trail at the exit is that path.
    // None when memory ran out.
    static std::unique_ptr<MazePlay> Start(std::unique_ptr<shape::Passages> passages, shape::PlacedDoor entrance,
                                           shape::PlacedDoor exit, ShortestSearch search);
    ~MazePlay();

    const shape::Walker& walker() const { return *walker_; }
    const shape::Passages& passages() const { return *passages_; }
    // Once the exit is reached the walker stays where it is and the clock stops.
    bool Finished() const { return finished_; }

    // The arrow (dx, dy), y down: one cell, or with `run` along the corridor.
    // True when the walker moved.
    bool Arrow(double dx, double dy, bool run);
    // The pointer pressed at, or dragged to, `point` of the picture: the
    // walker follows along open passages. True when it moved.
    bool PressAt(shape::Point point);
    bool DragTo(shape::Point point);

    // Milliseconds since the game began, up to the exit.
    std::int64_t ElapsedMs() const;
    // "步数 … 用时 …" for the status bar.
    QString StatusText() const;
    // The message at the exit: time, steps and the shortest path's length.
    QString FinishText();

    // Draws the trail and the walker with `painter`, `toView` taking picture
    // points to the painter's (a scale and a shift); only the part within
    // `visible` (picture pixels) is drawn. Where cells come out smaller
    // than a few view pixels below full size, the trail is a line of whole
    // pixels rather than a stroke, so that a frame of a long trail stays quick.
    void Paint(QPainter& painter, const std::function<QPointF(shape::Point)>& toView, const QRectF& visible) const;
    // The colour of trail and walker over a picture of `background`: dark
    // over light backgrounds, light over dark, never the solution's red.
    static QColor TrailColor(platform::ColorRef background);
    void SetBackground(platform::ColorRef background) { color_ = TrailColor(background); }

private:
    MazePlay() = default;
    bool AfterMove(bool moved);
    void PaintPixels(QPainter& painter, const ViewScale& view, const QRect& shown, const QRectF& near) const;

    std::unique_ptr<shape::Passages> passages_;
    std::optional<shape::Walker> walker_;
    // The trail's runs, its tiles and the layer the pixel line is drawn in,
    // all kept from frame to frame.
    mutable std::optional<TrailRuns> runs_;
    mutable TrailTiles tiles_;
    mutable QImage layer_;
    std::future<std::optional<std::int64_t>> shortest_;
    bool searching_ = false;
    QElapsedTimer clock_;
    std::int64_t finishedMs_ = 0;
    bool finished_ = false;
    bool following_ = false;
    shape::Point pointer_;
    std::int32_t pointerCell_ = shape::Passages::kNone;
    QColor color_;
};

} // namespace docview
