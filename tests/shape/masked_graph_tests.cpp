/*
 * Checks how a mask cuts a grid graph down to the cells whose centres lie on dark pixels, grouped
 * into connected parts of two or more cells. Small masks are drawn as rows of characters, turned
 * into a Mask by MaskOf and laid over a RectGraph by Masked; PartsDrawn turns the outcome back
 * into rows, so that input and expectation can be read side by side. ExpectFaithfulToBase then
 * compares geometry and neighbours with the uncut graph. Further tests cover masks that leave
 * nothing, bands of cells, the centre cell and masks drawn from real text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shape/mask_text.h"
#include "shape/masked_graph.h"
#include "shape/rect_graph.h"
#include "tests/shape/graph_checks.h"
#include "tests/shape/graph_fixtures.h"

namespace shape {
namespace {

// A mask drawn in text: '#' dark, anything else light.
Mask MaskOf(const std::vector<std::string_view>& rows) {
    // The first row sets the width, so no row may be longer than it. No rows at all give a mask of
    // 0 × 0.
    Mask mask(rows.empty() ? 0 : std::int32_t(rows.front().size()), std::int32_t(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') mask.SetDark(std::int32_t(x), std::int32_t(y));
    return mask;
}

// The mask is fitted to the box of the same parameters the grid is built from, so picture and
// cells line up. The base graph is handed over to the shape, and tests reach it afterwards through
// graph->base().
MaskedShape Masked(const maze::MazeParameters& parameters, const Mask& mask) {
    return MakeMaskedShape(std::make_unique<RectGraph>(parameters), mask, MazeBox(parameters));
}

// The kept cells of a masked square grid drawn in text: each as the letter
// of its part ('a' for the first), '.' where the grid's cell was left out.
std::vector<std::string> PartsDrawn(const MaskedGraph& graph) {
    // The cast throws std::bad_cast for any base but a RectGraph, whose rows and columns are
    // needed here.
    const auto& grid = dynamic_cast<const RectGraph&>(graph.base());
    std::vector<std::string> rows(std::size_t(grid.rows()), std::string(std::size_t(grid.cols()), '.'));
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const std::int32_t base = graph.BaseCell(cell);
        // Base cells are numbered row by row: with 10 columns, cell 23 is row 2, column 3. Letters
        // run out after 26 parts.
        rows[std::size_t(base / grid.cols())][std::size_t(base % grid.cols())] = char('a' + graph.PartOf(cell));
    }
    return rows;
}

// Everything a masked graph says of a cell is the base's, but for sides
// towards cells left out, which lead outside.
void ExpectFaithfulToBase(const MaskedGraph& graph) {
    const MazeGraph& base = graph.base();
    // Starting at −1 lets base cell 0 pass. Strictly rising numbers also rule out that two kept
    // cells stand for the same base cell.
    std::int32_t previous = -1;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        const std::int32_t b = graph.BaseCell(cell);
        ASSERT_GT(b, previous) << "cells keep the base's order";
        previous = b;
        EXPECT_EQ(graph.Centre(cell), base.Centre(b));
        // The loop below asks the base for the same side numbers, so the counts have to agree
        // before it runs.
        ASSERT_EQ(graph.SideCount(cell), base.SideCount(b));
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            EXPECT_EQ(graph.Side(cell, side).from, base.Side(b, side).from);
            EXPECT_EQ(graph.Side(cell, side).to, base.Side(b, side).to);
            const std::int32_t other = graph.Neighbour(cell, side);
            const std::int32_t baseOther = base.Neighbour(b, side);
            if (other == MazeGraph::kOutside) {
                // A side may lead outside for two reasons. If the base has no neighbour there
                // either, the loop does not run; otherwise the base's neighbour must not be among
                // the kept cells.
                for (std::int32_t k = 0; k < graph.cellCount() && baseOther != MazeGraph::kOutside; ++k)
                    EXPECT_NE(graph.BaseCell(k), baseOther) << "a kept neighbour shown as outside";
            } else {
                EXPECT_EQ(graph.BaseCell(other), baseOther);
                // Two kept neighbours are connected by definition, so they can never belong to
                // different parts.
                EXPECT_EQ(graph.PartOf(other), graph.PartOf(cell));
                EXPECT_EQ(graph.BackSide(cell, side), base.BackSide(b, side));
            }
        }
    }
}

// The picture in mask may have any size, since it is scaled to the grid, but kept has one
// character for each grid cell. It holds std::string so that it compares directly with what
// PartsDrawn returns.
struct PartsCase {
    const char* name;
    maze::MazeParameters parameters;
    std::vector<std::string_view> mask;
    std::vector<std::string> kept;
    std::int32_t parts;
};

// 10 × 10 cells of 10 pixels under masks of 10 × 10 pixels: one pixel a cell.
const PartsCase kPartsCases[] = {
    {"a ring keeps its band and leaves out its hole",
     {100, 100, 10, 10},
     {"..........",
      ".########.",
      ".########.",
      ".##....##.",
      ".##....##.",
      ".##....##.",
      ".##....##.",
      ".########.",
      ".########.",
      ".........."},
     {"..........",
      ".aaaaaaaa.",
      ".aaaaaaaa.",
      ".aa....aa.",
      ".aa....aa.",
      ".aa....aa.",
      ".aa....aa.",
      ".aaaaaaaa.",
      ".aaaaaaaa.",
      ".........."},
     1},
    {"separate blobs are parts in the order of their first cells",
     {100, 100, 10, 10},
     {"......###.",
      "......###.",
      "##........",
      "##........",
      "..........",
      "....####..",
      "....#..#..",
      "....####..",
      "..........",
      ".........."},
     {"......aaa.",
      "......aaa.",
      "bb........",
      "bb........",
      "..........",
      "....cccc..",
      "....c..c..",
      "....cccc..",
      "..........",
      ".........."},
     3},
    {"single cells, touching at corners or alone, are dropped",
     {100, 100, 10, 10},
     {"#.#.......",
      ".#........",
      "#.........",
      "...##.....",
      "...##....#",
      ".....#....",
      "..........",
      "........##",
      "#.........",
      "........#."},
     {"..........",
      "..........",
      "..........",
      "...aa.....",
      "...aa.....",
      "..........",
      "..........",
      "........bb",
      "..........",
      ".........."},
     2},
    {"a wide mask is fitted to the width and centred down",
     {100, 100, 10, 10},
     {"##"},
     {"..........",
      "..........",
      "aaaaaaaaaa",
      "aaaaaaaaaa",
      "aaaaaaaaaa",
      "aaaaaaaaaa",
      "aaaaaaaaaa",
      "..........",
      "..........",
      ".........."},
     1},
    {"a tall mask is fitted to the height and centred across",
     {100, 100, 10, 10},
     {"#", "#"},
     {"..aaaaa...",
      "..aaaaa...",
      "..aaaaa...",
      "..aaaaa...",
      "..aaaaa...",
      "..aaaaa...",
      "..aaaaa...",
      "..aaaaa...",
      "..aaaaa...",
      "..aaaaa..."},
     1},
    {"a mask finer than the grid is read under each cell's centre",
     {80, 40, 8, 4},  // cells 10 × 10; mask pixels 5 × 5, centres on odd ones
     {"................",
      ".#.#.#.#.#......",
      "................",
      ".#.#.#.#.#......",
      "................",
      ".#.#.#.#.#......",
      "#.#.#.#.#.#.#.#.",
      "#.#.#.#.#.#.#.#."},
     {"aaaaa...",
      "aaaaa...",
      "aaaaa...",
      "........"},
     1},
};

TEST(MaskedGraph, KeepsTheCellsOnDarkPixelsInPartsOfTwoOrMore) {
    for (const PartsCase& c : kPartsCases) {
        SCOPED_TRACE(c.name);
        // For the wide mask, two pixels by one scale to 100 × 50 and are centred down, covering
        // heights 25 to 75 of the box. Cell centres lie at 5, 15, 25 and so on. The one at 25 is
        // on the mask and the one at 75 is just off it, so rows 2 to 6 are kept.
        const MaskedShape shape = Masked(c.parameters, MaskOf(c.mask));
        // Error and graph are asserted before the graph is dereferenced below.
        ASSERT_EQ(shape.error, MaskedShapeError::None) << DescribeError(shape.error);
        ASSERT_TRUE(shape.graph);
        EXPECT_EQ(shape.parts, c.parts);
        EXPECT_EQ(shape.graph->partCount(), c.parts);
        EXPECT_EQ(PartsDrawn(*shape.graph), c.kept);
        // Name and clearance are passed on from the base; carving changes neither.
        EXPECT_EQ(shape.graph->name(), "rect");
        EXPECT_DOUBLE_EQ(shape.graph->Clearance(), shape.graph->base().Clearance());
        shape::testing::ExpectConsistentGraph(*shape.graph);
        ExpectFaithfulToBase(*shape.graph);
    }
}

TEST(MaskedGraph, NothingToCarveIsAnError) {
    struct Case {
        const char* name;
        Mask mask;
        Box box;
        MaskedShapeError error;
    };
    const maze::MazeParameters grid{60, 60, 6, 6};
    // In the case of dark between centres, 12 pixels span 60, so each is 5 wide. The cell centres
    // at 5, 15, 25 and so on fall on pixels 1, 3, 5 and onwards, while the dark ones are 0, 4 and
    // 8. The checkerboard does have dark cells, but they touch only at corners, so it fails later
    // and with a different error.
    const Case cases[] = {
        {"all light", MaskOf({"......", "......"}), MazeBox(grid), MaskedShapeError::NoDarkCell},
        {"no pixels", Mask(), MazeBox(grid), MaskedShapeError::NoDarkCell},
        {"a box of no width", MaskOf({"##", "##"}), Box{15, 15, 15, 75}, MaskedShapeError::NoDarkCell},
        {"dark only between centres", MaskOf({"#...#...#...", "............"}), MazeBox(grid),
         MaskedShapeError::NoDarkCell},
        {"a checkerboard", MaskOf({"#.#.#.", ".#.#.#", "#.#.#.", ".#.#.#", "#.#.#.", ".#.#.#"}), MazeBox(grid),
         MaskedShapeError::NoPartOfTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Masked is bypassed because one case needs a box other than the grid's own.
        const MaskedShape shape = MakeMaskedShape(std::make_unique<RectGraph>(grid), c.mask, c.box);
        EXPECT_EQ(shape.error, c.error);
        EXPECT_FALSE(shape.graph);
        EXPECT_EQ(shape.parts, 0);
    }
    EXPECT_EQ(DescribeError(MaskedShapeError::NoDarkCell), "the mask has no dark cell under the maze's grid");
    EXPECT_NE(DescribeError(MaskedShapeError::NoPartOfTwo).find("neighbours"), std::string::npos);
}

TEST(MaskedGraph, BandsVisitTheKeptCellsTheBaseVisits) {
    const maze::MazeParameters grid{100, 100, 10, 10};
    // The ring's margin and hole make the two numberings drift apart: base cell 11 is kept cell 0,
    // and base cell 37, beyond the hole, is kept cell 18.
    const MaskedShape shape = Masked(grid, MaskOf(kPartsCases[0].mask));
    ASSERT_TRUE(shape.graph);
    const RectGraph base(grid);
    // The bands include one over everything and one of no height. The first pair names the type,
    // so the others can be bare braces.
    for (const auto& [top, bottom] : {std::pair{0.0, 1000.0}, {36.0, 36.0}, {40.0, 62.0}, {120.0, 130.0}}) {
        // The leading :: is needed: inside this namespace, plain testing means shape::testing.
        SCOPED_TRACE(::testing::Message() << top << " .. " << bottom);
        std::vector<std::int32_t> expected;
        base.ForEachCellAcross(top, bottom, [&](std::int32_t b) {
            // Visits of the base are translated one by one, and cells left out add nothing. The
            // expectation therefore keeps the base's order, which the masked graph has to match
            // too.
            for (std::int32_t k = 0; k < shape.graph->cellCount(); ++k)
                if (shape.graph->BaseCell(k) == b) expected.push_back(k);
        });
        std::vector<std::int32_t> seen;
        shape.graph->ForEachCellAcross(top, bottom, [&](std::int32_t cell) { seen.push_back(cell); });
        EXPECT_EQ(seen, expected);
    }
}

// The square grid with a cell in the middle that a door may be inside, as
// a circle has: enough to see the centre cell pass through a mask.
class GridWithCentre final : public testing::GridLike {
public:
    // centre is a cell number of the uncut grid, not of the masked one.
    GridWithCentre(const maze::MazeParameters& parameters, std::int32_t centre)
        : GridLike(parameters), centre_(centre) {}
    std::int32_t CentreCell() const override { return centre_; }
    std::string_view name() const override { return "centred"; }

private:
    std::int32_t centre_;
};

TEST(MaskedGraph, KeepsTheBasesCentreCellOnlyWhenItIsKept) {
    const maze::MazeParameters grid{30, 30, 3, 3};
    const Mask corner = MaskOf({"##.", "##.", "..."});
    const Mask all = MaskOf({"###", "###", "###"});
    struct Case {
        // Only refers to the masks declared above, which outlive the loop.
        const Mask& mask;
        std::int32_t expected;
    };
    // The corner mask keeps base cells 0, 1, 3 and 4, so the middle cell 4 becomes kept cell 3.
    // With nothing left out it stays 4.
    for (const Case& c : {Case{corner, 3}, Case{all, 4}}) {
        const MaskedShape shape = MakeMaskedShape(std::make_unique<GridWithCentre>(grid, 4), c.mask, MazeBox(grid));
        ASSERT_TRUE(shape.graph);
        EXPECT_EQ(shape.graph->CentreCell(), c.expected);
        EXPECT_EQ(shape.graph->BaseCell(shape.graph->CentreCell()), 4);
        EXPECT_EQ(shape.graph->name(), "centred");
    }
    // Here the middle cell itself is light. The eight cells around it still form one part, so
    // there is a graph, but one without a centre cell.
    const Mask ring = MaskOf({"###", "#.#", "###"});
    const MaskedShape shape = MakeMaskedShape(std::make_unique<GridWithCentre>(grid, 4), ring, MazeBox(grid));
    ASSERT_TRUE(shape.graph);
    EXPECT_EQ(shape.graph->CentreCell(), MazeGraph::kOutside);
}

TEST(MaskedGraph, TextCutsAGridIntoItsLetters) {
    const maze::MazeParameters grid{1200, 400, 240, 80};
    struct Case {
        const char* text;
        std::int32_t parts;
    };
    // i's dot stands apart from its stem; 口 is one ring.
    for (const Case& c : {Case{"i", 2}, Case{"口", 1}, Case{"Hi", 3}}) {
        SCOPED_TRACE(c.text);
        const MaskResult text = DrawMaskText(c.text);
        ASSERT_TRUE(text.ok()) << text.message;
        const MaskedShape shape = Masked(grid, *text.mask);
        ASSERT_EQ(shape.error, MaskedShapeError::None);
        EXPECT_EQ(shape.parts, c.parts);
        shape::testing::ExpectConsistentGraph(*shape.graph);
        ExpectFaithfulToBase(*shape.graph);
    }
    const MaskResult text = DrawMaskText("迷宫 Hi");
    ASSERT_TRUE(text.ok()) << text.message;
    const MaskedShape shape = Masked(grid, *text.mask);
    ASSERT_EQ(shape.error, MaskedShapeError::None);
    // 迷's strokes fall apart too: more parts than letters.
    EXPECT_GT(shape.parts, 4);
    // Of the grid's 19,200 cells, more than 1,920 and fewer than 9,600 are kept: a text covers a
    // fair share of its box, but far from all of it.
    EXPECT_GT(shape.graph->cellCount(), 240 * 80 / 10);
    EXPECT_LT(shape.graph->cellCount(), 240 * 80 / 2);
    shape::testing::ExpectConsistentGraph(*shape.graph);
}

} // namespace
} // namespace shape
