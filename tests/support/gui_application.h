#pragma once

#include <QApplication>

namespace testing_support {

// The one application object of a GUI test program, made on first use, on
// the offscreen platform unless another is asked for. It is never
// destroyed: destroyed at exit it would outlive Qt's own statics.
inline QApplication& GuiApplication() {
    static int argc = 1;
    static char name[] = "halvek-tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace testing_support
