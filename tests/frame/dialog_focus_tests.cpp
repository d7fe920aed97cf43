/*
 * Opens dialogs of the main window one after another and checks that ending them leaves the window
 * active and its view focused. The test body is shared: a row's function asks the question and
 * answers it, then the body looks at the focus. A modal dialog blocks its caller, so the answer is
 * queued with OnNextModal before the command that opens the dialog. The fixture takes the fake
 * prompts out before the application starts and puts them back before the base class tears down.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "platform/framework/command_ids.h"
#include "platform/framework/prompts.h"
#include "res/resource_ids.h"
#include "tests/app/app_fixture.h"
#include "tests/docview/docview_fixture.h"

namespace {

// Answers Yes to the next message box that opens over a dialog, such as
// the file dialog's overwrite question.
void AnswerYesToTheNextQuestion() {
    // No parent owns the timer: it has to outlive this function, since the box opens later and
    // blocks its opener. The box's own event loop delivers the ticks.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            // The list of top-level widgets includes hidden ones, so a box that is not on screen
            // is passed over.
            if (box == nullptr || !box->isVisible()) continue;
            box->button(QMessageBox::Yes)->click();
            // Deleted later and not at once, because this code runs inside the timer's own signal.
            poll->deleteLater();
            return;
        }
    });
    poll->start(10);
}

// Declared ahead because ModalCase takes the fixture by reference while the fixture needs
// ModalCase as its parameter type.
class DialogFocusTest;

struct ModalCase {
    const char* name;
    std::function<void(DialogFocusTest&)> ask;  // asks the question, answering it as the user would
};

class DialogFocusTest : public app_test::AppTest, public ::testing::WithParamInterface<ModalCase> {
public:
    // With Qt's own dialogs, not the fake prompts.
    void SetUp() override {
        AppTest::SetUp();
        // Done before Start, and the prompts installed until now are kept for TearDown to put
        // back.
        fakes_ = platform::Prompts::Install(nullptr);
        ASSERT_TRUE(Start());
        Activate();
    }
    void TearDown() override {
        platform::Prompts::Install(fakes_);
        AppTest::TearDown();
    }

    using AppTest::frame;
    using AppTest::TempPath;

private:
    platform::Prompts* fakes_ = nullptr;
};

// GoogleTest finds this by its name and prints the row's name in place of the struct's raw bytes.
void PrintTo(const ModalCase& row, std::ostream* out) { *out << row.name; }

// Whatever ends the dialog, the main window is active again with the view
// focused, so the keys work at once.
TEST_P(DialogFocusTest, MainWindowIsActiveWithTheViewFocusedAfterTheDialog) {
    GetParam().ask(*this);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The window system hands activation back asynchronously, so the test waits up to two seconds
    // before it looks at the focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &frame(); }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), frame().GetActiveView());
}

// Needs a picture to save, so it first accepts the parameters dialog as it stands. The empty file
// made at the start is what brings up the overwrite question.
void SaveOverAnExistingFile(DialogFocusTest& test, const QString& path) {
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    gui_test::OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    ASSERT_TRUE(test.frame().RouteCommand(platform::kIdFileOpen));
    gui_test::OnNextModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        // Must come before the click on Save, which does not return until the question is
        // answered.
        AnswerYesToTheNextQuestion();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Save)->click();
    });
    ASSERT_TRUE(test.frame().RouteCommand(platform::kIdFileSaveAs));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFocusTest,
    ::testing::Values(
        ModalCase{"About",
                  [](DialogFocusTest& test) {
                      gui_test::OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
                      test.frame().RouteCommand(platform::kIdAppAbout);
                  }},
        ModalCase{"Parameters",
                  [](DialogFocusTest& test) {
                      gui_test::OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
                      test.frame().RouteCommand(platform::kIdFileOpen);
                  }},
        ModalCase{"Message",
                  [](DialogFocusTest& test) {
                      gui_test::OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
                      platform::Prompts::Current().Message(&test.frame(), QStringLiteral("Memory Error!"),
                                                           platform::MessageIcon::None);
                  }},
        ModalCase{"Customize",
                  [](DialogFocusTest& test) {
                      // This dialog is not modal: the command returns with it still open, so the
                      // key is sent afterwards, once the dialog is active.
                      ASSERT_TRUE(test.frame().RouteCommand(res::kIdViewCustomize));
                      QDialog* dialog = test.frame().customizeDialog();
                      dialog->activateWindow();
                      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
                      QTest::keyClick(dialog, Qt::Key_Escape);
                  }},
        ModalCase{"SaveAsOverAnExistingFile",
                  [](DialogFocusTest& test) {
                      SaveOverAnExistingFile(test, test.TempPath(QStringLiteral("old.bmp")));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
