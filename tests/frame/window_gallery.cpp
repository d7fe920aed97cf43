// Starts the program's main window and saves a screen picture of it in each
// of the nine looks, with View > 应用程序外观 open and the first tool-bar
// button's tool-tip shown, as OUTDIR/window_<command>.png; then one of the
// customize dialog as OUTDIR/customize.png. Needs a real display (Xvfb will
// do) and a settings folder of its own (XDG_CONFIG_HOME).
//
//   window_gallery OUTDIR [USER_IMAGES.bmp]

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include "app/halvek_app.h"
#include "docview/halvek_view.h"
#include "frame/main_frame.h"
#include "res/resource_ids.h"

namespace {

void Settle(int milliseconds) {
    QApplication::processEvents();
    QTest::qWait(milliseconds);
}

// Finds a submenu through one of its items: the action's parent is taken to be the menu that holds
// it. The id must belong to an existing menu item, and the result is null if the parent is no
// QMenu.
QMenu* MenuOf(CMainFrame& frame, platform::CommandId id) {
    return qobject_cast<QMenu*>(frame.bars().FindMenuAction(id)->parent());
}

void OpenLookMenu(CMainFrame& frame, std::uint32_t look) {
    QMenu* viewMenu = frame.bars().menuBar()->actions().at(1)->menu();
    QMenu* lookMenu = MenuOf(frame, res::kIdViewAppLookWin2000);
    QMenu* office2007 = MenuOf(frame, res::kIdViewAppLookOff2007Blue);
    frame.bars().menuBar()->setActiveAction(viewMenu->menuAction());
    Settle(150);
    viewMenu->setActiveAction(lookMenu->menuAction());
    QTest::keyClick(viewMenu, Qt::Key_Right);
    Settle(150);
    // Personalized menus may hold items back, so the look menu is expanded before the nested menu
    // is entered.
    frame.customization().Personalization().Expand(lookMenu);
    Settle(100);
    // Looks from this id upwards sit in the nested Office 2007 menu, which needs one more step to
    // the right; for lower ids the look menu is the last one opened.
    if (look >= res::kIdViewAppLookOff2007Blue) {
        lookMenu->setActiveAction(office2007->menuAction());
        QTest::keyClick(lookMenu, Qt::Key_Right);
        Settle(150);
    }
    QToolBar* bar = frame.bars().toolBar();
    QWidget* button = bar->widgetForAction(bar->actions().first());
    QToolTip::showText(button->mapToGlobal(QPoint(4, button->height())), bar->actions().first()->toolTip(), button);
    Settle(200);
}

// The screen under every visible window, popups included.
bool SaveScreen(const QString& path) {
    QRect area;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) area |= widget->frameGeometry();
    }
    // Window 0 stands for the whole screen. Menus and the tool-tip are windows of their own, so
    // grabbing the frame widget would leave them out.
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
}

void CloseMenus() {
    QToolTip::hideText();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    Settle(100);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: window_gallery OUTDIR [USER_IMAGES.bmp]\n", stderr);
        return 2;
    }
    // Made absolute before the current folder changes below; otherwise a relative OUTDIR such as
    // "shots" would end up inside the temporary folder and vanish with it. The image file is
    // copied before the change for the same reason.
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    QTemporaryDir folder;
    if (argc > 2) QFile::copy(QString::fromLocal8Bit(argv[2]), folder.filePath(QStringLiteral("UserImages.bmp")));
    QDir::setCurrent(folder.path());
    // Declared after the application object and the temporary folder, so it is destroyed before
    // both.
    CHalvekApp halvek;
    if (!halvek.InitInstance({})) return 1;
    CMainFrame& frame = *halvek.GetMainFrame();
    frame.setGeometry(0, 0, 760, 500);
    frame.activateWindow();
    halvek.GetView()->GenerateMaze(400, 300, 20, 15);
    Settle(300);
    for (platform::CommandId look = res::kIdViewAppLookWin2000; look <= res::kIdViewAppLookOff2007Aqua; ++look) {
        frame.RouteCommand(look);
        Settle(200);
        OpenLookMenu(frame, look);
        const QString path = out.filePath(QStringLiteral("window_%1.png").arg(look));
        // A failed picture is reported and the loop goes on; the exit code depends on the
        // customize picture alone.
        if (!SaveScreen(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        CloseMenus();
    }
    frame.RouteCommand(res::kIdViewCustomize);
    platform::CustomizeDialog* dialog = frame.customizeDialog();
    dialog->Pages()->setCurrentIndex(1);
    dialog->move(40, 40);
    Settle(300);
    return dialog->grab().save(out.filePath(QStringLiteral("customize.png"))) ? 0 : 1;
}
