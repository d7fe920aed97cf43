#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

#include "render/pdf_export.h"
#include "tests/render/scene_fixture.h"
#include "tests/support/pdf_page_walls.h"
#include "tests/support/temp_folder.h"

using maze::Door;
using maze::Side;
using testing_support::SceneCase;
using testing_support::SceneFixture;

namespace {

constexpr double kA4Short = 595.276, kA4Long = 841.89, kMargin = 28.3465;  // points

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
    const testing_support::PageImage page = testing_support::RenderPdfPage(pdf, folder.path().string() + "/page");
    ASSERT_NEAR(page.width, pageW * page.dpi / 72, 2);
    const testing_support::Placement at{left, top, scale};
    const maze::CarvedMaze& m = *fixture.carved;
    EXPECT_EQ(testing_support::WallsDisagreeing(page, at, m, p, c.doors), 0);
    if (!c.solution) return;
    std::vector<bool> onPath(std::size_t(m.cellCount()), false);
    for (std::int32_t cell : fixture.solution.cells) onPath[cell] = true;
    for (int cell = 0; cell < m.cellCount(); ++cell) {
        const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
        const double u = 15.5 + (cell % p.m_nCols + 0.5) * cellW, v = 15.5 + (cell / p.m_nCols + 0.5) * cellH;
        const unsigned char* rgb = testing_support::PixelAt(page, at, u, v);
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
