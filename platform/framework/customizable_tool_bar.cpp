/*
 * Keeps a tool bar's content as a list of plain button records and rebuilds the actions from it
 * after each change. Edits from code, the customize menu or a drop alter that list and end in
 * Changed, which rebuilds first and then tells the observers. A drag starts in the event filter,
 * travels as a text payload, is decoded by the bar it lands on, and ends in the source bar, which
 * drops its own copy if the button went elsewhere. Entry i of the action list belongs to entry i
 * of the button list, and the mouse and drag code relies on this.
 */
#include "platform/framework/customizable_tool_bar.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

#include "platform/framework/command_catalog.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/framework_strings.h"

namespace platform {
namespace {

// The bar and index tell where the button was picked up, so a drop can tell a move within one bar
// from a button that comes from elsewhere.
struct DraggedButton {
    ToolBarButton button;
    CommandId bar = 0;
    int index = -1;
};

// The payload is "command:userImage:bar:index".
std::optional<DraggedButton> ReadDragged(const QMimeData& data) {
    const QList<QByteArray> fields = data.data(QLatin1String(CustomizableToolBar::kButtonMimeType)).split(':');
    if (fields.size() != 4) return std::nullopt;
    bool ok[4] = {};
    const uint id = fields[0].toUInt(&ok[0]);
    const int image = fields[1].toInt(&ok[1]);
    const uint bar = fields[2].toUInt(&ok[2]);
    const int index = fields[3].toInt(&ok[3]);
    // Checked before the casts to 16 bits, which would otherwise turn 65537 into command 1.
    // Command zero is refused because it marks a separator.
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || id == 0 || id > 0xFFFF || bar > 0xFFFF) return std::nullopt;
    return DraggedButton{{static_cast<CommandId>(id), image < 0 ? -1 : image}, static_cast<CommandId>(bar), index};
}

} // namespace

CustomizableToolBar::CustomizableToolBar(CommandId id, const QString& name, FrameWindow& frame,
                                         const CommandCatalog& catalog, const QList<ToolBarButton>& defaults)
    : QToolBar(name, &frame), id_(id), frame_(frame), catalog_(catalog), defaults_(defaults), buttons_(defaults) {
    setAcceptDrops(true);
    Rebuild();
}

void CustomizableToolBar::SetButtons(const QList<ToolBarButton>& buttons) {
    buttons_ = buttons;
    Changed();
}

void CustomizableToolBar::InsertButton(int index, const ToolBarButton& button) {
    // An index outside the list appends the button.
    buttons_.insert(index < 0 || index > buttons_.size() ? buttons_.size() : index, button);
    Changed();
}

void CustomizableToolBar::RemoveButton(int index) {
    if (index < 0 || index >= buttons_.size()) return;
    buttons_.removeAt(index);
    Changed();
}

void CustomizableToolBar::SetButtonImage(int index, int userImage) {
    if (index < 0 || index >= buttons_.size()) return;
    buttons_[index].userImage = userImage;
    Changed();
}

void CustomizableToolBar::OnButtonsChanged(QObject* receiver, std::function<void()> call) {
    observers_.append({receiver, std::move(call)});
}

void CustomizableToolBar::Changed() {
    Rebuild();
    // Receivers that have been destroyed leave null pointers behind, which are dropped here.
    observers_.removeIf([](const auto& observer) { return observer.first.isNull(); });
    // The loop runs over a copy, so a call may register another observer without upsetting the
    // iteration.
    const auto observers = observers_;
    for (const auto& [receiver, call] : observers) {
        // Tested again because an earlier call in this loop may have destroyed this receiver.
        if (receiver) call();
    }
}

void CustomizableToolBar::Rebuild() {
    // Deleting an action also takes it off the tool bar. Action pointers kept from before a
    // rebuild are therefore dangling afterwards.
    qDeleteAll(buttonActions_);
    buttonActions_.clear();
    for (const ToolBarButton& button : buttons_) AddButtonAction(button);
}

void CustomizableToolBar::AddButtonAction(const ToolBarButton& button) {
    auto* action = new QAction(this);
    if (button.id == 0) {
        action->setSeparator(true);
    } else {
        action->setText(catalog_.ToolTip(button.id));
        action->setData(button.id);
        action->setToolTip(catalog_.ToolTip(button.id));
        action->setStatusTip(catalog_.Prompt(button.id));
        action->setIcon(button.userImage >= 0 ? catalog_.UserImage(button.userImage) : catalog_.Icon(button.id));
        frame_.BindAction(action, button.id);
    }
    // Inserting before the customize action keeps that button last; while it is null, Qt appends
    // the action.
    insertAction(customizeAction_, action);
    buttonActions_.append(action);
    // The widget exists only once the action is on the bar, so the filter that catches drags is
    // installed after the insertion.
    if (QWidget* widget = widgetForAction(action)) widget->installEventFilter(this);
}

