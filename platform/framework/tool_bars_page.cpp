/*
 * Edits the frame's tool bars through three lists. The row chosen in bars_ drives the rest: its
 * stored number leads to the live bar, which decides which push buttons are enabled and what
 * buttons_ shows. Changes are made on the bars themselves, and the lists are then filled from them
 * again, by FillBars when the set of bars or a title changes and by the callback from Watch when a
 * bar's buttons change. List rows double as indexes, so their order must match that of the bar's
 * buttons and of the catalog's images.
 */
#include "platform/framework/tool_bars_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/framework/customizable_tool_bar.h"
#include "platform/framework/field_label.h"
#include "platform/framework/frame_customization.h"
#include "platform/framework/framework_strings.h"
#include "platform/framework/prompts.h"

namespace platform {
namespace {

QPushButton* AddButton(QGridLayout* layout, const char* text, int row, QWidget* parent) {
    auto* button = new QPushButton(strings::Text(text), parent);
    layout->addWidget(button, row, 1);
    return button;
}

// A separator's row shows a line, as on the bar; it takes no image.
void AddSeparatorRow(QListWidget* list) {
    auto* item = new QListWidgetItem(list);
    // Without flags the row cannot be chosen, and FillButtons recognizes a separator by this.
    item->setFlags(Qt::NoItemFlags);
    // The row has no text of its own, so a screen reader gets the name from here.
    item->setData(Qt::AccessibleTextRole, strings::Text(strings::kSeparatorName));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    item->setSizeHint(QSize(0, line->sizeHint().height() + 6));
    list->setItemWidget(item, line);
}

} // namespace

ToolBarsPage::ToolBarsPage(FrameCustomization& customization)
    : customization_(customization),
      bars_(new QListWidget(this)),
      buttons_(new QListWidget(this)),
      images_(new QListWidget(this)) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(FieldLabel(strings::kToolBarsLabel, bars_, this), 0, 0);
    layout->addWidget(bars_, 1, 0, 5, 1);
    connect(AddButton(layout, strings::kNewToolBarButton, 1, this), &QPushButton::clicked, this, [this] { NewToolBar(); });
    rename_ = AddButton(layout, strings::kRenameToolBarButton, 2, this);
    delete_ = AddButton(layout, strings::kDeleteButton, 3, this);
    reset_ = AddButton(layout, strings::kResetButton, 4, this);
    connect(rename_, &QPushButton::clicked, this, [this] { RenameToolBar(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteToolBar(); });
    connect(reset_, &QPushButton::clicked, this, [this] { ResetToolBar(); });

    layout->addWidget(MakeAppearanceGroup(), 6, 0, 1, 2);
    connect(bars_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    // Reacts to the check box by showing or hiding the bar. FillBars blocks this signal, so that
    // setting up a row does not change its bar.
    connect(bars_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (CustomizableToolBar* bar = BarOf(item)) bar->setVisible(item->checkState() == Qt::Checked);
    });
    // Comes last because it ends in UpdateButtons, which uses the push buttons made above.
    FillBars();
}

// The buttons of the chosen bar beside the user-defined images; choosing an
// image gives it to the chosen button.
QGroupBox* ToolBarsPage::MakeAppearanceGroup() {
    auto* look = new QGroupBox(strings::Text(strings::kButtonLookGroup), this);
    auto* lookLayout = new QGridLayout(look);
    images_->setViewMode(QListView::IconMode);
    images_->setIconSize(QSize(16, 16));
    images_->setGridSize(QSize(24, 24));
    images_->setResizeMode(QListView::Adjust);
    images_->setMovement(QListView::Static);
    const CommandCatalog& catalog = customization_.Catalog();
    // Added in catalog order, so the row clicked later is the image's index.
    for (int i = 0; i < catalog.UserImageCount(); ++i) new QListWidgetItem(catalog.UserImage(i), QString(), images_);
    images_->setEnabled(catalog.UserImageCount() > 0);
    auto* ownImage = new QPushButton(strings::Text(strings::kOwnImageButton), look);
    lookLayout->addWidget(FieldLabel(strings::kButtonsLabel, buttons_, look), 0, 0);
    lookLayout->addWidget(FieldLabel(strings::kUserImagesLabel, images_, look), 0, 1);
    lookLayout->addWidget(buttons_, 1, 0, 2, 1);
    lookLayout->addWidget(images_, 1, 1);
    lookLayout->addWidget(ownImage, 2, 1);
    // A click counts even on the image that is already current, so one image can be given to
    // several buttons in turn.
    connect(images_, &QListWidget::itemClicked, this, [this] { SetButtonImage(images_->currentRow()); });
    connect(ownImage, &QPushButton::clicked, this, [this] { SetButtonImage(-1); });
    return look;
}

void ToolBarsPage::FillBars() {
    // Clearing and checking rows would otherwise run the handlers on a half-filled list. With the
    // signals blocked, UpdateButtons has to be called by hand at the end.
    const QSignalBlocker block(bars_);
    const int row = bars_->currentRow();
    bars_->clear();
    for (CustomizableToolBar* bar : customization_.ToolBars()) {
        Watch(bar);
        auto* item = new QListWidgetItem(bar->windowTitle(), bars_);
        // The row keeps the bar's number, not its pointer, so a row that outlives its bar finds
        // nothing.
        item->setData(Qt::UserRole, bar->Id());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Tells the bar's own state even while the frame itself is hidden.
        item->setCheckState(bar->isVisibleTo(bar->parentWidget()) ? Qt::Checked : Qt::Unchecked);
    }
    bars_->setCurrentRow(std::clamp(row, 0, bars_->count() - 1));
    UpdateButtons();
}

// Buttons change on the bars themselves too (dragged there, or from a bar's
// drop-down) while the page is open.
void ToolBarsPage::Watch(CustomizableToolBar* bar) {
    // FillBars comes here on every refill; without this check a bar would collect one callback per
    // refill. The pointers in the list turn null when their bars are destroyed, so a new bar at an
    // old address is not mistaken for a watched one.
    if (watched_.contains(bar)) return;
    watched_.append(bar);
    bar->OnButtonsChanged(this, [this, bar] {
        if (bar == CurrentBar()) FillButtons();
    });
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
    // Resetting is for the bars that are not the user's; renaming and deleting are for those that
    // are.
    reset_->setEnabled(CurrentBar() != nullptr && !user);
    FillButtons();
}

// Row i stands for button i of the bar; the chosen row stays chosen.
void ToolBarsPage::FillButtons() {
    const int row = buttons_->currentRow();
    buttons_->clear();
    CustomizableToolBar* bar = CurrentBar();
    if (bar == nullptr) return;
    const CommandCatalog& catalog = customization_.Catalog();
    for (const ToolBarButton& button : bar->Buttons()) {
        // A separator takes a row too, which keeps the indexes aligned: buttons 5, 0, 7 fill rows
        // 0, 1 and 2.
        if (button.id == 0) {
            AddSeparatorRow(buttons_);
            continue;
        }
        // An image chosen by the user goes before the command's own icon.
        const QIcon icon = button.userImage >= 0 ? catalog.UserImage(button.userImage) : catalog.Icon(button.id);
        new QListWidgetItem(icon, catalog.Name(button.id), buttons_);
    }
    // After a change the old row may be past the end or hold a separator; then no button is
    // chosen.
    if (row >= 0 && row < buttons_->count() && buttons_->item(row)->flags() != Qt::NoItemFlags) {
        buttons_->setCurrentRow(row);
    }
}

void ToolBarsPage::NewToolBar() {
    // The number offered is the count of bars listed, so with three bars it is 3.
    const QString proposed = strings::Text(strings::kNewToolBarName).arg(bars_->count());
    const QString name = Prompts::Current().AskText(this, strings::Text(strings::kNewToolBarTitle),
                                                    strings::Text(strings::kToolBarNameLabel), proposed);
    if (name.isEmpty()) return;
    CustomizableToolBar* bar = customization_.requestToolBar(name);
    if (bar == nullptr) {
        Prompts::Current().Message(this, strings::Text(strings::kTooManyToolBars), MessageIcon::Warning);
        return;
    }
    FillBars();
    // Takes the new bar to be the last one listed. The signals are unblocked again here, so this
    // also updates the buttons.
    bars_->setCurrentRow(bars_->count() - 1);
}

void ToolBarsPage::RenameToolBar() {
    CustomizableToolBar* bar = CurrentBar();
    // Checked again here because the method is public and can be called while its push button is
    // disabled.
    if (!customization_.IsUserToolBar(bar)) return;
    const QString name = Prompts::Current().AskText(this, strings::Text(strings::kRenameToolBarTitle),
                                                    strings::Text(strings::kToolBarNameLabel), bar->windowTitle());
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
    // Nothing is refilled here: the list follows through the callback from Watch when the bar
    // reports a change.
    if (CustomizableToolBar* bar = CurrentBar()) bar->Reset();
}

void ToolBarsPage::SetButtonImage(int userImage) {
    CustomizableToolBar* bar = CurrentBar();
    const int index = buttons_->currentRow();
    // Separators take no image, and with no row chosen the index is -1.
    if (bar == nullptr || index < 0 || index >= bar->Buttons().size() || bar->Buttons()[index].id == 0) return;
    // Only the upper end is checked, so that -1 passes and brings back the button's own image.
    if (userImage >= customization_.Catalog().UserImageCount()) return;
    bar->SetButtonImage(index, userImage);
}

} // namespace platform
