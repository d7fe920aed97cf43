#pragma once

#include <QProxyStyle>

namespace platform {

// The classic grey look: Qt's "Windows" style, except that a checked item
// of a radio group in a menu shows the classic bullet rather than a tick,
// so the look menu marks the current look the way the other looks do.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace platform
