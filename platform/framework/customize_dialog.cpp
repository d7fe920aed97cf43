/*
 * Hands one FrameCustomization to five tabbed pages and ties two side effects to the dialog's
 * lifetime. The constructor notes where the focus was before the dialog is shown, and turns on the
 * customizing flag that the tool bars share. The focus goes back at hide, while the flag stays on
 * until destruction, which WA_DeleteOnClose brings about once the window is closed.
 */
#include "platform/framework/customize_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/framework/commands_page.h"
#include "platform/framework/customizable_tool_bar.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/keyboard_page.h"
#include "platform/framework/menus_page.h"
#include "platform/framework/options_page.h"
#include "platform/framework/tool_bars_page.h"

namespace platform {

CustomizeDialog::CustomizeDialog(FrameCustomization& customization, QWidget* parent)
    : QDialog(parent), focusReturn_(std::make_unique<FocusReturn>(parent)), pages_(new QTabWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(strings::Text(strings::kCustomizeTitle));
    setObjectName(QStringLiteral("CustomizeDialog"));
    pages_->addTab(new CommandsPage(customization), strings::Text(strings::kCommandsTab));
    pages_->addTab(new ToolBarsPage(customization), strings::Text(strings::kToolBarsTab));
    pages_->addTab(new KeyboardPage(customization), strings::Text(strings::kKeyboardTab));
    pages_->addTab(new MenusPage(customization), strings::Text(strings::kMenusTab));
    pages_->addTab(new OptionsPage(customization), strings::Text(strings::kOptionsTab));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(strings::Text(strings::kClose), QDialogButtonBox::RejectRole);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(520, 420);
    CustomizableToolBar::SetCustomizing(true);
}

CustomizeDialog::~CustomizeDialog() { CustomizableToolBar::SetCustomizing(false); }

void CustomizeDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Released here rather than left to the destructor, because deletion after a close waits for
    // the event loop. A second hide finds the pointer empty and does nothing.
    focusReturn_.reset();
}

QWidget* CustomizeDialog::Page(const QString& title) const {
    // Compares with the displayed tab text, so `title` has to be what strings::Text gives for that
    // tab; the first match wins.
    for (int i = 0; i < pages_->count(); ++i) {
        if (pages_->tabText(i) == title) return pages_->widget(i);
    }
    return nullptr;
}

} // namespace platform
