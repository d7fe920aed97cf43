/*
 * Cross-checks the static resource tables against one another and against fixed expected values.
 * The common thread is the command number: menu items, accelerators, tool bar buttons and preview
 * commands are each looked up by it in the string table, and the text found is split into prompt
 * and tooltip. Menus are flattened first, so the checks see plain commands whatever the nesting.
 * The dialog and window text tests stand apart and check geometry, control order and placeholders.
 * Most checks carry on after a failure, so one run reports many bad entries.
 */
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QSet>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/framework/document_host.h"
#include "platform/framework/prompt_string.h"
#include "res/accelerators.h"
#include "res/dialog_templates.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/tool_bars.h"
#include "res/window_texts.h"

namespace {

using platform::CommandId;
using platform::MenuItemTemplate;

// Commands the tables deliberately give no prompt string: the looks and the
// bar-list placeholder.
bool HasNoPromptByDesign(CommandId id) {
    // The looks are tested as one closed range, so a command numbered between the two ends counts
    // as a look and must have no string either.
    return (id >= res::kIdViewAppLookWin2000 && id <= res::kIdViewAppLookOff2007Aqua) ||
           id == platform::kIdViewToolBar;
}

// Gives the first match as a pointer into the template's own controls, or null when the number is
// absent. Controls numbered -1 cannot be told apart this way.
const platform::ControlTemplate* FindControl(const platform::DialogTemplate& dialog, int id) {
    for (const auto& control : dialog.controls) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

// Walks depth first in menu order. A popup is entered but not visited itself, and separators are
// dropped, so visit sees only entries that carry a command.
void ForEachItem(std::span<const MenuItemTemplate> items, const std::function<void(const MenuItemTemplate&)>& visit) {
    for (const auto& item : items) {
        if (item.kind == MenuItemTemplate::Kind::Popup) ForEachItem(item.popup, visit);
        else if (item.kind == MenuItemTemplate::Kind::Item) visit(item);
    }
}

// The braced list holds copies of the menu values and ends with the loop, while the pointers are
// used afterwards. The items therefore have to live in storage that outlasts those values.
std::vector<const MenuItemTemplate*> AllMenuItems() {
    std::vector<const MenuItemTemplate*> items;
    for (const auto& menu : {res::MainMenu(), res::EditPopupMenu()}) {
        ForEachItem(menu.items, [&](const MenuItemTemplate& item) { items.push_back(&item); });
    }
    return items;
}

// Lookup goes by number alone, so two entries under one number could not be told apart.
TEST(ResourceTables, StringNumbersAreUnique) {
    QSet<unsigned> seen;
    for (const auto& entry : res::StringTable()) {
        EXPECT_FALSE(seen.contains(entry.id)) << entry.id;
        seen.insert(entry.id);
    }
}

TEST(ResourceTables, EveryMenuCommandHasAPromptStringExceptTheLooksAndThePlaceholder) {
    for (const MenuItemTemplate* item : AllMenuItems()) {
        if (HasNoPromptByDesign(item->id)) {
            // The exemption works both ways: giving one of these commands a string fails here
            // until it is taken out of HasNoPromptByDesign.
            EXPECT_TRUE(res::TableString(item->id).isEmpty()) << item->id;
        } else {
            EXPECT_FALSE(platform::SplitPromptString(res::TableString(item->id)).prompt.isEmpty()) << item->id;
        }
    }
}

// Works in two passes: the accelerators fill a map from key to command, then the key printed after
// the tab in each menu text must lead back to that item's command.
TEST(ResourceTables, EveryAcceleratorHasAPromptStringAndKeysShownInMenusMatchTheTable) {
    QHash<QString, CommandId> keyToCommand;
    for (const auto& entry : res::MainAccelerators().entries) {
        EXPECT_FALSE(res::TableString(entry.id).isEmpty()) << entry.id;
        // Table and menu keys both go through QKeySequence to portable text, so they are compared
        // in one spelling.
        const QString keys = QKeySequence(entry.key).toString(QKeySequence::PortableText);
        EXPECT_FALSE(keyToCommand.contains(keys)) << keys.toStdString();
        keyToCommand.insert(keys, entry.id);
    }
    int itemsWithKeys = 0;
    for (const MenuItemTemplate* item : AllMenuItems()) {
        const QString text = QString::fromUtf8(item->text);
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab < 0) continue;
        ++itemsWithKeys;
        const QString keys = QKeySequence(text.mid(tab + 1)).toString(QKeySequence::PortableText);
        // A key missing from the map yields a value-initialised command, which fails against an
        // item with any other number.
        EXPECT_EQ(keyToCommand.value(keys), item->id) << text.toStdString();
    }
    // The exact count keeps the loop from passing because no text had a tab. It has to change
    // whenever a menu item gains or loses a key.
    EXPECT_EQ(itemsWithKeys, 11);
}

TEST(ResourceTables, ToolBarsHoldTheSameButtonsInOrderEachWithPromptAndTooltip) {
    const std::vector<CommandId> expected{platform::kIdFileOpen, platform::kIdFileSave, platform::kIdSeparator,
                                          platform::kIdFilePrint, platform::kIdAppAbout};
    for (int id : {res::kIdrMainFrame, res::kIdrToolBar256}) {
        const auto toolBar = res::ToolBar(id);
        EXPECT_EQ(toolBar.id, id);
        // Copied into a vector so that one comparison covers length, order and the separator's
        // position.
        EXPECT_EQ(std::vector<CommandId>(toolBar.buttons.begin(), toolBar.buttons.end()), expected);
        for (CommandId button : toolBar.buttons) {
            // The separator takes a slot in the button list but is not a command with texts to
            // look up.
            if (button == platform::kIdSeparator) continue;
            const auto text = platform::SplitPromptString(res::TableString(button));
            EXPECT_FALSE(text.prompt.isEmpty()) << button;
            EXPECT_FALSE(text.tooltip.isEmpty()) << button;
        }
    }
    EXPECT_EQ(platform::SplitPromptString(res::TableString(platform::kIdFileOpen)).tooltip, QStringLiteral("生成"));
}

TEST(ResourceTables, DocumentStringHasItsSevenFields) {
    const QString docString = res::TableString(res::kIdrMainFrame);
    // Splitting keeps empty fields, so seven parts mean exactly six line breaks, even if some
    // fields are blank.
    EXPECT_EQ(docString.split(QLatin1Char('\n')).size(), 7);
    EXPECT_EQ(platform::DocStringFieldOf(docString, platform::DocStringField::WindowTitle), QStringLiteral("迷宫生成"));
    EXPECT_EQ(platform::DocStringFieldOf(docString, platform::DocStringField::DocName), QStringLiteral("maze"));
    EXPECT_EQ(platform::DocStringFieldOf(docString, platform::DocStringField::FilterName),
              QStringLiteral("位图文件(*.bmp)"));
    EXPECT_EQ(platform::DocStringFieldOf(docString, platform::DocStringField::FilterExt), QStringLiteral(".bmp"));
}

TEST(ResourceTables, PreviewBarCommandsHaveTheirPromptStrings) {
    // Walks the plain number range, so each number between the two ends needs a string, with no
    // gaps.
    for (CommandId id = platform::kIdPreviewClose; id <= platform::kIdPreviewZoomOut; ++id) {
        const auto text = platform::SplitPromptString(res::TableString(id));
        EXPECT_FALSE(text.prompt.isEmpty()) << id;
        EXPECT_FALSE(text.tooltip.isEmpty()) << id;
    }
}

// Holds a reference, so the template must outlive the row.
struct DialogCase {
    const platform::DialogTemplate& dialog;
    std::vector<int> ids;  // addressed controls, template order
};

TEST(ResourceTables, DialogControlsLieInsideTheirDialogWithUniqueNumbers) {
    const DialogCase cases[] = {
        {res::SetupDialog(), {1, 2, res::kIdcEditWidth, res::kIdcEditHeight, res::kIdcEditCols, res::kIdcEditRows}},
        {res::AboutDialog(), {1}},
    };
    for (const auto& row : cases) {
        std::vector<int> ids;
        for (const auto& control : row.dialog.controls) {
            EXPECT_GE(control.x, 0);
            // An edge may touch the border: a control at x 150 and 50 wide just fits a dialog 200
            // wide.
            EXPECT_LE(control.x + control.cx, row.dialog.cx) << control.text;
            EXPECT_LE(control.y + control.cy, row.dialog.cy) << control.text;
            // Controls numbered -1 are not addressed by code and may repeat, so they stay out of
            // the comparison.
            if (control.id != -1) ids.push_back(control.id);
        }
        // Comparing whole sequences checks the order too, and rules out duplicates because the
        // expected lists have none.
        EXPECT_EQ(ids, row.ids) << row.dialog.id;
        const auto* ok = FindControl(row.dialog, platform::kIdOk);
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->kind, platform::ControlKind::DefPushButton);
        EXPECT_STREQ(ok->text, "确定");
    }
    EXPECT_EQ(res::SetupDialog().id, 313);
    EXPECT_EQ(res::AboutDialog().id, 100);
    EXPECT_STREQ(res::AboutDialog().caption, "关于 Halvek");
}

// The texts other tests compare with through the constants: the message a
// picture without memory shows is fixed, and each progress text has its
// percentage.
TEST(WindowTexts, KeepTheFixedMessageAndTheirPlaceholders) {
    EXPECT_STREQ(res::texts::kMemoryError, "Memory Error!");
    for (const char* text : {res::texts::kGenerating, res::texts::kSaving, res::texts::kDrawing, res::texts::kDoorColumn, res::texts::kDoorRow})
        EXPECT_NE(std::string_view(text).find("%1"), std::string_view::npos) << text;
    // These texts must have a place for a second value, so %2 is what is looked for.
    for (const char* text : {res::texts::kSaveFailed, res::texts::kExportFailed})
        EXPECT_NE(std::string_view(text).find("%2"), std::string_view::npos) << text;
}

} // namespace
