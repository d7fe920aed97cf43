#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "maze/door.h"
#include "shape/shape_doors.h"
#include "shape/shaped_maze.h"
#include "tests/cli/cli_run.h"
#include "tests/support/bitmap_reader.h"
#include "tests/support/temp_folder.h"

namespace {

using cli_test::RunCli;
using cli_test::Slurp;

constexpr std::uint32_t kWall = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;

struct ShapeCase {
    const char* name;
    const char* options;  // after the size and seed
    shape::ShapeKind kind;
    maze::MazeParameters parameters;
    const char* maskText;  // nullptr: no mask
};

const ShapeCase kCases[] = {
    {"hex", "--shape hex", shape::ShapeKind::Hex, {400, 300, 12, 9}, nullptr},
    {"triangle", "--shape triangle", shape::ShapeKind::Triangle, {420, 300, 12, 6}, nullptr},
    {"circle", "--shape circle", shape::ShapeKind::Circle, {400, 400, 1, 6}, nullptr},
    {"hex under a text", "--shape hex --mask-text 口", shape::ShapeKind::Hex, {400, 400, 30, 30}, "口"},
    {"square thick walls", "--wall 3 --algorithm sidewinder", shape::ShapeKind::Rect, {300, 240, 10, 8}, nullptr},
};

std::string SizeOf(const maze::MazeParameters& p) {
    return "--width " + std::to_string(p.m_nWidth) + " --height " + std::to_string(p.m_nHeight) + " --cols " +
           std::to_string(p.m_nCols) + " --rows " + std::to_string(p.m_nRows);
}

// The graph the command draws: the library's, made from the same request.
shape::ShapedMaze LibraryMaze(const ShapeCase& c, maze::Algorithm algorithm) {
    shape::ShapedMazeRequest request;
    request.kind = c.kind;
    request.parameters = c.parameters;
    request.algorithm = algorithm;
    request.seed = 9;
    request.solution = true;
    if (c.maskText) request.mask = shape::MaskSource{shape::MaskSource::Kind::Text, c.maskText};
    shape::ShapedMazeResult made = shape::MakeShapedMaze(request);
    EXPECT_TRUE(made.maze) << made.reason;
    return std::move(*made.maze);
}

// Whether a pixel within one of (x, y) is wall: a slanted or curved line's
// pixel nearest its middle may lie a row or a column off the rounded middle.
bool WallNear(const testing_support::ReadBitmap& picture, shape::Point at) {
    const auto x0 = static_cast<std::int32_t>(std::lround(at.x));
    const auto y0 = static_cast<std::int32_t>(std::lround(at.y));
    for (std::int32_t y = y0 - 1; y <= y0 + 1; ++y)
        for (std::int32_t x = x0 - 1; x <= x0 + 1; ++x)
            if (picture.At(x, y) == kWall) return true;
    return false;
}

TEST(CliShapes, ThePictureShowsTheMazeItsJsonDescribes) {
    for (const ShapeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        const std::string common = SizeOf(c.parameters) + " --seed 9 --solution " + c.options;
        ASSERT_EQ(RunCli(folder, common + " -o maze.json").status, 0);
        const auto run = RunCli(folder, common + " --depth 24 -o maze.bmp");
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json json = nlohmann::json::parse(Slurp(folder.File("maze.json")));
        const auto picture = testing_support::ReadBitmapFile(folder.File("maze.bmp"));
        ASSERT_TRUE(picture);

        const maze::Algorithm algorithm = *maze::AlgorithmNamed(json["algorithm"].get<std::string>());
        const shape::ShapedMaze library = LibraryMaze(c, algorithm);
        const shape::MazeGraph& graph = *library.graph;
        ASSERT_EQ(json["cells"], graph.cellCount());
        std::set<std::pair<std::int32_t, std::int32_t>> open;
        for (const auto& pair : json["openings"]) open.emplace(pair[0].get<std::int32_t>(), pair[1].get<std::int32_t>());
        EXPECT_EQ(std::ssize(open), std::ssize(json["openings"])) << "an opening listed twice";

        for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
            const auto& sides = json["neighbours"][static_cast<std::size_t>(cell)];
            ASSERT_EQ(std::ssize(sides), graph.SideCount(cell));
            for (int side = 0; side < graph.SideCount(cell); ++side) {
                const std::int32_t other = sides[static_cast<std::size_t>(side)];
                ASSERT_EQ(other, graph.Neighbour(cell, side));
                if (other == shape::MazeGraph::kOutside || other < cell) continue;
                const bool isOpen = open.contains({cell, other});
                const shape::Point middle = shape::SideMiddle(graph.Side(cell, side));
                EXPECT_EQ(WallNear(*picture, middle), !isOpen) << "cell " << cell << " side " << side;
            }
        }
        const auto& centres = json["centres"];
        for (const std::int32_t cell : json["solution"]) {
            const double x = centres[static_cast<std::size_t>(cell)][0];
            const double y = centres[static_cast<std::size_t>(cell)][1];
            EXPECT_EQ(picture->At(static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))),
                      kRed)
                << "solution cell " << cell;
        }
        // A perfect maze over each part: one opening fewer than its cells, and doors.
        const std::int64_t doors = std::count_if(open.begin(), open.end(), [](const auto& p) { return p.second < 0; });
        EXPECT_EQ(std::ssize(open) - doors, graph.cellCount() - library.parts);
    }
}

