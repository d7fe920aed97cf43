/*
 * Sets sizes on a view that draws nothing and checks that the steps, range and position reach both
 * the view and its Qt scroll bars.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QScrollBar>

#include "platform/framework/scroll_view.h"
#include "tests/framework/gui_test_environment.h"

namespace {

class BlankView : public platform::ScrollView {
public:
    void OnDraw(QPainter&) override {}
    void OnPrint(QPainter&, const QRect&) override {}
};

struct StepCase {
    QSize total;
    QSize page;
    QSize line;
    QSize expectedPage;
    QSize expectedLine;
};

class ScrollSizesTest : public gui_test::GuiTest, public ::testing::WithParamInterface<StepCase> {};

// Each axis is worked out alone, in whole numbers: a total height of 45 gives a page of 4 and a
// line of 0. Given steps are kept, so {200, 0} with a total of 500 becomes {200, 50}, and the
// missing line width is 200 / 10 = 20.
TEST_P(ScrollSizesTest, ZeroStepsBecomeATenthOfTotalAndOfPage) {
    const StepCase& row = GetParam();
    BlankView view;
    view.SetScrollSizes(row.total, row.page, row.line);
    EXPECT_EQ(view.totalSize(), row.total);
    EXPECT_EQ(view.pageSize(), row.expectedPage);
    EXPECT_EQ(view.lineSize(), row.expectedLine);
    EXPECT_EQ(view.horizontalScrollBar()->pageStep(), row.expectedPage.width());
    EXPECT_EQ(view.verticalScrollBar()->singleStep(), row.expectedLine.height());
}

INSTANTIATE_TEST_SUITE_P(Steps, ScrollSizesTest,
                         ::testing::Values(StepCase{{10000, 10000}, {}, {}, {1000, 1000}, {100, 100}},
                                           StepCase{{1030, 1030}, {}, {}, {103, 103}, {10, 10}},
                                           StepCase{{330, 45}, {}, {}, {33, 4}, {3, 0}},
                                           StepCase{{500, 500}, {200, 0}, {0, 7}, {200, 50}, {20, 7}}));

class ScrollViewTest : public gui_test::GuiTest {};

TEST_F(ScrollViewTest, ScrollRangeCoversTheAreaBeyondTheWindowAndGivesTheDevicePosition) {
    BlankView view;
    view.resize(400, 300);
    view.show();
    view.SetScrollSizes(QSize(1030, 1030));
    // Read after SetScrollSizes, because scroll bars that appear take room from the viewport.
    const QSize visible = view.viewport()->size();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 1030 - visible.width());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 1030 - visible.height());
    view.horizontalScrollBar()->setValue(120);
    // A scroll bar holds its value within its range, so 5000 ends at the maximum.
    view.verticalScrollBar()->setValue(5000);
    EXPECT_EQ(view.GetDeviceScrollPosition(), QPoint(120, 1030 - visible.height()));
    // An area smaller than the window leaves nothing to scroll, and the old position falls back to
    // 0.
    view.SetScrollSizes(QSize(100, 100));
    EXPECT_EQ(view.GetDeviceScrollPosition(), QPoint(0, 0));
}

} // namespace
