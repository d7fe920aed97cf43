/*
 * Makes the process's one Qt application on first need; later calls, finding an instance, return
 * at once.
 */
#include "cli/module_application.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace cli {

void EnsureOffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    static const QtMessageHandler qtOwn = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) qtOwn(type, context, message);
        });
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 3;
    static char name[] = "halvek-cli", option[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, option, offscreen, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace cli
