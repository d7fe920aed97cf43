/*
 * Drives the whole main window as a user would and checks its bars, menus, keyboard focus, print
 * preview, stored layout and the progress of long work. Most fixtures start the application in
 * SetUp; the workspace tests start it themselves, because they restart it or prepare settings
 * first. Questions are answered by the fake prompts or by a hook queued before the dialog opens.
 * Menu states are read after a simulated opening, which is when they are brought up to date. Long
 * operations are observed through timers that fire while the operation itself handles events.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/framework/command_ids.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/indicator_status_bar.h"
#include "platform/framework/page_preview.h"
#include "platform/framework/print_preview_pane.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/window_texts.h"
#include "res/tool_bars.h"
#include "tests/support/painted_picture.h"
#include "tests/app/app_fixture.h"
#include "tests/docview/docview_fixture.h"

namespace {

using app_test::AppTest;

// The texts of the items, the expand item of personalized menus left out.
QStringList Texts(const QList<QAction*>& actions) {
    // Separators become "-", so one list comparison checks the order, the grouping and the texts,
    // with access key marks and shortcuts included.
    QStringList texts;
    for (QAction* action : actions) {
        if (action->objectName() == QLatin1String("halvekExpandItem")) continue;
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// The index counts from the left: 0 is the file menu, 1 the view menu, 2 the maze menu and 3 the
// help menu.
QMenu* TopMenu(CMainFrame& frame, int index) { return frame.bars().menuBar()->actions().at(index)->menu(); }

// Brings a menu's items up to date as opening it would.
void Open(QMenu* menu) { emit menu->aboutToShow(); }

// Gives its tests a started application with an empty document; those that need the keyboard call
// Activate themselves.
class MainFrameTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }
};

TEST_F(MainFrameTest, HasMenuBarAboveTheStandardToolBarAndTheStatusBarWithItsPanes) {
    QToolBar* menuHost = frame().bars().menuBarHost();
    QToolBar* toolBar = frame().bars().toolBar();
    EXPECT_EQ(frame().toolBarArea(menuHost), Qt::TopToolBarArea);
    EXPECT_EQ(frame().toolBarArea(toolBar), Qt::TopToolBarArea);
    // The bottom of a rectangle is its last row inside. A menu bar at rows 0 to 23 above a tool
    // bar starting at 24 gives 23 < 25; a shared row is still accepted.
    EXPECT_LT(menuHost->geometry().bottom(), toolBar->geometry().top() + 1);
    EXPECT_EQ(toolBar->windowTitle(), QStringLiteral("标准"));
    EXPECT_EQ(Texts(frame().bars().menuBar()->actions()), (QStringList{"文件(&F)", "视图(&V)", "迷宫(&M)", "帮助(&H)"}));

    platform::IndicatorStatusBar* status = frame().bars().statusBar();
    EXPECT_EQ(status->currentMessage(), QStringLiteral("就绪"));
    // The panes show their names even while they are disabled, so the text and the state are
    // checked apart.
    for (auto [id, text] : {std::pair{platform::kIdIndicatorCaps, "CAP"}, std::pair{platform::kIdIndicatorNum, "NUM"},
                            std::pair{platform::kIdIndicatorScrl, "SCRL"}}) {
        ASSERT_NE(status->Indicator(id), nullptr);
        EXPECT_EQ(status->Indicator(id)->text(), QString::fromLatin1(text));
        EXPECT_FALSE(status->Indicator(id)->isEnabled());
    }
    for (Qt::ToolBarArea area : {Qt::LeftToolBarArea, Qt::RightToolBarArea, Qt::BottomToolBarArea}) {
        EXPECT_TRUE(menuHost->isAreaAllowed(area));
        EXPECT_TRUE(toolBar->isAreaAllowed(area));
    }
}

TEST_F(MainFrameTest, FileMenuHoldsItsItemsInOrderAndTheRecentFilesInPlaceOfThePlaceholder) {
    QMenu* file = TopMenu(frame(), 0);
    Open(file);
    // Personalized menus can hold back rarely used items, so the menu is expanded before its full
    // list is read.
    frame().customization().Personalization().Expand(file);
    EXPECT_EQ(Texts(file->actions()),
              (QStringList{"生成新迷宫(&O)...\tCtrl+O", "保存(&S)\tCtrl+S", "另存为(&A)...", "-",
                           "打印(&P)...\tCtrl+P", "海报(&T)...", "打印预览(&V)", "打印设置(&R)...", "-", "最近的文件", "-",
                           "退出(&X)"}));
    // Counting from 0 with the separators included, the placeholder for recent files is the tenth
    // item.
    QAction* placeholder = file->actions().at(9);
    EXPECT_FALSE(placeholder->isEnabled());
    EXPECT_TRUE(placeholder->isVisible());

    view().GenerateMaze(300, 200, 3, 2);
    // The ampersand is there on purpose: unescaped, a menu would take it as an access key mark.
    // The entry must show "R&&D.bmp" after its own "&1 ".
    const QString path = TempPath(QStringLiteral("R&D.bmp"));
    // The document has no path yet, so saving asks for one and the fake prompt gives this answer.
    prompts_.savePaths = {path};
    ASSERT_TRUE(frame().RouteCommand(platform::kIdFileSave));
    Open(file);
    // The file entry now stands at the placeholder's old index; the placeholder still exists but
    // is hidden.
    QAction* entry = file->actions().at(9);
    EXPECT_EQ(entry->text(), QStringLiteral("&1 ") + QString(path).replace(QStringLiteral("&"), QStringLiteral("&&")));
    EXPECT_EQ(entry->statusTip(), QStringLiteral("打开此文档"));
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_FALSE(placeholder->isVisible());
}

TEST_F(MainFrameTest, ToolBarButtonsCarryTheirImagesTooltipsAndPromptsAndEndWithTheCustomizeButton) {
    QList<QAction*> buttons = frame().bars().toolBar()->actions();
    // Four commands, one separator and the customize button at the end.
    ASSERT_EQ(buttons.size(), 6);
    QToolButton* customize = frame().bars().toolBar()->CustomizeButton();
    ASSERT_NE(customize, nullptr);
    // Takes the last action off the list, so the loop below deals with the commands and the
    // separator only.
    EXPECT_EQ(frame().bars().toolBar()->widgetForAction(buttons.takeLast()), customize);
    EXPECT_EQ(customize->toolTip(), QStringLiteral("自定义..."));
    EXPECT_TRUE(buttons[2]->isSeparator());
    // The "-" keeps the indexes in step with the buttons; the loop skips it.
    const QStringList tips{"生成", "保存", "-", "打印", "关于"};
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isSeparator()) continue;
        EXPECT_EQ(buttons[i]->toolTip(), tips[i]);
        EXPECT_FALSE(buttons[i]->icon().isNull()) << i;
    }
    EXPECT_EQ(buttons[0]->statusTip(), QStringLiteral("生成新迷宫"));
    EXPECT_FALSE(frame().windowIcon().availableSizes().isEmpty());
}

TEST_F(MainFrameTest, ToolBarWithoutItsImageStripShowsTextButtons) {
    // Built without the application's own frame, so that a changed template can be tried without
    // touching the running window.
    platform::FrameWindow bare;
    platform::FrameCustomization customization(bare, res::TableString);
    FrameBars bars(bare, customization);
    // A copy, so the shared template keeps its image path.
    platform::ToolBarTemplate missing = res::ToolBar(res::kIdrToolBar256);
    missing.imagePath = ":/res/no-such-strip.bmp";
    // A missing strip is no failure: the bar is still created and falls back to the texts of its
    // commands.
    ASSERT_TRUE(bars.CreateToolBar(missing, QStringLiteral("标准")));
    EXPECT_EQ(bars.toolBar()->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(bars.toolBar()->actions().at(0)->text(), QStringLiteral("生成"));
    EXPECT_TRUE(bars.toolBar()->actions().at(0)->icon().isNull());
}

TEST_F(MainFrameTest, GenerateByKeyboardDrawsTheTypedMaze) {
    Activate();
    // Queued before the shortcut is sent, because the key click does not return until the dialog
    // has closed.
    gui_test::OnNextModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->focusWidget(), dynamic_cast<platform::TemplateDialog*>(dialog)->GetDlgItem(platform::kIdOk));
        docview_test::TypeFields(dialog, QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("3"),
                                 QStringLiteral("2"));
        // Return in the last field accepts the dialog although the focus is not on its OK button.
        QTest::keyClick(docview_test::Field(dialog, res::kIdcEditRows), Qt::Key_Return);
    });
    QTest::keyClick(&frame(), Qt::Key_O, Qt::ControlModifier);
    const auto picture = testing_support::PaintedPicture(view().PictureBands());
    ASSERT_NE(picture, nullptr);
    // The picture is 30 pixels larger than the maze both ways, a margin of 15 on every side: 300 +
    // 30 = 330 and 200 + 30 = 230.
    EXPECT_EQ(picture->width(), 330);
    EXPECT_EQ(picture->height(), 230);
    // The maze begins right after the margin, so its corner wall covers (15, 15). Its far end is
    // at 15 + 300 = 315 and 15 + 200 = 215, where the margin shows again.
    EXPECT_EQ(picture->At(15, 15), 0u);
    EXPECT_EQ(picture->At(315, 215), docview_test::WindowPixel());
    EXPECT_EQ(view().totalSize(), QSize(330, 230));
    EXPECT_EQ(document().m_nCols, 3);
}

// A maze whose picture cannot show it is made as asked, and the status bar
// says why and what to change; after a picture that shows its maze it is
// ready as ever.
TEST_F(MainFrameTest, APictureThatShowsNoMazeSaysSoInTheStatusBar) {
    struct Row {
        const char* name;
        maze::MazeParameters parameters;
        docview::ShapeOptions shape;
        QString message;
    };
    const QString cells = res::texts::Text(res::texts::kCellsBelowAPixel);
    // The first row gives a cell 300 / 600 = 0.5 pixel, the second 200 / 500 = 0.4. In the third,
    // cells of about 10 pixels are too small for the 6 given in the shape, and the message repeats
    // that 6. The last keeps cells of the same size but asks for 2, which leaves the maze visible.
    const Row rows[] = {
        {"cells under a pixel", {300, 300, 600, 600}, {}, cells},
        {"hexagons under a pixel", {200, 200, 500, 500}, {shape::ShapeKind::Hex, std::nullopt, 1}, cells},
        {"walls that meet", {200, 200, 20, 20}, {shape::ShapeKind::Hex, std::nullopt, 6},
         res::texts::Text(res::texts::kWallsMeet).arg(6)},
        {"a maze in sight", {300, 300, 30, 30}, {shape::ShapeKind::Hex, std::nullopt, 2}, QStringLiteral("就绪")},
    };
    // The rows share one window and run in this order, so the last one also shows that an earlier
    // warning is replaced by the ready text.
    for (const Row& row : rows) {
        const auto& p = row.parameters;
        view().GenerateMaze(p.m_nWidth, p.m_nHeight, p.m_nCols, p.m_nRows, maze::Algorithm::Backtracker, 0, row.shape);
        // The warning does not stop the generation: there is a picture in all of these cases.
        ASSERT_TRUE(view().HasPicture()) << row.name;
        EXPECT_EQ(frame().bars().statusBar()->currentMessage(), row.message) << row.name;
    }
}

TEST_F(MainFrameTest, AltWithAnAccessKeyOpensItsMenuAndClosingItLeavesTheFocusInTheView) {
    Activate();
    EXPECT_EQ(QApplication::focusWidget(), &view());
    QMenu* file = TopMenu(frame(), 0);
    QTest::keyClick(&frame(), Qt::Key_F, Qt::AltModifier);
    // The menu may open only after events have been handled, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 2000));
    // Esc closes the menu, a second one leaves the menu bar, as on Windows.
    QTest::keyClick(file, Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());
    // Sent to whatever holds the focus at this point, since closing the menu by keyboard does not
    // yet give it back to the view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &view());
}

TEST_F(MainFrameTest, MenuOpenedWithTheMouseLeavesTheFocusInTheView) {
    Activate();
    QMenuBar* bar = frame().bars().menuBar();
    // Index 2 is the maze menu; the checks below hold for it as an ordinary menu of the bar.
    QMenu* help = TopMenu(frame(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(2)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, 2000));
    // Checked while the menu is open as well as after closing it: with the mouse, the focus must
    // not move at all.
    EXPECT_EQ(QApplication::focusWidget(), &view());
    help->close();
    EXPECT_EQ(QApplication::focusWidget(), &view());
}

TEST_F(MainFrameTest, FirstToolBarButtonOpensTheParametersDialog) {
    // Set inside the hook, so the test fails if no dialog came up or if it had another title.
    bool opened = false;
    gui_test::OnNextModal([&](QWidget* dialog) {
        opened = dialog->windowTitle() == QStringLiteral("Dialog");
        docview_test::ClickButton(dialog, platform::kIdCancel);
    });
    QWidget* button = frame().bars().toolBar()->widgetForAction(frame().bars().toolBar()->actions().at(0));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(opened);
    // Cancelling generates nothing, and a newly started application has no picture either.
    EXPECT_EQ(view().PictureBands(), nullptr);
}

TEST_F(MainFrameTest, EditAndPaneCommandsAreDisabledAndTheirKeysDoNothingWhileCtrlNRunsFileNew) {
    Activate();
    const platform::CommandId orphans[] = {platform::kIdEditCopy, platform::kIdEditCut, platform::kIdEditPaste,
                                           platform::kIdEditUndo, platform::kIdNextPane, platform::kIdPrevPane};
    for (platform::CommandId id : orphans) EXPECT_FALSE(frame().QueryCommand(id).enabled) << id;
    // The name serves as a marker: had one of the keys below started a new document, the title
    // would have gone back to "maze".
    document().SetPathName(TempPath(QStringLiteral("named.bmp")), false);
    const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_X,      Qt::CTRL | Qt::Key_V,
                                    Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace, Qt::SHIFT | Qt::Key_Delete,
                                    Qt::CTRL | Qt::Key_Insert, Qt::SHIFT | Qt::Key_Insert, QKeyCombination(Qt::Key_F6),
                                    Qt::SHIFT | Qt::Key_F6};
    for (QKeyCombination key : keys) QTest::keyClick(&frame(), key.key(), key.keyboardModifiers());
    EXPECT_EQ(document().GetTitle(), QStringLiteral("named.bmp"));
    EXPECT_TRUE(prompts_.messages.empty());

    // The same marker shows that this key does work: title and path are both reset.
    QTest::keyClick(&frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(document().GetTitle(), QStringLiteral("maze"));
    EXPECT_TRUE(document().GetPathName().isEmpty());
}

TEST_F(MainFrameTest, StatusBarItemShowsAndHidesTheStatusBarWithACheckMark) {
    QMenu* viewMenu = TopMenu(frame(), 1);
    QAction* item = viewMenu->actions().at(1);
    ASSERT_EQ(item->text(), QStringLiteral("状态栏(&S)"));
    Open(viewMenu);
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(frame().bars().statusBar()->isVisible());
    // The check mark is refreshed when the menu opens, so it has to be opened again after the
    // change.
    Open(viewMenu);
    EXPECT_FALSE(item->isChecked());
}

TEST_F(MainFrameTest, BarListsNameEveryBarWithItsCheckMarkAndTheCustomizeItem) {
    QMenu* bars = TopMenu(frame(), 1)->actions().at(0)->menu();
    // Hidden first, so that the list has both a checked and an unchecked bar to show.
    frame().bars().toolBar()->hide();
    Open(bars);
    EXPECT_EQ(Texts(bars->actions()), (QStringList{platform::strings::kMenuBarName, "标准", platform::strings::kStatusBarName, "-", "自定义..."}));
    EXPECT_TRUE(bars->actions().at(0)->isChecked());
    EXPECT_FALSE(bars->actions().at(1)->isChecked());
    bars->actions().at(1)->trigger();
    EXPECT_TRUE(frame().bars().toolBar()->isVisible());

    // Qt leaves the popup menu to the caller, so it is owned here. It must offer the same items as
    // the submenu.
    std::unique_ptr<QMenu> popup(frame().createPopupMenu());
    EXPECT_EQ(Texts(popup->actions()), Texts(bars->actions()));
}

TEST_F(MainFrameTest, LookItemsAreRadioItemsMarkedForTheCurrentLookAndAChoiceIsStored) {
    QMenu* looks = TopMenu(frame(), 1)->actions().at(2)->menu();
    QMenu* office2007 = looks->actions().at(5)->menu();
    EXPECT_EQ(Texts(looks->actions()), (QStringList{"Windows 2000(&2)", "Office XP(&X)", "Windows XP(&W)", "Office 2003(&3)",
                                                    "Visual Studio.NET 2005(&5)", "Office 2007(&7)"}));
    EXPECT_EQ(Texts(office2007->actions()), (QStringList{"蓝色样式(&B)", "黑色样式(&L)", "银色样式(&S)", "水绿色样式(&A)"}));
    Open(looks);
    // With nothing stored, the fifth look is the one marked.
    EXPECT_TRUE(looks->actions().at(4)->isChecked());
    ASSERT_NE(looks->actions().at(4)->actionGroup(), nullptr);
    EXPECT_TRUE(looks->actions().at(4)->actionGroup()->isExclusive());

    office2007->actions().at(1)->trigger();
    EXPECT_EQ(app().m_nApplicationLook, 216u);
    // Read from the settings while the application still runs: the choice is written at once and
    // not at the end.
    EXPECT_EQ(QSettings().value(QStringLiteral("Workspace/ApplicationLook")).toUInt(), 216u);
    // The Office 2007 styles sit in a submenu of their own, so both menus are opened to refresh
    // their marks.
    Open(looks);
    Open(office2007);
    EXPECT_FALSE(looks->actions().at(4)->isChecked());
    EXPECT_TRUE(office2007->actions().at(1)->isChecked());
}

TEST_F(MainFrameTest, ClosingTheWindowDuringPrintPreviewEndsThePreviewAndKeepsTheWindow) {
    Activate();
    view().GenerateMaze(300, 200, 3, 2);
    EXPECT_TRUE(frame().RouteCommand(platform::kIdFilePrintPreview));
    platform::PrintPreviewPane* preview = frame().GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(Texts(preview->bar()->actions()),
              (QStringList{"关闭(&C)", "切换单页/双页显示", "下一页", "上一页", "打印(&P)", "放大", "缩小", "另存为 PDF...",
                           ""}));
    EXPECT_EQ(preview->PageNumberText(), QStringLiteral("第 1 页，共 1 页"));
    EXPECT_EQ(preview->bar()->actions().at(0)->statusTip(), QStringLiteral("关闭打印预览"));
    // While the preview is up, the frame turns off commands that would change the document.
    EXPECT_FALSE(frame().QueryCommand(platform::kIdFileOpen).enabled);
    const qreal zoom = preview->preview()->zoomFactor();
    EXPECT_TRUE(preview->RunCommand(platform::kIdPreviewZoomIn));
    EXPECT_GT(preview->preview()->zoomFactor(), zoom);
    EXPECT_TRUE(preview->RunCommand(platform::kIdPreviewNumPage));
    EXPECT_EQ(preview->preview()->mode(), platform::PagePreview::Mode::Facing);
    // The pane runs its own commands and returns false for others, such as generating a maze.
    EXPECT_FALSE(preview->RunCommand(platform::kIdFileOpen));

    // The close request is used up by ending the preview, so close reports false and the window
    // stays, with its view shown again.
    EXPECT_FALSE(frame().close());
    EXPECT_EQ(frame().GetPreview(), nullptr);
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(view().isVisible());
    EXPECT_TRUE(frame().QueryCommand(platform::kIdFileOpen).enabled);
}

TEST_F(MainFrameTest, PrintFromThePreviewBarEndsThePreviewAndAsksForThePrinter) {
    Activate();
    ASSERT_TRUE(frame().RouteCommand(platform::kIdFilePrintPreview));
    // The fake printer dialog is declined, so nothing is printed. The preview ends all the same,
    // and the question is asked exactly once.
    prompts_.printAnswer = false;
    EXPECT_TRUE(frame().GetPreview()->RunCommand(platform::kIdPreviewPrint));
    EXPECT_EQ(frame().GetPreview(), nullptr);
    EXPECT_EQ(prompts_.printQuestions, 1);
    // A second preview shows that the first one was taken down properly, and that its own close
    // command works too.
    ASSERT_TRUE(frame().RouteCommand(platform::kIdFilePrintPreview));
    EXPECT_TRUE(frame().GetPreview()->RunCommand(platform::kIdPreviewClose));
    EXPECT_EQ(frame().GetPreview(), nullptr);
}

// The darkest value of any channel in the opaque pixels of a widget's
// picture: near 0 for black text, well above it for greyed text.
int DarkestChannel(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    // Starts at the lightest value, so a widget without opaque pixels gives 255.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The smallest of the three channels counts, so a strong colour is dark too: pure red
            // gives 0, a grey of 160 gives 160. Mostly transparent edge pixels are left out, as
            // their colour says little.
            if (qAlpha(pixel) > 200) darkest = std::min({darkest, qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    return darkest;
}

// Finds a command's action on the preview bar by the id in its data, or null when the bar has
// none.
QAction* PreviewAction(platform::PrintPreviewPane& pane, platform::CommandId id) {
    for (QAction* action : pane.bar()->actions())
        if (action->data().toUInt() == id) return action;
    return nullptr;
}

TEST_F(MainFrameTest, PreviewZoomsLikeADocumentViewerAndShowsWhatItCannotDo) {
    Activate();
    view().GenerateMaze(1000, 1000, 100, 100);
    ASSERT_TRUE(frame().RouteCommand(platform::kIdFilePrintPreview));
    platform::PrintPreviewPane& pane = *frame().GetPreview();
    platform::PagePreview& preview = *pane.preview();
    EXPECT_TRUE(preview.fitted());
    // Leaving the program stays possible although most document commands are off.
    EXPECT_TRUE(frame().QueryCommand(platform::kIdAppExit).enabled) << "the program can still be left";
    EXPECT_FALSE(frame().QueryCommand(platform::kIdFileOpen).enabled);

    // One page: neither next nor previous, and the fitted page is as far out as it goes.
    for (platform::CommandId id : {platform::kIdPreviewNext, platform::kIdPreviewPrev, platform::kIdPreviewZoomOut}) {
        QAction* action = PreviewAction(pane, id);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled()) << id;
        // Being disabled is not enough, the button must also look it: above 60 counts as greyed,
        // below as normal. The enabled zoom button below is the counterpart.
        EXPECT_GT(DarkestChannel(pane.bar()->widgetForAction(action)), 60) << "greyed out: " << id;
    }
    EXPECT_LT(DarkestChannel(pane.bar()->widgetForAction(PreviewAction(pane, platform::kIdPreviewZoomIn))), 60);

    // The fitted zoom depends on the window, so the steps are checked as multiples of it and not
    // as fixed numbers.
    const qreal fitted = preview.zoomFactor();
    // The steps build on each other: in to 2 times, in to 4 times, and out to 2 times the fitted
    // zoom. One percent is allowed for rounding.
    for (const auto& [id, times] : {std::pair{platform::kIdPreviewZoomIn, 2.0}, std::pair{platform::kIdPreviewZoomIn, 4.0},
                                    std::pair{platform::kIdPreviewZoomOut, 2.0}}) {
        EXPECT_TRUE(pane.RunCommand(id));
        EXPECT_NEAR(preview.zoomFactor(), fitted * times, fitted * 0.01);
        EXPECT_TRUE(PreviewAction(pane, platform::kIdPreviewZoomOut)->isEnabled());
    }
    EXPECT_TRUE(pane.RunCommand(platform::kIdPreviewZoomOut));
    // The step from 2 times to 1 arrives at the fitted state itself, not merely at the same size,
    // and zooming out is disabled again.
    EXPECT_TRUE(preview.fitted()) << "halving ends at the fitted page";
    EXPECT_FALSE(PreviewAction(pane, platform::kIdPreviewZoomOut)->isEnabled());
}

TEST_F(MainFrameTest, EscAndAltCCloseThePreview) {
    Activate();
    view().GenerateMaze(300, 200, 3, 2);
    // The preview is opened anew for either key, since the first one has already closed it.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_C, Qt::AltModifier}}) {
        ASSERT_TRUE(frame().RouteCommand(platform::kIdFilePrintPreview));
        ASSERT_NE(frame().GetPreview(), nullptr);
        QTest::keyClick(frame().GetPreview()->preview(), key, modifiers);
        EXPECT_EQ(frame().GetPreview(), nullptr) << key;
    }
}

// Does not start the application in SetUp, so that a test can write settings first or run it
// twice.
class WorkspaceTest : public AppTest {};

TEST_F(WorkspaceTest, LayoutLookAndRecentFilesComeBackAtTheNextStart) {
    ASSERT_TRUE(Start());
    // All of these differ from the defaults, so finding them again after the restart proves they
    // were stored.
    frame().addToolBar(Qt::LeftToolBarArea, frame().bars().toolBar());
    frame().bars().statusBar()->hide();
    frame().resize(700, 500);
    frame().RouteCommand(res::kIdViewAppLookOff2003);
    // The test does not create this file; the list must bring the path back regardless.
    app().AddToRecentFileList(TempPath(QStringLiteral("remembered.bmp")));
    Stop();

    ASSERT_TRUE(Start());
    EXPECT_EQ(frame().toolBarArea(frame().bars().toolBar()), Qt::LeftToolBarArea);
    EXPECT_FALSE(frame().bars().statusBar()->isVisible());
    EXPECT_EQ(frame().size(), QSize(700, 500));
    // 213 is the number stored for the Office 2003 look chosen above.
    EXPECT_EQ(app().m_nApplicationLook, 213u);
    EXPECT_EQ(app().RecentFiles().paths(), QStringList{TempPath(QStringLiteral("remembered.bmp"))});
}

TEST_F(WorkspaceTest, StoredLookOutsideTheMenuIsKeptAndWrittenBackWithNoRadioMark) {
    {
        // The inner block ends the life of this object before Start, which makes QSettings write
        // the value out.
        QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("应用程序向导生成的本地应用程序"),
                         QStringLiteral("Halvek"));
        stored.setValue(QStringLiteral("Workspace/ApplicationLook"), 300);
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(app().m_nApplicationLook, 300u);
    EXPECT_EQ(QSettings().value(QStringLiteral("Workspace/ApplicationLook")).toUInt(), 300u);
    // Relies on the ids of the looks following one another without a gap. They stay enabled radio
    // items, but none may be marked for a value that belongs to none of them.
    for (platform::CommandId id = res::kIdViewAppLookWin2000; id <= res::kIdViewAppLookOff2007Aqua; ++id) {
        const platform::CmdUI ui = frame().QueryCommand(id);
        EXPECT_TRUE(ui.enabled);
        EXPECT_TRUE(ui.radio);
        EXPECT_EQ(ui.checked, std::optional<bool>(false)) << id;
    }
}

} // namespace

namespace {

// A progress text up to its percentage.
QString ProgressPrefix(const char* text) { return QString::fromUtf8(text).section(QStringLiteral("%1"), 0, 0); }

class LongGenerationTest : public MainFrameTest {
protected:
    // What the window showed at the first moment the generation let it answer.
    struct Seen {
        QString status;
        // The defaults are the opposite of what the test expects, so it also fails if the callback
        // did not run at all.
        bool generateEnabled = true;
        bool previewEnabled = true;
        bool waitCursor = false;
    };

    // Generates a maze large enough to take a while, doing `meanwhile` as
    // soon as the window answers during it.
    void GenerateLarge(const std::function<void()>& meanwhile) {
        // Queued before the generation starts. The timer fires when the generation first lets
        // events through, so the callback runs in the middle of it.
        QTimer::singleShot(0, &frame(), meanwhile);
        // Four million cells of 4 by 4 pixels. The call returns when the maze is finished or
        // cancelled, so a test can check the outcome on the next line.
        view().GenerateMaze(8000, 8000, 2000, 2000);
    }
};

TEST_F(LongGenerationTest, ShowsProgressAndAWaitCursorAndDisablesWhatNeedsThePicture) {
    Activate();
    Seen seen;
    GenerateLarge([&] {
        seen.status = frame().bars().statusBar()->currentMessage();
        seen.generateEnabled = frame().QueryCommand(platform::kIdFileOpen).enabled;
        seen.previewEnabled = frame().QueryCommand(platform::kIdFilePrintPreview).enabled;
        // There is no override cursor outside a long operation, so the pointer is tested before
        // the shape is read.
        seen.waitCursor = QApplication::overrideCursor() != nullptr &&
                          QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    // The percentage at that moment cannot be foreseen, so only the text before it is compared.
    EXPECT_TRUE(seen.status.startsWith(ProgressPrefix(res::texts::kGenerating))) << seen.status.toStdString();
    EXPECT_FALSE(seen.generateEnabled);
    EXPECT_FALSE(seen.previewEnabled);
    EXPECT_TRUE(seen.waitCursor);
    ASSERT_NE(view().PictureBands(), nullptr);
    // 8000 pixels of maze and the margin of 15 on both sides.
    EXPECT_EQ(view().PictureBands()->width(), 8030);
    EXPECT_EQ(frame().bars().statusBar()->currentMessage(), QStringLiteral("就绪"));
    // The wait cursor must be taken back completely, or it would stay over the finished picture.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(frame().QueryCommand(platform::kIdFilePrintPreview).enabled);
}

TEST_F(LongGenerationTest, EscCancelsAndLeavesTheViewAsItWas) {
    Activate();
    view().GenerateMaze(300, 200, 3, 2);
    // A small maze comes first, so there is something that the cancelled one could damage.
    const platform::BandSource* before = view().PictureBands();
    ASSERT_NE(before, nullptr);
    const platform::Pixel wall = testing_support::PaintedPicture(before)->At(15, 15);
    GenerateLarge([&] { QTest::keyClick(&view(), Qt::Key_Escape); });
    EXPECT_EQ(view().PictureBands(), before);
    // The same source could still have been painted over, so a pixel of it is compared as well as
    // the pointer.
    EXPECT_EQ(testing_support::PaintedPicture(view().PictureBands())->At(15, 15), wall);
    EXPECT_EQ(view().m_nPictureWidth, 330);
    EXPECT_EQ(view().totalSize(), QSize(330, 230));
    EXPECT_TRUE(prompts_.messages.empty()) << "a cancelled maze is no error";
}

TEST_F(LongGenerationTest, SavingShowsProgressAndEscLeavesTheOldFile) {
    Activate();
    // A large picture is needed so that saving takes long enough to be interrupted; nothing is
    // done during the generation itself.
    GenerateLarge([] {});
    const QString path = TempPath(QStringLiteral("kept.bmp"));
    {
        // The inner block closes the file, so its contents are on disk before the save begins.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
    }
    QString status;
    // Fires while SavePicture handles events. The status is read first, because Esc ends the
    // progress text.
    QTimer::singleShot(0, &frame(), [&] {
        status = frame().bars().statusBar()->currentMessage();
        QTest::keyClick(&view(), Qt::Key_Escape);
    });
    const bmp::WriteResult result = view().SavePicture(32, QFile::encodeName(path).toStdString());
    EXPECT_EQ(result.status, bmp::WriteResult::Status::Cancelled);
    EXPECT_TRUE(status.startsWith(ProgressPrefix(res::texts::kSaving))) << status.toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the old picture"));
    // Hidden files are listed too, so a leftover temporary file would be counted; the one file is
    // the old picture.
    EXPECT_EQ(QDir(TempPath(QString())).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";
}

// The percentage an export as lines shows goes up as the lines are written.
TEST_F(LongGenerationTest, VectorExportProgressMoves) {
    Activate();
    GenerateLarge([] {});
    prompts_.savePaths = {TempPath(QStringLiteral("big.svg"))};
    QStringList shown;
    QTimer watch;
    // The ticks arrive while the export handles events. A status is recorded when it differs from
    // the last one, so the list shows how the text went on.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString status = frame().bars().statusBar()->currentMessage();
        if (shown.isEmpty() || shown.back() != status) shown << status;
    });
    watch.start(10);
    EXPECT_TRUE(frame().RouteCommand(res::kIdMazeExport));
    watch.stop();
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_TRUE(QFile::exists(TempPath(QStringLiteral("big.svg"))));
    const QString prefix = ProgressPrefix(res::texts::kSaving);
    // The progress text at 0 percent. One other percentage among those seen is enough to show that
    // the number moves; exact steps would depend on the machine's speed.
    const QString none = QString::fromUtf8(res::texts::kSaving).arg(0);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const QString& s) { return s.startsWith(prefix) && s != none; }))
        << shown.join(QLatin1Char('|')).toStdString();
}

// Exporting the maze as lines shows its progress as saving does, and Esc
// stops it with no file and no temporary file left, and the maze kept.
TEST_F(LongGenerationTest, VectorExportsShowProgressAndEscLeavesNoFile) {
    Activate();
    GenerateLarge([] {});
    const platform::BandSource* picture = view().PictureBands();
    ASSERT_NE(picture, nullptr);
    // The file name's ending selects the format, so both line formats go through the same
    // cancellation.
    for (const char* name : {"big.svg", "big.pdf"}) {
        prompts_.savePaths = {TempPath(QString::fromLatin1(name))};
        QString status;
        QTimer::singleShot(0, &frame(), [&] {
            status = frame().bars().statusBar()->currentMessage();
            QTest::keyClick(&view(), Qt::Key_Escape);
        });
        // The command counts as handled even though the export was cancelled, so the result is
        // true.
        EXPECT_TRUE(frame().RouteCommand(res::kIdMazeExport)) << name;
        EXPECT_TRUE(status.startsWith(ProgressPrefix(res::texts::kSaving))) << name << ": " << status.toStdString();
        // Nothing else was written to this folder, so it must be empty after either round, hidden
        // files included.
        EXPECT_TRUE(QDir(TempPath(QString())).entryList(QDir::Files | QDir::Hidden).isEmpty()) << name;
        EXPECT_TRUE(prompts_.messages.empty()) << name << ": a cancelled export is no error";
        // An unchanged source and the 2000 columns show that cancelling an export does not touch
        // the maze, which the second round needs again.
        EXPECT_EQ(view().PictureBands(), picture) << name;
        EXPECT_EQ(view().Maze()->cols(), 2000) << name;
        EXPECT_EQ(frame().bars().statusBar()->currentMessage(), QStringLiteral("就绪")) << name;
    }
}

} // namespace
