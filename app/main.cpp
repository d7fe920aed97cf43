#include <QApplication>

#include "app/halvek_app.h"
#include "platform/os/interrupt_cleanup.h"

int main(int argc, char* argv[]) {
    platform::InstallInterruptCleanup();
    QApplication application(argc, argv);
    CHalvekApp halvek;
    if (!halvek.InitInstance(QApplication::arguments().mid(1))) return halvek.ExitCode();
    return QApplication::exec();
}
