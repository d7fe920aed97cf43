/*
 * Switches looks at run time: a command number is looked up, the colour style it may carry is
 * stored, and the resulting appearance is applied as style, palettes and sheet. Start-up values
 * saved by the constructor are what a look without colours goes back to.
 */
#include "platform/looks/look_manager.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

#include "platform/looks/classic_style.h"
#include "platform/looks/look_palette.h"
#include "platform/looks/look_style_sheet.h"
#include "platform/looks/wait_cursor.h"

namespace platform {

namespace {

// The application takes ownership of the style; an unknown name falls back
// to Fusion, which every Qt build has.
QStyle* CreateStyle(const QString& name) {
    QStyle* style = QStyleFactory::create(name);
    return style != nullptr ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace

LookManager::LookManager(QApplication& application)
    : application_(application),
      startupStyle_(QApplication::style()->name()),
      startupPalette_(QApplication::palette()),
      startupToolTipPalette_(QToolTip::palette()) {}

DockingMode LookManager::ApplyLook(unsigned command) {
    const WaitCursor wait;
    const LookEntry entry = FindLook(command);
    if (entry.xpThemedTabsFirst) {
        xpThemedTabs_ = true;
    }
    // Stored before AppearanceOf reads it below; a look without a colour style keeps the earlier
    // one.
    if (entry.colourStyle) {
        colourStyle_ = *entry.colourStyle;
    }
    manager_ = entry.manager;
    ApplyAppearance(AppearanceOf(entry.manager, colourStyle_));
    return entry.dockingAfterChoice;
}

void LookManager::ApplyAppearance(const LookAppearance& appearance) {
    // The style goes first because Qt may reset the application palette when the style changes.
    SetBaseStyle(appearance.baseStyle);
    const QPalette palette =
        appearance.colours != nullptr ? BuildLookPalette(*appearance.colours) : startupPalette_;
    QApplication::setPalette(palette);
    QToolTip::setPalette(appearance.colours != nullptr ? palette : startupToolTipPalette_);
    const bool sheet = appearance.styleSheet && appearance.colours != nullptr;
    // An empty string removes the sheet a previous look left behind.
    application_.setStyleSheet(sheet ? BuildLookStyleSheet(*appearance.colours) : QString());
}

// Qt deletes the style it replaces, so each call makes a new object rather than keeping one.
void LookManager::SetBaseStyle(LookBaseStyle base) {
    switch (base) {
    case LookBaseStyle::Classic:
        QApplication::setStyle(new ClassicStyle);
        return;
    case LookBaseStyle::Fusion:
        QApplication::setStyle(CreateStyle(QStringLiteral("Fusion")));
        return;
    case LookBaseStyle::Startup:
        QApplication::setStyle(CreateStyle(startupStyle_));
        return;
    }
}

} // namespace platform
