#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "render/picture.h"
#include "shape/geometry.h"

// Walls and solutions made by hand, so the vector outputs of shaped mazes
// can be checked without any shape or carving behind them.
namespace testing_support {

inline constexpr double kPi = 3.14159265358979323846;

inline double Radians(double degrees) { return degrees * kPi / 180; }

inline shape::Point OnCircle(shape::Point centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(Radians(degrees)), centre.y + radius * std::sin(Radians(degrees))};
}

inline shape::SideDrawing Segment(shape::Point from, shape::Point to) {
    shape::SideDrawing segment;
    segment.from = from;
    segment.to = to;
    return segment;
}

// An arc from `startDegrees` through `sweepDegrees`, positive turning
// clockwise as seen (y grows downwards).
inline shape::SideDrawing Arc(shape::Point centre, double radius, double startDegrees, double sweepDegrees) {
    return {shape::SideDrawing::Kind::Arc, OnCircle(centre, radius, startDegrees),
            OnCircle(centre, radius, startDegrees + sweepDegrees), centre, radius,
            Radians(startDegrees), Radians(sweepDegrees)};
}

// These walls as a picture's source, its progress told of about
// `estimate` walls.
inline render::StrokeSource HandMadeWalls(std::vector<shape::SideDrawing> walls, std::int64_t estimate = 0) {
    // (Qt's headers make "emit" a word of their own.)
    return render::StrokesOf([walls = std::move(walls)](const render::WallEmit& take) {
        for (const shape::SideDrawing& wall : walls) take(wall);
    }, estimate);
}

// A picture `width` by `height` pixels of these walls and this solution
// (one polyline; none when empty).
inline render::Picture HandMadePicture(std::int64_t width, std::int64_t height,
                                       std::vector<shape::SideDrawing> walls,
                                       std::vector<shape::Point> solution = {}, double wallWidth = 1,
                                       double solutionWidth = 1) {
    render::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.walls = HandMadeWalls(std::move(walls));
    picture.solution = render::PolylinesOf([solution = std::move(solution)](const render::PolylineEmit& take) {
        if (!solution.empty()) take(solution);
    });
    picture.wallWidth = wallWidth;
    picture.solutionWidth = solutionWidth;
    return picture;
}

} // namespace testing_support
