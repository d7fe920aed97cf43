#include "docview/maze_canvas.h"

#include <algorithm>
#include <cmath>

namespace docview {
namespace {

// Zooms a hair apart are the same step, so that a zoom reached by
// arithmetic (a fit, a product of steps) steps on as the step it nearly is.
constexpr double kSameStep = 1e-9;

// k for the step 2^(k/2) just at or below `zoom`.
double HalfStepsOf(double zoom) { return 2 * std::log2(zoom); }

double StepOf(double k) { return std::exp2(k / 2); }

} // namespace

double ZoomStepIn(double zoom) {
    if (!(zoom > 0)) return kMaxZoom;
    const double k = std::floor(HalfStepsOf(zoom) + kSameStep) + 1;
    return std::min(StepOf(k), kMaxZoom);
}

double ZoomStepOut(double zoom, double smallest) {
    if (!(zoom > smallest)) return smallest;
    const double k = std::ceil(HalfStepsOf(zoom) - kSameStep) - 1;
    return std::max(StepOf(k), smallest);
}

// Rounded down a little where needed, so that the picture at that zoom,
// rounded up to whole pixels, never needs a scroll bar.
double FitZoom(QSize picture, QSize area) {
    if (picture.isEmpty()) return 1;
    const int width = std::max(area.width(), 1);
    const int height = std::max(area.height(), 1);
    double zoom = std::min(static_cast<double>(width) / picture.width(), static_cast<double>(height) / picture.height());
    while (std::ceil(picture.width() * zoom) > width || std::ceil(picture.height() * zoom) > height)
        zoom = std::nextafter(zoom, 0.0);
    return std::min(zoom, kMaxZoom);
}

} // namespace docview
