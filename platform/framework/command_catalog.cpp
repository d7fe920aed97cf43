/*
 * Flattens menu templates into one list of commands and answers lookups from that list, a hash of
 * tool bar icons and the caller's string lookup. The list keeps menu order, and the first place a
 * command appears decides its category and name. Names and tooltips fall back on one another, so a
 * command found only on a tool bar can still be described.
 */
#include "platform/framework/command_catalog.h"

#include <QBitmap>
#include <QRegularExpression>

#include "platform/framework/prompt_string.h"
#include "platform/framework/translation.h"

namespace platform {

QString PlainMenuText(const QString& text) {
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    // The bracketed form goes before the lone ampersands: in the other order "(&P)" would become
    // "(P)" and no longer match.
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)"));
    plain.remove(accessKey);
    plain.remove(QLatin1Char('&'));
    if (plain.endsWith(QLatin1String("..."))) plain.chop(3);
    return plain.trimmed();
}

CommandCatalog::CommandCatalog(StringLookup strings) : strings_(std::move(strings)) {}

void CommandCatalog::AddMenu(const MenuTemplate& menu) {
    for (const MenuItemTemplate& item : menu.items) {
        // Top-level entries that are not popups are passed over, as they give no category.
        if (item.kind == MenuItemTemplate::Kind::Popup) AddItems(PlainMenuText(Translated(kMenuContext, item.text)), item.popup);
    }
}

void CommandCatalog::AddItems(const QString& category, std::span<const MenuItemTemplate> items) {
    for (const MenuItemTemplate& item : items) {
        if (item.kind == MenuItemTemplate::Kind::Popup) {
            // Nested popups keep the category of the top-level menu.
            AddItems(category, item.popup);
        } else if (item.kind == MenuItemTemplate::Kind::Item && !item.grayed && !Contains(item.id)) {
            commands_.append({item.id, category, PlainMenuText(Translated(kMenuContext, item.text))});
        }
    }
}

void CommandCatalog::AddToolBarImages(const ToolBarTemplate& toolBar, const QPixmap& strip, const QColor& transparent) {
    const QSize size(toolBar.buttonWidth, toolBar.buttonHeight);
    int image = 0;
    for (CommandId id : toolBar.buttons) {
        // A zero is a separator and takes no slice: buttons 5, 0, 7 with a width of 16 use the
        // slices at x = 0 and x = 16.
        if (id == 0) continue;
        const QRect slice(QPoint(image++ * size.width(), 0), size);
        // The image counter has already moved on, so skipping a slice outside the strip does not
        // shift the others.
        if (strip.isNull() || !strip.rect().contains(slice)) continue;
        QPixmap icon = strip.copy(slice);
        icon.setMask(icon.createMaskFromColor(transparent, Qt::MaskInColor));
        icons_.insert(id, QIcon(icon));
    }
}

void CommandCatalog::SetUserImages(const QList<QImage>& images) {
    userImages_.clear();
    for (const QImage& image : images) userImages_.append(QIcon(QPixmap::fromImage(image)));
}

QStringList CommandCatalog::Categories() const {
    QStringList categories;
    for (const Command& command : commands_) {
        if (!categories.contains(command.category)) categories.append(command.category);
    }
    return categories;
}

QList<CommandCatalog::Command> CommandCatalog::Commands(const QString& category) const {
    QList<Command> found;
    for (const Command& command : commands_) {
        if (category.isEmpty() || command.category == category) found.append(command);
    }
    return found;
}

bool CommandCatalog::Contains(CommandId id) const {
    return std::any_of(commands_.cbegin(), commands_.cend(), [id](const Command& c) { return c.id == id; });
}

QString CommandCatalog::Name(CommandId id) const {
    for (const Command& command : commands_) {
        if (command.id == id) return command.name;
    }
    // Reached by commands that no added menu holds; the bare number is the last resort.
    const QString tip = ToolTip(id);
    return tip.isEmpty() ? QString::number(id) : tip;
}

QString CommandCatalog::Prompt(CommandId id) const { return SplitPromptString(strings_(id)).prompt; }

QString CommandCatalog::ToolTip(CommandId id) const {
    const PromptString text = SplitPromptString(strings_(id));
    // The string's own tooltip wins over the menu name.
    if (!text.tooltip.isEmpty()) return text.tooltip;
    for (const Command& command : commands_) {
        if (command.id == id) return command.name;
    }
    return {};
}

QIcon CommandCatalog::UserImage(int index) const {
    return index >= 0 && index < userImages_.size() ? userImages_[index] : QIcon();
}

} // namespace platform
