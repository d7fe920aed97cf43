/*
 * Describes the toolbars and status panes as constant tables; both toolbars share one button list
 * and differ only in id and bitmap.
 */
#include "res/tool_bars.h"

#include "res/resource_ids.h"

namespace res {
namespace {

constexpr CommandId kButtons[] = {
    platform::kIdFileOpen, platform::kIdFileSave, platform::kIdSeparator, platform::kIdFilePrint,
    platform::kIdAppAbout,
};

constexpr platform::IndicatorPane kIndicators[] = {
    {platform::kIdSeparator, ""},
    {platform::kIdIndicatorCaps, "CAP"},
    {platform::kIdIndicatorNum, "NUM"},
    {platform::kIdIndicatorScrl, "SCRL"},
};

} // namespace

platform::ToolBarTemplate ToolBar(int id) {
    if (id == kIdrToolBar256) return {kIdrToolBar256, 16, 16, kButtons, ":/res/toolbar129.bmp"};
    // Any id other than kIdrToolBar256, unknown ones included, ends here, so no failure is
    // reported.
    return {kIdrMainFrame, 16, 16, kButtons, ":/res/toolbar128.bmp"};
}

std::span<const platform::IndicatorPane> StatusIndicators() { return kIndicators; }

} // namespace res
