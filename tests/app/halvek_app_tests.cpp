/*
 * Runs the real application through start-up, menu commands and dialogs, and reads the outcome
 * back from titles, paths, settings, exit codes and the files it writes. Most tests call Start
 * first, since the accessors for frame, document and view dereference what start-up creates.
 * Commands go through the frame's RouteCommand, as a menu would send them. Questions and messages
 * land in `prompts_`, which gives the prepared answers and records what was asked. A test that
 * expects start-up to end early checks the false result together with the exit code: 0 for a
 * finished print, 1 for a file that could not be opened.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrinter>
#include <QSettings>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/command_line_info.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/template_dialog.h"
#include "tests/app/app_fixture.h"

namespace {

using app_test::AppTest;

// A failed ASSERT_TRUE leaves only this helper: the failure is recorded but the calling test goes
// on. The file is flushed and closed when `file` goes out of scope, so it is complete on return.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(AppTest, StartWithoutArgumentsShowsANewDocumentAndAnEmptyView) {
    // Fatal on failure, because the lines below dereference the frame, document and view.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("maze - 迷宫生成"));
    EXPECT_EQ(document().GetTitle(), QStringLiteral("maze"));
    EXPECT_TRUE(document().GetPathName().isEmpty());
    EXPECT_EQ(document().Parameters().m_nWidth, 1000);
    EXPECT_EQ(document().Parameters().m_nCols, 100);
    EXPECT_EQ(view().totalSize(), QSize(10000, 10000));
    EXPECT_EQ(view().PictureBands(), nullptr);
    EXPECT_EQ(frame().GetActiveView(), &view());
}

TEST_F(AppTest, SettingsLiveUnderTheRegistryKeyAndTheApplicationName) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("应用程序向导生成的本地应用程序"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Halvek"));
    // A QSettings made without arguments takes the organization and application names set on
    // QCoreApplication, so it is made only after start-up has set them.
    QSettings settings;
    EXPECT_EQ(settings.format(), QSettings::NativeFormat);
    EXPECT_TRUE(settings.fileName().contains(QStringLiteral("应用程序向导生成的本地应用程序")));
    EXPECT_TRUE(settings.fileName().contains(QStringLiteral("Halvek")));
    EXPECT_EQ(settings.value(QStringLiteral("Workspace/ApplicationLook")).toUInt(), 214u);
}

TEST_F(AppTest, QtsOwnDialogsSpeakChineseWhenTheTranslationIsInstalled) {
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Checked before start-up: without the translation file the expected text could not appear,
    // and GTEST_SKIP leaves the test here.
    if (!QFile::exists(translations + QStringLiteral("/qtbase_zh_CN.qm"))) GTEST_SKIP() << "no Qt translation";
    ASSERT_TRUE(Start());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("保存(&S)"));
}

struct CommandLineCase {
    QStringList arguments;
    CommandLineInfo::ShellCommand command;
    QString fileName;
};

TEST(CommandLine, PlainArgumentNamesTheFileAndThePrintSwitchPrintsIt) {
    using Shell = CommandLineInfo::ShellCommand;
    // The switch counts in either case, with a slash or a dash, before or after the name, but
    // without a name it changes nothing. An unknown switch such as "/dde" is passed over, and of
    // two plain arguments the first wins. "/tmp/maze.bmp" begins with a slash and is still a file
    // name.
    const CommandLineCase cases[] = {
        {{}, Shell::FileNew, {}},
        {{"maze.bmp"}, Shell::FileOpen, "maze.bmp"},
        {{"/p", "maze.bmp"}, Shell::FilePrint, "maze.bmp"},
        {{"maze.bmp", "-P"}, Shell::FilePrint, "maze.bmp"},
        {{"/p"}, Shell::FileNew, {}},
        {{"/dde", "a.bmp", "b.bmp"}, Shell::FileOpen, "a.bmp"},
        {{"/tmp/maze.bmp"}, Shell::FileOpen, "/tmp/maze.bmp"},
    };
    for (const auto& row : cases) {
        const CommandLineInfo info = ParseCommandLine(row.arguments);
        EXPECT_EQ(info.command, row.command) << row.arguments.join(' ').toStdString();
        EXPECT_EQ(info.fileName, row.fileName);
    }
}

TEST_F(AppTest, RecentEntryOpensWithoutReadingAndAMissingOneIsReportedAndDropped) {
    ASSERT_TRUE(Start());
    const QString kept = TempPath(QStringLiteral("kept.bmp"));
    const QString gone = TempPath(QStringLiteral("gone.bmp"));
    // Content that no bitmap reader would accept: opening succeeds below only because the file is
    // not read.
    WriteBytes(kept, "not even a bitmap");
    app().AddToRecentFileList(kept);
    // The latest addition comes first, so `gone` is entry 0 and `kept` entry 1. `gone` is never
    // created on disk.
    app().AddToRecentFileList(gone);
    view().GenerateMaze(300, 200, 3, 2);
    // Remembered so that the check after opening can tell that the very same picture is still
    // shown, not one made anew.
    const platform::BandSource* picture = view().PictureBands();

    EXPECT_TRUE(frame().RouteCommand(platform::kIdFileMruFirst + 1));
    EXPECT_EQ(document().GetPathName(), kept);
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("kept.bmp - 迷宫生成"));
    EXPECT_EQ(view().PictureBands(), picture);
    EXPECT_EQ(view().totalSize(), QSize(10000, 10000));
    EXPECT_TRUE(prompts_.messages.empty());

    // Opening `kept` moved it to the front, so the first command now names it. With its file
    // deleted the open fails, the entry is dropped and `gone` moves up to File1, while the
    // document keeps the path it had.
    QFile::remove(kept);
    EXPECT_TRUE(frame().RouteCommand(platform::kIdFileMruFirst));
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, QString::fromUtf8(platform::strings::kOpenFailed));
    EXPECT_EQ(document().GetPathName(), kept);
    EXPECT_EQ(app().RecentFiles().paths(), QStringList{gone});
    EXPECT_EQ(QSettings().value(QStringLiteral("Recent File List/File1")).toString(), gone);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Recent File List/File2")));
    EXPECT_FALSE(frame().QueryCommand(platform::kIdFileMruFirst + 1).enabled);
}

TEST_F(AppTest, PrintSwitchPrintsOnePageOfTheNamedFileWithoutTheDialogAndEnds) {
    const QString file = TempPath(QStringLiteral("named.bmp"));
    WriteBytes(file, "BM");
    // Built by hand instead of through Start, because the printer has to be pointed at a PDF file
    // before InitInstance runs, and InitInstance does the printing itself.
    app_ = std::make_unique<CHalvekApp>();
    const QString pdf = TempPath(QStringLiteral("out.pdf"));
    app_->printer().setOutputFormat(QPrinter::PdfFormat);
    app_->printer().setOutputFileName(pdf);
    // False here means that there is no window to run, not that something failed; the exit code of
    // 0 tells the two apart.
    EXPECT_FALSE(app_->InitInstance({QStringLiteral("/p"), file}));
    EXPECT_EQ(app_->ExitCode(), 0);
    EXPECT_EQ(prompts_.printQuestions, 0);
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_FALSE(app_->GetMainFrame()->isVisible());
}

TEST_F(AppTest, NamedFileThatCannotBeOpenedEndsStartUpAfterTheMessage) {
    EXPECT_FALSE(Start({TempPath(QStringLiteral("absent.bmp"))}));
    // The application object outlives a failed start-up, since Start stores it before calling
    // InitInstance, so its exit code can still be read.
    EXPECT_EQ(app().ExitCode(), 1);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, QString::fromUtf8(platform::strings::kOpenFailed));
}

// A FIFO or a folder named on the command line or in the recent files is
// looked at, never opened: opening a FIFO to read would wait for a writer
// that never comes, and the window would never show. Should the check ever
// open it, a writer comes after five seconds to end the wait, and the test
// fails rather than hangs.
TEST_F(AppTest, AFifoIsNamedWithoutWaitingAndAFolderIsRefused) {
    const QString fifo = TempPath(QStringLiteral("pipe.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::atomic<bool> done = false, rescued = false;
    std::thread writer([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Sleeps in short steps, so that a run that never blocks ends the thread within about 20
        // ms of `done` instead of after the full five seconds.
        while (!done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        while (!done) {
            // Succeeds only while somebody waits to read.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // Set only when a reader was there. Closing the descriptor then gives that reader
                // an end of file, which lets a blocked start-up go on.
                rescued = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const bool started = Start({fifo});
    // Not an ASSERT: leaving the test here would destroy a thread that has not been joined, which
    // ends the whole program. The steps that need a started application sit in the `if` instead.
    EXPECT_TRUE(started);
    if (started) {
        EXPECT_EQ(document().GetPathName(), fifo);
        app().AddToRecentFileList(fifo);
        EXPECT_TRUE(frame().RouteCommand(platform::kIdFileMruFirst));
        EXPECT_TRUE(prompts_.messages.empty());
        // Ends the first application before the second Start, which would otherwise construct the
        // new one while the old one still exists.
        Stop();
    }
    // Must come before the join, because the thread's second loop ends on this flag alone.
    done = true;
    writer.join();
    EXPECT_FALSE(rescued) << "the FIFO was opened and waited on";

    EXPECT_FALSE(Start({TempPath(QString())}));
    // The single message belongs to the folder; the FIFO added none.
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, QString::fromUtf8(platform::strings::kOpenFailed));
}

TEST_F(AppTest, FileNewKeepsParametersAndPictureButClearsPathAndScrollArea) {
    ASSERT_TRUE(Start());
    view().GenerateMaze(300, 200, 3, 2);
    // Differs from the 1000 a new document starts with, so a reset by the New command would show.
    document().m_nWidth = 300;
    // The answer waiting for the file name question that DoSave asks; the title below shows that
    // it was taken.
    prompts_.savePaths = {TempPath(QStringLiteral("saved.bmp"))};
    ASSERT_TRUE(document().DoSave(QString()));
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("saved.bmp - 迷宫生成"));

    EXPECT_TRUE(frame().RouteCommand(platform::kIdFileNew));
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("maze - 迷宫生成"));
    EXPECT_TRUE(document().GetPathName().isEmpty());
    EXPECT_EQ(document().m_nWidth, 300);
    EXPECT_NE(view().PictureBands(), nullptr);
    EXPECT_EQ(view().totalSize(), QSize(10000, 10000));
}

// How the About box is closed.
enum class CloseBy { OkButton, Escape, CloseBox };

class AboutBoxTest : public AppTest, public ::testing::WithParamInterface<CloseBy> {};

TEST_P(AboutBoxTest, ShowsNameAndVersionAndClosesAndChangesNothing) {
    ASSERT_TRUE(Start());
    QStringList texts;
    QString caption;
    bool closed = false;
    // Installed before the command is sent, because RouteCommand does not return until the modal
    // box is closed; the handler runs inside that call and has to close it.
    gui_test::OnNextModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        for (QLabel* label : modal->findChildren<QLabel*>()) texts.append(label->text());
        auto* dialog = dynamic_cast<platform::TemplateDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        switch (GetParam()) {
        case CloseBy::OkButton: QTest::mouseClick(dialog->GetDlgItem(platform::kIdOk), Qt::LeftButton); break;
        case CloseBy::Escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
        case CloseBy::CloseBox: dialog->close(); break;
        }
        // Read while the dialog still exists. After the command returns, only this flag and the
        // copied texts are looked at.
        closed = !dialog->isVisible();
    });
    EXPECT_TRUE(frame().RouteCommand(platform::kIdAppAbout));
    EXPECT_TRUE(closed);
    EXPECT_EQ(caption, QStringLiteral("关于 Halvek"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Halvek，1.0 版")));
    EXPECT_EQ(texts.size(), 2);
    EXPECT_EQ(document().GetTitle(), QStringLiteral("maze"));
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxTest,
                         ::testing::Values(CloseBy::OkButton, CloseBy::Escape, CloseBy::CloseBox));

TEST_F(AppTest, PrintSetupAndPrintAskTheirDialogsAndACancelledPrintPrintsNothing) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(frame().RouteCommand(platform::kIdFilePrintSetup));
    EXPECT_EQ(prompts_.printSetupQuestions, 1);
    const QString pdf = TempPath(QStringLiteral("cancelled.pdf"));
    // Output goes to a PDF file, so whether anything was printed can be told from whether the file
    // exists.
    app().printer().setOutputFormat(QPrinter::PdfFormat);
    app().printer().setOutputFileName(pdf);
    prompts_.printAnswer = false;
    EXPECT_TRUE(frame().RouteCommand(platform::kIdFilePrint));
    EXPECT_EQ(prompts_.printQuestions, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The same command with the same printer now writes the file, which shows that its absence
    // before came from the cancelled dialog and not from the printer's settings.
    prompts_.printAnswer = true;
    EXPECT_TRUE(frame().RouteCommand(platform::kIdFilePrint));
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

} // namespace
