#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/framework/prompts.h"
#include "tests/framework/gui_test_environment.h"

namespace {

class QtPromptsTest : public gui_test::GuiTest {};

TEST_F(QtPromptsTest, MessageBoxHasTheApplicationsNameTheTextAndAChineseOkButton) {
    QCoreApplication::setApplicationName(QStringLiteral("Halvek"));
    QString caption;
    QString text;
    QString button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    gui_test::OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        button = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    platform::Prompts qtDialogs;
    qtDialogs.Message(nullptr, QStringLiteral("请输入一个正整数。"), platform::MessageIcon::Warning);
    EXPECT_EQ(caption, QStringLiteral("Halvek"));
    EXPECT_EQ(text, QStringLiteral("请输入一个正整数。"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(button, QStringLiteral("确定"));
}

} // namespace
