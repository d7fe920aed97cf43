#include <gtest/gtest.h>

#include <cmath>

#include "docview/maze_canvas.h"

namespace {

using docview::FitZoom;
using docview::kMaxZoom;
using docview::ZoomStepIn;
using docview::ZoomStepOut;

const double kRoot2 = std::sqrt(2.0);

struct StepRow {
    double zoom;
    double in;
    double out;
};

// From a step the next one either way; from between steps the nearest
// one beyond; a zoom a rounding error off a step counts as that step.
TEST(ZoomSteps, GoToTheNextHalfPowerOfTwoEitherWay) {
    const StepRow rows[] = {
        {1, kRoot2, 1 / kRoot2},
        {kRoot2, 2, 1},
        {2, 2 * kRoot2, kRoot2},
        {0.5, 1 / kRoot2, 0.5 / kRoot2},
        {0.75, 1, 1 / kRoot2},
        {1.2, kRoot2, 1},
        {1 + 1e-12, kRoot2, 1 / kRoot2},
        {1 - 1e-12, kRoot2, 1 / kRoot2},
        {16, 16 * kRoot2, 8 * kRoot2},
        {0.01, kRoot2 / 128, 1.0 / 128},
    };
    for (const StepRow& row : rows) {
        EXPECT_NEAR(ZoomStepIn(row.zoom), row.in, 1e-12) << row.zoom;
        EXPECT_NEAR(ZoomStepOut(row.zoom, 1e-6), row.out, 1e-12) << row.zoom;
    }
}

TEST(ZoomSteps, TwoStepsDoubleAndTwoStepsBackHalve) {
    for (double zoom = 1.0 / 256; zoom <= 8; zoom *= 2) {
        EXPECT_NEAR(ZoomStepIn(ZoomStepIn(zoom)), 2 * zoom, 1e-12 * zoom) << zoom;
        EXPECT_NEAR(ZoomStepOut(ZoomStepOut(zoom, 0), 0), zoom / 2, 1e-12 * zoom) << zoom;
        EXPECT_NEAR(ZoomStepOut(ZoomStepIn(zoom), 0), zoom, 1e-12 * zoom) << zoom;
    }
}

struct ClampRow {
    double zoom;
    double smallest;
    double in;
    double out;
};

// 3200 % is the top; the fit is the bottom, reached exactly even when it
// lies between steps, and left by the first step above it.
TEST(ZoomSteps, StopAtTheTopAndAtTheFit) {
    const ClampRow rows[] = {
        {kMaxZoom, 0.1, kMaxZoom, 16 * kRoot2},
        {16 * kRoot2, 0.1, kMaxZoom, 16},
        {30, 0.1, kMaxZoom, 16 * kRoot2},
        {0.3, 0.3, 1 / (2 * kRoot2), 0.3},
        {0.36, 0.3, 0.5, 1 / (2 * kRoot2)},
        {0.34, 0.3, 1 / (2 * kRoot2), 0.3},
        {0.004, 0.004, 1.0 / 256 * kRoot2, 0.004},
        {0.001, 0.004, 1.0 / 1024 * kRoot2, 0.004},
    };
    for (const ClampRow& row : rows) {
        EXPECT_NEAR(ZoomStepIn(row.zoom), row.in, 1e-12) << row.zoom;
        EXPECT_NEAR(ZoomStepOut(row.zoom, row.smallest), row.out, 1e-12) << row.zoom;
    }
}

struct FitRow {
    QSize picture;
    QSize area;
    double zoom;
};

TEST(FitZoom, ShowsTheWholePictureByItsTighterSide) {
    const FitRow rows[] = {
        {{1000, 500}, {500, 500}, 0.5},
        {{500, 1000}, {500, 500}, 0.5},
        {{330, 230}, {660, 920}, 2},
        {{16030, 16030}, {800, 600}, 600.0 / 16030},
        {{100, 100}, {10000, 10000}, kMaxZoom},
        {{0, 0}, {500, 500}, 1},
    };
    for (const FitRow& row : rows) {
        EXPECT_NEAR(FitZoom(row.picture, row.area), row.zoom, 1e-9) << row.picture.width() << "x" << row.area.width();
    }
}

// Rounded up to whole pixels as the view shows it, the fitted picture
// never overhangs the area, whatever the sizes' ratios.
TEST(FitZoom, FittedPictureRoundedUpStaysInsideTheArea) {
    for (int picture : {3, 7, 330, 1033, 16030, 160030}) {
        for (int area : {1, 97, 599, 600, 1280}) {
            const double zoom = FitZoom(QSize(picture, picture + 1), QSize(area, area));
            EXPECT_LE(std::ceil(picture * zoom), area) << picture << " in " << area;
            EXPECT_LE(std::ceil((picture + 1) * zoom), area) << picture << " in " << area;
            EXPECT_GT(zoom, 0);
        }
    }
}

} // namespace
