/*
 * Fills a list of four slots with paths in the test's temporary folder and checks its order, its
 * limit and what a second list reads back from the settings.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "platform/framework/recent_file_list.h"
#include "tests/framework/gui_test_environment.h"

namespace {

class RecentFileListTest : public gui_test::GuiTest {
protected:
    platform::RecentFileList list_{QStringLiteral("Recent File List"), 4};
};

TEST_F(RecentFileListTest, KeepsTheFourMostRecentPathsMostRecentFirstWithoutDuplicates) {
    // The fifth Add drops a.bmp and leaves e, d, c, b; adding c again moves it to the front: c, e,
    // d, b.
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp", "e.bmp"}) list_.Add(TempPath(name));
    list_.Add(TempPath("c.bmp"));
    EXPECT_EQ(list_.paths(),
              (QStringList{TempPath("c.bmp"), TempPath("e.bmp"), TempPath("d.bmp"), TempPath("b.bmp")}));
    list_.Remove(1);
    // An index past the end changes nothing.
    list_.Remove(7);
    EXPECT_EQ(list_.paths(), (QStringList{TempPath("c.bmp"), TempPath("d.bmp"), TempPath("b.bmp")}));
}

TEST_F(RecentFileListTest, WritesFileValuesAndReadsThemBackDroppingValuesOfALongerList) {
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) list_.Add(TempPath(name));
    list_.WriteList();
    // The shorter second write has to delete File3 from the first.
    list_.Remove(0);
    list_.WriteList();

    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), TempPath("b.bmp"));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File2")).toString(), TempPath("a.bmp"));
    EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File3")));

    platform::RecentFileList reread(QStringLiteral("Recent File List"), 4);
    reread.ReadList();
    EXPECT_EQ(reread.paths(), (QStringList{TempPath("b.bmp"), TempPath("a.bmp")}));
}

} // namespace
