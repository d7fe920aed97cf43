#include "platform/framework/options_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/framework/frame_customization.h"

namespace platform {
namespace {

QCheckBox* AddCheckBox(QLayout* layout, const char* text, bool checked) {
    auto* box = new QCheckBox(QString::fromUtf8(text));
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

} // namespace

OptionsPage::OptionsPage(FrameCustomization& customization) : customization_(customization) {
    const CustomizeOptions& options = customization.Options();
    auto* menus = new QGroupBox(QStringLiteral("个性化菜单和工具栏"), this);
    auto* menusLayout = new QVBoxLayout(menus);
    recentlyUsedFirst_ = AddCheckBox(menusLayout, "菜单中首先显示最近使用的命令(&N)", options.recentlyUsedFirst);
    fullMenusAfterDelay_ = AddCheckBox(menusLayout, "在短暂延迟后显示完整菜单(&U)", options.fullMenusAfterDelay);
    auto* resetUsage = new QPushButton(QStringLiteral("重置菜单和工具栏使用数据(&R)"), menus);
    menusLayout->addWidget(resetUsage);
    auto* other = new QGroupBox(QStringLiteral("其他"), this);
    auto* otherLayout = new QVBoxLayout(other);
    menuAnimations_ = AddCheckBox(otherLayout, "菜单动画(&M)", options.menuAnimations);
    menuShadows_ = AddCheckBox(otherLayout, "显示菜单阴影(&H)", options.menuShadows);
    textLabels_ = AddCheckBox(otherLayout, "在按钮上显示文本标签(&T)", options.textLabels);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(menus);
    layout->addWidget(other);
    layout->addStretch();
    fullMenusAfterDelay_->setEnabled(options.recentlyUsedFirst);
    for (QCheckBox* box : {recentlyUsedFirst_, fullMenusAfterDelay_, menuAnimations_, menuShadows_, textLabels_}) {
        connect(box, &QCheckBox::toggled, this, [this] { Store(); });
    }
    connect(resetUsage, &QPushButton::clicked, this, [this] { customization_.Personalization().ResetUsage(); });
}

void OptionsPage::Store() {
    fullMenusAfterDelay_->setEnabled(recentlyUsedFirst_->isChecked());
    customization_.SetOptions({.recentlyUsedFirst = recentlyUsedFirst_->isChecked(),
                               .fullMenusAfterDelay = fullMenusAfterDelay_->isChecked(),
                               .menuAnimations = menuAnimations_->isChecked(),
                               .menuShadows = menuShadows_->isChecked(),
                               .textLabels = textLabels_->isChecked()});
}

} // namespace platform
