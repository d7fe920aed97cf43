/*
 * Supplies what the GUI tests share: scripted answers to the framework's prompts, a fixture with
 * its own settings folder, and helpers that wait on the event loop. The fake prompts note each
 * question and then take the next answer from a list, treating an empty list as a cancel. The
 * fixture installs them in SetUp and puts the earlier prompts back in TearDown. Modal dialogs are
 * handled by a timer that keeps looking until one is visible.
 */
#include "tests/framework/gui_test_environment.h"

#include "tests/support/gui_application.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPrinter>
#include <QSettings>
#include <QTimer>

namespace gui_test {
namespace {

constexpr int kModalPollMs = 10;
constexpr int kModalGiveUpMs = 5000;

// Looks once and, if no modal widget is visible, arms a timer to look again, so the event loop
// keeps running in between. `waited` adds up the nominal delays, 10 ms a round, and gives up after
// 500 rounds; on a busy machine that takes longer than five seconds.
void PollForModal(const std::function<void(QWidget*)>& act, int waited) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible()) {
        act(modal);
        return;
    }
    if (waited >= kModalGiveUpMs) {
        ADD_FAILURE() << "no modal dialog opened";
        return;
    }
    // `act` is captured by value because the reference passed in may be gone when the timer fires.
    QTimer::singleShot(kModalPollMs, [act, waited] { PollForModal(act, waited + kModalPollMs); });
}

} // namespace

QApplication& Application() { return testing_support::GuiApplication(); }

void FakePrompts::Message(QWidget* /*parent*/, const QString& text, platform::MessageIcon icon) {
    // Recorded before the callback runs, so onMessage already finds the message in the list.
    messages.push_back({text, icon});
    if (onMessage) onMessage();
}

QString FakePrompts::AskSavePath(QWidget* /*parent*/, const platform::SaveRequest& request) {
    saveRequests.push_back(request);
    // A cancelled question is still recorded above, but leaves the caller's filter untouched.
    if (savePaths.isEmpty()) return {};
    // The user leaves the filter the dialog opened with.
    if (request.chosenFilter != nullptr) {
        *request.chosenFilter = request.selectedFilter.isEmpty() ? request.filters.value(0) : request.selectedFilter;
    }
    return savePaths.takeFirst();
}

QString FakePrompts::AskOpenPath(QWidget* /*parent*/, const QString& /*title*/, const QStringList& /*filters*/) {
    ++openQuestions;
    return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
}

QString FakePrompts::AskText(QWidget* /*parent*/, const QString& /*title*/, const QString& /*label*/,
                             const QString& /*text*/) {
    ++textQuestions;
    return textAnswers.isEmpty() ? QString() : textAnswers.takeFirst();
}

bool FakePrompts::AskPrint(QWidget* /*parent*/, QPrinter& printer) {
    ++printQuestions;
    printOrientationShown = printer.pageLayout().orientation();
    return printAnswer;
}

bool FakePrompts::AskPrintSetup(QWidget* /*parent*/, QPrinter& printer) {
    ++printSetupQuestions;
    // Read before the page is turned, so this holds what the dialog opened with, not the user's
    // choice.
    setupOrientationShown = printer.pageLayout().orientation();
    if (setupOrientation) printer.setPageOrientation(*setupOrientation);
    return true;
}

void GuiTest::SetUp() {
    Application();
    ASSERT_TRUE(settings_.isValid());
    ASSERT_TRUE(files_.isValid());
    qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
    // Must run before a test makes its settings objects, since setPath does not affect existing
    // ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    previous_ = platform::Prompts::Install(&prompts_);
}

void GuiTest::TearDown() {
    // The installed prompts are a member of the fixture, so they have to be replaced before it is
    // destroyed.
    platform::Prompts::Install(previous_);
    QApplication::closeAllWindows();
}

void OnNextModal(std::function<void(QWidget*)> act) {
    // Returns at once and starts looking when the event loop next runs, so call this before the
    // code that opens the dialog.
    QTimer::singleShot(0, [act] {
        PollForModal(
            [act](QWidget* modal) {
                act(modal);
                // The dialog is examined after `act` returns, so `act` may close it but must not
                // delete it.
                if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible()) {
                    dialog->reject();
                }
            },
            0);
    });
}

bool WaitForPreviewPages(const platform::PagePreview& preview) {
    QElapsedTimer waited;
    waited.start();
    while (!preview.PagesInSightReady()) {
        // The clock is read between short bursts of event handling, so the limit can be overrun by
        // the length of one burst.
        if (waited.elapsed() > 10000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace gui_test
