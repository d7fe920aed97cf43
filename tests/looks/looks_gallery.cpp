// Shows two main windows with their bars in each of the nine looks, one with
// a hovered tool-bar button and its tool-tip, the other with its look menu
// open, and saves a screen picture of each look as OUTDIR/look_<command>.png.
// Needs a real display (Xvfb will do).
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
#include <QToolTip>

#include "platform/looks/look_manager.h"
#include "platform/user_images/user_images.h"

namespace {

// The text is UTF-8, and its ampersand marks the menu's access key.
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

// Kept apart from the other five because these go into a submenu; both lists still end up in one
// action group.
constexpr std::array<LookItem, 4> kOffice2007Items{{
    {215, "蓝色样式(&B)"},
    {216, "黑色样式(&L)"},
    {217, "银色样式(&S)"},
    {218, "水绿色样式(&A)"},
}};

// One look's menus and bars in a main window.
struct Gallery {
    // The window owns everything the pointers below refer to, through Qt's parent tree, so they
    // are valid only while it lives and must not be deleted separately.
    QMainWindow window;
    QMenu* viewMenu = nullptr;
    QMenu* lookMenu = nullptr;
    QMenu* office2007Menu = nullptr;
    QToolBar* toolBar = nullptr;
    QActionGroup* looks = nullptr;
};

// Stores the command number as the action's data, which CheckLook and main read back to tell the
// looks apart. The group must already exist, since each action is added to it here.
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
    // The part after the tab is shown in the menu's shortcut column; it is only text and binds no
    // key.
    file->addAction(QStringLiteral("生成新迷宫(&O)...\tCtrl+O"));
    file->addAction(QStringLiteral("保存(&S)\tCtrl+S"));
    gallery.viewMenu = gallery.window.menuBar()->addMenu(QStringLiteral("视图(&V)"));
    gallery.viewMenu->addMenu(QStringLiteral("工具栏和停靠窗口(&T)"))->addAction(QStringLiteral("标准"));
    QAction* status = gallery.viewMenu->addAction(QStringLiteral("状态栏(&S)"));
    status->setCheckable(true);
    status->setChecked(true);
    gallery.lookMenu = gallery.viewMenu->addMenu(QStringLiteral("应用程序外观(&A)"));
    // Created before the first AddLookItems call, which uses it. One group spans the look menu and
    // its submenu and lists actions in the order added, so main visits 210 to 214 and then 215 to
    // 218.
    gallery.looks = new QActionGroup(&gallery.window);
    AddLookItems(gallery, gallery.lookMenu, kLookItems);
    gallery.office2007Menu = gallery.lookMenu->addMenu(QStringLiteral("Office 2007(&7)"));
    AddLookItems(gallery, gallery.office2007Menu, kOffice2007Items);
    gallery.window.menuBar()->addMenu(QStringLiteral("帮助(&H)"))->addAction(QStringLiteral("关于 Halvek(&A)..."));
}

QList<QIcon> ToolBarIcons(const QString& stripPath) {
    QList<QIcon> icons;
    for (const QImage& image : platform::LoadUserImages(stripPath)) {
        icons.append(QIcon(QPixmap::fromImage(image)));
    }
    // BuildBars reads icons 0 to 3 without checking. With fewer than four images the whole list is
    // replaced by standard icons, so three loaded images are dropped rather than topped up; images
    // past the fourth go unused.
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
        // Only NUM starts with N, so CAP and SCRL are drawn disabled and the picture shows both
        // states of an indicator.
        label->setEnabled(indicator[0] == 'N');
        status->addPermanentWidget(label);
    }
    QLabel* view = new QLabel;
    // Without this the label would let the window's own background through instead of filling
    // itself with the Base colour.
    view->setAutoFillBackground(true);
    view->setBackgroundRole(QPalette::Base);
    gallery.window.setCentralWidget(view);
}

void Settle(int milliseconds) {
    // Runs the event loop while waiting, so that repaints, timers and popups are finished before
    // the next step relies on them.
    QTest::qWait(milliseconds);
    QApplication::processEvents();
}

