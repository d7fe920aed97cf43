/*
 * Describes the setup and about dialogs as constant tables, and hands out references that stay
 * valid for the whole run.
 */
#include "res/dialog_templates.h"

#include "res/resource_ids.h"

namespace res {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// The four numbers are left, top, width and height: the first button spans 20 to 54, clear of the
// next one at 60. Each label starts 3 below its edit field, which centres a height of 8 in one of
// 14. The labels share the id -1, so an id cannot single one out.
constexpr ControlTemplate kSetupControls[] = {
    {ControlKind::DefPushButton, platform::kIdOk, "确定", 20, 125, 34, 14},
    {ControlKind::PushButton, platform::kIdCancel, "取消", 60, 125, 30, 14},
    {ControlKind::Edit, kIdcEditWidth, "", 45, 18, 55, 14},
    {ControlKind::Edit, kIdcEditHeight, "", 45, 33, 55, 14},
    {ControlKind::Edit, kIdcEditCols, "", 45, 47, 55, 14},
    {ControlKind::Edit, kIdcEditRows, "", 45, 61, 55, 14},
    {ControlKind::Label, -1, "宽度:", 18, 21, 18, 8},
    {ControlKind::Label, -1, "高度:", 18, 36, 18, 8},
    {ControlKind::Label, -1, "宽格数:", 11, 50, 25, 8},
    {ControlKind::Label, -1, "高格数:", 12, 64, 25, 8},
};

constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::Label, -1, "Halvek，1.0 版", 16, 16, 114, 8},
    {ControlKind::Label, -1, "随机完美迷宫生成器", 15, 26, 141, 8},
    {ControlKind::DefPushButton, platform::kIdOk, "确定", 113, 41, 50, 14},
};

constexpr platform::DialogTemplate kSetup{kIddSetup, 116, 147, "Dialog", "MS Shell Dlg", 8, kSetupControls};
constexpr platform::DialogTemplate kAbout{kIddAboutBox, 170, 62, "关于 Halvek", "MS Shell Dlg", 9, kAboutControls};

} // namespace

const platform::DialogTemplate& SetupDialog() { return kSetup; }

const platform::DialogTemplate& AboutDialog() { return kAbout; }

} // namespace res
