/*
 * Builds a QPalette from one look's colour table, starting from shades Qt derives from the face
 * colour and then overriding single roles.
 */
#include "platform/looks/look_palette.h"

#include <QColor>

namespace platform {

QPalette BuildLookPalette(const LookColours& colours) {
    const QColor face(QLatin1String(colours.face));
    // The two arguments are the button and window colours.
    QPalette palette(face, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(QLatin1String(colours.menuGutter)));
    palette.setColor(QPalette::Text, QColor(QLatin1String(colours.menuText)));
    palette.setColor(QPalette::ButtonText, QColor(QLatin1String(colours.text)));
    palette.setColor(QPalette::WindowText, QColor(QLatin1String(colours.text)));
    palette.setColor(QPalette::Highlight, QColor(QLatin1String(colours.highlight)));
    palette.setColor(QPalette::HighlightedText, QColor(QLatin1String(colours.highlightText)));
    palette.setColor(QPalette::ToolTipBase, QColor(QLatin1String(colours.tipTop)));
    palette.setColor(QPalette::ToolTipText, QColor(QLatin1String(colours.tipText)));
    const QColor disabled(QLatin1String(colours.disabledText));
    // setColor without a group writes all groups, so these disabled colours come last; set
    // earlier, they would be overwritten by the calls above.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    return palette;
}

} // namespace platform
