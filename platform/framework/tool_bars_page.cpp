#include "platform/framework/tool_bars_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/framework/customizable_tool_bar.h"
#include "platform/framework/frame_customization.h"
#include "platform/framework/prompts.h"

namespace platform {
namespace {

constexpr const char* kNameLabel = "工具栏名称(&T):";

QPushButton* AddButton(QGridLayout* layout, const char* text, int row, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    layout->addWidget(button, row, 1);
    return button;
}

} // namespace

ToolBarsPage::ToolBarsPage(FrameCustomization& customization)
    : customization_(customization),
      bars_(new QListWidget(this)),
      buttons_(new QListWidget(this)),
      images_(new QListWidget(this)) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("工具栏(&A):"), this), 0, 0);
    layout->addWidget(bars_, 1, 0, 5, 1);
    connect(AddButton(layout, "新建(&N)...", 1, this), &QPushButton::clicked, this, [this] { NewToolBar(); });
    rename_ = AddButton(layout, "重命名(&E)...", 2, this);
    delete_ = AddButton(layout, "删除(&D)", 3, this);
    reset_ = AddButton(layout, "重置(&R)", 4, this);
    connect(rename_, &QPushButton::clicked, this, [this] { RenameToolBar(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteToolBar(); });
    connect(reset_, &QPushButton::clicked, this, [this] { ResetToolBar(); });

    layout->addWidget(MakeAppearanceGroup(), 6, 0, 1, 2);
    connect(bars_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(bars_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (CustomizableToolBar* bar = BarOf(item)) bar->setVisible(item->checkState() == Qt::Checked);
    });
    FillBars();
}

// The buttons of the chosen bar beside the user-defined images; choosing an
// image gives it to the chosen button.
QGroupBox* ToolBarsPage::MakeAppearanceGroup() {
    auto* look = new QGroupBox(QStringLiteral("按钮外观"), this);
    auto* lookLayout = new QGridLayout(look);
    images_->setViewMode(QListView::IconMode);
    images_->setIconSize(QSize(16, 16));
    images_->setGridSize(QSize(24, 24));
    images_->setResizeMode(QListView::Adjust);
    images_->setMovement(QListView::Static);
    const CommandCatalog& catalog = customization_.Catalog();
    for (int i = 0; i < catalog.UserImageCount(); ++i) new QListWidgetItem(catalog.UserImage(i), QString(), images_);
    images_->setEnabled(catalog.UserImageCount() > 0);
    auto* ownImage = new QPushButton(QStringLiteral("默认图像(&I)"), look);
    lookLayout->addWidget(new QLabel(QStringLiteral("按钮(&B):"), look), 0, 0);
    lookLayout->addWidget(new QLabel(QStringLiteral("用户定义的图像(&U):"), look), 0, 1);
    lookLayout->addWidget(buttons_, 1, 0, 2, 1);
    lookLayout->addWidget(images_, 1, 1);
    lookLayout->addWidget(ownImage, 2, 1);
    connect(images_, &QListWidget::itemClicked, this, [this] { SetButtonImage(images_->currentRow()); });
    connect(ownImage, &QPushButton::clicked, this, [this] { SetButtonImage(-1); });
    return look;
}

void ToolBarsPage::FillBars() {
    const QSignalBlocker block(bars_);
    const int row = bars_->currentRow();
    bars_->clear();
    for (CustomizableToolBar* bar : customization_.ToolBars()) {
        auto* item = new QListWidgetItem(bar->windowTitle(), bars_);
        item->setData(Qt::UserRole, bar->Id());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bar->isVisibleTo(bar->parentWidget()) ? Qt::Checked : Qt::Unchecked);
    }
    bars_->setCurrentRow(std::clamp(row, 0, bars_->count() - 1));
    UpdateButtons();
}

CustomizableToolBar* ToolBarsPage::BarOf(const QListWidgetItem* item) const {
    if (item == nullptr) return nullptr;
    for (CustomizableToolBar* bar : customization_.ToolBars()) {
        if (bar->Id() == item->data(Qt::UserRole).toUInt()) return bar;
    }
    return nullptr;
}

CustomizableToolBar* ToolBarsPage::CurrentBar() const { return BarOf(bars_->currentItem()); }

void ToolBarsPage::UpdateButtons() {
    const bool user = customization_.IsUserToolBar(CurrentBar());
    rename_->setEnabled(user);
    delete_->setEnabled(user);
    reset_->setEnabled(CurrentBar() != nullptr && !user);
    FillButtons();
}

void ToolBarsPage::FillButtons() {
    buttons_->clear();
    CustomizableToolBar* bar = CurrentBar();
    if (bar == nullptr) return;
    const CommandCatalog& catalog = customization_.Catalog();
    for (const ToolBarButton& button : bar->Buttons()) {
        const QIcon icon = button.userImage >= 0 ? catalog.UserImage(button.userImage) : catalog.Icon(button.id);
        new QListWidgetItem(icon, button.id == 0 ? QStringLiteral("-") : catalog.Name(button.id), buttons_);
    }
}

void ToolBarsPage::NewToolBar() {
    const QString proposed = QStringLiteral("自定义 %1").arg(bars_->count());
    const QString name = Prompts::Current().AskText(this, QStringLiteral("新建工具栏"), QString::fromUtf8(kNameLabel), proposed);
    if (name.isEmpty()) return;
    CustomizableToolBar* bar = customization_.requestToolBar(name);
    if (bar == nullptr) {
        Prompts::Current().Message(this, QStringLiteral("无法创建新工具栏：用户定义的工具栏最多只能有 10 个。"),
                                   MessageIcon::Warning);
        return;
    }
    FillBars();
    bars_->setCurrentRow(bars_->count() - 1);
}

void ToolBarsPage::RenameToolBar() {
    CustomizableToolBar* bar = CurrentBar();
    if (!customization_.IsUserToolBar(bar)) return;
    const QString name =
        Prompts::Current().AskText(this, QStringLiteral("重命名工具栏"), QString::fromUtf8(kNameLabel), bar->windowTitle());
    if (name.isEmpty()) return;
    bar->setWindowTitle(name);
    FillBars();
}

void ToolBarsPage::DeleteToolBar() {
    CustomizableToolBar* bar = CurrentBar();
    if (!customization_.IsUserToolBar(bar)) return;
    customization_.DeleteUserToolBar(bar);
    FillBars();
}

void ToolBarsPage::ResetToolBar() {
    if (CustomizableToolBar* bar = CurrentBar()) bar->Reset();
    FillButtons();
}

void ToolBarsPage::SetButtonImage(int userImage) {
    CustomizableToolBar* bar = CurrentBar();
    const int index = buttons_->currentRow();
    if (bar == nullptr || index < 0 || userImage >= customization_.Catalog().UserImageCount()) return;
    bar->SetButtonImage(index, userImage);
    FillButtons();
    buttons_->setCurrentRow(index);
}

} // namespace platform
