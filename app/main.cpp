/*
 * Answers a version request, or starts Qt and the application and runs the event loop.
 */
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "app/halvek_app.h"
#include "platform/os/interrupt_cleanup.h"

namespace {

// Answered before Qt starts, so that it needs no display.
bool AsksForVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (AsksForVersion(argc, argv)) {
        std::fputs("halvek " HALVEK_VERSION "\n", stdout);
        // Flushed here so that a failed write shows in the exit code.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    platform::InstallInterruptCleanup();
    QApplication application(argc, argv);
    // Declared after the QApplication so that it is destroyed first.
    CHalvekApp halvek;
    if (!halvek.InitInstance(QApplication::arguments().mid(1))) return halvek.ExitCode();
    return QApplication::exec();
}