TEST(CliShapes, RefusesWhatAShapeCannotDo) {
    struct Refusal {
        const char* arguments;
        int status;
        const char* message;
    };
    const Refusal refusals[] = {
        {"--shape hex --algorithm eller", 2, "--algorithm eller carves square grids only"},
        {"--mask-text Hi --algorithm division", 2, "--algorithm division carves square grids only"},
        {"--shape hex --entrance top:0", 2, "--entrance: 'top:0' is not outer:INDEX or centre"},
        {"--shape hex --entrance centre", 2, "--entrance"},
        {"--shape circle --exit outer:99", 2, "--exit: 'outer:99' is outside the shape"},
        {"--shape triangle --format txt", 2, "--format txt draws square grids only"},
        {"--shape hex --entrance outer:3 --exit outer:3", 2, "--exit: 'outer:3' is the same door as --entrance"},
        {"--shape circle --entrance centre --exit centre", 2, "--exit: 'centre' is the same door as --entrance"},
        // Two names of one outer side of the square grid.
        {"--entrance top:0 --exit outer:0", 2, "--exit: 'outer:0' is the same door as --entrance 'top:0'"},
        {"--wall 3 --entrance right:2 --exit right:2", 2, "--exit: 'right:2' is the same door as --entrance"},
        {"--mask a.png --mask-text b", 2, "--mask and --mask-text cannot go together"},
        {"--shape hex --mask missing.png", 1, "missing.png"},
        {"--shape hex --mask-text ' '", 1, "halvek-cli: "},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.arguments);
        testing_support::TempFolder folder;
        const auto run = RunCli(folder, std::string("--width 100 --height 100 --cols 10 --rows 10 ") + r.arguments);
        EXPECT_EQ(run.status, r.status) << run.err;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(cli_test::FilesIn(folder).empty());
    }
}

