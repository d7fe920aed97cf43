#include <QApplication>

#include "app/halvek_app.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CHalvekApp halvek;
    if (!halvek.InitInstance(QApplication::arguments().mid(1))) return halvek.ExitCode();
    return QApplication::exec();
}
