#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>
#include <span>

#include "platform/framework/resource_types.h"

namespace platform {

// Every command the user can put on a tool bar or give a key, sorted into
// the categories of the menus that hold it, with its name, prompt, tooltip
// and images (the tool bar strip's and the user-defined ones).
class CommandCatalog {
public:
    using StringLookup = std::function<QString(unsigned id)>;

    struct Command {
        CommandId id;
        QString category;
        QString name;  // the menu text without access key marks and keys
    };

    explicit CommandCatalog(StringLookup strings);

    // Each popup of `menu`'s top level is a category of the commands under it.
    void AddMenu(const MenuTemplate& menu);
    // The image of each button of `toolBar` is its slice of `strip`;
    // `transparent` is the colour drawn as background.
    void AddToolBarImages(const ToolBarTemplate& toolBar, const QPixmap& strip, const QColor& transparent);
    void SetUserImages(const QList<QImage>& images);

    QStringList Categories() const;
    // The commands of `category`, or of all categories for an empty one.
    QList<Command> Commands(const QString& category = {}) const;
    bool Contains(CommandId id) const;

    QString Name(CommandId id) const;
    QString Prompt(CommandId id) const;
    QString ToolTip(CommandId id) const;
    QIcon Icon(CommandId id) const { return icons_.value(id); }
    int UserImageCount() const { return static_cast<int>(userImages_.size()); }
    // An empty icon for an index outside the user images.
    QIcon UserImage(int index) const;

private:
    void AddItems(const QString& category, std::span<const MenuItemTemplate> items);

    StringLookup strings_;
    QList<Command> commands_;
    QHash<CommandId, QIcon> icons_;
    QList<QIcon> userImages_;
};

// A menu text without its access key, its key after the tab and a trailing
// ellipsis: "打印(&P)...\tCtrl+P" gives "打印".
QString PlainMenuText(const QString& text);

} // namespace platform
