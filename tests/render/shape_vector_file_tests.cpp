/*
 * Runs render::WriteVectorFile against real files in a temporary folder, once per row of kFormats,
 * with pictures put together by hand instead of carved mazes. A test prepares the folder, usually
 * with an older file at the target path, lets the write succeed, fail or be stopped, and then
 * checks both the returned result and what the folder holds. Counting the folder's entries is what
 * reveals a leftover temporary file, since reading the target path alone would not.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "render/write_vector_file.h"
#include "tests/render/shape_primitives.h"
#include "tests/support/temp_folder.h"

using render::VectorFormat;
using testing_support::Arc;
using testing_support::HandMadePicture;
using testing_support::Segment;

namespace {

// A file that cannot be opened reads as an empty string, so comparing with known text also catches
// a file that has vanished.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts direct children only. The folder must exist, as directory_iterator throws otherwise.
std::size_t Entries(const std::filesystem::path& folder) {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

render::Picture SmallPicture() {
    return HandMadePicture(120, 90, {Arc({60, 45}, 30, 0, 270), Segment({10, 10}, {110, 10})}, {{10, 80}, {110, 80}}, 2, 4);
}

struct FormatCase {
    VectorFormat format;
    const char* start;     // how the document begins
    const char* document;  // as a message names it
};

// Each test here loops over these rows, so a format added to the table goes through all of them.
// The document text is compared word for word with the writer's message.
const FormatCase kFormats[] = {{VectorFormat::Svg, "<?xml", "SVG document"}, {VectorFormat::Pdf, "%PDF-", "PDF document"}};

// A written picture replaces the file whole, and leaves nothing else beside it.
TEST(ShapeVectorFile, ReplacesTheFileWhole) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.document);
        const testing_support::TempFolder folder;
        const std::string path = folder.File("maze");
        // The unnamed stream closes at the end of this statement, so the old text is on disk
        // before the write begins.
        std::ofstream(path) << "an older file, longer than nothing";
        const render::VectorWriteResult written = render::WriteVectorFile(c.format, SmallPicture(), platform::kWhite, path);
        ASSERT_TRUE(written.ok) << written.reason;
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a prefix test.
        EXPECT_EQ(Contents(path).rfind(c.start, 0), 0u);
        EXPECT_EQ(Entries(folder.path()), 1u);
    }
}

// Memory running out while the walls are handed over fails the write as
// memory, keeps the older file as it was, and leaves no temporary file.
TEST(ShapeVectorFile, RunningOutOfMemoryKeepsTheOlderFile) {
    const render::Picture whole = SmallPicture();
    render::Picture failing = whole;
    // The strokes are all handed over before the throw, so the failure comes when the writer has
    // already taken output. It must call whole.walls, since failing.walls would call itself
    // without end. The bool return type is spelled out because a body with no return statement
    // would be deduced as void.
    failing.walls = [&whole](const render::StrokeEmit& take, const render::DrawProgress& progress) -> bool {
        whole.walls(take, progress);
        throw std::bad_alloc();
    };
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.document);
        const testing_support::TempFolder folder;
        const std::string path = folder.File("maze");
        const std::string older = "an older file, longer than nothing";
        std::ofstream(path) << older;
        const render::VectorWriteResult written = render::WriteVectorFile(c.format, failing, platform::kWhite, path);
        EXPECT_FALSE(written.ok);
        EXPECT_TRUE(written.outOfMemory);
        EXPECT_EQ(written.reason, std::string("not enough memory to write the ") + c.document);
        EXPECT_EQ(Contents(path), older);
        EXPECT_EQ(Entries(folder.path()), 1u);
    }
}

// A folder that is not there is named by the system's error, and nothing
// is made.
TEST(ShapeVectorFile, AMissingFolderFailsWithTheSystemsError) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.document);
        const testing_support::TempFolder folder;
        const render::VectorWriteResult written =
            render::WriteVectorFile(c.format, SmallPicture(), platform::kWhite, folder.File("missing/maze"));
        EXPECT_FALSE(written.ok);
        EXPECT_FALSE(written.outOfMemory);
        EXPECT_EQ(written.code, ENOENT);
        EXPECT_FALSE(written.reason.empty());
        // Zero entries means that the "missing" folder was not created on the way either.
        EXPECT_EQ(Entries(folder.path()), 0u);
    }
}

} // namespace

// Progress goes up to its total, and a stop at any report keeps the older
// file and leaves no temporary one.
TEST(ShapeVectorFile, ProgressIsToldAndAStopKeepsTheOlderFile) {
    // Enough walls for several reports: one every 4096 walls.
    std::vector<shape::SideDrawing> walls;
    // Lays the walls on a grid of 100 by 100, each half a unit long, so that no two touch: wall
    // 257 runs from (67, 12) to (67.5, 12).
    for (int i = 0; i < 10000; ++i)
        walls.push_back(Segment({10.0 + i % 100, 10.0 + i / 100}, {10.5 + i % 100, 10.0 + i / 100}));
    render::Picture picture = HandMadePicture(200, 200, {}, {}, 1, 1);
    picture.walls = testing_support::HandMadeWalls(walls, 10000);
    for (const FormatCase& c : kFormats) {
        for (const int stopAt : {0, 1, 2, -1}) {
            SCOPED_TRACE(std::string(c.document) + ", stop at report " + std::to_string(stopAt));
            const testing_support::TempFolder folder;
            const std::string path = folder.File("maze");
            const std::string older = "an older file, longer than nothing";
            std::ofstream(path) << older;
            std::vector<std::int64_t> told;
            const render::VectorWriteResult written =
                render::WriteVectorFile(c.format, picture, platform::kWhite, path, [&](std::int64_t done, std::int64_t total) {
                    EXPECT_EQ(total, 10000);
                    EXPECT_TRUE(told.empty() || done > told.back());
                    told.push_back(done);
                    // The report just recorded has index size - 1, so returning false there stops
                    // the write at report stopAt. An index is never negative, so -1 lets the write
                    // finish.
                    return static_cast<int>(told.size()) - 1 != stopAt;
                });
            EXPECT_EQ(Entries(folder.path()), 1u);
            if (stopAt < 0) {
                ASSERT_TRUE(written.ok) << written.reason;
                // Two full batches of 4096 and a last one of 1808. Report 2 is therefore the final
                // one, and the loop also covers a stop when all the walls are already drawn.
                EXPECT_EQ(told, (std::vector<std::int64_t>{4096, 8192, 10000}));
                EXPECT_EQ(Contents(path).rfind(c.start, 0), 0u);
            } else {
                EXPECT_FALSE(written.ok);
                EXPECT_TRUE(written.cancelled);
                EXPECT_EQ(Contents(path), older);
            }
        }
    }
}
