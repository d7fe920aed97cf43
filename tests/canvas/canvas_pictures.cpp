/*
 * Builds the pictures, the gated source and the reference images that the canvas tests compare
 * against. The maze pictures are shared objects that hold both the maze and the bands drawn from
 * it. WatchedSource stands between a canvas and such a picture: calls are recorded, may be held at
 * a gate shared by the worker threads and the test, and are then passed on. WholePicture,
 * PlainZoom and LargestDifference work pixel by pixel, in the plainest way, so that they can serve
 * as a measure.
 */
#include "tests/canvas/canvas_pictures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "maze/solution_path.h"
#include "shape/shape_bands.h"
#include "shape/shaped_maze.h"

namespace canvas_test {

namespace {

// `bands` is optional because it can be made only once the maze has its final place in the shared
// object. It is declared last, so it is destroyed before the maze and the solution it was made
// from.
struct OwnedSquare {
    explicit OwnedSquare(maze::CarvedMaze carved) : maze(std::move(carved)) {}
    maze::CarvedMaze maze;
    std::vector<std::int32_t> solution;
    std::optional<maze::MazeBands> bands;
};

struct OwnedShape {
    explicit OwnedShape(shape::ShapedMaze made) : shaped(std::move(made)) {}
    shape::ShapedMaze shaped;
    std::optional<shape::ShapeBands> bands;
};

constexpr platform::ColorRef kWindow = platform::Rgb(250, 246, 232);

} // namespace

Picture SquarePicture(const SquareCase& c, std::uint32_t seed) {
    auto owned = std::make_shared<OwnedSquare>(std::move(*maze::Carve(c.cols, c.rows, seed).maze));
    maze::MazeMarks marks;
    if (c.doors) {
        marks.doors.entrance = maze::Door{maze::Side::Top, 0};
        marks.doors.exit = maze::Door{maze::Side::Bottom, c.cols - 1};
    }
    // Solve needs the doors set above. The cells are stored in the shared object rather than in a
    // local, so they live as long as the picture.
    if (c.solution) {
        owned->solution = maze::Solve(owned->maze, marks.doors).cells;
        marks.solution = owned->solution;
        marks.solutionColor = platform::Rgb(0, 160, 40);
    }
    owned->bands.emplace(owned->maze, maze::MazeParameters{c.width, c.height, c.cols, c.rows}, c.window, c.depth,
                         marks);
    // The aliasing constructor: the pointer leads to the bands but shares ownership of the whole
    // object, so the maze goes when the last Picture does.
    return Picture(owned, &*owned->bands);
}

Picture HexPicture(std::int32_t cols, std::int32_t rows, std::int32_t width, std::int32_t height,
                   std::int32_t wallWidth, int depth, bool solution, std::uint32_t seed) {
    shape::ShapedMazeRequest request;
    request.kind = shape::ShapeKind::Hex;
    request.parameters = {width, height, cols, rows};
    request.seed = seed;
    request.solution = solution;
    shape::ShapedMazeResult made = shape::MakeShapedMaze(request);
    auto owned = std::make_shared<OwnedShape>(std::move(*made.maze));
    const shape::ShapeScene scene = owned->shaped.Scene(wallWidth, platform::Rgb(200, 0, 0), solution);
    owned->bands = shape::ShapeBands::Create(scene, maze::PictureSizeFor(request.parameters), kWindow, depth);
    return Picture(owned, &*owned->bands);
}

// `top` does not matter, as all rows are alike. With offset 13 and period 10 the stripes are at
// 13, 23 and so on; x = 3 gives -10 % 10 == 0 as well, which is why x >= offset_ is also asked.
void StripesSource::Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const {
    (void)top;
    for (std::int32_t k = 0; k < count; ++k, indices += stride)
        for (std::int32_t x = 0; x < width_; ++x) indices[x] = (x - offset_) % period_ == 0 && x >= offset_ ? 1 : 0;
}

// The part is recorded before the gate and the call is counted after it, so while the gate is shut
// parts() can be ahead of calls(). Waiting releases the mutex, which lets Open and other calls in.
// When the gate is open, the wait ends at once.
void WatchedSource::Pass(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns) const {
    std::unique_lock lock(mutex_);
    parts_.push_back(QRect(left, top, columns, count));
    held_ = shut_;
    // Held calls and WaitForHeldCall wait on the same condition, so all are woken and test their
    // own predicate again.
    changed_.notify_all();
    changed_.wait(lock, [this] { return !shut_; });
    held_ = false;
    ++calls_;
    widest_ = std::max<std::int32_t>(widest_, columns);
    mostBytes_ = std::max<std::int64_t>(mostBytes_, std::int64_t{columns} * count);
}

void WatchedSource::Produce(std::int32_t top, std::int32_t count, std::uint8_t* indices, std::size_t stride) const {
    Pass(top, count, 0, width());
    // The lock is gone once Pass returns, so several workers can be inside the inner source at the
    // same time.
    inner_->Produce(top, count, indices, stride);
}

void WatchedSource::ProduceColumns(std::int32_t top, std::int32_t count, std::int32_t left, std::int32_t columns,
                                   std::uint8_t* indices, std::size_t stride) const {
    Pass(top, count, left, columns);
    inner_->ProduceColumns(top, count, left, columns, indices, stride);
}

void WatchedSource::Open() {
    const std::lock_guard lock(mutex_);
    shut_ = false;
    changed_.notify_all();
}

// Nobody waits for the gate to shut, so there is no notice. Calls already past it run on.
void WatchedSource::Shut() {
    const std::lock_guard lock(mutex_);
    shut_ = true;
}

bool WatchedSource::WaitForHeldCall() const {
    std::unique_lock lock(mutex_);
    // The predicate is tested first, so a call held before this one began is seen at once.
    return changed_.wait_for(lock, std::chrono::seconds(5), [this] { return held_; });
}

std::vector<QRect> WatchedSource::parts() const {
    const std::lock_guard lock(mutex_);
    // A copy made under the lock, as workers may be adding to the list.
    return parts_;
}

QImage WholePicture(const platform::BandSource& picture) {
    const auto width = static_cast<std::size_t>(picture.width());
    std::vector<std::uint8_t> indices(width * static_cast<std::size_t>(picture.height()));
    picture.Produce(0, picture.height(), indices.data(), width);
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | picture.colors()[indices[std::size_t(y) * width + std::size_t(x)]]);
    return image;
}

