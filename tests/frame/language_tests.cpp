/*
 * Checks how the display language is chosen at the start, shown in menus, dialog and caption, and
 * changed from the menu. A test first prepares the stored setting or the environment and only then
 * calls Start, since a running window keeps its language. The tables list the starting states and
 * the menu choices with the results expected of them. Settings written by one helper are read back
 * by another through the application's default QSettings, so both must reach the same place.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <optional>

#include "docview/diag_setup.h"
#include "res/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace {

using res::Language;

// Spells out scope, organization and application, so it does not depend on the names the running
// application gives to QSettings and can be called before Start.
void StoreLanguage(const char* code) {
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("应用程序向导生成的本地应用程序"),
                     QStringLiteral("Halvek"));
    stored.setValue(QStringLiteral("Workspace/Language"), QString::fromLatin1(code));
}

// Relies on the application's default organization and name, so it is called after Start. Gives an
// empty string when nothing is stored.
QString StoredLanguage() { return QSettings().value(QStringLiteral("Workspace/Language")).toString(); }

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // The old state is read in the initializer list, before the body changes the variable. A null
    // value removes the variable for the time of the test.
    ScopedEnvironment(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value != nullptr) qputenv(name, value);
        else qunsetenv(name);
    }
    ~ScopedEnvironment() {
        // A variable that was unset must be unset again, not left set to an empty value; qgetenv
        // alone cannot tell the two apart.
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must live as long as this object; the string literals
    // passed here do.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The texts keep their access key marks, so the expected lists contain the ampersands too.
QStringList MenuBarTitles(CMainFrame& frame) {
    QStringList titles;
    for (QAction* action : frame.bars().menuBar()->actions()) titles.append(action->text());
    return titles;
}

// The parameters dialog's labels and buttons, in template order.
QStringList SetupDialogTexts() {
    // The dialog is not shown: its texts are already in place after construction.
    CDiagSetup dialog;
    QStringList texts;
    // Direct children come in the order they were added, which gives the two buttons and then the
    // four labels. The edit fields match neither cast and are left out.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* label = qobject_cast<QLabel*>(child)) texts.append(label->text());
        else if (auto* button = qobject_cast<QPushButton*>(child)) texts.append(button->text());
    }
    return texts;
}

// These lists are compared whole, so a new, missing or moved menu or control fails the test as
// well as a wrong text.
const QStringList kChineseMenuBar = {QStringLiteral("文件(&F)"), QStringLiteral("视图(&V)"), QStringLiteral("迷宫(&M)"),
                                     QStringLiteral("帮助(&H)")};
const QStringList kEnglishMenuBar = {QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Maze"),
                                     QStringLiteral("&Help")};
const QStringList kChineseSetup = {QStringLiteral("确定"), QStringLiteral("取消"), QStringLiteral("宽度:"),
                                   QStringLiteral("高度:"), QStringLiteral("宽格数:"), QStringLiteral("高格数:")};
const QStringList kEnglishSetup = {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Width:"),
                                   QStringLiteral("Height:"), QStringLiteral("Columns:"), QStringLiteral("Rows:")};

// One way to start the application and the language it must then show. Null and a value are
// different cases for both sources.
struct StartRow {
    const char* name;
    const char* stored;       // null: nothing stored
    const char* environment;  // HALVEK_LANG; null: unset
    Language shown;
};

// The environment wins over the stored value, and Chinese is the default. Case is ignored in the
// environment: "EN" over a stored "zh" gives English. An unknown "fr" counts as not given, so the
// stored "en" decides. The stored value must match as a whole: "english" is no code and gives
// Chinese.
const StartRow kStartRows[] = {
    {"NothingChosen", nullptr, nullptr, Language::Chinese},
    {"StoredEnglish", "en", nullptr, Language::English},
    {"StoredChinese", "zh", nullptr, Language::Chinese},
    {"EnvironmentEnglish", nullptr, "en", Language::English},
    {"EnvironmentOverridesStoredEnglish", "en", "zh", Language::Chinese},
    {"EnvironmentOverridesStoredChinese", "zh", "EN", Language::English},
    {"UnknownEnvironmentFallsBackToStored", "en", "fr", Language::English},
    {"UnknownStoredValueIsChinese", "english", nullptr, Language::Chinese},
};

class StartLanguageTest : public app_test::AppTest, public ::testing::WithParamInterface<StartRow> {};

// An English label is longer than the Chinese one its template was laid
// out for: it gets the room its whole text needs.
class EnglishDialogTest : public app_test::AppTest {};

TEST_F(EnglishDialogTest, SetupDialogLabelsShowTheirWholeText) {
    // Stored before Start, so that the dialog built below gets the English texts.
    StoreLanguage("en");
    ASSERT_TRUE(Start());
    CDiagSetup dialog;
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // Without this count the loop below would pass even if it found no label at all.
    ASSERT_EQ(labels.size(), 4);
    for (QLabel* label : labels) EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

// Whatever the system's locale says (English here), only the stored choice
// and HALVEK_LANG pick the language.
TEST_P(StartLanguageTest, MenuBarSetupDialogAndCaptionShowTheChosenLanguage) {
    const StartRow& row = GetParam();
    // These objects restore the variables in reverse order when the test body is left, also when
    // an ASSERT returns early.
    const ScopedEnvironment lang("LANG", "en_US.UTF-8");
    const ScopedEnvironment all("LC_ALL", "en_US.UTF-8");
    // A row without a value removes the variable, so one set in the shell that runs the tests has
    // no influence.
    const ScopedEnvironment asked("HALVEK_LANG", row.environment);
    const QLocale previous;
    // The environment may have been read before the test began, so Qt's default locale is set to
    // English as well.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (row.stored != nullptr) StoreLanguage(row.stored);
    ASSERT_TRUE(Start());
    const bool english = row.shown == Language::English;
    EXPECT_EQ(app().DisplayLanguage(), row.shown);
    EXPECT_EQ(MenuBarTitles(frame()), english ? kEnglishMenuBar : kChineseMenuBar);
    EXPECT_EQ(SetupDialogTexts(), english ? kEnglishSetup : kChineseSetup);
    EXPECT_EQ(frame().windowTitle(), english ? QStringLiteral("maze - Maze Generator") : QStringLiteral("maze - 迷宫生成"));
    const platform::CmdUI chinese = frame().QueryCommand(res::kIdViewLanguageChinese);
    const platform::CmdUI englishItem = frame().QueryCommand(res::kIdViewLanguageEnglish);
    // The state is optional: comparing with a filled optional also fails when the command reports
    // no check state at all.
    EXPECT_EQ(chinese.checked, std::optional<bool>(!english));
    EXPECT_EQ(englishItem.checked, std::optional<bool>(english));
    // Starting stores nothing: only a choice in the menu does.
    EXPECT_EQ(StoredLanguage(), row.stored != nullptr ? QString::fromLatin1(row.stored) : QString());
    QLocale::setDefault(previous);
}

// GoogleTest allows letters and digits in these names, so the rows are named without spaces.
INSTANTIATE_TEST_SUITE_P(Rows, StartLanguageTest, ::testing::ValuesIn(kStartRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaves Start to the tests, because some store a language first or start the application twice.
class LanguageMenuTest : public app_test::AppTest {};

// The language items name themselves alike in both languages.
TEST_F(LanguageMenuTest, ItemsNameEachLanguageInItselfInBothLanguages) {
    for (const char* code : {"zh", "en"}) {
        StoreLanguage(code);
        ASSERT_TRUE(Start());
        // Looked up again in both rounds, since the actions belong to the frame of the current
        // run.
        QAction* chinese = frame().bars().FindMenuAction(res::kIdViewLanguageChinese);
        QAction* english = frame().bars().FindMenuAction(res::kIdViewLanguageEnglish);
        ASSERT_NE(chinese, nullptr);
        ASSERT_NE(english, nullptr);
        EXPECT_EQ(chinese->text(), QStringLiteral("中文(&C)")) << code;
        EXPECT_EQ(english->text(), QStringLiteral("English(&E)")) << code;
        // Ends this run so that the next Start reads the other code.
        Stop();
    }
}

// A language command given in a known starting state, with the value stored afterwards and the
// message expected from the fake prompts.
struct ChoiceRow {
    const char* name;
    const char* stored;
    platform::CommandId command;
    const char* storedAfter;
    const char* message;  // null: none
};

// The first two rows change the language and announce it in the new one. The last two choose the
// language already shown, which is stored again without a message.
const ChoiceRow kChoiceRows[] = {
    {"ChineseToEnglish", nullptr, res::kIdViewLanguageEnglish, "en",
     "The window will show in English after you restart Halvek."},
    {"EnglishToChinese", "en", res::kIdViewLanguageChinese, "zh", "重新启动 Halvek 后，界面将使用中文。"},
    {"ChineseAgain", "zh", res::kIdViewLanguageChinese, "zh", nullptr},
    {"EnglishAgain", "en", res::kIdViewLanguageEnglish, "en", nullptr},
};

class LanguageChoiceTest : public app_test::AppTest, public ::testing::WithParamInterface<ChoiceRow> {};

// A choice is stored at once, checked in the menu, and told in the chosen
// language; the window itself changes at the next start.
TEST_P(LanguageChoiceTest, ChoiceIsStoredCheckedAndToldInItsOwnLanguage) {
    const ChoiceRow& row = GetParam();
    if (row.stored != nullptr) StoreLanguage(row.stored);
    ASSERT_TRUE(Start());
    // Taken before the command, to show at the end that the running window keeps its language.
    const QStringList menuBefore = MenuBarTitles(frame());
    EXPECT_TRUE(frame().RouteCommand(row.command));
    EXPECT_EQ(StoredLanguage(), QString::fromLatin1(row.storedAfter));
    EXPECT_EQ(frame().QueryCommand(row.command).checked, std::optional<bool>(true));
    const platform::CommandId other = row.command == res::kIdViewLanguageChinese ? res::kIdViewLanguageEnglish
                                                                                 : res::kIdViewLanguageChinese;
    // The check mark follows the stored choice and not the language on screen: after choosing
    // English in a Chinese window, the English item is checked and the Chinese one is not.
    EXPECT_EQ(frame().QueryCommand(other).checked, std::optional<bool>(false));
    if (row.message != nullptr) {
        // An ASSERT, because the next lines read the first message and must not run on an empty
        // list.
        ASSERT_EQ(prompts_.messages.size(), 1u);
        EXPECT_EQ(prompts_.messages[0].text, QString::fromUtf8(row.message));
        EXPECT_EQ(prompts_.messages[0].icon, platform::MessageIcon::Information);
    } else {
        EXPECT_TRUE(prompts_.messages.empty());
    }
    EXPECT_EQ(MenuBarTitles(frame()), menuBefore);
}

INSTANTIATE_TEST_SUITE_P(Rows, LanguageChoiceTest, ::testing::ValuesIn(kChoiceRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Choosing back the language shown, after choosing another, stores it and
// says nothing: nothing changes at the next start.
TEST_F(LanguageMenuTest, ChoosingTheShownLanguageBackStoresItSilently) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(frame().RouteCommand(res::kIdViewLanguageEnglish));
    ASSERT_TRUE(frame().RouteCommand(res::kIdViewLanguageChinese));
    EXPECT_EQ(StoredLanguage(), QStringLiteral("zh"));
    // The one message comes from choosing English; going back to Chinese adds none.
    EXPECT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(frame().QueryCommand(res::kIdViewLanguageChinese).checked, std::optional<bool>(true));
}

// Menu customizations are kept under the menus' Chinese names, so they
// survive a change of language.
TEST_F(LanguageMenuTest, RemovedMenuItemsSurviveAChangeOfLanguage) {
    ASSERT_TRUE(Start());
    // The menu is addressed by its Chinese name in both runs, whatever title it shows.
    frame().customization().RemoveMenuItem(QStringLiteral("编辑"), platform::kIdEditCopy);
    Stop();
    StoreLanguage("en");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(frame().customization().MenuNames().contains(QStringLiteral("编辑")));
    // The name stays the key, while the title is translated for display.
    EXPECT_EQ(frame().customization().MenuTitle(QStringLiteral("编辑")), QStringLiteral("Edit"));
    // Removed items are still listed but hidden. Counting them makes the test fail if the copy
    // command is missing, where the loop alone would pass without a check.
    int copies = 0;
    for (QAction* action : frame().customization().MenuCommands(QStringLiteral("编辑"))) {
        if (action->data().toUInt() != platform::kIdEditCopy) continue;
        ++copies;
        EXPECT_FALSE(action->isVisible());
    }
    EXPECT_EQ(copies, 1);
}

} // namespace
