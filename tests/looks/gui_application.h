#pragma once

#include <QApplication>

namespace testing_support {

// The one application object of a GUI test program, made on first use.
inline QApplication& GuiApplication() {
    static int argc = 1;
    static char name[] = "looks_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

} // namespace testing_support
