#include "platform/framework/customize_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/framework/commands_page.h"
#include "platform/framework/customizable_tool_bar.h"
#include "platform/framework/keyboard_page.h"
#include "platform/framework/menus_page.h"
#include "platform/framework/options_page.h"
#include "platform/framework/tool_bars_page.h"

namespace platform {

CustomizeDialog::CustomizeDialog(FrameCustomization& customization, QWidget* parent)
    : QDialog(parent), pages_(new QTabWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("自定义"));
    setObjectName(QStringLiteral("CustomizeDialog"));
    pages_->addTab(new CommandsPage(customization), QStringLiteral("命令"));
    pages_->addTab(new ToolBarsPage(customization), QStringLiteral("工具栏"));
    pages_->addTab(new KeyboardPage(customization), QStringLiteral("键盘"));
    pages_->addTab(new MenusPage(customization), QStringLiteral("菜单"));
    pages_->addTab(new OptionsPage(customization), QStringLiteral("选项"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(520, 420);
    CustomizableToolBar::SetCustomizing(true);
}

CustomizeDialog::~CustomizeDialog() { CustomizableToolBar::SetCustomizing(false); }

QWidget* CustomizeDialog::Page(const QString& title) const {
    for (int i = 0; i < pages_->count(); ++i) {
        if (pages_->tabText(i) == title) return pages_->widget(i);
    }
    return nullptr;
}

} // namespace platform
