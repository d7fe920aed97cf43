#include "shape/shape_bands.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "shape/shape_drawing.h"

namespace shape {

namespace {

// Buckets of the solution's index: small enough that a band looks at few
// segments, few enough that the index stays small on the tallest picture.
constexpr std::int64_t kLeastBucketRows = 64;
constexpr std::int64_t kMostBuckets = std::int64_t{1} << 18;
constexpr std::uint32_t kNoSegment = UINT32_MAX;

} // namespace

std::optional<ShapeBands> ShapeBands::Create(const ShapeScene& scene, maze::PictureSize size,
                                             platform::ColorRef windowColor, int depth) {
    try {
        ShapeBands bands(scene, size, windowColor, depth);
        bands.IndexSolution();
        return bands;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

ShapeBands::ShapeBands(const ShapeScene& scene, maze::PictureSize size, platform::ColorRef windowColor, int depth)
    : GridBands(size, windowColor, depth, ShowsSolution(scene) ? std::optional(scene.solutionColor) : std::nullopt),
      scene_(scene),
      wallBrush_(Brush::Square(scene.wallWidth)),
      solutionBrush_(Brush::Disc(static_cast<std::int32_t>(SolutionWidth(scene)))),
      solutionPoints_(SolutionPointCount(scene)),
      bucketRows_(std::max(kLeastBucketRows, (std::int64_t{size.height} + kMostBuckets - 1) / kMostBuckets)) {}

// A path of one cell inside, with no door side, is a dot: one segment of no length.
std::uint32_t ShapeBands::SegmentCount() const {
    return static_cast<std::uint32_t>(solutionPoints_ > 1 ? solutionPoints_ - 1 : solutionPoints_);
}

ShapeBands::RowReach ShapeBands::ReachOf(Point from, Point to) const {
    const std::int64_t a = NearestPixel(from.y), b = NearestPixel(to.y);
    return {std::min(a, b) + solutionBrush_.top(), std::max(a, b) + solutionBrush_.bottom()};
}

void ShapeBands::IndexSolution() {
    const std::uint32_t segments = SegmentCount();
    if (segments == 0 || height() <= 0) return;
    const auto buckets = static_cast<std::size_t>((height() + bucketRows_ - 1) / bucketRows_);
    // Visits, for each segment in order, every bucket of rows it reaches,
    // saying whether the segment before it reached that bucket too.
    std::vector<std::uint32_t> lastSeen(buckets);
    const auto walk = [&](auto visit) {
        std::fill(lastSeen.begin(), lastSeen.end(), kNoSegment);
        const std::size_t lastPoint = solutionPoints_ - 1;
        Point from = SolutionPoint(scene_, 0);
        for (std::uint32_t i = 0; i < segments; ++i) {
            const Point to = SolutionPoint(scene_, std::min<std::size_t>(i + 1, lastPoint));
            const RowReach reach = ReachOf(from, to);
            from = to;
            if (reach.bottom < 0 || reach.top >= height()) continue;
            const auto first = static_cast<std::size_t>(std::max<std::int64_t>(reach.top, 0) / bucketRows_);
            const auto last = static_cast<std::size_t>(std::min<std::int64_t>(reach.bottom, height() - 1) / bucketRows_);
            for (std::size_t b = first; b <= last; ++b) {
                visit(b, i, i > 0 && lastSeen[b] == i - 1);
                lastSeen[b] = i;
            }
        }
    };
    bucketStart_.assign(buckets + 1, 0);
    walk([&](std::size_t b, std::uint32_t, bool continues) {
        if (!continues) ++bucketStart_[b + 1];
    });
    for (std::size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    ranges_.resize(bucketStart_[buckets]);
    std::vector<std::uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
    walk([&](std::size_t b, std::uint32_t i, bool continues) {
        if (continues) ranges_[next[b] - 1].last = i;
        else ranges_[next[b]++] = {i, i};
    });
}

// The line's end in a door is drawn short of the door's side by the
// brush's reach, so the line stops at the outer wall as the walls do
// instead of poking out of the maze.
Point ShapeBands::EndAtDoor(Point end, Point towards, bool isEnd, std::size_t door) const {
    if (!isEnd || scene_.doors.size() <= door || scene_.doors[door].side == PlacedDoor::kInside) return end;
    const double length = std::hypot(towards.x - end.x, towards.y - end.y);
    const double back = std::min(double(solutionBrush_.bottom()), length / 2);
    if (length == 0 || back <= 0) return end;
    return {end.x + (towards.x - end.x) * back / length, end.y + (towards.y - end.y) * back / length};
}

void ShapeBands::DrawSolution(BandCanvas& canvas, std::int64_t top, std::int64_t bottom) const {
    if (bucketStart_.empty()) return;
    const std::size_t lastPoint = solutionPoints_ - 1;
    const auto firstBucket = static_cast<std::size_t>(top / bucketRows_);
    const auto lastBucket = std::min(static_cast<std::size_t>(bottom / bucketRows_), bucketStart_.size() - 2);
    for (std::size_t b = firstBucket; b <= lastBucket; ++b) {
        for (std::uint32_t r = bucketStart_[b]; r < bucketStart_[b + 1]; ++r) {
            for (std::uint32_t i = ranges_[r].first; i <= ranges_[r].last; ++i) {
                const Point from = SolutionPoint(scene_, i);
                const Point to = SolutionPoint(scene_, std::min<std::size_t>(i + 1, lastPoint));
                const RowReach reach = ReachOf(from, to);
                if (reach.bottom < top || reach.top > bottom) continue;
                // A segment in several of this band's buckets is drawn from the first.
                const auto listedFirst = static_cast<std::size_t>(std::max<std::int64_t>(reach.top, 0) / bucketRows_);
                if (std::max(listedFirst, firstBucket) != b) continue;
                canvas.Line(EndAtDoor(from, to, i == 0, 0), EndAtDoor(to, from, i + 1 == lastPoint, 1), solutionBrush_,
                            kSolution);
            }
        }
    }
}

void ShapeBands::Draw(const maze::BandPart& part) const {
    part.Fill(kBackground);
    BandCanvas canvas(part);
    // Walls go over the solution, so the line never hides one.
    if (solutionPoints_ > 0) DrawSolution(canvas, part.top, part.bottom());
    ForEachWall(scene_, double(part.top), double(part.bottom()),
                [&](const SideDrawing& wall) { canvas.Draw(wall, wallBrush_, kWall); });
}

} // namespace shape
