/*
 * Checks which visual manager, colour style and docking mode a look number leads to, both when it
 * is stored before start-up and when it is chosen later. The rows of one table feed two
 * parameterized tests, and ExpectLook compares the look manager, the application's member and the
 * stored value with the row. Some rows name no colour style, so each test reads the style in force
 * before its own step and passes it on as the expectation. The remaining tests cover unusable
 * stored values, kept colours and tool-tips.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QToolTip>

#include "platform/looks/look_manager.h"
#include "res/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace {

using platform::DockingMode;
using platform::Office2007Style;
using platform::VisualManager;

// A look number with its expected outcome. The start-up test does not consult dockingWhenChosen,
// as it expects smart docking for every row.
struct LookRow {
    std::uint32_t look;
    VisualManager manager;
    std::optional<Office2007Style> style;  // empty: the style in force before
    DockingMode dockingWhenChosen;
};

// The last four numbers belong to no look of their own and must give the Office 2007 manager with
// the colour unchanged. 65746 is 65536 + 210, so a number cut to 16 bits would turn into row 210
// and select Windows 2000; 4294967295 is the largest 32-bit value.
constexpr LookRow kRows[] = {
    {210, VisualManager::Windows2000, std::nullopt, DockingMode::Standard},
    {211, VisualManager::OfficeXP, std::nullopt, DockingMode::Standard},
    {212, VisualManager::WindowsXP, std::nullopt, DockingMode::Standard},
    {213, VisualManager::Office2003, std::nullopt, DockingMode::Smart},
    {214, VisualManager::VS2005, std::nullopt, DockingMode::Smart},
    {215, VisualManager::Office2007, Office2007Style::Blue, DockingMode::Smart},
    {216, VisualManager::Office2007, Office2007Style::Black, DockingMode::Smart},
    {217, VisualManager::Office2007, Office2007Style::Silver, DockingMode::Smart},
    {218, VisualManager::Office2007, Office2007Style::Aqua, DockingMode::Smart},
    {0, VisualManager::Office2007, std::nullopt, DockingMode::Smart},
    {300, VisualManager::Office2007, std::nullopt, DockingMode::Smart},
    {65746, VisualManager::Office2007, std::nullopt, DockingMode::Smart},
    {4294967295u, VisualManager::Office2007, std::nullopt, DockingMode::Smart},
};

// Takes a QVariant so that values which are no numbers can be stored too. The local QSettings
// writes its change out when it is destroyed, before the caller goes on to Start().
void StoreLook(const QVariant& look) {
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("应用程序向导生成的本地应用程序"),
                     QStringLiteral("Halvek"));
    stored.setValue(QStringLiteral("Workspace/ApplicationLook"), look);
}

QVariant StoredLook() { return QSettings().value(QStringLiteral("Workspace/ApplicationLook")); }

class ApplicationLookTest : public app_test::AppTest, public ::testing::WithParamInterface<LookRow> {
protected:
    platform::LookManager& looks() { return CHalvekApp::SharedLooks(); }

    // The manager and colour style in force match the row, the style given
    // what it was before.
    void ExpectLook(const LookRow& row, Office2007Style styleBefore) {
        EXPECT_EQ(looks().CurrentManager(), row.manager);
        // Row 217 expects Silver whatever was set before; row 300 expects the style passed in.
        EXPECT_EQ(looks().CurrentColourStyle(), row.style.value_or(styleBefore));
        EXPECT_EQ(app().m_nApplicationLook, row.look);
        // Read as 64 bits, so a stored value wider than 32 bits would not pass by being cut.
        EXPECT_EQ(StoredLook().toULongLong(), row.look);
    }
};

// At start-up every stored number (the full 32 bits, none cut to a command
// number) is applied, written back unchanged and followed by smart docking.
TEST_P(ApplicationLookTest, StoredLookIsAppliedAtStartWithSmartDockingAndWrittenBackAsItWas) {
    const LookRow row = GetParam();
    // Has to be read before Start(), which applies the stored look and may change the style.
    const Office2007Style before = looks().CurrentColourStyle();
    StoreLook(QVariant::fromValue(row.look));
    ASSERT_TRUE(Start());
    ExpectLook(row, before);
    EXPECT_EQ(frame().dockingMode(), DockingMode::Smart);
    EXPECT_TRUE(frame().dockOptions().testFlag(QMainWindow::AnimatedDocks));
    for (platform::CommandId id = res::kIdViewAppLookWin2000; id <= res::kIdViewAppLookOff2007Aqua; ++id) {
        // For a number in the menu's range exactly one item is checked; for 0 or 65746 each must
        // report unchecked. Comparing optionals also fails an item that reports no state.
        EXPECT_EQ(frame().QueryCommand(id).checked, std::optional<bool>(id == row.look)) << id;
    }
}

// Chosen later (from the menu, or by a program for other numbers), the
// look sets the docking mode of its row.
TEST_P(ApplicationLookTest, ChosenLookSetsItsManagerStyleAndDockingAndIsStored) {
    const LookRow row = GetParam();
    ASSERT_TRUE(Start());
    // Read after Start() this time, because starting applies a look of its own and only the later
    // choice is under test.
    const Office2007Style before = looks().CurrentColourStyle();
    if (row.look >= res::kIdViewAppLookWin2000 && row.look <= res::kIdViewAppLookOff2007Aqua) {
        ASSERT_TRUE(frame().RouteCommand(static_cast<platform::CommandId>(row.look)));
    } else {
        // A number outside the menu's range has no item, so it goes straight to the frame at its
        // full width instead of through a command number.
        frame().OnApplicationLook(row.look);
    }
    ExpectLook(row, before);
    EXPECT_EQ(frame().dockingMode(), row.dockingWhenChosen);
    // Three switches follow the docking mode together: row 210 expects all of them off, row 213
    // all of them on.
    const bool smart = row.dockingWhenChosen == DockingMode::Smart;
    EXPECT_EQ(frame().dockOptions().testFlag(QMainWindow::AnimatedDocks), smart);
    EXPECT_EQ(frame().dockOptions().testFlag(QMainWindow::GroupedDragging), smart);
    EXPECT_EQ(frame().isAnimated(), smart);
}

// The look number makes each test name unique, such as Look65746; a number listed twice in the
// table would clash.
INSTANTIATE_TEST_SUITE_P(AllLooksAndOtherNumbers, ApplicationLookTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "Look" + std::to_string(info.param.look); });

class ApplicationLookStyleTest : public app_test::AppTest {};

// An unknown number keeps the colour style the last look set.
TEST_F(ApplicationLookStyleTest, OtherNumberKeepsTheColourStyleInForce) {
    ASSERT_TRUE(Start());
    // Two rounds with different colours, since a fixed fallback colour could satisfy one of them
    // but not both.
    frame().RouteCommand(res::kIdViewAppLookOff2007Silver);
    frame().OnApplicationLook(300);
    EXPECT_EQ(CHalvekApp::SharedLooks().CurrentColourStyle(), Office2007Style::Silver);
    frame().RouteCommand(res::kIdViewAppLookOff2007Aqua);
    frame().OnApplicationLook(0);
    EXPECT_EQ(CHalvekApp::SharedLooks().CurrentColourStyle(), Office2007Style::Aqua);
}

// A stored value that is no number is read as the default look.
TEST_F(ApplicationLookStyleTest, StoredValueThatIsNoNumberGivesTheDefaultLook) {
    // Text, a negative number, a number above 4294967295 and raw bytes: none may be cut or
    // converted into some other look.
    for (const QVariant& garbage : {QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("-1")),
                                    QVariant(QStringLiteral("99999999999999")), QVariant(QByteArray("\x01\x02"))}) {
        StoreLook(garbage);
        ASSERT_TRUE(Start());
        EXPECT_EQ(app().m_nApplicationLook, 214u) << garbage.toString().toStdString();
        // The default replaces the unusable value in the settings, whereas a number without a look
        // of its own is written back unchanged.
        EXPECT_EQ(StoredLook().toUInt(), 214u);
        Stop();
    }
}

// Tool-tips take the look's colours and come back to the system's.
TEST_F(ApplicationLookStyleTest, ToolTipsChangeWithTheLook) {
    ASSERT_TRUE(Start());
    frame().RouteCommand(res::kIdViewAppLookOff2007Black);
    // Only the difference between two looks is tested, so the colours themselves can change
    // without touching this test.
    const QColor black = QToolTip::palette().color(QPalette::ToolTipText);
    frame().RouteCommand(res::kIdViewAppLookOff2007Aqua);
    EXPECT_NE(QToolTip::palette().color(QPalette::ToolTipText), black);
    EXPECT_TRUE(qApp->styleSheet().contains(QLatin1String("QToolTip")));
    frame().RouteCommand(res::kIdViewAppLookWinXp);
    // Leaving the Office 2007 looks must empty the application's style sheet, or their tool-tip
    // rules would stay in force.
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

} // namespace
