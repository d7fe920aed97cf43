/*
 * Writes mazes as PDF and compares what comes out with places and colours worked out here. The
 * tests that read a page take one path: build a picture, write it to a file in a temporary folder,
 * close the file, then ask pdfinfo for its fields or render the page to pixels. The expected scale
 * and offsets are calculated afresh from the A4 size, the margin and the picture's size. Walls are
 * looked for as darkness and the solution as red, which tells them apart where they cross. The
 * last test writes to a device with limited room instead of a file.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "render/pdf_export.h"
#include "tests/render/scene_fixture.h"
#include "tests/render/shape_primitives.h"
#include "tests/support/pdf_page_walls.h"
#include "tests/support/temp_folder.h"

using maze::Door;
using maze::Side;
using testing_support::SceneCase;
using testing_support::SceneFixture;

namespace {

// A point is 1/72 inch, so A4's 210 by 297 mm become 595.276 by 841.89 and the margin is 10 mm: 10
// * 72 / 25.4 = 28.3465.
constexpr double kA4Short = 595.276, kA4Long = 841.89, kMargin = 28.3465;  // points

// What pdfinfo says of `pdf` for `field` (as "Page size"); empty when it
// says nothing of it.
std::string InfoField(const std::string& pdf, const std::string& field) {
    // Error output is merged in, so a complaint from pdfinfo is read as text without the field and
    // gives an empty result. The quotes keep a path with spaces in one piece.
    std::FILE* pipe = ::popen(("pdfinfo '" + pdf + "' 2>&1").c_str(), "r");
    std::string output;
    char chunk[256];
    while (pipe && std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
    if (pipe) ::pclose(pipe);
    // The label has to begin a line, or "Page size" could match inside another line. The very
    // first line has no newline before it, hence the separate test at position 0.
    const std::size_t at = output.find("\n" + field + ":");
    if (at == std::string::npos && output.rfind(field + ":", 0) != 0) return "";
    const std::size_t label = at == std::string::npos ? 0 : at + 1;
    // Values are padded with spaces after the colon: "Page size:   595 x 842 pts (A4)" gives "595
    // x 842 pts (A4)", up to the end of the line.
    const std::size_t from = output.find_first_not_of(' ', label + field.size() + 1);
    return output.substr(from, output.find('\n', from) - from);
}

std::string PageSize(const std::string& pdf) { return InfoField(pdf, "Page size"); }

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
        // The inner block destroys the file object, which flushes and closes it, before another
        // process opens the same path.
        QFile file(QString::fromStdString(pdf));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(render::WritePdf(file, render::PictureOf(fixture.scene)));
    }
    const auto& p = c.parameters;
    // The picture is the maze with 15 units of border on each side, so 400 by 300 becomes 430 by
    // 330. A square picture is not wider than tall and so counts as upright.
    const double picW = p.m_nWidth + 30, picH = p.m_nHeight + 30;
    const bool landscape = picW > picH;
    EXPECT_EQ(PageSize(pdf), landscape ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)");
    const double pageW = landscape ? kA4Long : kA4Short, pageH = landscape ? kA4Short : kA4Long;
    const double areaW = pageW - 2 * kMargin, areaH = pageH - 2 * kMargin;
    // The tighter direction sets the scale and the other is centred. For 430 by 330 on a turned
    // page, 785.2 / 430 = 1.826 and 538.6 / 330 = 1.632, so the scale is 1.632, the top stays at
    // the margin and the left moves in to about 70.05.
    const double scale = std::min(areaW / picW, areaH / picH);
    const double left = kMargin + (areaW - picW * scale) / 2, top = kMargin + (areaH - picH * scale) / 2;
    const testing_support::PageImage page = testing_support::RenderPdfPage(pdf, folder.path().string() + "/page");
    // Confirms the resolution before any pixel is looked up by it; two pixels allow for rounding
    // of the page size.
    ASSERT_NEAR(page.width, pageW * page.dpi / 72, 2);
    const testing_support::Placement at{left, top, scale};
    const maze::CarvedMaze& m = *fixture.carved;
    EXPECT_EQ(testing_support::WallsDisagreeing(page, at, m, p, c.doors), 0);
    if (!c.solution) return;
    // One flag for each cell lets the loop test both ways: red missing from the path and red found
    // off it.
    std::vector<bool> onPath(std::size_t(m.cellCount()), false);
    for (std::int32_t cell : fixture.solution.cells) onPath[cell] = true;
    for (int cell = 0; cell < m.cellCount(); ++cell) {
        const double cellW = p.m_nWidth / p.m_nCols, cellH = p.m_nHeight / p.m_nRows;
        // Cells are numbered row by row from the top left, and the extra half unit is the pixel
        // centre lines run through. With 20 columns of 20 units, cell 21 is column 1, row 1, and
        // its middle is 15.5 + 1.5 * 20 = 45.5 both ways.
        const double u = 15.5 + (cell % p.m_nCols + 0.5) * cellW, v = 15.5 + (cell / p.m_nCols + 0.5) * cellH;
        const unsigned char* rgb = testing_support::PixelAt(page, at, u, v);
        const bool red = rgb[0] > 200 && rgb[1] < 80 && rgb[2] < 80;
        EXPECT_EQ(red, bool(onPath[cell])) << "middle of cell " << cell;
    }
}

// The cases cover a wide, a tall and a square picture. Only the first draws a solution, so only it
// reaches the check for red.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PdfOfAMaze,
    testing::Values(SceneCase{{400, 300, 20, 15}, 1, {Door{Side::Top, 0}, Door{Side::Bottom, 19}}, true},
                    SceneCase{{300, 500, 15, 25}, 2, {Door{Side::Left, 3}, Door{Side::Right, 20}}, false},
                    SceneCase{{1000, 1000, 100, 100}, 3, {}, false}));  // the default maze

struct InfoRow {
    const char* name;
    double width, height;  // the picture's size in its units
    bool shaped;           // a maze of any shape, else the square grid
};

// Every page says what it is and who made it, and is an A4 page turned the
// way that shows the picture larger.
TEST(PdfInfo, NamesTheMazeAndItsMakerOnAnA4PageTurnedToThePicture) {
    const InfoRow rows[] = {{"square, wide", 430, 330, false},
                            {"square, tall", 330, 530, false},
                            {"shape, wide", 200, 120, true},
                            {"shape, tall", 120, 200, true}};
    for (const InfoRow& row : rows) {
        SCOPED_TRACE(row.name);
        const testing_support::TempFolder folder;
        const std::string pdf = folder.File("maze.pdf");
        {
            QFile file(QString::fromStdString(pdf));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            if (row.shaped) {
                // One diagonal, kept 10 units off the corners, is content enough: this test asks
                // about the page's facts and not about its ink.
                const render::Picture picture = testing_support::HandMadePicture(
                    std::int64_t(row.width), std::int64_t(row.height),
                    {testing_support::Segment({10, 10}, {row.width - 10, row.height - 10})});
                ASSERT_TRUE(render::WritePdf(file, picture));
            } else {
                // The 30 units of border come off again here, so that a row's width and height are
                // those of the finished picture: 430 asks for a maze 400 wide.
                const SceneFixture fixture(
                    SceneCase{{int(row.width) - 30, int(row.height) - 30, 20, 10}, 5, {}, false});
                ASSERT_TRUE(render::WritePdf(file, render::PictureOf(fixture.scene)));
            }
        }
        EXPECT_EQ(InfoField(pdf, "Title"), "Maze");
        EXPECT_EQ(InfoField(pdf, "Creator"), "Halvek");
        EXPECT_EQ(InfoField(pdf, "Pages"), "1");
        EXPECT_EQ(PageSize(pdf), row.width > row.height ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)");
    }
}

// The least brightness (a pixel's brightest channel) round a page pixel.
int LeastBrightness(const testing_support::PageImage& page, const shape::Point& at) {
    // Takes the darkest of nine pixels, so a line that falls a pixel aside is still found. Pure
    // red has a brightest channel of 255 and counts as bright as white, so the solution never
    // passes for a wall. The point must lie at least a pixel inside the page, as no bounds are
    // checked here.
    int least = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const unsigned char* rgb = page.At(int(at.x) + dx, int(at.y) + dy);
            least = std::min(least, int(std::max({rgb[0], rgb[1], rgb[2]})));
        }
    return least;
}

// A thick wall keeps its width and square ends, an arc of most of a turn
// follows its circle all the way and no further, and the
// solution lies in its colour under the walls.
TEST(ShapePdfPage, ShowsThickWallsArcsAndTheSolutionUnderThem) {
    using shape::Point;
    using testing_support::OnCircle;
    const Point o{140, 70};
    constexpr double kRadius = 35, kWall = 8;
    // The arc starts at -30 degrees and sweeps 300, so it ends at 270 and leaves a gap up to 330.
    // The solution runs down x = 60 through the straight wall, then right along y = 114, clear of
    // the arc.
    const render::Picture picture = testing_support::HandMadePicture(
        200, 120, {testing_support::Segment({20, 30}, {120, 30}), testing_support::Arc(o, kRadius, -30, 300)},
        {{60, 10}, {60, 114}, {110, 114}}, kWall, 6);
    const testing_support::TempFolder folder;
    const std::string pdf = folder.File("maze.pdf");
    {
        QFile file(QString::fromStdString(pdf));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(render::WritePdf(file, picture));
    }
    const testing_support::PageImage page = testing_support::RenderPdfPage(pdf, folder.File("page"));
    ASSERT_NEAR(page.width, kA4Long * page.dpi / 72, 2) << "landscape";
    const double areaW = kA4Long - 2 * kMargin, areaH = kA4Short - 2 * kMargin;
    // Here the width is the tighter side: 785.2 / 200 = 3.93 against 538.6 / 120 = 4.49.
    const double scale = std::min(areaW / 200, areaH / 120);
    const double left = kMargin + (areaW - 200 * scale) / 2, top = kMargin + (areaH - 120 * scale) / 2;
    const auto onPage = [&](Point p) {
        return Point{(left + (p.x + 0.5) * scale) * page.dpi / 72, (top + (p.y + 0.5) * scale) * page.dpi / 72};
    };
    // One dark pixel of the nine makes ink, while blank needs all nine bright. Values from 100 to
    // 230 are neither, so a half-covered edge fails whichever answer a probe expects.
    const auto ink = [&](Point p) { return LeastBrightness(page, onPage(p)) < 100; };
    const auto blank = [&](Point p) { return LeastBrightness(page, onPage(p)) > 230; };

    struct Probe {
        const char* what;
        Point at;
        bool inked;
    };
    // The wall reaches 4 units from its centre line; 3 is therefore just within it and 5.5 just
    // beyond, at the sides and past the ends alike.
    const double in = kWall / 2 - 1, out = kWall / 2 + 1.5;
    // Ends cut flush would leave (17, 30) blank, since the wall's line starts at x = 20. At 300
    // and 315 degrees the probes sit in the arc's gap. The crossing at (60, 30) must be dark,
    // which shows the wall lying over the red.
    const Probe probes[] = {
        {"thick wall, inside its upper edge", {90, 30 - in}, true},
        {"thick wall, inside its lower edge", {90, 30 + in}, true},
        {"thick wall, above it", {90, 30 - out}, false},
        {"thick wall, below it", {90, 30 + out}, false},
        {"thick wall, its square start", {20 - in, 30}, true},
        {"thick wall, past its start", {20 - out, 30}, false},
        {"thick wall, its square end", {120 + in, 30}, true},
        {"arc at its start", OnCircle(o, kRadius, -28), true},
        {"arc in its first quarter", OnCircle(o, kRadius, 45), true},
        {"arc in its second quarter", OnCircle(o, kRadius, 100), true},
        {"arc in its third quarter", OnCircle(o, kRadius, 160), true},
        {"arc, inside its band", OnCircle(o, kRadius - in, 130), true},
        {"arc, outside its band", OnCircle(o, kRadius + in, 130), true},
        {"arc, inside the circle", OnCircle(o, kRadius - out, 130), false},
        {"arc, outside the circle", OnCircle(o, kRadius + out, 130), false},
        {"arc, inside the circle early", OnCircle(o, kRadius - out, 10), false},
        {"arc, outside the circle early", OnCircle(o, kRadius + out, 10), false},
        {"arc, inside the circle midway", OnCircle(o, kRadius - out, 70), false},
        {"arc, outside the circle midway", OnCircle(o, kRadius + out, 70), false},
        {"arc in its last quarter", OnCircle(o, kRadius, 240), true},
        {"circle not swept", OnCircle(o, kRadius, 300), false},
        {"circle not swept, further", OnCircle(o, kRadius, 315), false},
        {"centre of the circle", o, false},
        {"where the solution crosses the wall", {60, 30}, true},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(probe.inked ? ink(probe.at) : blank(probe.at)) << probe.what;

    // One point on each run of the solution, both away from walls, read from the single pixel
    // there.
    for (const Point& p : {Point{60, 70}, Point{85, 114}}) {
        const Point at = onPage(p);
        const unsigned char* rgb = page.At(int(at.x), int(at.y));
        EXPECT_TRUE(rgb[0] > 200 && rgb[1] < 80 && rgb[2] < 80)
            << "solution at " << p.x << "," << p.y << ": " << int(rgb[0]) << " " << int(rgb[1]) << " " << int(rgb[2]);
    }
}

// A device that takes the first `room` bytes and refuses every write after.
class FullDevice : public QIODevice {
public:
    // Opens itself, so it can be written to as soon as it is made.
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    qint64 taken = 0;
    int refusals = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        // A block is taken whole or not at all. With room for 100 and 60 taken, a block of 50 is
        // refused and the count stays at 60, so it cannot pass the room.
        if (taken + size > room_) {
            ++refusals;
            return -1;
        }
        taken += size;
        return size;
    }

private:
    qint64 room_;
};

// A device that refuses a write fails the document at once: nothing is
// written to it after the refusal, and the writer says it failed.
TEST(PdfOnAFullDevice, StopsAtTheFirstRefusedWrite) {
    // Both pictures have to fill more than the largest room below, 200000 bytes, or no write would
    // be refused and the test would fail.
    const SceneFixture fixture(SceneCase{{900, 900, 300, 300}, 9, {}, true});
    std::vector<shape::SideDrawing> walls;
    for (int k = 0; k < 100000; ++k)
        walls.push_back(testing_support::Segment({double(k % 997), double(k % 1009)}, {double(k % 991), 1000}));
    const render::Picture picture = testing_support::HandMadePicture(1000, 1000, std::move(walls));
    // No room refuses the first bytes, 100 bytes fail early on and 200000 in the midst of the
    // drawing.
    for (const qint64 room : {qint64{0}, qint64{100}, qint64{200000}}) {
        for (const bool shaped : {false, true}) {
            SCOPED_TRACE(std::to_string(room) + " bytes of room" + (shaped ? ", shape" : ", square"));
            FullDevice device(room);
            EXPECT_FALSE(shaped ? render::WritePdf(device, picture) : render::WritePdf(device, render::PictureOf(fixture.scene)));
            // Zero would mean the document fitted after all, and two that the writer went on after
            // being refused.
            EXPECT_EQ(device.refusals, 1);
            EXPECT_LE(device.taken, room);
        }
    }
}

} // namespace
