/*
 * Checks that braiding a carved maze, which opens extra walls at dead ends, changes the table in
 * the promised way. Most tests carve with a fixed seed, count dead ends or copy the table, braid
 * in place through BraidListing, and compare what was reported with what the table now holds.
 * Others check that the seed decides the result, that a bad share changes nothing, and that
 * solutions stay shortest. The last one compares the banded picture with strokes erased one at a
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "maze/braid.h"
#include "maze/maze_bands.h"
#include "maze/maze_picture.h"
#include "maze/solution_path.h"
#include "tests/maze/bands_match.h"
#include "tests/maze/test_mazes.h"

using maze::Direction;
using maze::WallOpening;
using test_mazes::DeadEnds;
using test_mazes::Makers;

namespace {

struct Grid {
    std::int32_t cols;
    std::int32_t rows;
};

// Holds the single cell, corridors in both directions, the smallest grid that can form a loop
// (2x2), and larger grids of odd shape.
constexpr Grid kGrids[] = {{1, 1}, {2, 1}, {1, 2}, {9, 1}, {1, 9}, {2, 2}, {3, 3}, {7, 5}, {5, 9}, {31, 23}};

// A grid one cell wide or high keeps its two ends: they have no closed inner wall.
std::int64_t UnbraidableDeadEnds(const Grid& grid) {
    // 9x1 gives 2, the corridor's ends. 1x1 gives 0, as its cell has no open side at all, and 2x2
    // gives 0 because its one closed wall joins both ends.
    return (grid.cols == 1 || grid.rows == 1) && grid.cols * grid.rows > 1 ? 2 : 0;
}

struct Braided {
    maze::BraidResult result;
    std::vector<WallOpening> openings;
};

// Changes the caller's maze, so anything needed from the state before, such as its dead ends or
// table, must be taken before this call.
Braided BraidListing(maze::CarvedMaze& carved, double share, std::uint32_t seed) {
    Braided braided;
    braided.result = maze::Braid(carved, share, seed, [&](const WallOpening& o) { braided.openings.push_back(o); });
    return braided;
}

std::vector<std::uint8_t> Table(const maze::CarvedMaze& carved) {
    // The braces hold two pointers, which can't be bytes, so this picks the iterator-range
    // constructor and copies the whole table. The copy keeps its values when the maze is braided
    // later.
    return {carved.codes(), carved.codes() + carved.cellCount()};
}

TEST(Braid, AShareOfOneLeavesNoDeadEndThatHasAClosedWall) {
    for (const auto& maker : Makers()) {
        for (const Grid& grid : kGrids) {
            for (const std::uint32_t seed : {1u, 99u}) {
                SCOPED_TRACE(maker.name + " " + std::to_string(grid.cols) + "x" + std::to_string(grid.rows) +
                             " seed " + std::to_string(seed));
                maze::CarvedMaze carved = maker.make(grid.cols, grid.rows, seed);
                const std::int64_t before = DeadEnds(carved);
                const Braided braided = BraidListing(carved, 1.0, seed);
                ASSERT_EQ(braided.result.status, maze::BraidStatus::Done);
                EXPECT_EQ(braided.result.deadEnds, before);
                // Picked counts chosen dead ends, not openings: one opening can settle two of
                // them, so it equals the earlier count even when fewer walls were opened.
                EXPECT_EQ(braided.result.picked, before);
                EXPECT_EQ(DeadEnds(carved), UnbraidableDeadEnds(grid));
                // Dead ends that were picked but had no closed inner wall are counted here; they
                // are the same ones that remain in the table.
                EXPECT_EQ(braided.result.walled, UnbraidableDeadEnds(grid));
            }
        }
    }
}

// Each reported opening was a closed inner wall, opened from the dead end
// towards a neighbouring dead end where it had one, and the table afterwards is the carved one with exactly those openings.
TEST(Braid, ReportsEachNewOpeningFromItsDeadEnd) {
    for (const auto& maker : Makers()) {
        SCOPED_TRACE(maker.name);
        for (const double share : {0.3, 1.0}) {
            maze::CarvedMaze carved = maker.make(31, 23, 5);
            // A second carving from the same maker, size and seed starts out identical. It is
            // advanced one opening at a time, so each check sees the maze as it was when that wall
            // was opened.
            maze::CarvedMaze replay = maker.make(31, 23, 5);
            const Braided braided = BraidListing(carved, share, 5);
            EXPECT_EQ(static_cast<std::int64_t>(braided.openings.size()), braided.result.opened);
            for (const WallOpening& o : braided.openings) {
                ASSERT_GE(replay.Neighbour(o.cell, o.direction), 0);
                ASSERT_FALSE(replay.IsOpen(o.cell, o.direction)) << o.cell << " opened twice";
                EXPECT_EQ(test_mazes::OpenSides(replay, o.cell), 1) << o.cell << " was no dead end";
                // True if some closed wall of the cell has another dead end behind it. This must
                // be worked out before replay.Open below, which changes the number of open sides
                // of both cells.
                const bool besideADeadEnd = std::any_of(std::begin(test_mazes::kSides), std::end(test_mazes::kSides),
                                                        [&](Direction d) {
                                                            const std::int32_t n = replay.Neighbour(o.cell, d);
                                                            return n >= 0 && !replay.IsOpen(o.cell, d) &&
                                                                   test_mazes::OpenSides(replay, n) == 1;
                                                        });
                const std::int32_t target = replay.Neighbour(o.cell, o.direction);
                if (besideADeadEnd) {
                    EXPECT_EQ(test_mazes::OpenSides(replay, target), 1) << o.cell << " passed a dead end by";
                }
                replay.Open(o);
                // The table keeps who opened a wall as well as that it is open, so asking from the
                // same cell gives back the identical opening.
                EXPECT_EQ(carved.OpeningOf(o.cell, o.direction), o);
            }
            EXPECT_EQ(Table(replay), Table(carved));
            // Never both bits of one wall.
            for (std::int32_t cell = 0; cell < carved.cellCount(); ++cell) {
                // Down and Right are enough to visit each inner wall once, since a cell's Up or
                // Left wall is the Down or Right wall of its neighbour.
                for (const Direction side : {Direction::Down, Direction::Right}) {
                    const std::int32_t other = carved.Neighbour(cell, side);
                    if (other < 0) continue;
                    // A wall opened by going right from a cell is marked in the right-hand
                    // neighbour with the Right bit; opened from the other side it is marked in
                    // this cell with the Left bit. Having both would leave the opener ambiguous.
                    const bool fromHere = (carved.EnteredBy(other) & maze::CarvedMaze::EnteredBit(side)) != 0;
                    const bool fromThere =
                        (carved.EnteredBy(cell) & maze::CarvedMaze::EnteredBit(maze::Opposite(side))) != 0;
                    EXPECT_FALSE(fromHere && fromThere) << "cell " << cell;
                }
            }
        }
    }
}

// Of D dead ends, round(F·D) are picked; each either is opened, was joined
// by an earlier opening, or has no closed wall. None of the rest is lost.
TEST(Braid, OpensAboutTheShareOfTheDeadEnds) {
    for (const auto& maker : Makers()) {
        for (const double share : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9}) {
            SCOPED_TRACE(maker.name + " share " + std::to_string(share));
            maze::CarvedMaze carved = maker.make(60, 40, 3);
            const std::int64_t before = DeadEnds(carved);
            const auto table = Table(carved);
            const Braided braided = BraidListing(carved, share, 3);
            // Halves round away from zero: a share of 0.25 of 10 dead ends is 2.5, so 3 are
            // picked.
            const std::int64_t picked = std::llround(share * static_cast<double>(before));
            EXPECT_EQ(braided.result.picked, picked);
            const std::int64_t after = DeadEnds(carved);
            // In a 60x40 grid every cell has at least two neighbours, so each dead end has a
            // closed wall to open and every picked one disappears.
            EXPECT_LE(after, before - picked);
            // An opening towards a dead end removes two at once.
            EXPECT_GE(after, before - 2 * picked);
            EXPECT_LE(braided.result.opened, picked);
            // With 100 dead ends and a share of 0.25, 25 are picked: 50 to 75 remain, and between
            // 12 and 25 walls are opened, the lower bound being 25 / 2 in integers.
            EXPECT_GE(braided.result.opened, picked / 2);
            if (share == 0.0) {
                EXPECT_EQ(Table(carved), table);
            }
        }
    }
}

TEST(Braid, SameSeedSameLoopsOtherSeedOtherLoops) {
    // Three equal carvings are needed because braiding alters its maze. Only the seed given to the
    // braid differs, so any difference in openings comes from the braid alone.
    maze::CarvedMaze first = maze::CarveGrid(maze::Algorithm::Backtracker, 20, 20, 7).maze.value();
    maze::CarvedMaze again = maze::CarveGrid(maze::Algorithm::Backtracker, 20, 20, 7).maze.value();
    maze::CarvedMaze other = maze::CarveGrid(maze::Algorithm::Backtracker, 20, 20, 7).maze.value();
    const Braided a = BraidListing(first, 0.5, 7), b = BraidListing(again, 0.5, 7), c = BraidListing(other, 0.5, 8);
    EXPECT_EQ(a.openings, b.openings);
    EXPECT_NE(a.openings, c.openings);
}

TEST(Braid, RefusesASharePastZeroToOneAndLeavesTheMaze) {
    // NaN fails every comparison, so a test for below 0 or above 1 would let it pass; the accepted
    // range has to be checked the other way round.
    for (const double share : {-0.01, 1.01, std::nan("")}) {
        maze::CarvedMaze carved = maze::CarveGrid(maze::Algorithm::Backtracker, 6, 6, 1).maze.value();
        const auto table = Table(carved);
        EXPECT_EQ(maze::Braid(carved, share, 1).status, maze::BraidStatus::BadShare) << share;
        EXPECT_EQ(Table(carved), table);
    }
}

// With loops the solution is still a shortest path: as long as the one a
// plain breadth-first search finds, each step through an open wall.
TEST(Braid, TheSolutionStaysAShortestPath) {
    for (const auto& maker : Makers()) {
        for (const Grid& grid : kGrids) {
            SCOPED_TRACE(maker.name + " " + std::to_string(grid.cols) + "x" + std::to_string(grid.rows));
            maze::CarvedMaze carved = maker.make(grid.cols, grid.rows, 11);
            maze::Braid(carved, 1.0, 11);
            const maze::Solution solution = maze::Solve(carved, {});
            ASSERT_EQ(solution.result, maze::SolveResult::Found);
            const auto last = static_cast<std::int32_t>(carved.cellCount() - 1);
            // The path lists cells, both ends included, so its steps are one fewer. In a 1x1 grid
            // the path is a single cell and the distance is 0.
            EXPECT_EQ(static_cast<std::int32_t>(solution.cells.size()) - 1, test_mazes::Distances(carved, 0)[last]);
            for (std::size_t i = 1; i < solution.cells.size(); ++i) {
                const std::int32_t from = solution.cells[i - 1], to = solution.cells[i];
                const auto side = std::find_if(std::begin(test_mazes::kSides), std::end(test_mazes::kSides),
                                               [&](Direction d) { return carved.Neighbour(from, d) == to; });
                // Has to stop the test, as the next line dereferences the iterator. Reaching the
                // end means two consecutive cells of the path aren't neighbours.
                ASSERT_NE(side, std::end(test_mazes::kSides));
                EXPECT_TRUE(carved.IsOpen(from, *side));
            }
        }
    }
}

// The stroke that erases one opening, as the line-by-line drawing makes it.
void EraseWall(platform::Surface& surface, const maze::MazeParameters& p, const WallOpening& opening) {
    // Integer division drops the remainder: 205 pixels over 20 columns give 10. Cell 23 is then in
    // column 3 of row 1, so its corner lies 30 pixels right of the margin and 10 below it.
    const std::int32_t w = p.m_nWidth / p.m_nCols, h = p.m_nHeight / p.m_nRows;
    const std::int32_t x = maze::kMargin + opening.cell % p.m_nCols * w, y = maze::kMargin + opening.cell / p.m_nCols * h;
    // The strokes run clockwise round the opening cell. The same wall erased from its other cell
    // runs the opposite way, so the opener's cell and direction matter, not just which wall is
    // open.
    switch (opening.direction) {
    case Direction::Up: surface.MoveTo(x, y), surface.LineTo(x + w, y); break;
    case Direction::Down: surface.MoveTo(x + w, y + h), surface.LineTo(x, y + h); break;
    case Direction::Left: surface.MoveTo(x, y + h), surface.LineTo(x, y); break;
    case Direction::Right: surface.MoveTo(x + w, y), surface.LineTo(x + w, y + h); break;
    }
}

// The picture made in bands from a braided table is the carving drawn line
// by line with the braid's openings erased after it, stroke by stroke.
TEST(Braid, TheBandedPictureIsTheDrawingOfAllOpenings) {
    const platform::ColorRef window = platform::Rgb(240, 230, 200);
    // Width, height, columns, rows. The cells come out at 100x100, 10x10 with pixels left over,
    // 3x3, and 0x4, where columns fall on top of each other.
    const maze::MazeParameters sizes[] = {{300, 200, 3, 2}, {205, 133, 20, 13}, {37, 61, 12, 20}, {10, 40, 20, 10}};
    for (const maze::AlgorithmInfo& algorithm : maze::Algorithms()) {
        for (const maze::MazeParameters& p : sizes) {
            SCOPED_TRACE(std::string(algorithm.name) + " " + std::to_string(p.m_nWidth) + "x" +
                         std::to_string(p.m_nHeight) + " px");
            // The random source always answers 5, the seed also given to CarveGrid below; with
            // different seeds two different mazes would be compared.
            maze::MazePicture drawn = maze::MakeMazePicture(p, 24, window, [] { return 5u; }, {}, algorithm.algorithm);
            ASSERT_EQ(drawn.result, maze::DrawResult::Done);
            maze::CarvedMaze carved = maze::CarveGrid(algorithm.algorithm, p.m_nCols, p.m_nRows, 5).maze.value();
            const Braided braided = BraidListing(carved, 0.6, 5);
            // Without at least one opening the comparison would say nothing about braiding.
            ASSERT_GT(braided.openings.size(), 0u);
            platform::Surface surface(24);
            platform::Raster* initial = surface.SelectRaster(&*drawn.raster);
            const platform::Pen erase{window};
            const platform::Pen* kept = surface.SelectPen(&erase);
            for (const WallOpening& o : braided.openings) EraseWall(surface, p, o);
            // The earlier pen and raster go back in before the comparison reads the pixels, so the
            // surface no longer refers to either of ours.
            surface.SelectPen(kept);
            surface.SelectRaster(initial);

            test_mazes::ExpectBandsDrawAs(maze::MazeBands(carved, p, window, 24), *drawn.raster, 24);
        }
    }
}

} // namespace
