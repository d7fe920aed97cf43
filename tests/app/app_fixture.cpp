/*
 * Builds, ends and focuses the application that a test drives; TearDown destroys it before the
 * base fixture cleans up, and Stop does nothing when none is there.
 */
#include "tests/app/app_fixture.h"

#include <QTest>

namespace app_test {

void AppTest::TearDown() {
    app_.reset();
    GuiTest::TearDown();
}

bool AppTest::Start(const QStringList& arguments) {
    app_ = std::make_unique<CHalvekApp>();
    return app_->InitInstance(arguments);
}

void AppTest::Stop() {
    if (!app_) return;
    if (app_->GetMainFrame() != nullptr) app_->GetMainFrame()->close();
    app_.reset();
}

void AppTest::Activate() {
    frame().show();
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
}

} // namespace app_test
