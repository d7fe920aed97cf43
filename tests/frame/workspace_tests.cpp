/*
 * Checks how the window's customizations are saved and restored, by running the application
 * several times on the same settings. The tests change tool bars, keys and button images through
 * the frame, or write prepared values straight into the store, and then look at what the next
 * start makes of them. Since one run's result is the next run's input, the order of Start, Stop
 * and direct writes matters. The last, parameterized test covers the file of user images, which is
 * read from the current folder.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QSettings>

#include "platform/framework/framework_strings.h"
#include "platform/framework/keyboard_map.h"
#include "platform/framework/tool_bars_page.h"
#include "platform/framework/workspace_state.h"
#include "res/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace {

using platform::ToolBarButton;

// Opens the store under the names the application uses; with other names the tests would write
// where nobody reads. Each call makes a new object, and a temporary one writes its changes out
// when it is destroyed at the end of the statement.
QSettings Stored() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("应用程序向导生成的本地应用程序"),
                     QStringLiteral("Halvek"));
}

class CustomWorkspaceTest : public app_test::AppTest {};

TEST_F(CustomWorkspaceTest, UserToolBarKeysAndButtonsComeBackAtTheNextStartWithTheCustomizeButton) {
    ASSERT_TRUE(Start());
    frame().show();
    platform::CustomizableToolBar* mine = frame().OnToolBarCreated(QStringLiteral("我的工具栏"));
    ASSERT_NE(mine, nullptr);
    // The second number of a button is its user image, and -1 means none; the last test sets it to
    // 2.
    mine->InsertButton(0, {platform::kIdFileSaveAs, -1});
    mine->InsertButton(1, {platform::kIdAppAbout, -1});
    frame().addToolBar(Qt::LeftToolBarArea, mine);
    frame().bars().toolBar()->RemoveButton(0);
    frame().Keyboard().Assign(platform::kIdFilePrintPreview, QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    Stop();

    ASSERT_TRUE(Start());
    auto* restored = dynamic_cast<platform::CustomizableToolBar*>(frame().GetBar(59432));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored, frame().customization().GetUserToolBarByIndex(0));
    EXPECT_EQ(restored->windowTitle(), QStringLiteral("我的工具栏"));
    EXPECT_EQ(restored->Buttons(), (QList<ToolBarButton>{{platform::kIdFileSaveAs, -1}, {platform::kIdAppAbout, -1}}));
    ASSERT_NE(restored->CustomizeButton(), nullptr);
    EXPECT_EQ(restored->CustomizeButton()->toolTip(), QStringLiteral("自定义..."));
    EXPECT_EQ(frame().toolBarArea(restored), Qt::LeftToolBarArea);
    EXPECT_EQ(frame().bars().toolBar()->Buttons().size(), 4);
    EXPECT_EQ(frame().Keyboard().CommandOf(QKeySequence(QStringLiteral("Ctrl+Shift+P"))), platform::kIdFilePrintPreview);
    // QMainWindow hands the popup menu over to the caller, hence the owning pointer.
    std::unique_ptr<QMenu> barMenu(frame().createPopupMenu());
    QStringList names;
    for (QAction* action : barMenu->actions()) names.append(action->text());
    // The empty text is the separator's. The user's bar comes third, which is why index 2 is
    // checked and triggered below.
    EXPECT_EQ(names, (QStringList{platform::strings::kMenuBarName, "标准", "我的工具栏", platform::strings::kStatusBarName, "",
                                  "自定义..."}));
    EXPECT_TRUE(barMenu->actions().at(2)->isChecked());
    barMenu->actions().at(2)->trigger();
    // Asks whether the bar would show if the frame did, because this run never calls show() on the
    // frame itself; plain isVisible() could be false for that reason alone.
    EXPECT_FALSE(restored->isVisibleTo(&frame()));
}

// Every value of the section garbled, of the wrong type or absurdly large:
// the window starts with its defaults.
TEST_F(CustomWorkspaceTest, GarbledWorkspaceFallsBackToTheDefaults) {
    const QVariant garbage[] = {QVariant(QStringLiteral("garbage")), QVariant(12345), QVariant(QByteArray(300000, '\xff')),
                                QVariant(QByteArray("halvek-workspace 1\ntoolbar\t59392\tx\t1,2,3\ntoolbar\t59440\t\t\t\n")),
                                QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})};
    for (const QVariant& value : garbage) {
        {
            // The inner block ends the life of this object, and so writes the values out, before
            // the application starts and reads them.
            QSettings stored = Stored();
            for (const char* key : {"Geometry", "State", "StatusBar", "Customization", "ApplicationLook", "ToolBars",
                                    "ToolBars/size", "ToolBars/1/Id", "ToolBars/1/Buttons/size", "Keys/size",
                                    "Keys/1/Command", "Keys/1/Keys/size", "Usage/size", "RemovedMenuItems/size",
                                    "Options/RecentlyUsedFirst", "Options"}) {
                stored.setValue(QStringLiteral("Workspace/") + QLatin1String(key), value);
            }
        }
        ASSERT_TRUE(Start());
        EXPECT_EQ(frame().toolBarArea(frame().bars().toolBar()), Qt::TopToolBarArea);
        EXPECT_EQ(frame().bars().toolBar()->Buttons(), frame().bars().toolBar()->DefaultButtons());
        EXPECT_EQ(frame().customization().GetUserToolBarByIndex(0), nullptr);
        // The integer is the one value here that is a valid number for the look, and it is taken
        // over unchanged: 12345 stays 12345. The other four give the default 214.
        EXPECT_EQ(app().m_nApplicationLook, value.typeId() == QMetaType::Int ? 12345u : 214u);
        EXPECT_EQ(frame().Keyboard().CommandOf(QKeySequence(QStringLiteral("Ctrl+O"))), platform::kIdFileOpen);
        EXPECT_EQ(frame().customization().Options(), platform::CustomizeOptions{});
        Stop();
    }
}

// Earlier versions kept the customizations as one text value. It is read
// no more: the window starts with its defaults once, and the value goes at
// the first save.
TEST_F(CustomWorkspaceTest, CustomizationsInTheEarlierTextValueAreIgnoredOnce) {
    // The text describes a user bar with id 59432, a Ctrl+G key and text labels switched on. The
    // three checks after the start look for exactly these, so reading the old value would fail at
    // least one of them.
    Stored().setValue(QStringLiteral("Workspace/Customization"),
                      QByteArray("halvek-workspace 1\ntoolbar\t59432\t%E6%88%91\t57601,0\nkey\t57601\tCtrl%2BG\n"
                                 "option\ttextLabels\t1\n"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(frame().customization().GetUserToolBarByIndex(0), nullptr);
    EXPECT_EQ(frame().Keyboard().CommandOf(QKeySequence(QStringLiteral("Ctrl+G"))), 0);
    EXPECT_FALSE(frame().customization().Options().textLabels);
    // Gives Ctrl+G a command in the current form, so the second start shows that keys are still
    // saved and restored once the old value is gone.
    frame().Keyboard().Assign(platform::kIdFileOpen, QKeySequence(QStringLiteral("Ctrl+G")));
    Stop();
    EXPECT_FALSE(Stored().contains(QStringLiteral("Workspace/Customization")));
    ASSERT_TRUE(Start());
    EXPECT_EQ(frame().Keyboard().CommandOf(QKeySequence(QStringLiteral("Ctrl+G"))), platform::kIdFileOpen);
}

// A 16-pixel-high strip of `images` images, padded with zeros to `size` bytes.
QByteArray StripFile(int images, qint64 size) {
    QImage strip(images * 16, 16, QImage::Format_RGB32);
    strip.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "BMP");
    // The zeros follow the picture data, so the image stays the same and just the file length
    // changes. size must not be below the length of the bitmap itself, as the padding is the
    // difference of the two.
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

class UserImagesFileTest : public app_test::AppTest, public ::testing::WithParamInterface<std::pair<qint64, int>> {
protected:
    void TearDown() override {
        QDir::setCurrent(previous_);
        AppTest::TearDown();
    }
    // Set while the fixture is constructed, before the test body moves to its own folder. The
    // current folder belongs to the whole process, so without the way back in TearDown later tests
    // would resolve relative paths from there.
    QString previous_ = QDir::currentPath();
};

// "./UserImages.bmp" is read from the current folder; up to 819200 bytes
// its images are offered for buttons in the customize dialog.
TEST_P(UserImagesFileTest, ImagesOfTheFileReachTheCustomizeDialogWithinTheLimit) {
    const auto [size, offered] = GetParam();
    ASSERT_TRUE(QDir::setCurrent(TempPath(QString())));
    QFile file(QStringLiteral("UserImages.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(StripFile(3, size));
    file.close();
    ASSERT_TRUE(Start());
    // Holds for both rows: a file above the limit is passed over without a message to the user.
    EXPECT_TRUE(prompts_.messages.empty());
    frame().RouteCommand(res::kIdViewCustomize);
    auto* page = dynamic_cast<platform::ToolBarsPage*>(frame().customizeDialog()->Page(QString::fromUtf8(platform::strings::kToolBarsTab)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->UserImages()->count(), offered);
    EXPECT_EQ(page->UserImages()->isEnabled(), offered > 0);
    if (offered == 0) return;
    page->Bars()->setCurrentRow(0);
    page->Buttons()->setCurrentRow(1);
    // Images count from 0, so 2 is the last of the three. Row 1 is the second button of the first
    // bar, and the checks below find the image in its stored entry as well as in the middle pixel
    // of its icon.
    page->SetButtonImage(2);
    EXPECT_EQ(frame().bars().toolBar()->Buttons().at(1), (ToolBarButton{platform::kIdFileSave, 2}));
    EXPECT_EQ(frame().bars().toolBar()->actions().at(1)->icon().pixmap(16, 16).toImage().pixelColor(8, 8),
              QColor(Qt::darkCyan));
}

// The two rows lie on either side of the limit: 819200 bytes still offer all 3 images, one byte
// more offers none.
INSTANTIATE_TEST_SUITE_P(FileSizes, UserImagesFileTest,
                         ::testing::Values(std::pair<qint64, int>{819200, 3}, std::pair<qint64, int>{819201, 0}));

} // namespace
