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
    return picture;
}

} // namespace render
