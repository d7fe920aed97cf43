#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "maze/grid_bands.h"
#include "maze/maze_parameters.h"
#include "shape/band_canvas.h"
#include "shape/shape_scene.h"

namespace shape {

// The picture of a maze over any graph, made a band of rows at a time from
// the walls and the solution line that ForEachWall and SolutionPolyline
// describe: whole pixels, no smoothing, walls the scene's width with
// square corners, the solution under the walls so it never covers one.
// Only the walls and the solution's pieces that reach a part are drawn,
// into bytes of that part alone.
class ShapeBands : public maze::GridBands {
public:
    // The bands of a picture of `size` in a window of `windowColor` on a
    // display of `depth`; none when memory for the index of the solution's
    // line cannot be had. The scene must have a graph and a maze, and it
    // and all it refers to must outlive this.
    static std::optional<ShapeBands> Create(const ShapeScene& scene, maze::PictureSize size,
                                            platform::ColorRef windowColor, int depth);

protected:
    void Draw(const maze::BandPart& part) const override;

private:
    ShapeBands(const ShapeScene& scene, maze::PictureSize size, platform::ColorRef windowColor, int depth);

    // The solution's segments by the rows they reach: for each bucket of
    // bucketRows_ rows, ranges of consecutive segments (segment i joins
    // points i and i + 1), so a band looks only at segments near it.
    struct SegmentRange {
        std::uint32_t first;
        std::uint32_t last;
    };
    struct RowReach {
        std::int64_t top;
        std::int64_t bottom;
    };
    std::uint32_t SegmentCount() const;
    RowReach ReachOf(Point from, Point to) const;
    void IndexSolution();
    Point EndAtDoor(Point end, Point towards, bool isEnd, std::size_t door) const;
    void DrawSolution(BandCanvas& canvas, std::int64_t top, std::int64_t bottom) const;

    ShapeScene scene_;
    Brush wallBrush_;
    Brush solutionBrush_;
    std::size_t solutionPoints_ = 0;  // none when the solution is not shown
    std::int64_t bucketRows_ = 1;
    std::vector<std::uint32_t> bucketStart_;  // into ranges_, one a bucket and one past the last
    std::vector<SegmentRange> ranges_;
};

} // namespace shape
