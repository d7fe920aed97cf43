/*
 * Checks that the status bar falls back to its idle text when a prompt is cleared, and that its
 * lock-key panes are enabled or greyed according to the key states handed to it.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/framework/command_ids.h"
#include "platform/framework/indicator_status_bar.h"
#include "tests/framework/gui_test_environment.h"

namespace {

// The first entry is a separator without text; the other three are the lock-key panes that the
// tests look up by number.
constexpr platform::IndicatorPane kPanes[] = {
    {platform::kIdSeparator, ""},
    {platform::kIdIndicatorCaps, "CAP"},
    {platform::kIdIndicatorNum, "NUM"},
    {platform::kIdIndicatorScrl, "SCRL"},
};

class IndicatorStatusBarTest : public gui_test::GuiTest {
protected:
    // The base fixture's constructor has already made the application when this widget is
    // constructed; a widget needs one to exist.
    platform::IndicatorStatusBar bar_{QStringLiteral("就绪")};
};

TEST_F(IndicatorStatusBarTest, IdleTextComesBackWhenAPromptIsCleared) {
    EXPECT_EQ(bar_.currentMessage(), QStringLiteral("就绪"));
    bar_.showMessage(QStringLiteral("生成新迷宫"));
    EXPECT_EQ(bar_.currentMessage(), QStringLiteral("生成新迷宫"));
    bar_.clearMessage();
    EXPECT_EQ(bar_.currentMessage(), QStringLiteral("就绪"));
}

TEST_F(IndicatorStatusBarTest, IndicatorsAreEnabledExactlyWhileTheirLockKeyIsOn) {
    bar_.SetIndicators(kPanes);
    ASSERT_NE(bar_.Indicator(platform::kIdIndicatorCaps), nullptr);
    EXPECT_EQ(bar_.Indicator(platform::kIdIndicatorNum)->text(), QStringLiteral("NUM"));
    // The offscreen platform reports no lock keys.
    EXPECT_FALSE(bar_.Indicator(platform::kIdIndicatorCaps)->isEnabled());
    // The states come in the order caps, num, scroll, so the middle pane is the one expected to
    // stay greyed.
    bar_.ShowLockKeys({true, false, true});
    EXPECT_TRUE(bar_.Indicator(platform::kIdIndicatorCaps)->isEnabled());
    EXPECT_FALSE(bar_.Indicator(platform::kIdIndicatorNum)->isEnabled());
    EXPECT_TRUE(bar_.Indicator(platform::kIdIndicatorScrl)->isEnabled());
}

} // namespace
