#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "maze/carved_maze.h"
#include "maze/maze_parameters.h"
#include "tests/support/standing_walls.h"

namespace testing_support {

// A PDF page as poppler's pdftoppm draws it, one colour image.
struct PageImage {
    double dpi = 150;
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

inline PageImage RenderPdfPage(const std::string& pdf, const std::string& prefix, double dpi = 150) {
    const std::string command =
        "pdftoppm -r " + std::to_string(int(dpi)) + " -singlefile '" + pdf + "' '" + prefix + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(prefix + ".ppm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    PageImage image;
    image.dpi = dpi;
    in >> magic >> image.width >> image.height >> maxValue;
    in.get();
    EXPECT_EQ(magic, "P6");
    image.rgb.resize(std::size_t(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
    EXPECT_TRUE(in) << "cannot read " << prefix << ".ppm";
    return image;
}

// Where the picture lies on the page: its top-left corner in points from
// the page's, and points per picture unit.
struct Placement {
    double left = 0, top = 0, scale = 1;
};

// The page pixel under point (u, v) of the picture, in its units.
inline const unsigned char* PixelAt(const PageImage& page, const Placement& at, double u, double v) {
    return page.At(int((at.left + u * at.scale) * page.dpi / 72), int((at.top + v * at.scale) * page.dpi / 72));
}

// Counts, and reports the first few of, the wall segments whose middle on
// the page disagrees with the maze: ink (the least brightness round it,
// brightness being a pixel's brightest channel, so a coloured solution is
// not ink) where a wall stands, none where it is open. With `sampled`,
// only the middles it accepts (in page points) are looked at, and
// `sampledCount` hears how many were.
inline int WallsDisagreeing(const PageImage& page, const Placement& at, const maze::CarvedMaze& m,
                            const maze::MazeParameters& p, const maze::Doors& doors,
                            const std::function<bool(double x, double y)>& sampled = {},
                            int* sampledCount = nullptr) {
    const auto least = [&](double u, double v) {
        const int x = int((at.left + u * at.scale) * page.dpi / 72), y = int((at.top + v * at.scale) * page.dpi / 72);
        int value = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                value = std::min<int>(value, *std::max_element(page.At(x + dx, y + dy), page.At(x + dx, y + dy) + 3));
        return value;
    };
    const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
    const auto X = [&](double i) { return 15.5 + i * cellW; };
    const auto Y = [&](double j) { return 15.5 + j * cellH; };
    int wrong = 0;
    const auto expect = [&](bool standing, double u, double v, int cell, const char* where) {
        if (sampled && !sampled(at.left + u * at.scale, at.top + v * at.scale)) return;
        if (sampledCount != nullptr) ++*sampledCount;
        const int value = least(u, v);
        if (standing ? value < 160 : value > 230) return;
        if (++wrong <= 5) ADD_FAILURE() << where << " of cell " << cell << ": least brightness " << value;
    };
    using maze::Direction;
    for (int r = 0; r < p.m_nRows; ++r)
        for (int col = 0; col < p.m_nCols; ++col) {
            const int cell = r * p.m_nCols + col;
            expect(Standing(m, doors, cell, Direction::Up), X(col + 0.5), Y(r), cell, "top");
            expect(Standing(m, doors, cell, Direction::Left), X(col), Y(r + 0.5), cell, "left");
            if (r == p.m_nRows - 1) expect(Standing(m, doors, cell, Direction::Down), X(col + 0.5), Y(r + 1), cell, "bottom");
            if (col == p.m_nCols - 1) expect(Standing(m, doors, cell, Direction::Right), X(col + 1), Y(r + 0.5), cell, "right");
        }
    return wrong;
}

} // namespace testing_support
