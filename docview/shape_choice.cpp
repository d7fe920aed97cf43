/*
 * Keeps the shape, outline and wall width of the next maze in the application's settings. The
 * shape goes through a NamedChoice, which also ties it to its menu commands; the outline and width
 * are handled directly. Each call opens the settings anew, so no state is held here, and unusable
 * stored values read as defaults.
 */
#include "docview/shape_choice.h"

#include <QSettings>
#include <string>

#include "docview/named_choice.h"
#include "res/resource_ids.h"

namespace docview {
namespace {

// The shape is stored by name, so its number may change without upsetting stored settings, but
// commands are still computed from the number: kind 2 is the first id plus 2.
constexpr NamedChoice<shape::ShapeKind> kShapeChoice{
    "Maze/Shape", res::kIdMazeShapeFirst, res::kIdMazeShapeLast, shape::ShapeKind::Rect,
    shape::ShapeNamed, [](shape::ShapeKind kind) { return shape::InfoOf(kind).name; }};
constexpr const char* kMaskFileKey = "Maze/MaskFile";
constexpr const char* kMaskTextKey = "Maze/MaskText";
constexpr const char* kWallWidthKey = "Maze/WallWidth";

// OfCommand casts an id's distance from the first to a shape; this keeps the largest distance
// equal to Circle.
static_assert(res::kIdMazeShapeLast - res::kIdMazeShapeFirst == static_cast<int>(shape::ShapeKind::Circle),
              "one 迷宫 > 形状 item for each shape");

} // namespace

shape::ShapeKind ReadShapeChoice() { return kShapeChoice.Read(); }

void WriteShapeChoice(shape::ShapeKind kind) { kShapeChoice.Write(kind); }

platform::CommandId ShapeCommand(shape::ShapeKind kind) { return kShapeChoice.Command(kind); }

std::optional<shape::ShapeKind> ShapeOfCommand(platform::CommandId id) { return kShapeChoice.OfCommand(id); }

// A picture's path is kept as the file system spells it, the text as UTF-8.
std::optional<shape::MaskSource> ReadMaskChoice() {
    QSettings settings;
    const QString file = settings.value(QLatin1String(kMaskFileKey)).toString();
    // The picture is looked at first and wins if both keys hold something.
    if (!file.isEmpty()) return shape::MaskSource{shape::MaskSource::Kind::Picture, file.toStdString()};
    const QString text = settings.value(QLatin1String(kMaskTextKey)).toString();
    if (!text.isEmpty()) return shape::MaskSource{shape::MaskSource::Kind::Text, text.toStdString()};
    return std::nullopt;
}

void WriteMaskChoice(const std::optional<shape::MaskSource>& mask) {
    QSettings settings;
    // Both keys are cleared before one is set. Otherwise a picture stored earlier would hide a
    // text chosen now, since ReadMaskChoice prefers it.
    settings.remove(QLatin1String(kMaskFileKey));
    settings.remove(QLatin1String(kMaskTextKey));
    if (!mask) return;
    const bool picture = mask->kind == shape::MaskSource::Kind::Picture;
    settings.setValue(QLatin1String(picture ? kMaskFileKey : kMaskTextKey), QString::fromStdString(mask->value));
}

int ReadWallWidth() {
    bool isNumber = false;
    // Read by way of text, so a number stored as either kind is understood. Nothing stored, abc, 0
    // and 1001 all end as 1, while 12 stays 12.
    const int width = QSettings().value(QLatin1String(kWallWidthKey)).toString().toInt(&isNumber);
    return isNumber && width >= 1 && width <= kMaxWallWidth ? width : 1;
}

// Stores the width unchecked; the limits are applied when it is read.
void WriteWallWidth(int width) { QSettings().setValue(QLatin1String(kWallWidthKey), width); }

} // namespace docview
