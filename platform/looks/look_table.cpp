/*
 * Turns a command number into its look by scanning a constant table in order, with one fixed entry
 * for numbers it lacks.
 */
#include "platform/looks/look_table.h"

#include <array>

namespace platform {

namespace {

struct LookRow {
    unsigned command;
    LookEntry entry;
};

using VM = VisualManager;
using Style = Office2007Style;
constexpr auto kStandard = DockingMode::Standard;
constexpr auto kSmart = DockingMode::Smart;

// A missing row would still compile, as a zeroed entry that FindLook(0) would match instead of
// reaching kOtherNumber.
constexpr std::array<LookRow, 9> kLooks{{
    {210, {VM::Windows2000, std::nullopt, false, kStandard}},
    {211, {VM::OfficeXP, std::nullopt, false, kStandard}},
    {212, {VM::WindowsXP, std::nullopt, true, kStandard}},
    {213, {VM::Office2003, std::nullopt, false, kSmart}},
    {214, {VM::VS2005, std::nullopt, false, kSmart}},
    {215, {VM::Office2007, Style::Blue, false, kSmart}},
    {216, {VM::Office2007, Style::Black, false, kSmart}},
    {217, {VM::Office2007, Style::Silver, false, kSmart}},
    {218, {VM::Office2007, Style::Aqua, false, kSmart}},
}};

constexpr LookEntry kOtherNumber{VM::Office2007, std::nullopt, false, kSmart};

} // namespace

LookEntry FindLook(unsigned command) {
    // 217 matches the eighth row and yields Silver; 219 matches none and drops out of the loop.
    for (const LookRow& row : kLooks) {
        if (row.command == command) {
            return row.entry;
        }
    }
    return kOtherNumber;
}

} // namespace platform
