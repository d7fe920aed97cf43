/*
 * Checks what LookManager does to the application for each menu number, by taking a snapshot of
 * style, palettes and sheet after ApplyLook and comparing snapshots, and by asking the manager for
 * the state it remembers. All tests share one QApplication, so a look set by one test is still
 * there when the next begins; tests that depend on a starting state set it before they construct
 * their manager.
 */
#include "platform/looks/look_manager.h"

#include <vector>

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/gui_application.h"

namespace platform {
namespace {

// Everything a look sets on the application.
struct AppliedLook {
    // The style's name and not its pointer, because the application owns its style and deletes it
    // when another is set; a snapshot has to outlive that.
    QString style;
    QPalette palette;
    QPalette toolTipPalette;
    QString styleSheet;

    bool operator==(const AppliedLook& other) const {
        return style == other.style && palette == other.palette &&
               toolTipPalette == other.toolTipPalette && styleSheet == other.styleSheet;
    }
};

AppliedLook CurrentLook() {
    return {QApplication::style()->name(), QApplication::palette(), QToolTip::palette(),
            qApp->styleSheet()};
}

constexpr unsigned kLooks[] = {210, 211, 212, 213, 214, 215, 216, 217, 218};

class LookManagerTest : public ::testing::Test {
protected:
    LookManagerTest() {
        // Qt needs the application object before a widget or a palette is used, so it is made
        // here, before the body of any test.
        testing_support::GuiApplication();
    }
};

TEST_F(LookManagerTest, EveryLookGivesItsOwnStylePaletteAndSheet) {
    LookManager looks(testing_support::GuiApplication());
    std::vector<AppliedLook> applied;
    for (unsigned command : kLooks) {
        const AppliedLook before = CurrentLook();
        looks.ApplyLook(command);
        applied.push_back(CurrentLook());
        // Compares only with the look just before it, so a number that does nothing is caught at
        // once.
        EXPECT_FALSE(applied.back() == before) << "look " << command << " changed nothing";
    }
    for (size_t i = 0; i < applied.size(); ++i) {
        // Compares every pair once, 36 for the nine looks, so that looks that are not neighbours,
        // such as 210 and 212, are told apart too.
        for (size_t j = i + 1; j < applied.size(); ++j) {
            EXPECT_FALSE(applied[i] == applied[j])
                << "looks " << kLooks[i] << " and " << kLooks[j] << " look the same";
        }
    }
}

TEST_F(LookManagerTest, ReapplyingALookGivesTheSameResult) {
    LookManager looks(testing_support::GuiApplication());
    for (unsigned command : kLooks) {
        looks.ApplyLook(command);
        const AppliedLook first = CurrentLook();
        // Goes through a different look in between, 216 or, for 216 itself, 210. Anything that
        // look leaves behind would show in the second snapshot.
        looks.ApplyLook(command == 216 ? 210 : 216);
        looks.ApplyLook(command);
        EXPECT_TRUE(CurrentLook() == first) << "look " << command;
    }
}

TEST_F(LookManagerTest, ClassicAndSystemLooksUseTheirBaseStylesWithoutASheet) {
    // Sheet and style are reset before the manager is built, because it takes the startup style
    // from the application and an earlier test may have left another look there.
    qApp->setStyleSheet(QString());
    QApplication::setStyle(QStringLiteral("Fusion"));
    LookManager looks(testing_support::GuiApplication());
    EXPECT_EQ(looks.StartupStyleName(), "fusion");
    looks.ApplyLook(210);
    const auto* classic = qobject_cast<QProxyStyle*>(QApplication::style());
    // The cast gives null for any style that is not a proxy, so the test must stop here before it
    // asks for the base style.
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(classic->baseStyle()->name(), "windows");
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    // Puts a sheet in place first, so that the empty sheet after 212 proves it was removed.
    looks.ApplyLook(214);
    EXPECT_TRUE(qApp->styleSheet().contains("QToolTip"));
    looks.ApplyLook(212);
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

// Each sequence ends with a number outside the menu's range.
struct ColourStyleCase {
    const char* name;
    std::vector<unsigned> commands;
    Office2007Style expected;
};

TEST_F(LookManagerTest, OtherNumbersKeepTheColourStyleInForce) {
    const ColourStyleCase cases[] = {
        {"unknown first gives blue", {300}, Office2007Style::Blue},
        {"zero first gives blue", {0}, Office2007Style::Blue},
        {"silver kept", {217, 0}, Office2007Style::Silver},
        {"aqua kept", {218, 300}, Office2007Style::Aqua},
        {"black kept across other families", {216, 213, 210, 212, 300}, Office2007Style::Black},
        {"last style wins", {217, 218, 300}, Office2007Style::Aqua},
    };
    for (const ColourStyleCase& c : cases) {
        // A new manager for each case, since the colour style is remembered in it. In the black
        // case 216 sets it, 213, 210 and 212 leave it alone, and 300 brings it back.
        LookManager looks(testing_support::GuiApplication());
        for (unsigned command : c.commands) {
            looks.ApplyLook(command);
        }
        EXPECT_EQ(looks.CurrentColourStyle(), c.expected) << c.name;
        EXPECT_EQ(looks.CurrentManager(), VisualManager::Office2007) << c.name;
    }
}

TEST_F(LookManagerTest, OtherNumberDrawsExactlyLikeTheStyleInForce) {
    LookManager looks(testing_support::GuiApplication());
    looks.ApplyLook(217);
    const AppliedLook silver = CurrentLook();
    looks.ApplyLook(300);
    EXPECT_TRUE(CurrentLook() == silver);

    // New managers again: the first one now remembers silver and would answer 0 with that instead
    // of blue.
    LookManager fresh(testing_support::GuiApplication());
    fresh.ApplyLook(215);
    const AppliedLook blue = CurrentLook();
    LookManager other(testing_support::GuiApplication());
    other.ApplyLook(0);
    EXPECT_TRUE(CurrentLook() == blue);
}

TEST_F(LookManagerTest, ApplyLookReportsTheDockingModeOfTheMenuChoice) {
    LookManager looks(testing_support::GuiApplication());
    for (unsigned command : {210u, 211u, 212u}) {
        EXPECT_EQ(looks.ApplyLook(command), DockingMode::Standard) << command;
    }
    for (unsigned command : {213u, 214u, 215u, 216u, 217u, 218u, 0u, 300u}) {
        EXPECT_EQ(looks.ApplyLook(command), DockingMode::Smart) << command;
    }
}

TEST_F(LookManagerTest, SystemThemedTabsStaySetOnceTheXpLookWasChosen) {
    LookManager looks(testing_support::GuiApplication());
    looks.ApplyLook(211);
    EXPECT_FALSE(looks.XpThemedTabs());
    looks.ApplyLook(212);
    // It is 212 that sets the flag, not 211, and a later look does not clear it.
    EXPECT_TRUE(looks.XpThemedTabs());
    looks.ApplyLook(215);
    EXPECT_TRUE(looks.XpThemedTabs());
}

TEST_F(LookManagerTest, StartupPaletteIsKeptAndComesBackWithTheSystemLook) {
    QApplication::setPalette(QPalette(QColor("#123456")));
    // Read back from the application, so the later comparisons use the palette it really holds.
    const QPalette system = QApplication::palette();
    LookManager looks(testing_support::GuiApplication());
    looks.ApplyLook(216);
    EXPECT_NE(QApplication::palette(), system);
    EXPECT_EQ(looks.StartupPalette(), system);
    EXPECT_EQ(looks.StartupPalette().color(QPalette::Button), QColor("#123456"));
    looks.ApplyLook(212);
    EXPECT_EQ(QApplication::palette(), system);
}

// Notes the override cursor each time the application's style changes.
class CursorWatcher : public QWidget {
public:
    std::vector<int> shapes;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::StyleChange) {
            const QCursor* cursor = QApplication::overrideCursor();
            // No cursor shape has the value -1, so a style change without an override cursor fails
            // the comparison below.
            shapes.push_back(cursor != nullptr ? cursor->shape() : -1);
        }
        QWidget::changeEvent(event);
    }
};

TEST_F(LookManagerTest, WaitCursorShowsWhileTheLookChangesAndGoesAfter) {
    LookManager looks(testing_support::GuiApplication());
    CursorWatcher watcher;
    // Two different looks, so at least one of them is a change whatever look was there before.
    looks.ApplyLook(213);
    looks.ApplyLook(210);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(watcher.shapes.empty());
    for (int shape : watcher.shapes) {
        EXPECT_EQ(shape, Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace platform
