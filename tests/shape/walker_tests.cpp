#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "maze/carve/algorithm.h"
#include "maze/carved_maze.h"
#include "shape/carve_graph.h"
#include "shape/graph_passages.h"
#include "shape/graph_solution.h"
#include "shape/make_shape.h"
#include "shape/shape_doors.h"
#include "shape/square_passages.h"
#include "shape/walker.h"

namespace shape {
namespace {

using Sq = SquarePassages;

// A 4 × 3 maze drawn by hand, cells numbered row by row:
//
//    0 - 1 - 2 - 3        the entrance above 0, the exit below 8;
//            |   |        2 is the one junction; 0, 4 and 8 dead ends
//    4 - 5 - 6   7
//                |
//    8 - 9 -10 -11
constexpr maze::MazeParameters kHandParameters{40, 30, 4, 3};

maze::CarvedMaze HandMaze() {
    std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(4, 3);
    using D = maze::Direction;
    const maze::WallOpening openings[] = {{0, D::Right}, {1, D::Right}, {2, D::Right}, {3, D::Down},
                                          {7, D::Down},  {11, D::Left}, {10, D::Left}, {9, D::Left},
                                          {2, D::Down},  {6, D::Left},  {5, D::Left}};
    for (const maze::WallOpening& opening : openings) carved->Open(opening);
    return std::move(*carved);
}

struct Action {
    enum Kind { Move, Run, StepTo } kind;
    int value;           // the side, or the cell to step to
    std::int64_t moved;  // what the call should answer: 1/0 for Move and StepTo
};

struct WalkCase {
    std::string name;
    std::vector<Action> actions;
    std::int32_t position;
    std::vector<std::int32_t> trail;
    std::int64_t steps;
    bool atExit;
    bool out;
};

std::int64_t Do(Walker& walker, const Action& action) {
    switch (action.kind) {
    case Action::Move: return walker.Move(action.value) ? 1 : 0;
    case Action::Run: return walker.Run(action.value);
    case Action::StepTo: return walker.StepTo(action.value) ? 1 : 0;
    }
    return -1;
}

TEST(Walker, WalksTheHandDrawnMaze) {
    const maze::CarvedMaze carved = HandMaze();
    const Sq passages(carved, kHandParameters);
    const PlacedDoor entrance{0, Sq::kUp}, exit{8, Sq::kDown};
    const WalkCase cases[] = {
        {"starts at the entrance", {}, 0, {0}, 0, false, false},
        {"a wall stops a move", {{Action::Move, Sq::kDown, 0}, {Action::Move, Sq::kLeft, 0}}, 0, {0}, 0, false, false},
        {"the entrance's door is no way out", {{Action::Move, Sq::kUp, 0}}, 0, {0}, 0, false, false},
        {"through an opening", {{Action::Move, Sq::kRight, 1}}, 1, {0, 1}, 1, false, false},
        {"a run stops at the junction", {{Action::Run, Sq::kRight, 2}}, 2, {0, 1, 2}, 2, false, false},
        {"a run turns corners and stops at the exit's cell",
         {{Action::Run, Sq::kRight, 2}, {Action::Run, Sq::kRight, 6}},
         8, {0, 1, 2, 3, 7, 11, 10, 9, 8}, 8, true, false},
        {"a run stops at a dead end", {{Action::Run, Sq::kRight, 2}, {Action::Run, Sq::kDown, 3}},
         4, {0, 1, 2, 6, 5, 4}, 5, false, false},
        {"a run into a wall goes nowhere", {{Action::Run, Sq::kRight, 2}, {Action::Run, Sq::kUp, 0}},
         2, {0, 1, 2}, 2, false, false},
        {"going back shortens the trail and counts the steps",
         {{Action::Run, Sq::kRight, 2}, {Action::Move, Sq::kDown, 1}, {Action::Move, Sq::kUp, 1},
          {Action::Move, Sq::kLeft, 1}},
         1, {0, 1}, 5, false, false},
        {"a run back to the entrance", {{Action::Run, Sq::kRight, 2}, {Action::Run, Sq::kLeft, 2}},
         0, {0}, 4, false, false},
        {"out through the exit's door",
         {{Action::Run, Sq::kRight, 2}, {Action::Run, Sq::kRight, 6}, {Action::Move, Sq::kDown, 1},
          {Action::Move, Sq::kUp, 0}},
         8, {0, 1, 2, 3, 7, 11, 10, 9, 8}, 9, true, true},
        {"steps only to an open neighbour",
         {{Action::StepTo, 4, 0}, {Action::StepTo, 2, 0}, {Action::StepTo, 1, 1}, {Action::StepTo, 2, 1},
          {Action::StepTo, 6, 1}, {Action::StepTo, 7, 0}},
         6, {0, 1, 2, 6}, 3, false, false},
    };
    for (const WalkCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::optional<Walker> walker = Walker::Start(passages, entrance, exit);
        ASSERT_TRUE(walker);
        for (std::size_t i = 0; i < row.actions.size(); ++i)
            EXPECT_EQ(Do(*walker, row.actions[i]), row.actions[i].moved) << "action " << i;
        EXPECT_EQ(walker->Position(), row.position);
        EXPECT_EQ(std::vector<std::int32_t>(walker->Trail().begin(), walker->Trail().end()), row.trail);
        EXPECT_EQ(walker->Steps(), row.steps);
        EXPECT_EQ(walker->AtExit(), row.atExit);
        EXPECT_EQ(walker->SteppedOut(), row.out);
        for (std::int32_t cell = 0; cell < 12; ++cell)
            EXPECT_EQ(walker->OnTrail(cell), std::count(row.trail.begin(), row.trail.end(), cell) == 1) << cell;
    }
}

// What a copy of the trail may keep: the cells no move since the mark took
// off, though the trail may have grown back over them.
TEST(Walker, TellsHowMuchOfTheTrailNoMoveTookOff) {
    const maze::CarvedMaze carved = HandMaze();
    const Sq passages(carved, kHandParameters);
    const struct {
        std::string name;
        std::vector<Action> before;  // then the mark
        std::vector<Action> after;
        std::size_t kept;
    } rows[] = {
        {"nothing yet", {}, {}, 1},
        {"walking on keeps it all", {{Action::Run, Sq::kRight, 2}},
         {{Action::Move, Sq::kDown, 1}, {Action::Run, Sq::kLeft, 2}}, 3},
        {"a step back takes one off", {{Action::Run, Sq::kRight, 2}}, {{Action::Move, Sq::kLeft, 1}}, 2},
        {"back and on again still counts the cut", {{Action::Run, Sq::kRight, 2}},
         {{Action::Move, Sq::kLeft, 1}, {Action::Move, Sq::kRight, 1}}, 2},
        {"a run back to the entrance and out another way", {{Action::Run, Sq::kRight, 2}, {Action::Move, Sq::kDown, 1}},
         {{Action::Run, Sq::kUp, 1}, {Action::Run, Sq::kLeft, 2}, {Action::Move, Sq::kRight, 1}}, 1},
        {"walls and the entrance's door take nothing", {{Action::Run, Sq::kRight, 2}},
         {{Action::Move, Sq::kUp, 0}, {Action::Run, Sq::kUp, 0}}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<Walker> walker = Walker::Start(passages, {0, Sq::kUp}, {8, Sq::kDown});
        ASSERT_TRUE(walker);
        for (const Action& action : row.before) ASSERT_EQ(Do(*walker, action), action.moved);
        walker->MarkTrail();
        EXPECT_EQ(walker->TrailKept(), walker->Trail().size());
        for (const Action& action : row.after) ASSERT_EQ(Do(*walker, action), action.moved);
        EXPECT_EQ(walker->TrailKept(), row.kept);
    }
}

// All four cells of a 2 × 2 grid joined in a ring: no junction, no dead end.
TEST(Walker, RunsRoundALoopOnceAndCutsTheTrailWhereItCrossesItself) {
    std::optional<maze::CarvedMaze> ring = maze::CarvedMaze::Allocate(2, 2);
    using D = maze::Direction;
    for (const maze::WallOpening opening : {maze::WallOpening{0, D::Right}, {1, D::Down}, {3, D::Left}, {2, D::Up}})
        ring->Open(opening);
    const Sq passages(*ring, {20, 20, 2, 2});
    std::optional<Walker> walker = Walker::Start(passages, {1, Sq::kUp}, {2, Sq::kDown});
    ASSERT_TRUE(walker);
    // From 1 round 0 and 2 is the exit's cell, where the run stops; the
    // other way it comes round to 1 through 3, 2 stopping it first.
    EXPECT_EQ(walker->Run(Sq::kLeft), 2);
    EXPECT_EQ(walker->Position(), 2);
    EXPECT_EQ(walker->Move(Sq::kRight), true);
    EXPECT_EQ(walker->Move(Sq::kUp), true);  // back in 1, which is on the trail
    EXPECT_EQ(std::vector<std::int32_t>(walker->Trail().begin(), walker->Trail().end()), std::vector<std::int32_t>{1});
    EXPECT_EQ(walker->Steps(), 4);
    EXPECT_FALSE(walker->OnTrail(0));
    EXPECT_FALSE(walker->OnTrail(2));
    EXPECT_FALSE(walker->OnTrail(3));

    // With the doors elsewhere, a run round the ring ends where it began.
    std::optional<Walker> round = Walker::Start(passages, {0, Sq::kUp}, {0, Sq::kLeft});
    ASSERT_TRUE(round);
    round->Move(Sq::kRight);
    EXPECT_EQ(round->Run(Sq::kDown), 3);
    EXPECT_EQ(round->Position(), 0);
}

GraphMaze CarvedGraph(const MazeGraph& graph, std::uint32_t seed) {
    std::optional<GraphMaze> maze = GraphMaze::Allocate(graph);
    EXPECT_EQ(CarveGraph(maze::Algorithm::Backtracker, graph, *maze, seed), maze::CarveResult::Done);
    return std::move(*maze);
}

// Whether `a` and `b` are joined through an open side, read from the maze
// itself rather than through the passages under test.
using JoinedFn = std::function<bool(std::int32_t, std::int32_t)>;

// A walker's trail is a simple path of open steps from the entrance, and
// its marks are those of the trail's cells.
void ExpectSoundTrail(const Walker& walker, std::int32_t entrance, const JoinedFn& joined, std::int32_t cells) {
    const auto trail = walker.Trail();
    ASSERT_FALSE(trail.empty());
    EXPECT_EQ(trail.front(), entrance);
    std::vector<std::int32_t> sorted(trail.begin(), trail.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a cell twice on the trail";
    for (std::size_t i = 0; i + 1 < trail.size(); ++i) EXPECT_TRUE(joined(trail[i], trail[i + 1])) << i;
    std::int32_t marked = 0;
    for (std::int32_t cell = 0; cell < cells; ++cell) marked += walker.OnTrail(cell) ? 1 : 0;
    EXPECT_EQ(marked, static_cast<std::int32_t>(trail.size()));
}

struct MazeUnderTest {
    std::string name;
    const Passages* passages;
    PlacedDoor entrance, exit;
    JoinedFn joined;
    std::vector<std::int32_t> solution;
};

class WalkerOnSeededMazes : public ::testing::Test {
protected:
    void SetUp() override {
        square_ = maze::CarveGrid(maze::Algorithm::Backtracker, 24, 17, 7).maze;
        squarePassages_.emplace(*square_, maze::MazeParameters{240, 170, 24, 17});
        hexGraph_ = MakeShape(ShapeKind::Hex, {300, 240, 15, 12}).graph;
        hexMaze_ = CarvedGraph(*hexGraph_, 7);
        hexPassages_.emplace(*hexGraph_, *hexMaze_);
        const std::array<PlacedDoor, 2> hexDoors = DefaultDoors(*hexGraph_);
        const auto squareJoined = [this](std::int32_t a, std::int32_t b) {
            for (const maze::Direction d : {maze::Direction::Up, maze::Direction::Down, maze::Direction::Left,
                                            maze::Direction::Right})
                if (square_->Neighbour(a, d) == b) return square_->IsOpen(a, d);
            return false;
        };
        const auto hexJoined = [this](std::int32_t a, std::int32_t b) {
            for (int side = 0; side < hexGraph_->SideCount(a); ++side)
                if (hexGraph_->Neighbour(a, side) == b) return hexMaze_->IsOpen(a, side);
            return false;
        };
        const PlacedDoor squareIn = squarePassages_->Place({maze::Side::Top, 0});
        const PlacedDoor squareOut = squarePassages_->Place({maze::Side::Bottom, 23});
        mazes_.push_back({"square", &*squarePassages_, squareIn, squareOut, squareJoined,
                          maze::SolvePath(*square_, squareIn.cell, squareOut.cell).cells});
        mazes_.push_back({"hex", &*hexPassages_, hexDoors[0], hexDoors[1], hexJoined,
                          SolveGraph(*hexGraph_, *hexMaze_, hexDoors[0], hexDoors[1]).cells});
    }

    std::optional<maze::CarvedMaze> square_;
    std::optional<Sq> squarePassages_;
    std::unique_ptr<MazeGraph> hexGraph_;
    std::optional<GraphMaze> hexMaze_;
    std::optional<GraphPassages> hexPassages_;
    std::vector<MazeUnderTest> mazes_;
};

// Random moves and runs: each move goes exactly where an open side leads
// and nowhere at a wall, runs end only at junctions, dead ends, doors or
// where they began, and the trail stays a simple path from the entrance.
TEST_F(WalkerOnSeededMazes, NeverGoesThroughAWallAndKeepsASimpleTrail) {
    for (const MazeUnderTest& m : mazes_) {
        SCOPED_TRACE(m.name);
        std::optional<Walker> walker = Walker::Start(*m.passages, m.entrance, m.exit);
        ASSERT_TRUE(walker);
        std::mt19937 random(3);
        std::int64_t steps = 0;
        for (int i = 0; i < 3000 && !walker->SteppedOut(); ++i) {
            const std::int32_t here = walker->Position();
            const int side = static_cast<int>(random() % static_cast<unsigned>(m.passages->SideCount(here)));
            const std::int32_t beyond = m.passages->Through(here, side);
            const bool exitDoor = here == m.exit.cell && side == m.exit.side;
            if (random() % 4 == 0) {
                const std::int64_t moved = walker->Run(side);
                steps += moved;
                EXPECT_EQ(moved > 0, beyond != Passages::kNone || exitDoor);
                if (moved > 1 && !walker->SteppedOut()) {
                    const std::int32_t end = walker->Position();
                    int ways = 0;
                    for (int s = 0; s < m.passages->SideCount(end); ++s)
                        ways += m.passages->Through(end, s) != Passages::kNone ? 1 : 0;
                    EXPECT_TRUE(ways != 2 || end == m.entrance.cell || end == m.exit.cell || end == here) << end;
                }
            } else {
                const bool moved = walker->Move(side);
                steps += moved ? 1 : 0;
                EXPECT_EQ(moved, beyond != Passages::kNone || exitDoor);
                if (moved && !exitDoor) {
                    EXPECT_EQ(walker->Position(), beyond);
                    EXPECT_TRUE(m.joined(here, beyond));
                }
                if (!moved) {
                    EXPECT_EQ(walker->Position(), here);
                }
            }
            ExpectSoundTrail(*walker, m.entrance.cell, m.joined, m.passages->cellCount());
        }
        EXPECT_EQ(walker->Steps(), steps);
    }
}

// In a perfect maze the trail to a cell is the one path there: walking the
// solution reaches the exit with the solution as the trail, whatever
// detours were taken and walked back on the way.
TEST_F(WalkerOnSeededMazes, TheTrailAtTheExitIsTheSolution) {
    for (const MazeUnderTest& m : mazes_) {
        SCOPED_TRACE(m.name);
        ASSERT_GE(m.solution.size(), 2u);
        std::optional<Walker> walker = Walker::Start(*m.passages, m.entrance, m.exit);
        std::int64_t detours = 0;
        for (std::size_t i = 1; i < m.solution.size(); ++i) {
            // Into every dead branch one cell and back again.
            const std::int32_t here = walker->Position();
            for (int side = 0; side < m.passages->SideCount(here); ++side) {
                const std::int32_t beyond = m.passages->Through(here, side);
                const bool onPath = beyond == m.solution[i] || (i >= 2 && beyond == m.solution[i - 2]);
                if (beyond == Passages::kNone || onPath) continue;
                ASSERT_TRUE(walker->StepTo(beyond));
                ASSERT_TRUE(walker->StepTo(here));
                detours += 2;
            }
            EXPECT_FALSE(walker->AtExit());
            ASSERT_TRUE(walker->StepTo(m.solution[i]));
        }
        EXPECT_TRUE(walker->AtExit());
        EXPECT_EQ(std::vector<std::int32_t>(walker->Trail().begin(), walker->Trail().end()), m.solution);
        EXPECT_EQ(walker->Steps(), static_cast<std::int64_t>(m.solution.size()) - 1 + detours);
        EXPECT_TRUE(walker->Move(m.exit.side));
        EXPECT_TRUE(walker->SteppedOut());
    }
}

// A pointer dragged from the walker's cell along the solution's centres
// takes the walker with it; dragged across a wall it leaves it behind.
TEST_F(WalkerOnSeededMazes, FollowsAPointerAlongOpenPassagesOnly) {
    for (const MazeUnderTest& m : mazes_) {
        SCOPED_TRACE(m.name);
        std::optional<Walker> walker = Walker::Start(*m.passages, m.entrance, m.exit);
        bool following = true;
        Point at = m.passages->Centre(walker->Position());
        std::int32_t near = walker->Position();
        for (std::size_t i = 1; i < m.solution.size(); ++i) {
            const Point next = m.passages->Centre(m.solution[i]);
            const std::vector<std::int32_t> crossed = CellsCrossed(*m.passages, at, next, near, 2);
            ASSERT_FALSE(crossed.empty());
            FollowCells(*walker, crossed, following);
            at = next;
            near = crossed.back();
        }
        EXPECT_TRUE(walker->AtExit());

        // Straight across from the entrance's cell through its first wall.
        std::optional<Walker> blocked = Walker::Start(*m.passages, m.entrance, m.exit);
        const std::int32_t start = blocked->Position();
        // A wall between the entrance's cell and a neighbour: the point as
        // far beyond the wall's middle as the centre is before it.
        Point from = m.passages->Centre(start), beyond{};
        bool found = false;
        for (int side = 0; side < m.passages->SideCount(start) && !found; ++side) {
            const Point middle = m.passages->SideMiddle(start, side);
            beyond = {2 * middle.x - from.x, 2 * middle.y - from.y};
            found = m.passages->Through(start, side) == Passages::kNone &&
                    m.passages->CellAt(beyond, start) != Passages::kNone;
        }
        ASSERT_TRUE(found);
        bool stillFollowing = true;
        const std::vector<std::int32_t> crossed = CellsCrossed(*m.passages, from, beyond, start, 1);
        EXPECT_EQ(FollowCells(*blocked, crossed, stillFollowing), 0);
        EXPECT_EQ(blocked->Position(), start);
        // Back over the walker's cell the pointer picks it up again.
        const std::int32_t reversed[] = {crossed.back(), start};
        FollowCells(*blocked, reversed, stillFollowing);
        EXPECT_TRUE(stillFollowing);
    }
}

// Arrows go through the open side nearest their direction: on the square
// grid exactly that side, and never sideways.
TEST_F(WalkerOnSeededMazes, ArrowsTakeTheOpenSideNearestTheirDirection) {
    struct Arrow {
        double dx, dy;
    };
    const Arrow arrows[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const MazeUnderTest& m : mazes_) {
        SCOPED_TRACE(m.name);
        std::optional<Walker> walker = Walker::Start(*m.passages, m.entrance, m.exit);
        for (std::size_t i = 1; i < m.solution.size(); ++i) {
            walker->StepTo(m.solution[i]);
            const std::int32_t here = walker->Position();
            const Point centre = m.passages->Centre(here);
            for (std::size_t a = 0; a < 4; ++a) {
                const int side = SideToward(*walker, *m.passages, arrows[a].dx, arrows[a].dy);
                // Every open side less than a right angle off the arrow is no
                // nearer than the chosen one.
                double best = -2;
                for (int s = 0; s < m.passages->SideCount(here); ++s) {
                    if (!walker->CanGo(s)) continue;
                    const Point mid = m.passages->SideMiddle(here, s);
                    const double cosine = ((mid.x - centre.x) * arrows[a].dx + (mid.y - centre.y) * arrows[a].dy) /
                                          std::hypot(mid.x - centre.x, mid.y - centre.y);
                    best = std::max(best, cosine);
                }
                if (best <= 1e-6) {
                    EXPECT_EQ(side, -1);
                    continue;
                }
                ASSERT_GE(side, 0);
                const Point mid = m.passages->SideMiddle(here, side);
                const double cosine = ((mid.x - centre.x) * arrows[a].dx + (mid.y - centre.y) * arrows[a].dy) /
                                      std::hypot(mid.x - centre.x, mid.y - centre.y);
                EXPECT_NEAR(cosine, best, 1e-9);
                if (m.name == "square") {
                    EXPECT_EQ(side, static_cast<int>(a));
                }
            }
        }
    }
}

TEST(CellAt, FindsTheCellUnderAPointOrNoneOffTheMaze) {
    const maze::CarvedMaze carved = HandMaze();
    const Sq square(carved, kHandParameters);
    std::unique_ptr<MazeGraph> hex = MakeShape(ShapeKind::Hex, {300, 240, 15, 12}).graph;
    const GraphMaze hexMaze = CarvedGraph(*hex, 1);
    const GraphPassages hexPassages(*hex, hexMaze);
    struct Row {
        std::string name;
        const Passages* passages;
        Point point;
        std::int32_t near;
        std::int32_t cell;
    };
    const Row rows[] = {
        {"square centre", &square, {15 + 25, 15 + 15}, 0, 6},
        {"square top-left pixel", &square, {15, 15}, 5, 0},
        {"square left of the grid", &square, {10, 20}, 0, Passages::kNone},
        {"square below the grid", &square, {20, 15 + 31}, 0, Passages::kNone},
        {"hex centre from far", &hexPassages, hex->Centre(100), 0, 100},
        {"hex near a centre", &hexPassages, {hex->Centre(57).x + 1, hex->Centre(57).y - 1}, 170, 57},
        {"hex off the picture", &hexPassages, {-500, -500}, 10, Passages::kNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.passages->CellAt(row.point, row.near), row.cell);
    }
}

// A walker over 16 M cells: its marks are a bit a cell and the trail grows
// with the path only, so a long walk back and forth stays quick.
TEST(Walker, HandlesAHugeMazeWithoutGrowingQuadratically) {
    std::optional<maze::CarvedMaze> corridor = maze::CarvedMaze::Allocate(4096, 4096);
    ASSERT_TRUE(corridor);
    for (std::int32_t col = 0; col + 1 < 4096; ++col) corridor->Open({col, maze::Direction::Right});
    const Sq passages(*corridor, {4096, 4096, 4096, 4096});
    std::optional<Walker> walker = Walker::Start(passages, {0, Sq::kUp}, {4095, Sq::kRight});
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->Run(Sq::kRight), 4095);
    EXPECT_TRUE(walker->AtExit());
    EXPECT_EQ(walker->Run(Sq::kLeft), 4095);
    EXPECT_EQ(walker->Trail().size(), 1u);
    EXPECT_EQ(walker->Steps(), 2 * 4095);
}

} // namespace
} // namespace shape
