/*
 * Sends command numbers through a frame window and checks which target runs them, and how their
 * state reaches actions, keys and bars. A view, a document and an application target share one
 * log, so the log's content and order show who acted. The numbers the targets accept overlap on
 * purpose, which makes the order of asking visible. The fixture wires the view to its document and
 * the frame to the view and the application target before each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <vector>

#include "platform/framework/command_ids.h"
#include "platform/framework/document.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/scroll_view.h"
#include "tests/framework/gui_test_environment.h"

namespace {

using platform::CmdUI;
using platform::CommandId;

// A target that handles the numbers it is given and logs who ran what.
class LoggingTarget : public platform::CommandTarget {
public:
    // Keeps a reference to the log, not a copy, so the log must outlive the target.
    LoggingTarget(std::string name, std::vector<CommandId> handles, std::vector<std::string>& log)
        : name_(std::move(name)), handles_(std::move(handles)), log_(log) {}

    bool OnCommand(CommandId id) override {
        if (!Handles(id)) return false;
        // Entries read like "view:1", the target's name and then the number.
        log_.push_back(name_ + ":" + std::to_string(id));
        return true;
    }
    bool OnUpdateCommand(CmdUI& ui) override {
        if (!Handles(ui.id)) return false;
        // The target answers for each number it handles, even to disable it; returning true says
        // that the question has been dealt with.
        ui.enabled = ui.id != kDisabledByUpdate;
        return true;
    }

    // Listed as handled by two targets, yet reported as disabled by the update handler.
    static constexpr CommandId kDisabledByUpdate = 500;

private:
    bool Handles(CommandId id) const { return std::find(handles_.begin(), handles_.end(), id) != handles_.end(); }

    std::string name_;
    std::vector<CommandId> handles_;
    std::vector<std::string>& log_;
};

// Views and documents that forward to a logging target.
class RoutedView : public platform::ScrollView {
public:
    explicit RoutedView(LoggingTarget& target) : target_(target) {}
    bool OnCommand(CommandId id) override { return target_.OnCommand(id); }
    bool OnUpdateCommand(CmdUI& ui) override { return target_.OnUpdateCommand(ui); }
    void OnDraw(QPainter&) override {}
    void OnPrint(QPainter&, const QRect&) override {}

private:
    LoggingTarget& target_;
};

class RoutedDocument : public platform::Document {
public:
    explicit RoutedDocument(LoggingTarget& target) : target_(target) {}
    bool OnCommand(CommandId id) override { return target_.OnCommand(id); }
    bool OnUpdateCommand(CmdUI& ui) override { return target_.OnUpdateCommand(ui); }

private:
    LoggingTarget& target_;
};

class CommandRoutingTest : public gui_test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        view_ = new RoutedView(viewTarget_);
        view_->SetDocument(&document_);
        frame_.SetView(view_);
        frame_.SetApplicationTarget(&appTarget_);
    }

    // Members are destroyed in reverse order, so the frame goes before the document and targets it
    // was given, and the log goes after the targets that write to it.
    std::vector<std::string> log_;
    // Command 1 is known to all three targets, 2 to the document and the application, 3 to the
    // application alone, 500 to the view and the application, and 4 to none.
    LoggingTarget viewTarget_{"view", {1, 500}, log_};
    LoggingTarget docTarget_{"doc", {1, 2}, log_};
    LoggingTarget appTarget_{"app", {1, 2, 3, 500}, log_};
    RoutedDocument document_{docTarget_};
    platform::FrameWindow frame_;
    RoutedView* view_ = nullptr;
};

TEST_F(CommandRoutingTest, FirstTargetInViewDocumentFrameApplicationOrderRunsTheCommand) {
    EXPECT_TRUE(frame_.RouteCommand(1));
    EXPECT_TRUE(frame_.RouteCommand(2));
    EXPECT_TRUE(frame_.RouteCommand(3));
    // Comparing the whole log also shows that later targets which know 1 or 2 did not run them as
    // well.
    EXPECT_EQ(log_, (std::vector<std::string>{"view:1", "doc:2", "app:3"}));
}

TEST_F(CommandRoutingTest, CommandNobodyHandlesIsDisabledAndDoesNothing) {
    EXPECT_FALSE(frame_.QueryCommand(4).enabled);
    EXPECT_FALSE(frame_.RouteCommand(4));
    EXPECT_TRUE(log_.empty());
}

TEST_F(CommandRoutingTest, UpdateHandlerOfTheFirstTargetDecidesEvenWhenALaterOneWouldRunIt) {
    EXPECT_FALSE(frame_.QueryCommand(LoggingTarget::kDisabledByUpdate).enabled);
    EXPECT_FALSE(frame_.RouteCommand(LoggingTarget::kDisabledByUpdate));
    // OnCommand of the view and of the application would both log 500, so an empty log means the
    // disabled state stopped the command before either ran it.
    EXPECT_TRUE(log_.empty());
}

TEST_F(CommandRoutingTest, BoundActionsFollowTheirCommandsAndKeysOfDisabledCommandsDoNothing) {
    auto* handled = new QAction(QStringLiteral("handled"), &frame_);
    auto* orphan = new QAction(QStringLiteral("orphan"), &frame_);
    frame_.BindAction(handled, 2);
    frame_.BindAction(orphan, 4);
    frame_.AddAccelerator(QKeySequence(Qt::CTRL | Qt::Key_D), 2);
    frame_.AddAccelerator(QKeySequence(Qt::CTRL | Qt::Key_E), 4);
    // Brings the bound actions up to date with their commands; 2 has a handler in the document, 4
    // has none.
    frame_.UpdateCommandUI();
    EXPECT_TRUE(handled->isEnabled());
    EXPECT_FALSE(orphan->isEnabled());

    frame_.show();
    frame_.activateWindow();
    // Asserted, because without an active window the check that Ctrl+E logs nothing could pass
    // merely for want of the keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame_));
    // The key of the disabled command goes first, while the log is still empty and any entry would
    // be its doing.
    QTest::keyClick(&frame_, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(log_.empty());
    QTest::keyClick(&frame_, Qt::Key_D, Qt::ControlModifier);
    handled->trigger();
    // One entry comes from the key and one from triggering the action, both by way of the
    // document.
    EXPECT_EQ(log_, (std::vector<std::string>{"doc:2", "doc:2"}));
}

TEST_F(CommandRoutingTest, BarCommandsShowAndHideTheirBarWithACheckMark) {
    auto* bar = new QToolBar(QStringLiteral("bar"), &frame_);
    frame_.addToolBar(bar);
    frame_.RegisterBar(platform::kIdViewToolBar, bar);
    EXPECT_EQ(frame_.QueryCommand(platform::kIdViewToolBar).checked, std::optional<bool>(true));
    EXPECT_TRUE(frame_.RouteCommand(platform::kIdViewToolBar));
    // The frame is not shown in this test, so isVisible would be false either way; isVisibleTo
    // tells whether the bar would show along with the frame.
    EXPECT_FALSE(bar->isVisibleTo(&frame_));
    EXPECT_EQ(frame_.QueryCommand(platform::kIdViewToolBar).checked, std::optional<bool>(false));
    // No bar was registered under this number, so there is nothing for the command to show or
    // hide.
    EXPECT_FALSE(frame_.QueryCommand(platform::kIdViewStatusBar).enabled);
}

} // namespace
