/*
 * Paints a checked radio item of a menu in two passes: the base style draws a copy of the item
 * with its check taken off, then a filled circle goes where the tick would have been. Everything
 * else is handed to the base style untouched, including checked radio items that carry an icon.
 */
#include "platform/looks/classic_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace platform {

namespace {

// The base style draws its tick in a column this wide at the item's left.
constexpr int kCheckColumn = 20;
constexpr int kBulletDiameter = 6;

void DrawBullet(const QStyleOptionMenuItem& item, QPainter& painter) {
    const bool selected = item.state & QStyle::State_Selected;
    const QColor colour = item.palette.color(item.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled,
                                             selected ? QPalette::HighlightedText : QPalette::Text);
    // With maxIconWidth 16 the column is 20 wide; with 24 it is 24.
    const QRect column(item.rect.x(), item.rect.y(), qMax(kCheckColumn, item.maxIconWidth), item.rect.height());
    QRect bullet(0, 0, kBulletDiameter, kBulletDiameter);
    bullet.moveCenter(column.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(bullet);
    painter.restore();
}

} // namespace

// QProxyStyle owns the base style it is given.
ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    // Null for an option that is not a menu item's, so the test below checks it before reading its
    // fields.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr || item->checkType != QStyleOptionMenuItem::Exclusive ||
        !item->checked || !item->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The option is const and the caller's, so the check is cleared in a copy.
    QStyleOptionMenuItem unticked(*item);
    unticked.checked = false;
    QProxyStyle::drawControl(element, &unticked, painter, widget);
    DrawBullet(*item, *painter);
}

} // namespace platform
