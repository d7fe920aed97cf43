#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "render/pdf_export.h"
#include "tests/render/scene_fixture.h"
#include "tests/support/standing_walls.h"
#include "tests/support/temp_folder.h"

using maze::Door;
using maze::Side;
using testing_support::SceneCase;
using testing_support::SceneFixture;

namespace {

constexpr double kDpi = 150;
constexpr double kA4Short = 595.276, kA4Long = 841.89, kMargin = 28.3465;  // points

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

// The page as poppler draws it, one colour image.
Image Rendered(const std::string& pdf, const std::string& prefix) {
    const std::string command = "pdftoppm -r " + std::to_string(int(kDpi)) + " -singlefile '" + pdf + "' '" + prefix + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(prefix + ".ppm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Image image;
    in >> magic >> image.width >> image.height >> maxValue;
    in.get();
    EXPECT_EQ(magic, "P6");
    image.rgb.resize(std::size_t(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
    EXPECT_TRUE(in) << "cannot read " << prefix << ".ppm";
    return image;
}

std::string PageSize(const std::string& pdf) {
    std::FILE* pipe = ::popen(("pdfinfo '" + pdf + "'").c_str(), "r");
    std::string output;
    char chunk[256];
    while (pipe && std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
    if (pipe) ::pclose(pipe);
    const std::size_t at = output.find("Page size:");
    if (at == std::string::npos) return "";
    const std::size_t from = output.find_first_not_of(' ', at + 10);
    return output.substr(from, output.find('\n', from) - from);
}

class PdfOfAMaze : public testing::TestWithParam<SceneCase> {};

// The page rendered by an outside reader: A4 in the orientation of the
// picture, and at the middle of each wall segment, where the fitted picture
// puts it, ink exactly where the wall stands; the solution's red in the
// middle of the path's cells only.
TEST_P(PdfOfAMaze, ShowsEveryStandingWallOnAnA4Page) {
    const SceneCase& c = GetParam();
    const SceneFixture fixture(c);
    const testing_support::TempFolder folder;
    const std::string pdf = folder.path().string() + "/maze.pdf";
    {
        QFile file(QString::fromStdString(pdf));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(render::WritePdf(file, fixture.scene));
    }
    const auto& p = c.parameters;
    const double picW = p.m_nWidth + 30, picH = p.m_nHeight + 30;
    const bool landscape = picW > picH;
    EXPECT_EQ(PageSize(pdf), landscape ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)");
    const double pageW = landscape ? kA4Long : kA4Short, pageH = landscape ? kA4Short : kA4Long;
    const double areaW = pageW - 2 * kMargin, areaH = pageH - 2 * kMargin;
    const double scale = std::min(areaW / picW, areaH / picH);
    const double left = kMargin + (areaW - picW * scale) / 2, top = kMargin + (areaH - picH * scale) / 2;
    const Image page = Rendered(pdf, folder.path().string() + "/page");
    ASSERT_NEAR(page.width, pageW * kDpi / 72, 2);

    // The least brightness (a pixel's brightest channel, so black is dark
    // and the solution's red is not) round a point of the picture, in its units.
    const auto darkest = [&](double u, double v) {
        const int x = int((left + u * scale) * kDpi / 72), y = int((top + v * scale) * kDpi / 72);
        int least = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                least = std::min<int>(least, *std::max_element(page.At(x + dx, y + dy), page.At(x + dx, y + dy) + 3));
        return least;
    };
    const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
    const auto X = [&](double i) { return 15.5 + i * cellW; };
    const auto Y = [&](double j) { return 15.5 + j * cellH; };
    using maze::Direction;
    const maze::CarvedMaze& m = *fixture.carved;
    int wrong = 0;
    const auto expectWall = [&](bool standing, double u, double v, int cell, const char* where) {
        const int value = darkest(u, v);
        if ((standing ? value < 160 : value > 230)) return;
        if (++wrong <= 5) ADD_FAILURE() << where << " of cell " << cell << ": darkest " << value;
    };
    for (int r = 0; r < p.m_nRows; ++r)
        for (int col = 0; col < p.m_nCols; ++col) {
            const int cell = r * p.m_nCols + col;
            expectWall(testing_support::Standing(m, c.doors, cell, Direction::Up), X(col + 0.5), Y(r), cell, "top");
            expectWall(testing_support::Standing(m, c.doors, cell, Direction::Left), X(col), Y(r + 0.5), cell, "left");
            if (r == p.m_nRows - 1)
                expectWall(testing_support::Standing(m, c.doors, cell, Direction::Down), X(col + 0.5), Y(r + 1), cell,
                           "bottom");
            if (col == p.m_nCols - 1)
                expectWall(testing_support::Standing(m, c.doors, cell, Direction::Right), X(col + 1), Y(r + 0.5),
                           cell, "right");
        }
    EXPECT_EQ(wrong, 0);
    if (!c.solution) return;
    std::vector<bool> onPath(std::size_t(m.cellCount()), false);
    for (std::int32_t cell : fixture.solution.cells) onPath[cell] = true;
    for (int cell = 0; cell < m.cellCount(); ++cell) {
        const double u = X(cell % p.m_nCols + 0.5), v = Y(cell / p.m_nCols + 0.5);
        const unsigned char* rgb = page.At(int((left + u * scale) * kDpi / 72), int((top + v * scale) * kDpi / 72));
        const bool red = rgb[0] > 200 && rgb[1] < 80 && rgb[2] < 80;
        EXPECT_EQ(red, bool(onPath[cell])) << "middle of cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PdfOfAMaze,
    testing::Values(SceneCase{{400, 300, 20, 15}, 1, {Door{Side::Top, 0}, Door{Side::Bottom, 19}}, true},
                    SceneCase{{300, 500, 15, 25}, 2, {Door{Side::Left, 3}, Door{Side::Right, 20}}, false},
                    SceneCase{{1000, 1000, 100, 100}, 3, {}, false}));  // the default maze

} // namespace