QImage PlainZoom(const QImage& whole, double zoom, const QRect& part) {
    QImage out(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const int vx = part.left() + x, vy = part.top() + y;
            if (zoom >= 1) {
                // The zoomed size is rounded up, so the last centre can fall past the picture: 430
                // rows at √2 give 609, and 608.5 / √2 is 430.3, which is cut back to row 429. Only
                // the far edges are cut; `part` must not start below 0.
                const int px = std::min(int(std::floor((vx + 0.5) / zoom)), whole.width() - 1);
                const int py = std::min(int(std::floor((vy + 0.5) / zoom)), whole.height() - 1);
                out.setPixel(x, y, whole.pixel(px, py));
                continue;
            }
            // At a zoom of 0.25 view column 157 covers picture columns 628 to 632, cut to 630.
            // Dividing by the area really covered keeps such an edge pixel from turning dark.
            const double left = vx / zoom, right = std::min((vx + 1) / zoom, double(whole.width()));
            const double top = vy / zoom, bottom = std::min((vy + 1) / zoom, double(whole.height()));
            double sum[3] = {}, area = 0;
            for (int py = int(std::floor(top)); py < bottom; ++py) {
                // The share of row py that is covered. At a zoom of 2/3 view row 0 spans 0 to 1.5,
                // so picture row 0 weighs 1 and row 1 weighs 0.5.
                const double h = std::min(py + 1.0, bottom) - std::max(double(py), top);
                for (int px = int(std::floor(left)); px < right; ++px) {
                    const double w = (std::min(px + 1.0, right) - std::max(double(px), left)) * h;
                    const QRgb pixel = whole.pixel(px, py);
                    sum[0] += w * qRed(pixel), sum[1] += w * qGreen(pixel), sum[2] += w * qBlue(pixel);
                    area += w;
                }
            }
            out.setPixel(x, y, qRgb(int(sum[0] / area + 0.5), int(sum[1] / area + 0.5), int(sum[2] / area + 0.5)));
        }
    }
    return out;
}

int LargestDifference(const QImage& a, const QImage& b) {
    // As -1 is not 0, an empty image from a failed painting does not pass for an equal one.
    if (a.size() != b.size()) return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace canvas_test