void CustomizableToolBar::EnableCustomizeButton(bool enable, CommandId command, const QString& label,
                                                bool quickCustomize) {
    customizeCommand_ = command;
    customizeLabel_ = label;
    quickCustomize_ = quickCustomize;
    if (enable && customizeAction_ == nullptr) AddCustomizeButton();
    if (!enable && customizeAction_ != nullptr) {
        delete customizeAction_;
        delete customizeButton_;
        customizeAction_ = nullptr;
    }
}

void CustomizableToolBar::AddCustomizeButton() {
    customizeButton_ = new QToolButton(this);
    customizeButton_->setObjectName(QStringLiteral("CustomizeButton"));
    customizeButton_->setArrowType(Qt::DownArrow);
    customizeButton_->setToolTip(customizeLabel_);
    customizeButton_->setAutoRaise(true);
    customizeButton_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(customizeButton_);
    // Filled at each opening, since the buttons and their check marks may have changed since the
    // last one.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillCustomizeMenu(menu); });
    customizeButton_->setMenu(menu);
    customizeAction_ = addWidget(customizeButton_);
}

void CustomizableToolBar::FillCustomizeMenu(QMenu* menu) {
    menu->clear();
    if (quickCustomize_) {
        QMenu* buttons = menu->addMenu(strings::Text(strings::kAddOrRemoveButtons));
        QList<CommandId> offered;
        // Defaults come first so that a removed button can still be put back, then the buttons
        // added later. With defaults 1, 0, 2 and buttons 2, 9 the menu offers 1, 2, 9, and only 1
        // is unchecked.
        for (const QList<ToolBarButton>* list : {&defaults_, &buttons_}) {
            for (const ToolBarButton& button : *list) {
                if (button.id != 0 && !offered.contains(button.id)) offered.append(button.id);
            }
        }
        for (CommandId id : offered) {
            QAction* item = buttons->addAction(catalog_.Name(id));
            item->setCheckable(true);
            item->setChecked(std::any_of(buttons_.cbegin(), buttons_.cend(), [id](const auto& b) { return b.id == id; }));
            connect(item, &QAction::triggered, this, [this, id] { ToggleButton(id); });
        }
        buttons->addSeparator();
        connect(buttons->addAction(strings::Text(strings::kResetToolBar)), &QAction::triggered, this, [this] { Reset(); });
        menu->addSeparator();
    }
    QAction* customize = menu->addAction(customizeLabel_);
    connect(customize, &QAction::triggered, this, [this] { frame_.RouteCommand(customizeCommand_); });
}

// A button put back goes where its bar's default order places it.
void CustomizableToolBar::ToggleButton(CommandId id) {
    const auto present = std::find_if(buttons_.cbegin(), buttons_.cend(), [id](const auto& b) { return b.id == id; });
    if (present != buttons_.cend()) {
        // If the command is on the bar more than once, only the first button goes.
        RemoveButton(static_cast<int>(present - buttons_.cbegin()));
        return;
    }
    // A command's rank is its first position in the defaults; one that is not among them ranks
    // after them all.
    auto rank = [this](CommandId command) {
        for (qsizetype i = 0; i < defaults_.size(); ++i) {
            if (defaults_[i].id == command) return i;
        }
        return defaults_.size();
    };
    // Stops at the first button of higher rank. With defaults 10, 20, 30 and a bar of 10, 30,
    // putting 20 back passes 10 (rank 0) and stops at 30 (rank 2), so it lands at index 1.
    int index = 0;
    while (index < buttons_.size() && rank(buttons_[index].id) <= rank(id)) ++index;
    InsertButton(index, {id, -1});
}

// The midpoint of each button divides "before" from "after". With buttons at x 0–19 and 20–39 the
// centres are 9 and 29, so x = 12 gives index 1 and x = 35 gives 2, the end of the bar.
int CustomizableToolBar::InsertIndexAt(const QPoint& pos) const {
    for (int i = 0; i < buttonActions_.size(); ++i) {
        const QRect box = actionGeometry(buttonActions_[i]);
        const bool before = orientation() == Qt::Horizontal ? pos.x() < box.center().x() : pos.y() < box.center().y();
        if (before) return i;
    }
    return static_cast<int>(buttonActions_.size());
}

