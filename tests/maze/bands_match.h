#pragma once

#include <gtest/gtest.h>

#include "maze/maze_bands.h"
#include "platform/raster/band_painter.h"

namespace test_mazes {

// Paints `bands` into a raster of their own and expects every pixel to be
// the drawn one's, naming the first few that differ.
inline void ExpectBandsDrawAs(const maze::MazeBands& bands, const platform::Raster& drawn, int depth) {
    auto made = platform::Raster::Create(bands.width(), bands.height(), depth);
    ASSERT_TRUE(made);
    ASSERT_TRUE(platform::PaintBands(bands, *made));
    std::int64_t differences = 0;
    for (std::int32_t y = 0; y < made->height(); ++y)
        for (std::int32_t x = 0; x < made->width(); ++x)
            if (made->At(x, y) != drawn.At(x, y) && ++differences <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    EXPECT_EQ(differences, 0);
}

} // namespace test_mazes