void PutBig(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

void PutChunk(std::string& file, const char* type, const std::string& data) {
    PutBig(file, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    file += body;
    PutBig(file, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// A 64 x 48 grey PNG of 4 KB of pixels whose image data inflates to 256 MiB
// more: under 300 KB on disk.
std::string DeflateBomb() {
    std::string file = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBig(header, 64);
    PutBig(header, 48);
    header += std::string("\x08\0\0\0\0", 5);
    PutChunk(file, "IHDR", header);
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, 9), Z_OK);
    std::vector<Bytef> zeros(1 << 20, 0), out(1 << 16);
    std::string packed;
    for (int mebibyte = 0; mebibyte <= 256; ++mebibyte) {
        stream.next_in = zeros.data();
        stream.avail_in = uInt(zeros.size());
        const int flush = mebibyte == 256 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            packed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", "");
    return file;
}

// Masks from strangers: refused with their reason in one line, quickly, in
// a little memory, and with no wait for a writer that never comes.
TEST(CliShapes, RefusesHostileMaskPicturesInBoundedMemoryAndTime) {
    testing_support::TempFolder folder;
    std::ofstream(folder.File("bomb.png"), std::ios::binary) << DeflateBomb();
    std::string bitmap = "BM";
    for (const std::uint32_t field : {54u + 120 * 30, 0u, 54u, 40u, 40u, 30u}) bitmap.append(reinterpret_cast<const char*>(&field), 4);
    bitmap += std::string("\x01\0\x18\0", 4) + std::string(24, '\0') + std::string(120 * 30, '\0');
    std::ofstream(folder.File("cut.bmp"), std::ios::binary) << bitmap.substr(0, bitmap.size() / 2);
    ASSERT_EQ(::mkfifo(folder.File("pipe.png").c_str(), 0600), 0);
    struct Refusal {
        const char* mask;
        const char* message;
    };
    const Refusal refusals[] = {
        {"bomb.png", "bomb.png is a damaged picture: the image data goes on past the picture"},
        {"cut.bmp", "cut.bmp is a damaged picture: the file ends before its last row"},
        {"pipe.png", "pipe.png is not a regular file"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.mask);
        // 40 MB of address space is room for the program and the mask, not
        // for the image data the bomb claims.
        const auto run = RunCli(folder, std::string("--cols 20 --rows 20 --output m.png --mask ") + r.mask,
                                "ulimit -v 40000 && timeout 60");
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(CliShapes, DoorsAreNamedByTheirOuterSideOrTheCentre) {
    testing_support::TempFolder folder;
    const auto run = RunCli(folder, "--shape circle --rows 5 --width 300 --height 300 --seed 4 --entrance centre "
                                    "--exit outer:7 --stats");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json stats = nlohmann::json::parse(run.out);
    EXPECT_EQ(stats["entrance"], "centre");
    EXPECT_EQ(stats["exit"], "outer:7");
    EXPECT_EQ(stats["shape"], "circle");
    EXPECT_GE(stats["solution_length"].get<int>(), 6);  // from the middle out through five rings at least
}

// --doors longest on every shape: outer sides, and on the square grid with
// thick walls the same doors as with thin ones.
TEST(CliShapes, LongestDoorsAreOuterSidesOnEveryShape) {
    const char* shapes[] = {"--shape hex", "--shape triangle", "--shape circle", "--mask-text i口 --cols 40"};
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        testing_support::TempFolder folder;
        const auto run = RunCli(folder, std::string("--width 300 --height 300 --rows 8 --seed 3 --doors longest "
                                                    "--stats ") + shape);
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json stats = nlohmann::json::parse(run.out);
        EXPECT_TRUE(stats["entrance"].get<std::string>().starts_with("outer:"));
        EXPECT_TRUE(stats["exit"].get<std::string>().starts_with("outer:"));
        EXPECT_NE(stats["entrance"], stats["exit"]);
    }
    testing_support::TempFolder folder;
    const std::string square = "--cols 12 --rows 9 --seed 6 --doors longest --stats";
    const auto thin = RunCli(folder, square);
    const auto thick = RunCli(folder, square + " --wall 3");
    ASSERT_EQ(thin.status, 0) << thin.err;
    ASSERT_EQ(thick.status, 0) << thick.err;
    const nlohmann::json thinStats = nlohmann::json::parse(thin.out), thickStats = nlohmann::json::parse(thick.out);
    EXPECT_EQ(thinStats["solution_length"], thickStats["solution_length"]);
    const std::optional<maze::Door> entrance = maze::ParseDoor(thinStats["entrance"].get<std::string>()).door;
    ASSERT_TRUE(entrance);
    const maze::SquareGrid grid(12, 9);
    const maze::PlacedDoor placed{maze::DoorCell(*entrance, 12, 9), maze::SquareGrid::SideOf(maze::OutwardSide(entrance->side))};
    EXPECT_EQ(thickStats["entrance"], "outer:" + std::to_string(grid.OuterIndexOf(placed.cell, placed.side)));
}

TEST(CliShapes, ThickWallsDrawTheMazeThePlainPictureDraws) {
    // The same seed and algorithm carve the same square maze, whatever its walls.
    testing_support::TempFolder folder;
    constexpr std::int32_t kCols = 8;
    const auto printed = RunCli(folder, "--cols 8 --rows 6 --seed 12 --algorithm kruskal --openings");
    ASSERT_EQ(printed.status, 0);
    ASSERT_EQ(RunCli(folder, "--cols 8 --rows 6 --seed 12 --algorithm kruskal --wall 4 -o thick.json").status, 0);
    std::set<std::pair<std::int32_t, std::int32_t>> plain;
    std::istringstream lines(printed.out);
    std::int32_t cell = 0;
    std::string direction;
    while (lines >> cell >> direction) {
        const std::int32_t other = direction == "Up"     ? cell - kCols
                                   : direction == "Down" ? cell + kCols
                                   : direction == "Left" ? cell - 1
                                                         : cell + 1;
        plain.insert({std::min(cell, other), std::max(cell, other)});
    }
    std::set<std::pair<std::int32_t, std::int32_t>> thick;
    const nlohmann::json json = nlohmann::json::parse(Slurp(folder.File("thick.json")));
    for (const auto& pair : json["openings"]) thick.emplace(pair[0].get<std::int32_t>(), pair[1].get<std::int32_t>());
    EXPECT_EQ(plain.size(), 47u);
    EXPECT_EQ(thick, plain);
}

// Without doors, a maze that falls into parts has its solution, and the
// figures of it, in its largest part, as its picture does.
TEST(CliShapes, FiguresOfAMazeInPartsAreThoseOfItsLargestPart) {
    struct Row {
        const char* options;
        int parts;
    };
    const Row rows[] = {
        {"--shape triangle --cols 1 --rows 50", 25},  // a row's one triangle meets only one other
        {"--shape hex --mask-text 二 --width 400 --height 400 --cols 30 --rows 30", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.options);
        testing_support::TempFolder folder;
        const auto run = RunCli(folder, std::string(row.options) + " --seed 2 --stats");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const nlohmann::json stats = nlohmann::json::parse(run.out);
        EXPECT_EQ(stats["parts"], row.parts);
        EXPECT_GE(stats["solution_length"].get<int>(), 2);
        EXPECT_EQ(stats["entrance"], nullptr);
        const auto drawn = RunCli(folder, std::string(row.options) + " --seed 2 --solution -o solved.bmp");
        EXPECT_EQ(drawn.status, 0) << drawn.err;
    }
}

} // namespace
