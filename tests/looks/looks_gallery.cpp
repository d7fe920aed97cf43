// Shows a main window with its bars, an open look menu and a tool-tip in each
// of the nine looks, and saves a screen picture of each as
// OUTDIR/look_<command>.png. Needs a real display (Xvfb will do).
//
//   looks_gallery OUTDIR [TOOLBAR_STRIP.bmp]

#include <array>
#include <cstdio>

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "platform/looks/look_manager.h"
#include "platform/user_images/user_images.h"

namespace {

struct LookItem {
    unsigned command;
    const char* text;
};

constexpr std::array<LookItem, 5> kLookItems{{
    {210, "Windows 2000(&2)"},
    {211, "Office XP(&X)"},
    {212, "Windows XP(&W)"},
    {213, "Office 2003(&3)"},
    {214, "Visual Studio.NET 2005(&5)"},
}};

constexpr std::array<LookItem, 4> kOffice2007Items{{
    {215, "蓝色样式(&B)"},
    {216, "黑色样式(&L)"},
    {217, "银色样式(&S)"},
    {218, "水绿色样式(&A)"},
}};

struct Gallery {
    QMainWindow window;
    QMenu* viewMenu = nullptr;
    QMenu* lookMenu = nullptr;
    QToolBar* toolBar = nullptr;
    QActionGroup* looks = nullptr;
};

void AddLookItems(Gallery& gallery, QMenu* menu, const auto& items) {
    for (const LookItem& item : items) {
        QAction* action = menu->addAction(QString::fromUtf8(item.text));
        action->setCheckable(true);
        action->setData(item.command);
        gallery.looks->addAction(action);
    }
}

void BuildMenus(Gallery& gallery) {
    QMenu* file = gallery.window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->addAction(QStringLiteral("生成新迷宫(&O)...\tCtrl+O"));
    file->addAction(QStringLiteral("保存(&S)\tCtrl+S"));
    gallery.viewMenu = gallery.window.menuBar()->addMenu(QStringLiteral("视图(&V)"));
    gallery.viewMenu->addMenu(QStringLiteral("工具栏和停靠窗口(&T)"))->addAction(QStringLiteral("标准"));
    QAction* status = gallery.viewMenu->addAction(QStringLiteral("状态栏(&S)"));
    status->setCheckable(true);
    status->setChecked(true);
    gallery.lookMenu = gallery.viewMenu->addMenu(QStringLiteral("应用程序外观(&A)"));
    gallery.looks = new QActionGroup(&gallery.window);
    AddLookItems(gallery, gallery.lookMenu, kLookItems);
    AddLookItems(gallery, gallery.lookMenu->addMenu(QStringLiteral("Office 2007(&7)")), kOffice2007Items);
    gallery.window.menuBar()->addMenu(QStringLiteral("帮助(&H)"))->addAction(QStringLiteral("关于 Halvek(&A)..."));
}

QList<QIcon> ToolBarIcons(const QString& stripPath) {
    QList<QIcon> icons;
    for (const QImage& image : platform::LoadUserImages(stripPath)) {
        icons.append(QIcon(QPixmap::fromImage(image)));
    }
    if (icons.size() < 4) {
        const QStyle* style = QApplication::style();
        icons = {style->standardIcon(QStyle::SP_FileIcon), style->standardIcon(QStyle::SP_DialogSaveButton),
                 style->standardIcon(QStyle::SP_ComputerIcon), style->standardIcon(QStyle::SP_MessageBoxQuestion)};
    }
    return icons;
}

void BuildBars(Gallery& gallery, const QString& stripPath) {
    const QList<QIcon> icons = ToolBarIcons(stripPath);
    gallery.toolBar = gallery.window.addToolBar(QStringLiteral("标准"));
    gallery.toolBar->setIconSize(QSize(16, 16));
    gallery.toolBar->addAction(icons[0], QStringLiteral("生成"));
    gallery.toolBar->addAction(icons[1], QStringLiteral("保存"));
    gallery.toolBar->addSeparator();
    gallery.toolBar->addAction(icons[2], QStringLiteral("打印"));
    gallery.toolBar->addAction(icons[3], QStringLiteral("关于"));
    QStatusBar* status = gallery.window.statusBar();
    status->showMessage(QStringLiteral("就绪"));
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        QLabel* label = new QLabel(QString::fromLatin1(indicator));
        label->setEnabled(indicator[0] == 'N');
        status->addPermanentWidget(label);
    }
    QLabel* view = new QLabel;
    view->setAutoFillBackground(true);
    view->setBackgroundRole(QPalette::Base);
    gallery.window.setCentralWidget(view);
}

void Settle(int milliseconds) {
    QTest::qWait(milliseconds);
    QApplication::processEvents();
}

// Opens View > look submenu > Office 2007 with the current look's item
// highlighted, and a tool-tip under the first tool-bar button.
void OpenMenusAndTip(Gallery& gallery) {
    QWidget* first = gallery.toolBar->widgetForAction(gallery.toolBar->actions().first());
    QTest::mouseMove(first, QPoint(8, 8));
    Settle(100);
    QToolTip::showText(first->mapToGlobal(QPoint(0, first->height() + 4)), QStringLiteral("生成"), first);
    Settle(100);
    gallery.window.menuBar()->setActiveAction(gallery.viewMenu->menuAction());
    Settle(150);
    gallery.viewMenu->setActiveAction(gallery.lookMenu->menuAction());
    QTest::keyClick(gallery.viewMenu, Qt::Key_Right);
    Settle(150);
}

void CloseMenus(Gallery& gallery) {
    gallery.viewMenu->hide();
    gallery.lookMenu->hide();
    QToolTip::hideText();
    Settle(100);
}

bool SaveScreen(const QString& path) {
    QRect area(0, 0, 1, 1);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            area |= widget->frameGeometry();
        }
    }
    return QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, area.right() + 8, area.bottom() + 8).save(path);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::LookManager looks(application);
    if (argc < 2) {
        std::fputs("usage: looks_gallery OUTDIR [TOOLBAR_STRIP.bmp]\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    Gallery gallery;
    BuildMenus(gallery);
    BuildBars(gallery, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    gallery.window.setWindowTitle(QStringLiteral("maze - 迷宫生成"));
    gallery.window.setGeometry(0, 0, 560, 300);
    gallery.window.show();
    for (QAction* action : gallery.looks->actions()) {
        const unsigned command = action->data().toUInt();
        looks.ApplyLook(command);
        action->setChecked(true);
        Settle(200);
        OpenMenusAndTip(gallery);
        const QString path = out.filePath(QStringLiteral("look_%1.png").arg(command));
        if (!SaveScreen(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        CloseMenus(gallery);
    }
    return 0;
}
