#include "render/shape_picture.h"

#include <vector>

#include "shape/shape_drawing.h"

namespace render {

ShapePicture ShapePictureOf(const shape::ShapeScene& scene, const maze::MazeParameters& parameters) {
    const maze::PictureSize size = maze::PictureSizeFor(parameters);
    ShapePicture picture;
    picture.width = size.width;
    picture.height = size.height;
    picture.walls = [scene](const WallEmit& emit) { shape::ForEachWallRun(scene, emit); };
    picture.solution = [scene](const PolylineEmit& emit) {
        const std::vector<shape::Point> line = shape::SolutionPolyline(scene);
        if (!line.empty()) emit(line);
    };
    picture.wallWidth = scene.wallWidth;
    picture.solutionWidth = shape::SolutionWidth(scene);
    picture.solutionColor = scene.solutionColor;
    picture.clearance = scene.graph->Clearance();
    // Each wall is shared by two cells, and runs join some: half the sides
    // of a cell like the first is an upper bound near enough.
    if (scene.graph->cellCount() > 0)
        picture.wallEstimate = std::int64_t{scene.graph->cellCount()} * scene.graph->SideCount(0) / 2 + 1;
    return picture;
}

} // namespace render
