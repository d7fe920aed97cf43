#pragma once

#include <QWidget>

class QCheckBox;

namespace platform {

class FrameCustomization;

// Personalized menus with their two settings and a reset of the usage
// data; menu animations and shadows; text labels on tool-bar buttons.
class OptionsPage : public QWidget {
public:
    explicit OptionsPage(FrameCustomization& customization);

    QCheckBox* RecentlyUsedFirst() const { return recentlyUsedFirst_; }
    QCheckBox* FullMenusAfterDelay() const { return fullMenusAfterDelay_; }
    QCheckBox* MenuAnimations() const { return menuAnimations_; }
    QCheckBox* MenuShadows() const { return menuShadows_; }
    QCheckBox* TextLabels() const { return textLabels_; }

private:
    void Store();

    FrameCustomization& customization_;
    QCheckBox* recentlyUsedFirst_;
    QCheckBox* fullMenusAfterDelay_;
    QCheckBox* menuAnimations_;
    QCheckBox* menuShadows_;
    QCheckBox* textLabels_;
};

} // namespace platform
