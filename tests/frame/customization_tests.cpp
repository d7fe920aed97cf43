/*
 * Exercises the customizing of tool bars, menus, keys and options in the running main frame,
 * mostly by calling the dialog pages and bars directly and then reading the frame's state. PageOf
 * opens the dialog through its command and picks a page by its tab title. Bar contents are
 * compared as lists of command numbers in which 0 is a separator. Text answers are queued in
 * prompts_, which also records messages and save requests. Menus are sent aboutToShow before they
 * are read, because what they show is settled on opening.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>

#include "platform/framework/commands_page.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/keyboard_map.h"
#include "platform/framework/keyboard_page.h"
#include "platform/framework/menus_page.h"
#include "platform/framework/options_page.h"
#include "platform/framework/tool_bars_page.h"
#include "res/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace {

using platform::ToolBarButton;

// Reads the bar's own button list, not its QActions, so separators keep their place in the result
// as 0.
QList<platform::CommandId> ButtonIds(const platform::CustomizableToolBar* bar) {
    QList<platform::CommandId> ids;
    for (const ToolBarButton& button : bar->Buttons()) ids.append(button.id);
    return ids;
}

class CustomizationTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // Calling this again while the dialog is open gives the same dialog. A failed command is
    // reported with EXPECT, because ASSERT cannot be used in a function that returns a value.
    platform::CustomizeDialog* OpenDialog() {
        EXPECT_TRUE(frame().RouteCommand(res::kIdViewCustomize));
        return frame().customizeDialog();
    }
    template <class Page>
    Page* PageOf(const char* title) {
        // A page of another type than asked for gives null, so callers assert the result before
        // using it.
        return dynamic_cast<Page*>(OpenDialog()->Page(QString::fromUtf8(title)));
    }
    static QStringList Rows(const QListWidget* list) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows.append(list->item(i)->text());
        return rows;
    }
};

TEST_F(CustomizationTest, DialogOpensFromEveryCustomizeItemOnceAndGoesAwayWhenClosed) {
    platform::CustomizeDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The dialog must not block the main window, whose bars have to take drops while it is open.
    EXPECT_FALSE(dialog->isModal());
    QStringList titles;
    for (int i = 0; i < dialog->Pages()->count(); ++i) titles.append(dialog->Pages()->tabText(i));
    using namespace platform::strings;
    // The extra parentheses keep the commas inside the braces from being taken for separate macro
    // arguments.
    EXPECT_EQ(titles, (QStringList{kCommandsTab, kToolBarsTab, kKeyboardTab, kMenusTab, kOptionsTab}));

    // The customize button's drop-down, the bar menu and the bar list all
    // reach the same, single dialog.
    QMenu* dropDown = frame().bars().toolBar()->CustomizeButton()->menu();
    // The drop-down gets its items ready on opening; the customize item is the last one, as it is
    // in the bar menu below.
    emit dropDown->aboutToShow();
    dropDown->actions().last()->trigger();
    // createPopupMenu hands the menu over to the caller, hence the unique_ptr.
    std::unique_ptr<QMenu> barMenu(frame().createPopupMenu());
    barMenu->actions().last()->trigger();
    EXPECT_EQ(frame().customizeDialog(), dialog);
    EXPECT_EQ(frame().findChildren<platform::CustomizeDialog*>().size(), 1);

    dialog->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out. Delivering
    // the deferred deletes by hand makes the dialog disappear before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame().customizeDialog(), nullptr);
    EXPECT_TRUE(frame().findChildren<platform::CustomizeDialog*>().isEmpty());
}

TEST_F(CustomizationTest, CommandDraggedFromTheDialogBecomesAButtonWhereItIsDropped) {
    auto* page = PageOf<platform::CommandsPage>(platform::strings::kCommandsTab);
    ASSERT_NE(page, nullptr);
    QStringList categories;
    for (int i = 0; i < page->Categories()->count(); ++i) categories.append(page->Categories()->item(i)->text());
    EXPECT_EQ(categories, (QStringList{"文件", "视图", "迷宫", "帮助", platform::strings::kAllCommands}));
    // value(0) gives null for an empty result, so a missing command ends in the assertion below
    // instead of an access out of range.
    QListWidgetItem* saveAs = page->Commands()->findItems(QStringLiteral("另存为"), Qt::MatchExactly).value(0);
    ASSERT_NE(saveAs, nullptr);
    // The list's model builds the data a real drag would carry, so no mouse movement has to be
    // simulated. The caller owns the result.
    std::unique_ptr<QMimeData> data(page->Commands()->model()->mimeData({page->Commands()->indexFromItem(saveAs)}));
    ASSERT_NE(data, nullptr);

    platform::CustomizableToolBar* bar = frame().bars().toolBar();
    // Shown first so that the bar is laid out and actionGeometry returns real positions.
    frame().show();
    // One pixel inside the top left corner of the second button, so the drop counts as before it
    // and the new button gets index 1.
    const QPoint beforeSecond = bar->actionGeometry(bar->actions().at(1)).topLeft() + QPoint(1, 1);
    ASSERT_TRUE(bar->DropButton(*data, beforeSecond));
    // 57604 lands between 57601 and 57603; the other buttons keep their order.
    EXPECT_EQ(ButtonIds(bar), (QList<platform::CommandId>{57601, 57604, 57603, 0, 57607, 57664}));
    EXPECT_EQ(bar->actions().at(1)->toolTip(), QStringLiteral("另存为"));
    EXPECT_TRUE(bar->actions().at(1)->isEnabled());
}

// Alt-drag: within a bar the button moves; dropped on another bar it moves
// there; dropped off every bar it is gone.
// With Alt held a click picks the button up instead of pressing it.
TEST_F(CustomizationTest, AltClickOnAButtonDoesNotRunItsCommand) {
    Activate();
    platform::CustomizableToolBar* bar = frame().bars().toolBar();
    QWidget* save = bar->widgetForAction(bar->actions().at(1));
    // Has to be a live reference: the counts checked after each click are read through it.
    const auto& usage = frame().customization().Personalization().Usage();
    QTest::mouseClick(save, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(usage.value(platform::kIdFileSave), 0u);
    // The plain click shows that the counter does notice this button, so the 0 after the Alt click
    // means something.
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(usage.value(platform::kIdFileSave), 1u);
}

// Each drag is played in two halves: DropButton on the bar that receives the button, then
// FinishDrag on the bar it came from, with its old index and the receiving bar. Both are needed
// for the button to end up in one place only.
TEST_F(CustomizationTest, QuickCustomizationMovesButtonsBetweenPlacesAndBarsAndRemovesThem) {
    platform::CustomizableToolBar* bar = frame().bars().toolBar();
    platform::CustomizableToolBar* other = frame().OnToolBarCreated(QStringLiteral("第二"));
    ASSERT_NE(other, nullptr);
    frame().show();
    const ToolBarButton about{57664, -1};
    // Index 4 is where 57664 stands in the default list 57601, 57603, 0, 57607, 57664. Dropping it
    // at the front pushes the others back by one.
    std::unique_ptr<QMimeData> own(platform::CustomizableToolBar::ButtonMimeData(about, bar->Id(), 4));
    ASSERT_TRUE(bar->DropButton(*own, QPoint(0, 0)));
    bar->FinishDrag(4, about, bar);
    EXPECT_EQ(ButtonIds(bar), (QList<platform::CommandId>{57664, 57601, 57603, 0, 57607}));

    const ToolBarButton print{57607, -1};
    // After the first move 57607 has taken over index 4, so this drag names the same index for a
    // different button.
    std::unique_ptr<QMimeData> moved(platform::CustomizableToolBar::ButtonMimeData(print, bar->Id(), 4));
    ASSERT_TRUE(other->DropButton(*moved, QPoint(0, 0)));
    bar->FinishDrag(4, print, other);
    EXPECT_EQ(ButtonIds(bar), (QList<platform::CommandId>{57664, 57601, 57603, 0}));
    EXPECT_EQ(ButtonIds(other), (QList<platform::CommandId>{57607}));

    // A null target stands for a drop outside all bars: the button is removed and no DropButton
    // comes before it.
    other->FinishDrag(0, print, nullptr);
    EXPECT_TRUE(other->Buttons().isEmpty());
    QMimeData foreign;
    // Plain text is refused even if it reads like a command number; a bar takes only data in the
    // formats it knows.
    foreign.setText(QStringLiteral("57601"));
    EXPECT_FALSE(bar->DropButton(foreign, QPoint(0, 0)));
}

TEST_F(CustomizationTest, CustomizeButtonDropDownRemovesAndPutsBackButtonsAndResets) {
    platform::CustomizableToolBar* bar = frame().bars().toolBar();
    QMenu* dropDown = bar->CustomizeButton()->menu();
    emit dropDown->aboutToShow();
    QMenu* buttons = dropDown->actions().at(0)->menu();
    ASSERT_NE(buttons, nullptr);
    QAction* save = buttons->actions().at(1);
    EXPECT_EQ(save->text(), QStringLiteral("保存"));
    EXPECT_TRUE(save->isChecked());
    save->trigger();
    // Only 57603 has gone. Its item stays in the drop-down, unchecked, so that it can be put back.
    EXPECT_EQ(ButtonIds(bar), (QList<platform::CommandId>{57601, 0, 57607, 57664}));
    emit dropDown->aboutToShow();
    // Fetched again after each aboutToShow, since the drop-down may have been rebuilt and pointers
    // from the previous opening may no longer be valid.
    buttons = dropDown->actions().at(0)->menu();
    EXPECT_FALSE(buttons->actions().at(1)->isChecked());
    buttons->actions().at(1)->trigger();
    // The button returns to its old place after 57601, not to the end of the bar.
    EXPECT_EQ(ButtonIds(bar), (QList<platform::CommandId>{57601, 57603, 0, 57607, 57664}));
    bar->RemoveButton(0);
    emit dropDown->aboutToShow();
    // The last item resets the bar, which brings back the 57601 removed just before.
    dropDown->actions().at(0)->menu()->actions().last()->trigger();
    EXPECT_EQ(ButtonIds(bar), (QList<platform::CommandId>{57601, 57603, 0, 57607, 57664}));

    bar->EnableCustomizeButton(false, res::kIdViewCustomize, QString(), false);
    EXPECT_EQ(bar->CustomizeButton(), nullptr);
    // One action for each entry of the button list, the separator included; the customize button
    // leaves none behind.
    EXPECT_EQ(bar->actions().size(), 5);
}

TEST_F(CustomizationTest, TheEleventhUserToolBarIsRefused) {
    auto* page = PageOf<platform::ToolBarsPage>(platform::strings::kToolBarsTab);
    ASSERT_NE(page, nullptr);
    // One name is queued for each attempt, because NewToolBar asks for the title through prompts_.
    for (int i = 1; i <= 11; ++i) prompts_.textAnswers.append(QStringLiteral("工具栏 %1").arg(i));
    for (int i = 0; i < 11; ++i) page->NewToolBar();
    // Ten bars are created without a message; the eleventh attempt gives the only one, and its
    // text names the limit.
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_TRUE(prompts_.messages[0].text.contains(QStringLiteral("10")));
    for (int index = 0; index < 10; ++index) {
        platform::CustomizableToolBar* bar = frame().customization().GetUserToolBarByIndex(index);
        ASSERT_NE(bar, nullptr);
        // User bars are numbered from 59432 by index, so index 9 gives 59441 and 59442 must not
        // exist.
        EXPECT_EQ(bar->Id(), 59432 + index);
        EXPECT_EQ(bar->windowTitle(), QStringLiteral("工具栏 %1").arg(index + 1));
        EXPECT_NE(bar->CustomizeButton(), nullptr);
    }
    EXPECT_EQ(frame().customization().GetUserToolBarByIndex(10), nullptr);
    EXPECT_EQ(frame().GetBar(59442), nullptr);

    // Row 0 is the standard bar, so row 1 is the user bar with index 0 and number 59432.
    page->Bars()->setCurrentRow(1);
    // Assigning replaces the whole queue, so a name left over from the refused attempt cannot be
    // used here.
    prompts_.textAnswers = {QStringLiteral("改名")};
    page->RenameToolBar();
    EXPECT_EQ(frame().GetBar(59432)->windowTitle(), QStringLiteral("改名"));
    EXPECT_EQ(page->Bars()->item(1)->text(), QStringLiteral("改名"));

    // Deleting one frees its number for the next.
    page->Bars()->setCurrentRow(3);
    // Row 3 is the user bar with index 2, number 59432 + 2 = 59434. The next new bar has to fill
    // that gap, since the range has no number beyond the tenth.
    page->DeleteToolBar();
    EXPECT_EQ(frame().GetBar(59434), nullptr);
    prompts_.textAnswers = {QStringLiteral("又一个")};
    page->NewToolBar();
    ASSERT_NE(frame().GetBar(59434), nullptr);
    EXPECT_EQ(frame().GetBar(59434)->windowTitle(), QStringLiteral("又一个"));
}

TEST_F(CustomizationTest, KeysAreAssignedTakenFromTheirOwnerRemovedAndReset) {
    auto* page = PageOf<platform::KeyboardPage>(platform::strings::kKeyboardTab);
    ASSERT_NE(page, nullptr);
    platform::KeyboardMap& keys = frame().Keyboard();
    page->Commands()->setCurrentRow(page->Commands()->row(
        page->Commands()->findItems(QStringLiteral("另存为"), Qt::MatchExactly).value(0)));
    page->NewKey()->setKeySequence(QKeySequence(QStringLiteral("Ctrl+O")));
    page->Assign();
    EXPECT_EQ(keys.CommandOf(QKeySequence(QStringLiteral("Ctrl+O"))), platform::kIdFileSaveAs);
    // A key belongs to one command at a time: giving Ctrl+O to save-as takes it from open, which
    // is left without a key.
    EXPECT_TRUE(keys.Keys(platform::kIdFileOpen).isEmpty());
    ASSERT_EQ(page->CurrentKeys()->count(), 1);

    Activate();
    view().GenerateMaze(30, 20, 3, 2);
    // A real key press shows that the changed map is in use and not merely stored: Ctrl+O now ends
    // in one save request.
    QTest::keyClick(&frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(prompts_.saveRequests.size(), 1u);

    page->CurrentKeys()->setCurrentRow(0);
    page->RemoveKey();
    // 0 means that no command has the key. Removing it does not return it to open; only the reset
    // below does.
    EXPECT_EQ(keys.CommandOf(QKeySequence(QStringLiteral("Ctrl+O"))), 0);
    page->ResetAll();
    EXPECT_EQ(keys.CommandOf(QKeySequence(QStringLiteral("Ctrl+O"))), platform::kIdFileOpen);
    // The map keeps its differences from the defaults, and after a reset none may remain.
    EXPECT_TRUE(keys.Changes().isEmpty());
}

// Items read as their menus show them, each once: the list of bars, which
// rebuilds itself as it opens, is no part of the menu to customize.
TEST_F(CustomizationTest, MenusPageOffersTheApplicationMenuAndTheEditContextMenu) {
    if (QAction* barList = frame().bars().FindMenuAction(platform::kIdViewToolBar)) {
        // Opening the bar list once makes it rebuild itself before the page collects its items,
        // the situation in which its entries could turn up twice.
        emit qobject_cast<QMenu*>(barList->parent())->aboutToShow();
    }
    auto* page = PageOf<platform::MenusPage>(platform::strings::kMenusTab);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Menus()->count(), 2);
    EXPECT_EQ(page->Menus()->itemText(1), QStringLiteral("编辑"));
    page->Menus()->setCurrentIndex(1);
    EXPECT_EQ(Rows(page->Items()), (QStringList{"剪切", "复制", "粘贴"}));

    page->Menus()->setCurrentIndex(0);
    const QStringList items = Rows(page->Items());
    // The status bar's name is also an entry of the bar list, so finding it exactly once shows
    // that the list was left out.
    EXPECT_EQ(items.count(QString::fromUtf8(platform::strings::kStatusBarName)), 1) << items.join(u' ').toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("保存")));
    // Access-key marks and shortcuts are stripped: an item the menu holds with "(&S)" and a tab
    // before "Ctrl+S" reads here simply as its name.
    for (const QString& item : items) EXPECT_FALSE(item.contains(u'&') || item.contains(u'\t')) << item.toStdString();
    QAction* about = frame().bars().FindMenuAction(platform::kIdAppAbout);
    page->Items()->setCurrentItem(page->Items()->findItems(QStringLiteral("关于 Halvek"), Qt::MatchExactly).value(0));
    page->RemoveItem();
    // Removing an item hides its action instead of deleting it, so the pointer stays valid and
    // ResetMenu can show the same action again.
    EXPECT_FALSE(about->isVisible());
    page->ResetMenu();
    EXPECT_TRUE(about->isVisible());
}

// Every label with an access key names its field: the key shows underlined
// and Alt with it moves the focus there.
TEST_F(CustomizationTest, LabelsWithAccessKeysMoveTheFocusToTheirFields) {
    platform::CustomizeDialog* dialog = OpenDialog();
    for (int i = 0; i < dialog->Pages()->count(); ++i) {
        for (const QLabel* label : dialog->Pages()->widget(i)->findChildren<QLabel*>()) {
            // QLabel turns an ampersand into an access key only if it has a buddy; labels without
            // an ampersand need none.
            if (!label->text().contains(u'&')) continue;
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
    auto* keys = dynamic_cast<platform::KeyboardPage*>(dialog->Page(QString::fromUtf8(platform::strings::kKeyboardTab)));
    ASSERT_NE(keys, nullptr);
    // The page has to be the current one, because access keys on a hidden page do not respond.
    dialog->Pages()->setCurrentWidget(keys);
    dialog->activateWindow();
    // QApplication::focusWidget() reports the focus of the active window, so the dialog must be
    // active before keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), keys->NewKey());
    QTest::keyClick(dialog, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), keys->CurrentKeys());
}

// The button list follows the bar while the page is open, whatever changes
// it; a separator shows as a line that takes no image.
TEST_F(CustomizationTest, ToolBarsPageButtonListFollowsTheBar) {
    auto* page = PageOf<platform::ToolBarsPage>(platform::strings::kToolBarsTab);
    ASSERT_NE(page, nullptr);
    page->Bars()->setCurrentRow(0);
    platform::CustomizableToolBar* bar = frame().bars().toolBar();
    ASSERT_EQ(page->CurrentBar(), bar);
    EXPECT_EQ(Rows(page->Buttons()), (QStringList{"生成新迷宫", "保存", "", "打印", "关于 Halvek"}));
    // The separator is row 2 with an empty text. It has no flags, so it can be neither selected
    // nor edited, and its line is drawn by an item widget.
    EXPECT_EQ(page->Buttons()->item(2)->flags(), Qt::NoItemFlags);
    EXPECT_NE(page->Buttons()->itemWidget(page->Buttons()->item(2)), nullptr);

    // The bar is changed directly, not through the page, and the list must still follow without
    // being reopened.
    bar->InsertButton(1, {platform::kIdFileSaveAs, -1});
    EXPECT_EQ(Rows(page->Buttons()), (QStringList{"生成新迷宫", "另存为", "保存", "", "打印", "关于 Halvek"}));
    bar->RemoveButton(0);
    EXPECT_EQ(Rows(page->Buttons()).first(), QStringLiteral("另存为"));
    page->ResetToolBar();
    EXPECT_EQ(Rows(page->Buttons()), (QStringList{"生成新迷宫", "保存", "", "打印", "关于 Halvek"}));
    page->Buttons()->setCurrentRow(2);
    page->SetButtonImage(-1);
    EXPECT_EQ(bar->Buttons().at(2), (ToolBarButton{0, -1}));
}

TEST_F(CustomizationTest, OptionsTurnPersonalizationAndTextLabelsOnAndOff) {
    auto* page = PageOf<platform::OptionsPage>(platform::strings::kOptionsTab);
    ASSERT_NE(page, nullptr);
    QMenu* file = frame().bars().menuBar()->actions().at(0)->menu();
    QAction* saveAs = frame().bars().FindMenuAction(platform::kIdFileSaveAs);
    page->RecentlyUsedFirst()->setChecked(false);
    // With full menus shown at once there is nothing left to expand, so the delay option is
    // greyed.
    EXPECT_FALSE(page->FullMenusAfterDelay()->isEnabled());
    emit file->aboutToShow();
    EXPECT_TRUE(saveAs->isVisible());
    page->RecentlyUsedFirst()->setChecked(true);
    // Which items are visible is decided on opening, so the menu is opened anew after each change
    // of the option.
    emit file->aboutToShow();
    EXPECT_FALSE(saveAs->isVisible());

    page->TextLabels()->setChecked(true);
    EXPECT_EQ(frame().bars().toolBar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    page->MenuAnimations()->setChecked(false);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    page->MenuShadows()->setChecked(false);
    EXPECT_TRUE(file->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    // The effect is a setting of QApplication, not of the frame, so switching it back on restores
    // it for the whole process. The comparison below therefore expects animations on and only the
    // shadows off.
    page->MenuAnimations()->setChecked(true);
    EXPECT_EQ(frame().customization().Options(),
              (platform::CustomizeOptions{.recentlyUsedFirst = true, .fullMenusAfterDelay = true, .menuAnimations = true,
                                          .menuShadows = false, .textLabels = true}));
}

// Items shown by a menu as the user sees it, separators left out.
QStringList ShownItems(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        // The expand item is not filtered out, so a shortened menu shows it as the last text of
        // the list.
        if (action->isVisible() && !action->isSeparator()) texts.append(action->text());
    }
    return texts;
}

TEST_F(CustomizationTest, FreshMenusShowTheirBasicCommandsThenWhatWasUsedAndExpandOnRequest) {
    QMenu* file = frame().bars().menuBar()->actions().at(0)->menu();
    emit file->aboutToShow();
    EXPECT_EQ(ShownItems(file), (QStringList{"生成新迷宫(&O)...\tCtrl+O", "保存(&S)\tCtrl+S", "打印(&P)...\tCtrl+P",
                                            "最近的文件", "退出(&X)", "⌄"}));
    // The looks menu is reached through one of its items, whose parent is the menu holding it. An
    // item with a submenu of its own would give null and stop at the assertion.
    QMenu* looks = frame().bars().FindMenuAction(res::kIdViewAppLookOff2003)->menu() == nullptr
                       ? qobject_cast<QMenu*>(frame().bars().FindMenuAction(res::kIdViewAppLookOff2003)->parent())
                       : nullptr;
    ASSERT_NE(looks, nullptr);
    emit looks->aboutToShow();
    EXPECT_EQ(ShownItems(looks), (QStringList{"Office 2003(&3)", "Visual Studio.NET 2005(&5)", "Office 2007(&7)", "⌄"}));
    QMenu* barList = qobject_cast<QMenu*>(frame().bars().FindMenuAction(platform::kIdViewToolBar)->parent());
    emit barList->aboutToShow();
    EXPECT_EQ(ShownItems(barList), (QStringList{platform::strings::kMenuBarName, "标准", platform::strings::kStatusBarName, "自定义..."}));
    QMenu* mazeMenu = frame().bars().menuBar()->actions().at(2)->menu();
    emit mazeMenu->aboutToShow();
    // No expand item at the end: this menu holds nothing back.
    EXPECT_EQ(ShownItems(mazeMenu), (QStringList{"算法(&A)", "形状(&H)", "回路(&L)...", "墙厚(&W)...", "入口和出口(&E)...", "显示解答(&S)",
                                                 "统计信息(&I)...", "走迷宫(&P)\tF5", "导出(&X)...",
                                                 "练习册(&B)..."}));

    // Choosing the expand item shows the whole menu and keeps it open.
    file->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QAction* expand = frame().customization().Personalization().ExpandItem(file);
    // A real click is needed, as an ordinary menu item would close the menu when clicked and
    // trigger() would not show the difference.
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(expand).center());
    EXPECT_TRUE(file->isVisible());
    // The shortened menu had six entries, counting the expand item; now there are nine.
    EXPECT_EQ(ShownItems(file).size(), 9);
    file->close();

    // Using a command once is enough for its item to appear in the short menu, while save-as,
    // never used here, stays hidden.
    ASSERT_TRUE(frame().RouteCommand(platform::kIdFilePrintSetup));
    emit file->aboutToShow();
    EXPECT_TRUE(ShownItems(file).contains(QStringLiteral("打印设置(&R)...")));
    EXPECT_FALSE(ShownItems(file).contains(QStringLiteral("另存为(&A)...")));
    Stop();
    ASSERT_TRUE(Start());
    // Looked up again because the restart builds a new frame. The item still being there shows
    // that usage is stored between runs.
    file = frame().bars().menuBar()->actions().at(0)->menu();
    emit file->aboutToShow();
    EXPECT_TRUE(ShownItems(file).contains(QStringLiteral("打印设置(&R)...")));
}

TEST_F(CustomizationTest, OpenMenuExpandsByItselfAfterAShortDelay) {
    QMenu* file = frame().bars().menuBar()->actions().at(0)->menu();
    file->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QAction* saveAs = frame().bars().FindMenuAction(platform::kIdFileSaveAs);
    // Checked as soon as the menu is on screen, before the delay can have run out.
    EXPECT_FALSE(saveAs->isVisible());
    // Waits with events being processed, so the delay can elapse, and returns as soon as the item
    // appears. Three times the delay is only the upper limit, which leaves room for a slow
    // machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saveAs->isVisible(); },
                                platform::MenuPersonalization::kExpandDelayMs * 3));
    file->close();
}

} // namespace
