/*
 * Checks WriteVectorFile on scenes of carved mazes, mainly its progress reports and what a stop
 * leaves on disk. The tests write through Write, which records the reports and can answer one of
 * them with a stop, or call the writer directly when no reports are wanted. The recorded totals
 * also show how the scale is shared between walls and solution. The last test goes through the
 * whole table of output formats to see which ones the writer accepts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/write_vector_file.h"
#include "tests/render/scene_fixture.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

using maze::Door;
using maze::Side;
using testing_support::SceneCase;
using testing_support::SceneFixture;

namespace {

struct Report {
    std::int64_t done, total;
};

// A missing file reads as an empty string.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The order of the names is not specified, so comparing the result with a fixed list works only
// for a folder with at most one file.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// Big enough for many batches of lines, with a solution long enough for a
// batch of its own.
const SceneCase kBig{{3000, 3000, 300, 300}, 7, {Door{Side::Top, 0}, Door{Side::Bottom, 299}}, true};

// Writes `format` at `path` and records every report, stopping at report
// `stopAt` (counted from 1; never when 0).
render::VectorWriteResult Write(render::VectorFormat format, const render::MazeScene& scene, const std::string& path,
                                std::vector<Report>& reports, std::size_t stopAt = 0) {
    // The report is recorded before the comparison, so the one that stops the write is counted
    // too: with stopAt 1 the first report makes the size 1 and returns false. The size is at least
    // 1 by then, so 0 never matches.
    return render::WriteVectorFile(format, render::PictureOf(scene), platform::kWhite, path,
                                   [&](std::int64_t done, std::int64_t total) {
                                       reports.push_back({done, total});
                                       return reports.size() != stopAt;
                                   });
}

struct ProgressRow {
    render::VectorFormat format;
    bool solution;
};

// Reported after each batch, on one scale that does not change, never going
// back, and ending at the total; the file is the one written without it.
TEST(VectorProgress, IsReportedBatchByBatchUpToTheTotal) {
    const ProgressRow rows[] = {{formats::Format::Svg, false}, {formats::Format::Svg, true},
                                {formats::Format::Pdf, false}, {formats::Format::Pdf, true}};
    for (const ProgressRow& row : rows) {
        SceneCase c = kBig;
        c.solution = row.solution;
        const SceneFixture fixture(c);
        const testing_support::TempFolder folder;
        std::vector<Report> reports;
        const std::string name = std::string(formats::InfoOf(row.format).name) + (row.solution ? " with solution" : "");
        ASSERT_TRUE(Write(row.format, fixture.scene, folder.File("m"), reports).ok) << name;
        ASSERT_GT(reports.size(), 5u) << name;
        for (std::size_t k = 0; k < reports.size(); ++k) {
            EXPECT_EQ(reports[k].total, reports.front().total) << name << " report " << k;
            // Equal neighbours are allowed here; only a step backwards fails.
            EXPECT_GE(reports[k].done, k > 0 ? reports[k - 1].done : 0) << name << " report " << k;
        }
        EXPECT_EQ(reports.back().done, reports.back().total) << name;
        // Only SVG is compared byte for byte with a file written without progress; for PDF the
        // reports alone are checked.
        if (row.format == formats::Format::Svg) {
            ASSERT_TRUE(render::WriteVectorFile(row.format, render::PictureOf(fixture.scene), platform::kWhite, folder.File("plain")).ok);
            // Compared inside EXPECT_TRUE so that a failure does not print two large documents.
            EXPECT_TRUE(Slurp(folder.File("m")) == Slurp(folder.File("plain"))) << name;
        }
    }
}

// The solution has its share of the scale after the walls': a stop there
// still stops the file.
TEST(VectorProgress, TheSolutionComesLastOnTheScale) {
    SceneCase plain = kBig;
    plain.solution = false;
    // The same maze settings with and without a solution, so the difference between the two totals
    // is the solution's share.
    const SceneFixture with(kBig), without(plain);
    const testing_support::TempFolder folder;
    std::vector<Report> withReports, withoutReports;
    ASSERT_TRUE(Write(formats::Format::Svg, with.scene, folder.File("a.svg"), withReports).ok);
    ASSERT_TRUE(Write(formats::Format::Svg, without.scene, folder.File("b.svg"), withoutReports).ok);
    const std::int64_t walls = withoutReports.back().total;
    // The solution adds one unit per cell of its path: a path of 1000 cells makes the total 1000
    // larger than that of the walls alone.
    EXPECT_EQ(withReports.back().total, walls + std::int64_t(with.solution.cells.size()));
    // A solution that fitted in one polyline would give the checks below no batches of its own to
    // find, so the test ends here if the scene is too small.
    ASSERT_GT(with.solution.cells.size(), render::kPointsPerPolyline) << "a solution of more than one polyline";
    EXPECT_GT(withReports.size(), withoutReports.size() + 1);
    // The last report always stands at the total, so the one before it is examined: it must
    // already lie past the walls' share.
    EXPECT_GT(withReports[withReports.size() - 2].done, walls) << "the solution's own batches are reported";
}

struct StopRow {
    render::VectorFormat format;
    const char* when;  // first, middle or last report
    bool oldFile;      // a file was at the path before
};

// Stopped at any report, the writing says so and leaves the path as it was,
// with no temporary file beside it.
TEST(VectorProgress, StoppingLeavesNoFileBehind) {
    const StopRow rows[] = {
        {formats::Format::Svg, "first", true},  {formats::Format::Svg, "middle", false},
        {formats::Format::Svg, "last", true},   {formats::Format::Pdf, "first", false},
        {formats::Format::Pdf, "middle", true}, {formats::Format::Pdf, "last", true},
    };
    const SceneFixture fixture(kBig);
    for (const StopRow& row : rows) {
        const std::string name = std::string(formats::InfoOf(row.format).name) + " stopped at the " + row.when;
        const testing_support::TempFolder folder;
        const std::string path = folder.File("m");
        // A first run without a stop tells how many reports there are, so that the middle and last
        // can be found. It relies on the second run reporting the same number of times.
        std::vector<Report> all;
        ASSERT_TRUE(Write(row.format, fixture.scene, folder.File("whole"), all).ok);
        // Has to go before the real run, since the folder's listing is compared exactly
        // afterwards.
        fs::remove(folder.File("whole"));
        if (row.oldFile) std::ofstream(path) << "the old picture";
        const std::string when = row.when;
        // Counted from 1, as Write expects: of 21 reports, the first is 1, the middle 10 and the
        // last 21. A single report would make the middle 0, which never stops, so the scene must
        // give at least two.
        const std::size_t stopAt = when == "first" ? 1 : when == "middle" ? all.size() / 2 : all.size();
        std::vector<Report> reports;
        const render::VectorWriteResult written = Write(row.format, fixture.scene, path, reports, stopAt);
        // This holds for the last report as well: a stop there cancels the file although all of it
        // has been drawn.
        EXPECT_FALSE(written.ok) << name;
        EXPECT_TRUE(written.cancelled) << name;
        EXPECT_FALSE(written.outOfMemory) << name;
        EXPECT_EQ(reports.size(), stopAt) << name << ": nothing more is drawn after the stop";
        if (row.oldFile) {
            EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"m"}) << name;
            EXPECT_EQ(Slurp(path), "the old picture") << name;
        } else {
            EXPECT_TRUE(FilesIn(folder.path()).empty()) << name;
        }
    }
}

// The writer draws lines only; the table's other families are refused
// before the path is touched.
TEST(VectorDispatch, OtherFamiliesAreRefusedWithoutTouchingThePath) {
    const SceneFixture fixture({{40, 30, 4, 3}, 1, {}, false});
    // Walks the table itself, so a format added there is tested without a change here.
    for (const formats::FormatInfo& info : formats::kOutputFormats) {
        const testing_support::TempFolder folder;
        const render::VectorWriteResult written =
            render::WriteVectorFile(info.format, render::PictureOf(fixture.scene), platform::kWhite, folder.File("m"));
        const std::string name(info.name);
        if (info.family == formats::Family::Vector) {
            EXPECT_TRUE(written.ok) << name << ": " << written.reason;
            EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"m"}) << name;
            // Both openings are five characters long. Any vector format other than SVG is expected
            // to begin as a PDF, so a third one needs its own opening here.
            EXPECT_EQ(Slurp(folder.File("m")).substr(0, 5), info.format == formats::Format::Svg ? "<?xml" : "%PDF-");
        } else {
            EXPECT_FALSE(written.ok) << name;
            // A refusal must not look like a stop by the user; the reason carries the difference.
            EXPECT_FALSE(written.cancelled) << name;
            EXPECT_EQ(written.reason, "a " + std::string(info.document) + " is not drawn as lines") << name;
            EXPECT_TRUE(FilesIn(folder.path()).empty()) << name;
        }
    }
}

} // namespace
