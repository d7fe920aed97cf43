/*
 * Shows the customization options as check boxes and writes them back as soon as one is toggled.
 * The constructor reads the current options into the boxes, and from then on each toggle runs
 * Store, which sends the state of all five together. Resetting the usage data is separate: its
 * button acts directly on the personalization and leaves the options alone.
 */
#include "platform/framework/options_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/framework/frame_customization.h"
#include "platform/framework/framework_strings.h"

namespace platform {
namespace {

QCheckBox* AddCheckBox(QLayout* layout, const char* text, bool checked) {
    auto* box = new QCheckBox(strings::Text(text));
    box->setChecked(checked);
    // The box is created without a parent; adding it to a layout already installed on a group box
    // makes that group box its owner.
    layout->addWidget(box);
    return box;
}

} // namespace

OptionsPage::OptionsPage(FrameCustomization& customization) : customization_(customization) {
    const CustomizeOptions& options = customization.Options();
    auto* menus = new QGroupBox(strings::Text(strings::kPersonalizedGroup), this);
    auto* menusLayout = new QVBoxLayout(menus);
    recentlyUsedFirst_ = AddCheckBox(menusLayout, strings::kRecentlyUsedFirst, options.recentlyUsedFirst);
    fullMenusAfterDelay_ = AddCheckBox(menusLayout, strings::kFullMenusAfterDelay, options.fullMenusAfterDelay);
    auto* resetUsage = new QPushButton(strings::Text(strings::kResetUsage), menus);
    menusLayout->addWidget(resetUsage);
    auto* other = new QGroupBox(strings::Text(strings::kOtherGroup), this);
    auto* otherLayout = new QVBoxLayout(other);
    menuAnimations_ = AddCheckBox(otherLayout, strings::kMenuAnimations, options.menuAnimations);
    menuShadows_ = AddCheckBox(otherLayout, strings::kMenuShadows, options.menuShadows);
    textLabels_ = AddCheckBox(otherLayout, strings::kTextLabels, options.textLabels);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(menus);
    layout->addWidget(other);
    layout->addStretch();
    fullMenusAfterDelay_->setEnabled(options.recentlyUsedFirst);
    // The signals are connected only once every box exists and has its initial state, because
    // Store reads all five pointers and setChecked would already emit toggled.
    for (QCheckBox* box : {recentlyUsedFirst_, fullMenusAfterDelay_, menuAnimations_, menuShadows_, textLabels_}) {
        connect(box, &QCheckBox::toggled, this, [this] { Store(); });
    }
    connect(resetUsage, &QPushButton::clicked, this, [this] { customization_.Personalization().ResetUsage(); });
}

void OptionsPage::Store() {
    // The delay setting only matters while personalization is on. Disabling its box leaves the
    // check mark as it was, so the choice is still stored and comes back with the first option.
    fullMenusAfterDelay_->setEnabled(recentlyUsedFirst_->isChecked());
    customization_.SetOptions({.recentlyUsedFirst = recentlyUsedFirst_->isChecked(),
                               .fullMenusAfterDelay = fullMenusAfterDelay_->isChecked(),
                               .menuAnimations = menuAnimations_->isChecked(),
                               .menuShadows = menuShadows_->isChecked(),
                               .textLabels = textLabels_->isChecked()});
}

} // namespace platform
