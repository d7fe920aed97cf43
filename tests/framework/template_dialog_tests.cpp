/*
 * Runs a small dialog, built from a constexpr template, through opening, confirming, cancelling
 * and refusing input. DoDataExchange is the one place where the field and value meet: it fills the
 * field when the dialog opens and reads it back on OK. A refusal there keeps the dialog open and
 * leaves value as it was.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/framework/data_exchange.h"
#include "platform/framework/template_dialog.h"
#include "tests/framework/gui_test_environment.h"

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// Position and size are in dialog units. The order counts too: OK stands first and so takes the
// focus on opening, though the field is higher up.
constexpr ControlTemplate kControls[] = {
    {ControlKind::DefPushButton, platform::kIdOk, "OK", 20, 40, 40, 14},
    {ControlKind::PushButton, platform::kIdCancel, "Cancel", 70, 40, 40, 14},
    {ControlKind::Edit, 100, "", 40, 10, 60, 14},
    {ControlKind::Label, -1, "Value:", 5, 12, 30, 8},
};
constexpr platform::DialogTemplate kTemplate{1, 120, 60, "Test", "Sans", 8, kControls};

// A dialog with one unsigned field limited to 1..50.
class NumberDialog : public platform::TemplateDialog {
public:
    NumberDialog() : platform::TemplateDialog(kTemplate) {}
    std::uint32_t value = 0;

protected:
    // Works in both directions. The number goes through read, a copy, and reaches value only after
    // the range check, so 99 is refused with value still 5.
    bool DoDataExchange(platform::DataExchange& dx) override {
        std::uint32_t read = value;
        if (!platform::DDX_Text(dx, 100, read, {1, 50})) return false;
        if (dx.saveAndValidate() && (read < 1 || read > 50)) return dx.FailRange(100, {1, 50});
        value = read;
        return true;
    }
};

class TemplateDialogTest : public gui_test::GuiTest {
protected:
    QLineEdit* Edit() { return qobject_cast<QLineEdit*>(dialog_.GetDlgItem(100)); }
    NumberDialog dialog_;
};

TEST_F(TemplateDialogTest, PlacesControlsInDialogUnitsOfItsFont) {
    const QSize units = dialog_.BaseUnits();
    ASSERT_GT(units.width(), 0);
    // A dialog unit is a quarter of the base width and an eighth of the base height: with a base
    // of 8 by 16 the dialog is 240 by 120.
    EXPECT_EQ(dialog_.size(), QSize(120 * units.width() / 4, 60 * units.height() / 8));
    EXPECT_EQ(dialog_.GetDlgItem(100)->geometry(),
              QRect(40 * units.width() / 4, 10 * units.height() / 8, 60 * units.width() / 4, 14 * units.height() / 8));
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Test"));
    EXPECT_TRUE(qobject_cast<QPushButton*>(dialog_.GetDlgItem(platform::kIdOk))->isDefault());
    // The label's id of -1 cannot be looked up.
    EXPECT_EQ(dialog_.GetDlgItem(-1), nullptr);
}

// Its size is fixed: the window manager is asked for a caption with the
// close box only, no minimize or maximize box.
TEST_F(TemplateDialogTest, FixedSizeDialogAsksForNoMinimizeOrMaximizeBox) {
    const Qt::WindowFlags flags = dialog_.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(TemplateDialogTest, OpensWithFieldsFilledAndFocusOnTheFirstTabStop) {
    dialog_.value = 42;
    dialog_.show();
    EXPECT_EQ(Edit()->text(), QStringLiteral("42"));
    EXPECT_EQ(dialog_.focusWidget(), dialog_.GetDlgItem(platform::kIdOk));
}

TEST_F(TemplateDialogTest, EnterInAFieldConfirmsAndEscCancels) {
    dialog_.show();
    Edit()->setText(QStringLiteral("7"));
    // The key is sent to the field, so this goes through the dialog's handling of Return, not
    // through a click on OK.
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(dialog_.result(), platform::kIdOk);
    EXPECT_EQ(dialog_.value, 7u);

    NumberDialog other;
    other.show();
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_EQ(other.result(), platform::kIdCancel);
    EXPECT_FALSE(other.isVisible());
}

TEST_F(TemplateDialogTest, RefusedFieldGetsOneMessageThenFocusAndSelectionAndTheDialogStaysOpen) {
    dialog_.value = 5;
    dialog_.show();
    Edit()->setText(QStringLiteral("99"));
    QTest::mouseClick(dialog_.GetDlgItem(platform::kIdOk), Qt::LeftButton);
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, QStringLiteral("请输入一个介于 1 和 50 之间的整数。"));
    EXPECT_EQ(prompts_.messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(dialog_.focusWidget(), Edit());
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("99"));
    EXPECT_EQ(dialog_.value, 5u);
}

} // namespace
