/*
 * Drives the maze document through its menu commands and direct calls, and checks what it stores,
 * shows, saves and says. A test first queues what the user will do, either a handler for the next
 * modal dialog or paths in prompts_.savePaths, because a command runs its dialog to the end before
 * it returns. Save paths are used up in order, and an empty queue counts as cancelling. What the
 * document asked and said is then read from prompts_.saveRequests and prompts_.messages.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/framework/command_ids.h"
#include "res/resource_ids.h"
#include "res/window_texts.h"
#include "tests/support/address_space_limit.h"
#include "tests/docview/docview_fixture.h"

namespace {

using docview_test::ClickButton;
using docview_test::Field;
using docview_test::TypeFields;


class HalvekDocTest : public docview_test::DocViewTest {
protected:
    // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
    // alike to the caller.
    QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(HalvekDocTest, ConfirmedDialogStoresTheParametersAndRegeneratesEveryView) {
    QStringList shown;
    gui_test::OnNextModal([&](QWidget* dialog) {
        // The defaults have to be read before TypeFields overwrites them; `shown` is complete once
        // OnCommand returns.
        for (int id : {res::kIdcEditWidth, res::kIdcEditHeight, res::kIdcEditCols, res::kIdcEditRows}) {
            shown.append(Field(dialog, id)->text());
        }
        TypeFields(dialog, QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("3"), QStringLiteral("2"));
        ClickButton(dialog, platform::kIdOk);
    });
    EXPECT_TRUE(document_.OnCommand(platform::kIdFileOpen));
    EXPECT_EQ(shown, (QStringList{"1000", "1000", "100", "100"}));
    EXPECT_EQ(document_.Parameters().m_nWidth, 300);
    EXPECT_EQ(document_.Parameters().m_nRows, 2);
    ASSERT_NE(view_->PictureBands(), nullptr);
    // The picture is 30 pixels larger than the maze both ways: 300 + 30 = 330 and 200 + 30 = 230.
    EXPECT_EQ(view_->PictureBands()->width(), 330);
    EXPECT_EQ(view_->totalSize(), QSize(330, 230));
}

TEST_F(HalvekDocTest, CancelAfterAFailedOkChangesNothingAndTheNextDialogShowsTheOldValues) {
    gui_test::OnNextModal([&](QWidget* dialog) {
        // One field that is not a number is enough for OK to be refused. The dialog stays up with
        // one message, and the valid 300 beside it must not reach the parameters either.
        TypeFields(dialog, QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("abc"), QStringLiteral("2"));
        ClickButton(dialog, platform::kIdOk);
        EXPECT_TRUE(dialog->isVisible());
        ClickButton(dialog, platform::kIdCancel);
    });
    document_.OnGenerateMaze();
    EXPECT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(document_.Parameters().m_nWidth, 1000);
    EXPECT_EQ(view_->PictureBands(), nullptr);

    QString widthShown;
    gui_test::OnNextModal([&](QWidget* dialog) {
        widthShown = Field(dialog, res::kIdcEditWidth)->text();
        ClickButton(dialog, platform::kIdCancel);
    });
    document_.OnGenerateMaze();
    EXPECT_EQ(widthShown, QStringLiteral("1000"));
}

TEST_F(HalvekDocTest, SaveBeforeAnyMazeSaysSoAndTakesNothing) {
    // A path is ready, so a save that went on to ask would leave a request and a file for the
    // checks below to find.
    prompts_.savePaths = {TempPath(QStringLiteral("early.bmp"))};
    EXPECT_TRUE(document_.OnCommand(platform::kIdFileSave));
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, QString::fromUtf8(res::texts::kNothingToSave));
    EXPECT_TRUE(prompts_.saveRequests.empty());
    EXPECT_FALSE(QFileInfo::exists(TempPath(QStringLiteral("early.bmp"))));
    EXPECT_TRUE(document_.GetPathName().isEmpty());
    EXPECT_EQ(document_.GetTitle(), QStringLiteral("maze"));
    EXPECT_TRUE(host_.recentFiles.paths().isEmpty());
}

TEST_F(HalvekDocTest, SaveAsksWithTheProposedNameThenWritesTakesThePathAndSavesAgainWithoutAsking) {
    view_->GenerateMaze(300, 200, 3, 2);
    const QString path = TempPath(QStringLiteral("first.bmp"));
    prompts_.savePaths = {path};
    EXPECT_TRUE(document_.OnCommand(platform::kIdFileSave));
    ASSERT_EQ(prompts_.saveRequests.size(), 1u);
    const platform::SaveRequest& asked = prompts_.saveRequests[0];
    EXPECT_EQ(asked.title, QStringLiteral("另存为"));
    EXPECT_EQ(asked.filters, (QStringList{"位图文件(*.bmp)", "所有文件(*.*)"}));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("bmp"));
    EXPECT_EQ(asked.proposedPath, QStringLiteral("maze.bmp"));

    const QByteArray written = ReadFile(path);
    // A bitmap starts with a 14-byte file header and a 40-byte information header, 54 bytes
    // together. An unreadable file comes back empty and stops here.
    ASSERT_GE(written.size(), 54);
    EXPECT_TRUE(written.startsWith("BM"));
    EXPECT_EQ(document_.GetPathName(), path);
    EXPECT_EQ(document_.GetTitle(), QStringLiteral("first.bmp"));
    EXPECT_EQ(host_.recentFiles.paths(), QStringList{path});

    QFile::remove(path);
    view_->GenerateMaze(400, 200, 4, 2);
    prompts_.savePaths = {TempPath(QStringLiteral("second.bmp"))};
    EXPECT_TRUE(document_.OnCommand(platform::kIdFileSave));
    // The file was gone, so Save asks again, proposing the document's path.
    ASSERT_EQ(prompts_.saveRequests.size(), 2u);
    EXPECT_EQ(prompts_.saveRequests[1].proposedPath, path);
    // second.bmp now exists and is the document's path, so this save writes there without asking
    // and the count stays at 2.
    EXPECT_TRUE(document_.OnCommand(platform::kIdFileSave));
    EXPECT_EQ(prompts_.saveRequests.size(), 2u);
    EXPECT_EQ(document_.GetTitle(), QStringLiteral("second.bmp"));
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(HalvekDocTest, FailedSaveSaysWhereAndWhyKeepsPathTitleAndListAndLeavesTheTargetAsItWas) {
    view_->GenerateMaze(300, 200, 3, 2);
    const QString good = TempPath(QStringLiteral("good.bmp"));
    prompts_.savePaths = {good};
    ASSERT_TRUE(document_.DoSave(QString()));
    const QByteArray before = ReadFile(good);

    ASSERT_TRUE(QDir().mkpath(TempPath(QStringLiteral("a-folder.bmp"))));
    // Two ways to fail: a folder that is not there, and a name already taken by a folder.
    const QString targets[] = {TempPath(QStringLiteral("no-such-folder/x.bmp")), TempPath(QStringLiteral("a-folder.bmp"))};
    for (const QString& target : targets) {
        prompts_.messages.clear();
        prompts_.savePaths = {target};
        EXPECT_TRUE(document_.OnCommand(platform::kIdFileSaveAs));
        ASSERT_EQ(prompts_.messages.size(), 1u) << target.toStdString();
        EXPECT_TRUE(prompts_.messages[0].text.contains(QDir::toNativeSeparators(target)));
        // The message must be more than 12 characters longer than the path, so that it carries a
        // reason too.
        EXPECT_GT(prompts_.messages[0].text.size(), QDir::toNativeSeparators(target).size() + 12);
        EXPECT_EQ(document_.GetPathName(), good);
        EXPECT_EQ(document_.GetTitle(), QStringLiteral("good.bmp"));
        EXPECT_EQ(host_.recentFiles.paths(), QStringList{good});
    }
    EXPECT_TRUE(QFileInfo(TempPath(QStringLiteral("a-folder.bmp"))).isDir());
    EXPECT_EQ(ReadFile(good), before);
}

TEST_F(HalvekDocTest, AfterAMemoryErrorSaveSaysThereIsNoMaze) {
    view_->GenerateMaze(300, 200, 3, 2);
    {
        // 46340 × 46340 is 2147395600 cells, just under 2^31, which at a byte a cell cannot fit in
        // 512 MiB (512 << 20 bytes). The limit object lives just round this one call.
        const testing_support::AddressSpaceLimit limit(std::uint64_t{512} << 20);
        ASSERT_TRUE(limit.set());
        view_->GenerateMaze(46340, 46340, 46340, 46340);
    }
    ASSERT_FALSE(view_->HasPicture());
    // Drops the memory error's own message, so that the one counted below comes from the save.
    prompts_.messages.clear();
    prompts_.savePaths = {TempPath(QStringLiteral("lost.bmp"))};
    EXPECT_FALSE(document_.DoSave(QString()));
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, QString::fromUtf8(res::texts::kNothingToSave));
    EXPECT_FALSE(QFileInfo::exists(TempPath(QStringLiteral("lost.bmp"))));
}

TEST_F(HalvekDocTest, CancelledSaveDialogTakesNothing) {
    view_->GenerateMaze(300, 200, 3, 2);
    // No path is queued, so the dialog is cancelled: the request is recorded, but DoSave gives
    // false.
    EXPECT_FALSE(document_.DoSave(QString()));
    EXPECT_EQ(prompts_.saveRequests.size(), 1u);
    EXPECT_TRUE(document_.GetPathName().isEmpty());
    EXPECT_TRUE(prompts_.messages.empty());
}

} // namespace