// Writes the text that ReadDragged parses, so the order of the fields must match there. The third
// button of bar 59392, command 57601 without a user image, becomes "57601:-1:59392:2".
QMimeData* CustomizableToolBar::ButtonMimeData(const ToolBarButton& button, CommandId bar, int index) {
    auto* data = new QMimeData;
    const QByteArray payload = QByteArray::number(button.id) + ':' + QByteArray::number(button.userImage) + ':' +
                               QByteArray::number(bar) + ':' + QByteArray::number(index);
    data->setData(QLatin1String(kButtonMimeType), payload);
    return data;
}

bool CustomizableToolBar::DropButton(const QMimeData& data, const QPoint& pos) {
    const std::optional<DraggedButton> dragged = ReadDragged(data);
    if (!dragged) return false;
    int target = InsertIndexAt(pos);
    if (dragged->bar == id_ && dragged->index >= 0 && dragged->index < buttons_.size()) {
        // Removed directly and not through RemoveButton, so that the move causes one rebuild and
        // one notice, both from InsertButton.
        buttons_.removeAt(dragged->index);
        // The target was measured with the old button still in place. Moving A in A B C D to
        // target 3 leaves B C D, so the target becomes 2 and the result is B C A D.
        if (target > dragged->index) --target;
    }
    InsertButton(target, dragged->button);
    return true;
}

void CustomizableToolBar::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(QLatin1String(kButtonMimeType))) event->acceptProposedAction();
}

void CustomizableToolBar::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(QLatin1String(kButtonMimeType))) event->acceptProposedAction();
}

void CustomizableToolBar::dropEvent(QDropEvent* event) {
    if (DropButton(*event->mimeData(), event->position().toPoint())) event->acceptProposedAction();
}

// Alt-drag (or any drag while customizing) picks a button up instead of
// pressing it.
bool CustomizableToolBar::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A widget that belongs to none of the buttons, such as the customize button, gives the list's
    // size and is let through below.
    const int index = static_cast<int>(
        std::find_if(buttonActions_.cbegin(), buttonActions_.cend(),
                     [&](QAction* a) { return widgetForAction(a) == widget; }) - buttonActions_.cbegin());
    if (widget == nullptr || index >= buttonActions_.size()) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool alt = quickCustomization_ && mouse->modifiers().testFlag(Qt::AltModifier);
        // Returning false leaves the press to the button, which then works as usual.
        if (mouse->button() != Qt::LeftButton || !(alt || customizing_)) return false;
        pressedIndex_ = index;
        pressedAt_ = mouse->globalPosition().toPoint();
        // Swallowing the press keeps the button from going down and running its command.
        return true;
    }
    if (pressedIndex_ < 0) return false;
    if (event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // Small movements are swallowed without starting a drag until the system's drag distance
        // is reached.
        if ((at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) StartDrag(pressedIndex_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        pressedIndex_ = -1;
        return true;
    }
    return false;
}

void CustomizableToolBar::StartDrag(int index) {
    // Reset before the drag begins, because the drag takes over the mouse and the button may not
    // see the release.
    pressedIndex_ = -1;
    // Held as a copy, since a drop on this same bar changes the list while exec is still running.
    const ToolBarButton button = buttons_.value(index);
    auto* drag = new QDrag(this);
    drag->setMimeData(ButtonMimeData(button, id_, index));
    drag->setPixmap(buttonActions_[index]->icon().pixmap(iconSize()));
    // Blocks until the drag ends, so a drop on this bar has already been carried out by DropButton
    // when the next line runs.
    drag->exec(Qt::MoveAction);
    const QWidget* target = qobject_cast<QWidget*>(drag->target());
    drag->deleteLater();
    FinishDrag(index, button, target);
}

void CustomizableToolBar::FinishDrag(int index, const ToolBarButton& button, const QWidget* target) {
    const bool onSelf = target != nullptr && (target == this || isAncestorOf(target));
    // On this bar the drop has already moved the button, so nothing is left to remove. Anywhere
    // else, even outside all tool bars, the original goes, provided the same button still stands
    // at that index.
    if (!onSelf && index >= 0 && index < buttons_.size() && buttons_[index] == button) RemoveButton(index);
}

} // namespace platform
