/*
 * Writes workspace states to a settings file in a temporary folder and reads them back, first
 * whole and then with spoiled values laid over them. Every access opens its own QSettings through
 * Open, and the end of that object is what brings the changes to the file. The two tests on damage
 * share one pattern: empty the group, write a good state, overwrite some keys with Set, and
 * compare what Read returns.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "platform/framework/workspace_state.h"

namespace {

using platform::ReadWorkspaceState;
using platform::WorkspaceState;
using platform::WriteWorkspaceState;

// Fills the state with awkward values: a name with separators, a tab and a line break, a tool bar
// without buttons, a command without keys and the largest 32-bit count.
// ArraysOverTheirLimitAreSkippedWhole relies on all four lists having entries.
WorkspaceState FullState() {
    WorkspaceState state;
    state.toolBars = {{59392, QStringLiteral("标准"), {{57603, -1}, {0, -1}, {57601, 2}}},
                      {59432, QStringLiteral("我的 工具栏, \t%&\n=[]"), {}}};
    state.keys = {{57601, {QKeySequence(QStringLiteral("Ctrl+G")), QKeySequence(QStringLiteral("Ctrl+Shift+;"))}},
                  {57634, {}}};
    state.removedMenuItems = {{QStringLiteral("编辑"), {57634, 57637}}};
    state.usage = {{57604, 3}, {57606, 4294967295u}};
    state.options = {.recentlyUsedFirst = false, .fullMenusAfterDelay = true, .menuAnimations = false,
                     .menuShadows = true, .textLabels = true};
    return state;
}

// The workspace group of a settings file of the test's own.
class WorkspaceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // A fresh QSettings on the same file, so every read goes through the file.
    std::unique_ptr<QSettings> Open() {
        auto settings = std::make_unique<QSettings>(folder_.filePath(QStringLiteral("Halvek.conf")), QSettings::IniFormat);
        settings->beginGroup(QStringLiteral("Workspace"));
        return settings;
    }
    // The temporary QSettings lasts to the end of the statement and its destructor saves the
    // changes, so a later Open finds them.
    void Write(const WorkspaceState& state) { WriteWorkspaceState(*Open(), state); }
    WorkspaceState Read() { return ReadWorkspaceState(*Open()); }
    void Set(const std::vector<std::pair<const char*, QVariant>>& values) {
        // Kept in a variable so that all values go in through one object, saved when the method
        // ends.
        auto settings = Open();
        for (const auto& [key, value] : values) settings->setValue(QLatin1String(key), value);
    }

    QTemporaryDir folder_;
};

TEST_F(WorkspaceSettingsTest, WhatIsWrittenReadsBackTheSameAndReplacesWhatWasThere) {
    EXPECT_EQ(Read(), WorkspaceState{});
    Write(FullState());
    EXPECT_EQ(Read(), FullState());
    // Qt counts array entries from one: this is the third button of the first tool bar, {57601,
    // 2}.
    EXPECT_EQ(Open()->value(QStringLiteral("ToolBars/1/Buttons/3/Image")).toInt(), 2);
    Write(WorkspaceState{});
    EXPECT_EQ(Read(), WorkspaceState{});
}

// Each bad entry is skipped alone; the good entries around it still count.
TEST_F(WorkspaceSettingsTest, EntriesThatCannotBeReadAreSkippedOneByOne) {
    // One character over the limit, the shortest name that must be refused.
    const QString tooLong(platform::kWorkspaceMaxNameLength + 1, QLatin1Char('n'));
    // Each row is laid over the state good. A size of 2 keeps the valid first entry and adds a
    // spoiled second one, so skipping must drop just that one; the row with id 59432 repeats the
    // first tool bar's id, and the first is kept. Keys and removed items are empty in good, so
    // their spoiled entry stands alone.
    const std::vector<std::vector<std::pair<const char*, QVariant>>> badEntries = {
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "70000"}, {"ToolBars/2/Name", "x"}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "-59433"}, {"ToolBars/2/Name", "x"}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "59433"}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "59433"}, {"ToolBars/2/Name", tooLong}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "59433"}, {"ToolBars/2/Name", QStringList{"a", "b"}}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "59433"}, {"ToolBars/2/Name", "x"}, {"ToolBars/2/Buttons/size", 1},
         {"ToolBars/2/Buttons/1/Command", "abc"}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "59433"}, {"ToolBars/2/Name", "x"}, {"ToolBars/2/Buttons/size", 1},
         {"ToolBars/2/Buttons/1/Command", "57601"}, {"ToolBars/2/Buttons/1/Image", "-1"}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "59433"}, {"ToolBars/2/Name", "x"}, {"ToolBars/2/Buttons/size", 1},
         {"ToolBars/2/Buttons/1/Command", "57601"}, {"ToolBars/2/Buttons/1/Image", "99999999"}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "59433"}, {"ToolBars/2/Name", "x"},
         {"ToolBars/2/Buttons/size", platform::kWorkspaceMaxButtons + 1}},
        {{"ToolBars/size", 2}, {"ToolBars/2/Id", "59432"}, {"ToolBars/2/Name", "second copy"}},
        {{"Keys/size", 1}, {"Keys/1/Command", "57601"}, {"Keys/1/Keys/size", 1}, {"Keys/1/Keys/1/Key", "not a key"}},
        {{"Keys/size", 1}, {"Keys/1/Command", "57601"}, {"Keys/1/Keys/size", 1}, {"Keys/1/Keys/1/Key", "ctrl+a"}},
        {{"Keys/size", 1}, {"Keys/1/Command", "57601"}, {"Keys/1/Keys/size", 1}, {"Keys/1/Keys/1/Key", "\xff\xff+G"}},
        {{"Keys/size", 1}, {"Keys/1/Command", "-1"}, {"Keys/1/Keys/size", 1}, {"Keys/1/Keys/1/Key", "Ctrl+A"}},
        {{"Keys/size", 1}, {"Keys/1/Command", "57601"}, {"Keys/1/Keys/size", platform::kWorkspaceMaxKeysPerCommand + 1}},
        {{"Usage/size", 2}, {"Usage/2/Command", "57604"}, {"Usage/2/Count", "4294967296"}},
        {{"Usage/size", 2}, {"Usage/2/Command", "57604"}, {"Usage/2/Count", "-3"}},
        {{"Usage/size", 2}, {"Usage/2/Command", "57604"}, {"Usage/2/Count", " 3"}},
        {{"Usage/size", 2}, {"Usage/2/Command", "57604"}},
        {{"Options/TextLabels", "2"}},
        {{"Options/MenuShadows", "0"}},
        {{"RemovedMenuItems/size", 1}, {"RemovedMenuItems/1/Menu", "x"}, {"RemovedMenuItems/1/Commands/size", 2},
         {"RemovedMenuItems/1/Commands/1/Command", "57601"}, {"RemovedMenuItems/1/Commands/2/Command", "70000"}},
        {{"RemovedMenuItems/size", 1}, {"RemovedMenuItems/1/Menu", tooLong}, {"RemovedMenuItems/1/Commands/size", 1},
         {"RemovedMenuItems/1/Commands/1/Command", "57601"}},
        {{"Unknown/size", 1}, {"Unknown/1/Command", "1"}},
    };
    WorkspaceState good;
    good.toolBars = {{59432, QStringLiteral("first"), {{57601, -1}, {0, -1}}}};
    good.usage = {{57665, 2}};
    for (const auto& bad : badEntries) {
        // An empty key removes the whole group, so leftovers of the row before cannot count.
        Open()->remove(QString());
        Write(good);
        Set(bad);
        // The first and last key of the row name the case in the failure message.
        EXPECT_EQ(Read(), good) << bad.front().first << " ... " << bad.back().first;
    }
}

// An array claiming more entries than its limit is no array this program
// wrote: it is skipped without reading its entries.
TEST_F(WorkspaceSettingsTest, ArraysOverTheirLimitAreSkippedWhole) {
    for (const char* array : {"ToolBars/size", "Keys/size", "RemovedMenuItems/size", "Usage/size"}) {
        Open()->remove(QString());
        Write(FullState());
        // Only the size changes; the entries FullState wrote are still there, so an empty list
        // shows that the limit was applied.
        Set({{array, platform::kWorkspaceMaxEntries + 1}});
        const WorkspaceState state = Read();
        const QString name = QString::fromLatin1(array).section(QLatin1Char('/'), 0, 0);
        // Each list must be empty exactly when it is the one with the excessive size.
        EXPECT_EQ(state.toolBars.isEmpty(), name == QLatin1String("ToolBars")) << array;
        EXPECT_EQ(state.keys.isEmpty(), name == QLatin1String("Keys")) << array;
        EXPECT_EQ(state.removedMenuItems.isEmpty(), name == QLatin1String("RemovedMenuItems")) << array;
        EXPECT_EQ(state.usage.isEmpty(), name == QLatin1String("Usage")) << array;
        EXPECT_EQ(state.options, FullState().options);
    }
}

} // namespace
