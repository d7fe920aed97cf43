/*
 * Checks which doors a shaped maze uses when its solution is to be walked and the user has chosen
 * none or only one. The view makes the maze, DoorsToWalk fills the gaps, and PlaceDoor turns each
 * door back into a cell to compare with the default ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "docview/shape_choice.h"
#include "shape/shape_doors.h"
#include "shape/shaped_maze.h"
#include "tests/docview/docview_fixture.h"

namespace {

using shape::ShapeDoor;
using shape::ShapeKind;

class WalkDoorsTest : public docview_test::DocViewTest {};

// A walk needs both doors: a missing one is placed in the default end's
// cell, as an outer side the doors dialog can show, or a circle's centre;
// a chosen one stays.
TEST_F(WalkDoorsTest, MissingDoorsOfAShapeArePlacedInTheDefaultEndsCells) {
    const struct {
        std::string name;
        ShapeKind kind;
        ShapeDoor::Kind entranceKind;
    } rows[] = {{"hex", ShapeKind::Hex, ShapeDoor::Kind::Outer},
                {"triangle", ShapeKind::Triangle, ShapeDoor::Kind::Outer},
                {"circle", ShapeKind::Circle, ShapeDoor::Kind::Centre}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        view_->GenerateMaze(160, 120, 8, 6, maze::Algorithm::Backtracker, 0, {row.kind, std::nullopt, 1});
        const docview::ShapedPicture* shaped = view_->Shaped();
        ASSERT_NE(shaped, nullptr);
        // Makes sure that both doors below were filled in and not chosen earlier.
        ASSERT_FALSE(shaped->marks().chosen[0] || shaped->marks().chosen[1]);
        const docview::ShapeDoors doors = shaped->DoorsToWalk();
        const auto ends = shape::DefaultSolutionEnds(shaped->graph(), shaped->parts());
        for (std::size_t which = 0; which < 2; ++which) {
            ASSERT_TRUE(doors[which]) << which;
            const shape::DoorPlacement placed = shape::PlaceDoor(shaped->graph(), *doors[which]);
            ASSERT_TRUE(placed.door) << which;
            EXPECT_EQ(placed.door->cell, ends[which].cell) << which;
        }
        EXPECT_EQ(doors[0]->kind, row.entranceKind);
        EXPECT_EQ(doors[1]->kind, ShapeDoor::Kind::Outer);

        ASSERT_TRUE(view_->SetShapeMarks({ShapeDoor{ShapeDoor::Kind::Outer, 3}, std::nullopt}, false));
        // The view is asked for its picture again after the marks change, so the earlier pointer
        // isn't relied on.
        EXPECT_EQ(view_->Shaped()->DoorsToWalk()[0], (ShapeDoor{ShapeDoor::Kind::Outer, 3}));
        EXPECT_TRUE(view_->Shaped()->DoorsToWalk()[1]);
        // Chosen doors outlive a new shaped maze, so without clearing them the next row would fail
        // its check that none is chosen.
        ASSERT_TRUE(view_->SetShapeMarks({}, false));
    }
}

} // namespace
