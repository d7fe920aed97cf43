#pragma once

#include <QStringList>
#include <memory>

#include "app/halvek_app.h"
#include "docview/halvek_doc.h"
#include "docview/halvek_view.h"
#include "frame/main_frame.h"
#include "tests/framework/gui_test_environment.h"

namespace app_test {

// Starts the whole application the way main() does, in a settings folder
// of the test's own.
class AppTest : public gui_test::GuiTest {
protected:
    void TearDown() override;

    // Runs start-up with `arguments`; its result.
    bool Start(const QStringList& arguments = {});
    // Closes the main window, as the user would, and ends the application.
    void Stop();
    // Shows the main window as the active window, so keys reach it.
    void Activate();

    CHalvekApp& app() { return *app_; }
    CMainFrame& frame() { return *app_->GetMainFrame(); }
    CHalvekDoc& document() { return *app_->GetDocument(); }
    CHalvekView& view() { return *app_->GetView(); }

    std::unique_ptr<CHalvekApp> app_;
};

} // namespace app_test
