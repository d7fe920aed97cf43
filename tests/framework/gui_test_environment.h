#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPageLayout>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

#include "platform/framework/page_preview.h"
#include "platform/framework/prompts.h"

namespace gui_test {

// The test program's one QApplication, made on first use on the offscreen
// platform (unless the environment names another).
QApplication& Application();

// Answers the framework's questions in place of the user and records them.
class FakePrompts : public platform::Prompts {
public:
    struct Shown {
        QString text;
        platform::MessageIcon icon;
    };

    void Message(QWidget* parent, const QString& text, platform::MessageIcon icon) override;
    QString AskSavePath(QWidget* parent, const platform::SaveRequest& request) override;
    bool AskPrint(QWidget* parent, QPrinter& printer) override;
    bool AskPrintSetup(QWidget* parent, QPrinter& printer) override;
    QString AskOpenPath(QWidget* parent, const QString& title, const QStringList& filters) override;
    QString AskText(QWidget* parent, const QString& title, const QString& label, const QString& text) override;

    std::vector<Shown> messages;
    std::vector<platform::SaveRequest> saveRequests;
    QStringList savePaths;  // the answers, in order; empty answers cancel
    QStringList textAnswers;  // likewise for AskText
    QStringList openPaths;    // likewise for AskOpenPath
    int openQuestions = 0;
    int textQuestions = 0;
    bool printAnswer = true;
    int printQuestions = 0;
    int printSetupQuestions = 0;
    // The orientation the user turns the page to in print setup; none leaves it.
    std::optional<QPageLayout::Orientation> setupOrientation;
    // The orientation the print and print setup dialogs opened on, the last time.
    std::optional<QPageLayout::Orientation> printOrientationShown, setupOrientationShown;
    // Runs when a message is shown, while the message "is open".
    std::function<void()> onMessage;
};

// A GUI test: the application, a settings folder of its own (so tests never
// touch the user's settings nor each other's) and fake prompts installed.
class GuiTest : public ::testing::Test {
protected:
    // Makes the application before any widget of a derived fixture.
    GuiTest() { Application(); }

    void SetUp() override;
    void TearDown() override;

    QString TempPath(const QString& name) const { return files_.filePath(name); }

    FakePrompts prompts_;

private:
    QTemporaryDir settings_;
    QTemporaryDir files_;
    platform::Prompts* previous_ = nullptr;
};

// Runs `act` on the next modal dialog once it is open (from within its
// event loop); fails the test when none opens within a few seconds. A
// dialog that `act` leaves open is then rejected, so no test can hang.
void OnNextModal(std::function<void(QWidget*)> act);

// Lets the window run until the preview's pages in sight are painted at its
// zoom; false after ten seconds without.
bool WaitForPreviewPages(const platform::PagePreview& preview);

} // namespace gui_test
