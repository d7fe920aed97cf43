#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <tuple>
#include <set>
#include <vector>

#include "maze/carve_maze.h"
#include "maze/wall_runs.h"
#include "tests/support/standing_walls.h"

using maze::Direction;
using maze::Door;
using maze::Side;

namespace {

struct RunCase {
    std::int32_t cols;
    std::int32_t rows;
    std::uint32_t seed;
    maze::Doors doors;
};

using testing_support::Standing;

std::ostream& operator<<(std::ostream& out, const RunCase& c) {
    out << c.cols << "x" << c.rows << " seed " << c.seed;
    for (const auto& door : {c.doors.entrance, c.doors.exit})
        if (door) out << " " << maze::NameOf(door->side) << ":" << door->index;
    return out;
}

class WallRunsOfGrids : public testing::TestWithParam<RunCase> {};

// Every standing segment lies in exactly one run, no open one in any, and
// runs on one line never touch, so each is as long as it can be.
TEST_P(WallRunsOfGrids, CoverTheStandingWallsExactlyAndAreMaximal) {
    const RunCase& c = GetParam();
    const maze::CarveOutcome outcome = maze::Carve(c.cols, c.rows, c.seed);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    const maze::CarvedMaze& m = *outcome.maze;
    // Segment key: horizontal, line, position along it.
    std::map<std::tuple<bool, std::int32_t, std::int32_t>, int> covered;
    std::map<std::pair<bool, std::int32_t>, std::set<std::int32_t>> ends, starts;
    maze::ForEachWallRun(m, c.doors, [&](const maze::WallRun& run) {
        ASSERT_LT(run.from, run.to);
        for (std::int32_t k = run.from; k < run.to; ++k) ++covered[{run.horizontal, run.line, k}];
        ends[{run.horizontal, run.line}].insert(run.to);
        starts[{run.horizontal, run.line}].insert(run.from);
    });
    const auto count = [&](bool horizontal, std::int32_t line, std::int32_t k) {
        const auto it = covered.find({horizontal, line, k});
        return it == covered.end() ? 0 : it->second;
    };
    for (std::int32_t r = 0; r < c.rows; ++r)
        for (std::int32_t col = 0; col < c.cols; ++col) {
            const std::int32_t cell = r * c.cols + col;
            EXPECT_EQ(count(true, r, col), Standing(m, c.doors, cell, Direction::Up) ? 1 : 0) << "top of " << cell;
            EXPECT_EQ(count(false, col, r), Standing(m, c.doors, cell, Direction::Left) ? 1 : 0) << "left of " << cell;
            if (r == c.rows - 1) {
                EXPECT_EQ(count(true, c.rows, col), Standing(m, c.doors, cell, Direction::Down) ? 1 : 0);
            }
            if (col == c.cols - 1) {
                EXPECT_EQ(count(false, c.cols, r), Standing(m, c.doors, cell, Direction::Right) ? 1 : 0);
            }
        }
    for (const auto& [line, lineEnds] : ends)
        for (std::int32_t end : lineEnds) EXPECT_FALSE(starts[line].count(end)) << "two runs meet at " << end;
}

INSTANTIATE_TEST_SUITE_P(
    Grids, WallRunsOfGrids,
    testing::Values(RunCase{1, 1, 1, {}}, RunCase{1, 1, 1, {Door{Side::Top, 0}, Door{Side::Right, 0}}},
                    RunCase{3, 2, 1, {}}, RunCase{17, 1, 2, {Door{Side::Left, 0}, Door{Side::Right, 0}}},
                    RunCase{1, 17, 3, {Door{Side::Top, 0}, Door{Side::Bottom, 0}}},
                    RunCase{30, 20, 4, {Door{Side::Top, 29}, Door{Side::Bottom, 0}}},
                    RunCase{30, 20, 5, {Door{Side::Left, 19}, Door{Side::Right, 0}}},
                    RunCase{30, 20, 6, {Door{Side::Top, 3}, Door{Side::Top, 4}}}));  // two doors side by side

struct WindowCase {
    const char* name;
    maze::CellWindow window;
};

// A 30 × 20 maze with doors on every side the windows below touch.
const maze::Doors kWindowDoors{Door{Side::Left, 7}, Door{Side::Bottom, 12}};

const WindowCase kWindowCases[] = {
    {"the whole grid", {0, 0, 30, 20}},
    {"inside, away from every edge", {5, 4, 17, 11}},
    {"along the left edge, over a door", {0, 3, 6, 12}},
    {"along the bottom edge, over a door", {10, 15, 25, 20}},
    {"one cell", {13, 9, 14, 10}},
    {"one column", {22, 0, 23, 20}},
    {"one row", {0, 19, 30, 20}},
    {"empty", {8, 8, 8, 12}},
};

class WallRunsInWindows : public testing::TestWithParam<WindowCase> {};

// A window's runs are the whole maze's runs cut at the window's edges:
// the same walls, no more, and only those along the window's lattice lines.
TEST_P(WallRunsInWindows, AreTheWholeMazesRunsCutAtTheWindow) {
    const maze::CellWindow& w = GetParam().window;
    const maze::CarveOutcome outcome = maze::Carve(30, 20, 11);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    const maze::CarvedMaze& m = *outcome.maze;
    std::set<std::tuple<bool, std::int32_t, std::int32_t, std::int32_t>> expected, cut;
    // A window without cells has no walls, not even along its lines.
    const bool hasCells = w.colBegin < w.colEnd && w.rowBegin < w.rowEnd;
    maze::ForEachWallRun(m, kWindowDoors, [&](const maze::WallRun& run) {
        const bool onLine = run.horizontal ? run.line >= w.rowBegin && run.line <= w.rowEnd
                                           : run.line >= w.colBegin && run.line <= w.colEnd;
        const std::int32_t from = std::max(run.from, run.horizontal ? w.colBegin : w.rowBegin);
        const std::int32_t to = std::min(run.to, run.horizontal ? w.colEnd : w.rowEnd);
        if (hasCells && onLine && from < to) expected.insert({run.horizontal, run.line, from, to});
    });
    maze::ForEachWallRunIn(m, kWindowDoors, w, [&](const maze::WallRun& run) {
        EXPECT_TRUE(cut.insert({run.horizontal, run.line, run.from, run.to}).second) << "a run twice";
    });
    EXPECT_EQ(cut, expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, WallRunsInWindows, testing::ValuesIn(kWindowCases),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The whole grid as the window hands out the same runs in the same order,
// which the pictures drawn from them rely on to stay as they were.
TEST(WallRunsInWindows, WholeGridKeepsTheOrderOfTheRuns) {
    const maze::CarveOutcome outcome = maze::Carve(23, 17, 5);
    ASSERT_EQ(outcome.result, maze::CarveResult::Done);
    std::vector<maze::WallRun> whole, windowed;
    maze::ForEachWallRun(*outcome.maze, kWindowDoors, [&](const maze::WallRun& run) { whole.push_back(run); });
    maze::ForEachWallRunIn(*outcome.maze, kWindowDoors, maze::CellWindow{0, 0, 23, 17},
                           [&](const maze::WallRun& run) { windowed.push_back(run); });
    EXPECT_EQ(windowed, whole);
}

} // namespace
