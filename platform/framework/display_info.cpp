/*
 * Reports the primary screen's depth and keeps the last captured window colour in a file-wide
 * variable, which readers get until the next capture.
 */
#include "platform/framework/display_info.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

ColorRef capturedWindowColor = kWhite;

} // namespace

int DisplayDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->depth() : 32;
}

ColorRef SystemWindowColor() { return capturedWindowColor; }

void CaptureSystemColors(const QPalette& systemPalette) {
    // Names the Active group so that a disabled or inactive shade is not picked.
    const QColor base = systemPalette.color(QPalette::Active, QPalette::Base);
    capturedWindowColor = Rgb(static_cast<std::uint8_t>(base.red()), static_cast<std::uint8_t>(base.green()),
                              static_cast<std::uint8_t>(base.blue()));
}

} // namespace platform
