/*
 * Reports the Caps, Num and Scroll Lock lights by asking the X server through XKB; without the XKB
 * header, on a platform other than xcb, or when the display or query fails, it reports all three
 * off.
 */
#include "platform/framework/lock_keys.h"

#include <QGuiApplication>

#if __has_include(<X11/XKBlib.h>) && QT_CONFIG(xcb)
#define HALVEK_HAVE_XKB 1
#include <X11/XKBlib.h>
#endif

namespace platform {

LockKeyStates ReadLockKeys() {
#ifdef HALVEK_HAVE_XKB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) return {};
    unsigned int lights = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &lights) != Success) return {};
    // The core keyboard's usual indicators: Caps 1, Num 2, Scroll 4.
    return {(lights & 0x1) != 0, (lights & 0x2) != 0, (lights & 0x4) != 0};
#else
    return {};
#endif
}

} // namespace platform
