/*
 * Pins the mapping from a menu command number to a look: manager, colour style, tab flag and
 * docking mode. A parameterised test sends each number through FindLook and compares the entry
 * field by field. Two plain tests then check the command range with its default, and the numeric
 * values of the colour styles.
 */
#include "platform/looks/look_table.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct LookRowCase {
    unsigned command;
    VisualManager manager;
    // Empty for managers without colour styles, and also beside Office2007 in the entry returned
    // for numbers outside 210 to 218.
    std::optional<Office2007Style> colourStyle;
    bool xpThemedTabsFirst;
    DockingMode docking;
};

using VM = VisualManager;
using Style = Office2007Style;

class LookTableTest : public ::testing::TestWithParam<LookRowCase> {};

TEST_P(LookTableTest, CommandStandsForItsManagerStyleAndDocking) {
    const LookRowCase& row = GetParam();
    const LookEntry entry = FindLook(row.command);
    EXPECT_EQ(entry.manager, row.manager);
    EXPECT_EQ(entry.colourStyle, row.colourStyle);
    EXPECT_EQ(entry.xpThemedTabsFirst, row.xpThemedTabsFirst);
    EXPECT_EQ(entry.dockingAfterChoice, row.docking);
}

// The last five rows lie outside the range: 209 and 219 touch its ends, while 0 would wrap to a
// huge index if 210 were subtracted without a range check.
INSTANTIATE_TEST_SUITE_P(
    AllLooksAndOtherNumbers, LookTableTest,
    ::testing::Values(
        LookRowCase{210, VM::Windows2000, std::nullopt, false, DockingMode::Standard},
        LookRowCase{211, VM::OfficeXP, std::nullopt, false, DockingMode::Standard},
        LookRowCase{212, VM::WindowsXP, std::nullopt, true, DockingMode::Standard},
        LookRowCase{213, VM::Office2003, std::nullopt, false, DockingMode::Smart},
        LookRowCase{214, VM::VS2005, std::nullopt, false, DockingMode::Smart},
        LookRowCase{215, VM::Office2007, Style::Blue, false, DockingMode::Smart},
        LookRowCase{216, VM::Office2007, Style::Black, false, DockingMode::Smart},
        LookRowCase{217, VM::Office2007, Style::Silver, false, DockingMode::Smart},
        LookRowCase{218, VM::Office2007, Style::Aqua, false, DockingMode::Smart},
        LookRowCase{0, VM::Office2007, std::nullopt, false, DockingMode::Smart},
        LookRowCase{209, VM::Office2007, std::nullopt, false, DockingMode::Smart},
        LookRowCase{219, VM::Office2007, std::nullopt, false, DockingMode::Smart},
        LookRowCase{300, VM::Office2007, std::nullopt, false, DockingMode::Smart},
        LookRowCase{UINT_MAX, VM::Office2007, std::nullopt, false, DockingMode::Smart}),
    [](const ::testing::TestParamInfo<LookRowCase>& info) {
        return "Command" + std::to_string(info.param.command);
    });

TEST(LookTable, MenuRangeAndFirstStartLook) {
    EXPECT_EQ(kFirstLookCommand, 210u);
    EXPECT_EQ(kLastLookCommand, 218u);
    EXPECT_EQ(FindLook(kDefaultLookCommand).manager, VisualManager::VS2005);
    // Holds only inside the range: 300 gives Office2007 with no style.
    for (unsigned command = kFirstLookCommand; command <= kLastLookCommand; ++command) {
        const LookEntry entry = FindLook(command);
        EXPECT_EQ(entry.colourStyle.has_value(), entry.manager == VisualManager::Office2007) << command;
    }
}

TEST(LookTable, StoredStyleNumbersPutAquaBeforeSilver) {
    // These values don't follow the menu: command 217 is Silver, yet 217 - 215 = 2 is Aqua, so
    // subtraction can't replace the table.
    EXPECT_EQ(static_cast<int>(Office2007Style::Blue), 0);
    EXPECT_EQ(static_cast<int>(Office2007Style::Black), 1);
    EXPECT_EQ(static_cast<int>(Office2007Style::Aqua), 2);
    EXPECT_EQ(static_cast<int>(Office2007Style::Silver), 3);
}

} // namespace
} // namespace platform
