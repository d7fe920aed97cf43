#include <gtest/gtest.h>

#include "platform/framework/workspace_state.h"

namespace {

using platform::ReadWorkspaceState;
using platform::WorkspaceState;
using platform::WriteWorkspaceState;

WorkspaceState FullState() {
    WorkspaceState state;
    state.toolBars = {{59392, QStringLiteral("标准"), {{57603, -1}, {0, -1}, {57601, 2}}},
                      {59432, QStringLiteral("我的 工具栏\t%&\n"), {}}};
    state.keys = {{57601, {QKeySequence(QStringLiteral("Ctrl+G")), QKeySequence(QStringLiteral("Ctrl+Shift+;"))}},
                  {57634, {}}};
    state.removedMenuItems = {{QStringLiteral("编辑"), {57634, 57637}}};
    state.usage = {{57604, 3}, {57606, 4294967295u}};
    state.options = {.recentlyUsedFirst = false, .fullMenusAfterDelay = true, .menuAnimations = false,
                     .menuShadows = true, .textLabels = true};
    return state;
}

TEST(WorkspaceState, WhatIsWrittenReadsBackTheSame) {
    const WorkspaceState state = FullState();
    EXPECT_EQ(ReadWorkspaceState(WriteWorkspaceState(state)), state);
    EXPECT_EQ(ReadWorkspaceState(WriteWorkspaceState(WorkspaceState{})), WorkspaceState{});
}

TEST(WorkspaceState, BytesThatAreNoWorkspaceGiveTheDefaults) {
    const QByteArray valid = WriteWorkspaceState(FullState());
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("garbage"),
        valid.mid(1),
        QByteArray("halvek-workspace 2\n") + valid.mid(valid.indexOf('\n') + 1),
        valid + QByteArray(platform::kWorkspaceMaxBytes, ' '),
        QByteArray(64, '\0'),
    };
    for (const QByteArray& bytes : cases) EXPECT_EQ(ReadWorkspaceState(bytes), WorkspaceState{}) << bytes.left(40).toStdString();
}

// Each bad line is skipped alone; the good lines around it still count.
TEST(WorkspaceState, LinesThatCannotBeReadAreSkippedOneByOne) {
    const QByteArray badLines[] = {
        "toolbar\t70000\tx\t57601",
        "toolbar\t59433\tx\t57601,abc",
        "toolbar\t59433\tx\t57601:-1",
        "toolbar\t59433\tx\t57601:99999999",
        "toolbar\t59433\tx",
        "toolbar\t59434\t" + QByteArray(platform::kWorkspaceMaxNameLength + 1, 'n') + "\t",
        "toolbar\t59435\tx\t" + QByteArray("1,").repeated(platform::kWorkspaceMaxButtons) + "1",
        "key\t57601\tnot a key at all;;",
        "key\t57601\t" + QByteArray("Ctrl%2BA;").repeated(platform::kWorkspaceMaxKeysPerCommand) + "Ctrl%2BB",
        "key\t-1\tCtrl%2BA",
        "key\t57601\t\xff\xff%2BG",
        "key\t57601\tctrl%2Ba",
        "usage\t57604\t4294967296",
        "usage\t57604\t-3",
        "usage\t57604",
        "option\ttextLabels\t2",
        "option\tnoSuchOption\t1",
        "menu\tx\t57601,70000",
        "unknown\t1\t2",
        "toolbar\t59432\tsecond copy\t57601",
        "",
    };
    const QByteArray good = "toolbar\t59432\tfirst\t57601,0\nusage\t57665\t2";
    for (const QByteArray& bad : badLines) {
        const WorkspaceState state = ReadWorkspaceState("halvek-workspace 1\n" + good + '\n' + bad + '\n');
        ASSERT_EQ(state.toolBars.size(), 1) << bad.toStdString();
        EXPECT_EQ(state.toolBars[0].name, QStringLiteral("first"));
        EXPECT_EQ(state.toolBars[0].buttons, (QList<platform::ToolBarButton>{{57601, -1}, {0, -1}}));
        EXPECT_EQ(state.usage, (QHash<platform::CommandId, quint32>{{57665, 2}})) << bad.toStdString();
        EXPECT_TRUE(state.keys.isEmpty()) << bad.toStdString();
        EXPECT_TRUE(state.removedMenuItems.isEmpty()) << bad.toStdString();
        EXPECT_EQ(state.options, platform::CustomizeOptions{}) << bad.toStdString();
    }
}

} // namespace