void ShowWindow(Gallery& gallery, const QString& stripPath, int x) {
    BuildMenus(gallery);
    BuildBars(gallery, stripPath);
    gallery.window.setWindowTitle(QStringLiteral("maze - 迷宫生成"));
    gallery.window.setGeometry(x, 0, 420, 260);
    gallery.window.show();
}

// Sets or clears every action in the group, so going from 214 to 215 also removes the old mark,
// although the two sit in different menus.
void CheckLook(Gallery& gallery, unsigned command) {
    for (QAction* action : gallery.looks->actions()) {
        action->setChecked(action->data().toUInt() == command);
    }
}

// Opens View > look submenu in `opened`, and its Office 2007 submenu when
// asked, then shows the first tool-bar button of `hovered` as if under the
// mouse, with its tool-tip. The open menu takes the real mouse, so the hover
// is marked on the button itself; the tool-tip comes last, as a key press or
// a new popup would hide it.
void ShowStates(Gallery& hovered, Gallery& opened, bool office2007) {
    opened.window.menuBar()->setActiveAction(opened.viewMenu->menuAction());
    Settle(150);
    opened.viewMenu->setActiveAction(opened.lookMenu->menuAction());
    // The right arrow opens the submenu of the highlighted entry, so the entry has to be made
    // active first and the parent menu must already be showing.
    QTest::keyClick(opened.viewMenu, Qt::Key_Right);
    Settle(150);
    if (office2007) {
        opened.lookMenu->setActiveAction(opened.office2007Menu->menuAction());
        QTest::keyClick(opened.lookMenu, Qt::Key_Right);
        Settle(150);
    }
    QWidget* button = hovered.toolBar->widgetForAction(hovered.toolBar->actions().first());
    button->setAttribute(Qt::WA_UnderMouse, true);
    button->update();
    // The point lies 14 pixels above the button's lower edge because QToolTip adds an offset of
    // its own.
    QToolTip::showText(button->mapToGlobal(QPoint(0, button->height() - 14)), QStringLiteral("生成"), button);
    Settle(150);
}

// Undoes ShowStates before the next look is applied, closing menus from the innermost outwards.
// For 210 to 214 the Office 2007 submenu was never opened, and hiding a hidden widget does
// nothing.
void HideStates(Gallery& hovered, Gallery& opened) {
    hovered.toolBar->widgetForAction(hovered.toolBar->actions().first())->setAttribute(Qt::WA_UnderMouse, false);
    opened.office2007Menu->hide();
    opened.lookMenu->hide();
    opened.viewMenu->hide();
    QToolTip::hideText();
    Settle(100);
}

bool SaveScreen(const QString& path) {
    // Starts at the screen's origin and grows over every visible top-level widget. Open menus and
    // the tool-tip are top-level widgets too, so they widen the picture.
    QRect area(0, 0, 1, 1);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            area |= widget->frameGeometry();
        }
    }
    // QRect::right() is the last column inside, so an area 860 pixels wide gives 859 + 8 = 867, a
    // margin of seven pixels. A failed save comes back as false.
    return QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, area.right() + 8, area.bottom() + 8).save(path);
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before any widget, and removes the options Qt itself understands from argv, so
    // arguments are counted only afterwards.
    QApplication application(argc, argv);
    platform::LookManager looks(application);
    if (argc < 2) {
        std::fputs("usage: looks_gallery OUTDIR [TOOLBAR_STRIP.bmp]\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString stripPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Declared after the application so that both windows are destroyed before it.
    Gallery hovered;
    Gallery opened;
    ShowWindow(hovered, stripPath, 0);
    ShowWindow(opened, stripPath, 430);
    for (QAction* action : opened.looks->actions()) {
        const unsigned command = action->data().toUInt();
        looks.ApplyLook(command);
        CheckLook(hovered, command);
        CheckLook(opened, command);
        Settle(200);
        // From 215 on the checked entry sits in the submenu, which has to be open for its mark to
        // be seen.
        ShowStates(hovered, opened, command >= 215);
        const QString path = out.filePath(QStringLiteral("look_%1.png").arg(command));
        if (!SaveScreen(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        HideStates(hovered, opened);
    }
    return 0;
}
