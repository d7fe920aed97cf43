#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "bmpfile/bitmap_stream.h"
#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "maze/solution_path.h"
#include "pngfile/png_stream.h"
#include "tests/support/bitmap_reader.h"

namespace {

struct PngCase {
    maze::MazeParameters parameters;
    int depth;
    bool marks;  // doors and the solution
    int pngBits;
    int pngColorType;
};

std::ostream& operator<<(std::ostream& out, const PngCase& c) {
    return out << c.parameters.m_nWidth << "x" << c.parameters.m_nHeight << " px, depth " << c.depth
               << (c.marks ? ", doors and solution" : "");
}

std::vector<std::byte> Collect(const std::function<bmp::StreamResult(const bmp::ByteSink&)>& write) {
    std::vector<std::byte> bytes;
    const bmp::StreamResult result = write([&](std::span<const std::byte> piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return true;
    });
    EXPECT_EQ(result, bmp::StreamResult::Written);
    return bytes;
}

// The PNG decoded by libpng into 0x00RRGGBB pixels, row by row.
std::vector<std::uint32_t> DecodePng(const std::vector<std::byte>& file, std::int32_t& width, std::int32_t& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        ADD_FAILURE() << "libpng: " << image.message;
        return {};
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << "libpng: " << image.message;
        return {};
    }
    width = static_cast<std::int32_t>(image.width);
    height = static_cast<std::int32_t>(image.height);
    std::vector<std::uint32_t> pixels(rgb.size() / 3);
    for (std::size_t k = 0; k < pixels.size(); ++k)
        pixels[k] = std::uint32_t{rgb[3 * k]} << 16 | std::uint32_t{rgb[3 * k + 1]} << 8 | rgb[3 * k + 2];
    return pixels;
}

class PngOfAMaze : public testing::TestWithParam<PngCase> {};

TEST_P(PngOfAMaze, HasTheBitmapsPixels) {
    const PngCase& c = GetParam();
    const auto& p = c.parameters;
    const maze::CarveOutcome outcome = maze::Carve(p.m_nCols, p.m_nRows, 9);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    maze::MazeMarks marks;
    maze::Solution solution;
    if (c.marks) {
        marks.doors = {maze::Door{maze::Side::Left, 0}, maze::Door{maze::Side::Bottom, p.m_nCols - 1}};
        solution = maze::Solve(*outcome.maze, marks.doors);
        marks.solution = solution.cells;
        marks.solutionColor = platform::Rgb(30, 144, 255);
    }
    const maze::MazeBands bands(*outcome.maze, p, platform::Rgb(250, 240, 200), c.depth, marks);

    const std::vector<std::byte> bitmap =
        Collect([&](const bmp::ByteSink& sink) { return bmp::StreamBitmap(bands, c.depth, sink); });
    const std::vector<std::byte> png =
        Collect([&](const bmp::ByteSink& sink) { return png::StreamPng(bands, c.depth, sink); });
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::to_integer<int>(png[24]), c.pngBits) << "bit depth in the header";
    EXPECT_EQ(std::to_integer<int>(png[25]), c.pngColorType) << "colour type in the header";

    const auto expected = testing_support::DecodeBitmap(
        {reinterpret_cast<const unsigned char*>(bitmap.data()),
         reinterpret_cast<const unsigned char*>(bitmap.data()) + bitmap.size()});
    ASSERT_TRUE(expected);
    std::int32_t width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = DecodePng(png, width, height);
    ASSERT_EQ(width, expected->width);
    ASSERT_EQ(height, expected->height);
    int differences = 0;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t want = expected->At(x, y), got = pixels[std::size_t(y) * width + x];
            if (want != got && ++differences <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): bitmap " << std::hex << want << ", PNG " << got;
        }
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, PngOfAMaze,
    testing::Values(PngCase{{300, 200, 30, 20}, 32, false, 8, PNG_COLOR_TYPE_RGB},
                    PngCase{{300, 200, 30, 20}, 32, true, 8, PNG_COLOR_TYPE_RGB},
                    PngCase{{97, 61, 10, 6}, 24, true, 8, PNG_COLOR_TYPE_RGB},
                    PngCase{{97, 61, 10, 6}, 16, true, 8, PNG_COLOR_TYPE_RGB},
                    PngCase{{200, 150, 20, 15}, 8, true, 8, PNG_COLOR_TYPE_PALETTE},
                    PngCase{{203, 150, 20, 15}, 4, true, 4, PNG_COLOR_TYPE_PALETTE},
                    PngCase{{205, 150, 20, 15}, 1, false, 1, PNG_COLOR_TYPE_PALETTE},
                    PngCase{{2000, 3000, 200, 300}, 32, true, 8, PNG_COLOR_TYPE_RGB}));  // two bands

maze::CarveOutcome SmallMaze() { return maze::Carve(50, 50, 1); }

TEST(StreamPng, StopsWhenTheSinkFails) {
    const maze::CarveOutcome outcome = SmallMaze();
    const maze::MazeBands bands(*outcome.maze, {500, 500, 50, 50}, platform::kWhite, 32);
    int pieces = 0;
    EXPECT_EQ(png::StreamPng(bands, 32, [&](std::span<const std::byte>) { return ++pieces > 1; }),
              bmp::StreamResult::SinkFailed);
    EXPECT_EQ(pieces, 1) << "nothing is offered after a refused piece";
}

TEST(StreamPng, StopsWhenProgressSaysSo) {
    const maze::CarveOutcome outcome = maze::Carve(100, 3000, 1);
    const maze::MazeBands bands(*outcome.maze, {1000, 30000, 100, 3000}, platform::kWhite, 32);
    std::int64_t told = 0;
    const auto result = png::StreamPng(
        bands, 32, [](std::span<const std::byte>) { return true; },
        [&](std::int64_t done, std::int64_t total) {
            EXPECT_EQ(total, 30030);
            told = done;
            return false;
        });
    EXPECT_EQ(result, bmp::StreamResult::Cancelled);
    EXPECT_GT(told, 0);
    EXPECT_LT(told, 30030);
}

} // namespace
