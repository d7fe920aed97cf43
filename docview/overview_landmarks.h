#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>

#include <vector>

class QPainter;

namespace docview {

// What the overview draws over the reduced picture of a maze whose cells
// are too small to see there (a grey field otherwise): its outline, its
// doors and, when shown, its solution, in picture pixels.
struct Landmarks {
    std::vector<QLineF> outline;
    std::vector<QPointF> doors;
    std::vector<QPointF> solution;
    QColor solutionColor;
};

// Cells narrower than this many overview pixels show as grey, and the
// landmarks are drawn.
inline constexpr double kLandmarkCellPixels = 3;

// Paints `landmarks` on a painter in picture pixels scaled by `scale` into
// the overview: lines a pixel or so wide there whatever the scale, the
// solution thinned to a point an overview pixel.
void PaintLandmarks(QPainter& painter, double scale, const Landmarks& landmarks);

} // namespace docview
