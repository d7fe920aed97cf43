#include "docview/shape_choice.h"

#include <QSettings>
#include <string>

#include "res/resource_ids.h"

namespace docview {
namespace {

constexpr const char* kShapeKey = "Maze/Shape";
constexpr const char* kMaskFileKey = "Maze/MaskFile";
constexpr const char* kMaskTextKey = "Maze/MaskText";
constexpr const char* kWallWidthKey = "Maze/WallWidth";

static_assert(res::kIdMazeShapeLast - res::kIdMazeShapeFirst == static_cast<int>(shape::ShapeKind::Circle),
              "one 迷宫 > 形状 item for each shape");

} // namespace

shape::ShapeKind ReadShapeChoice() {
    const QString name = QSettings().value(QLatin1String(kShapeKey)).toString();
    return shape::ShapeNamed(name.toStdString()).value_or(shape::ShapeKind::Rect);
}

void WriteShapeChoice(shape::ShapeKind kind) {
    const std::string_view name = shape::InfoOf(kind).name;
    QSettings().setValue(QLatin1String(kShapeKey), QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

platform::CommandId ShapeCommand(shape::ShapeKind kind) {
    return static_cast<platform::CommandId>(res::kIdMazeShapeFirst + static_cast<int>(kind));
}

std::optional<shape::ShapeKind> ShapeOfCommand(platform::CommandId id) {
    if (id < res::kIdMazeShapeFirst || id > res::kIdMazeShapeLast) return std::nullopt;
    return static_cast<shape::ShapeKind>(id - res::kIdMazeShapeFirst);
}

// A picture's path is kept as the file system spells it, the text as UTF-8.
std::optional<shape::MaskSource> ReadMaskChoice() {
    QSettings settings;
    const QString file = settings.value(QLatin1String(kMaskFileKey)).toString();
    if (!file.isEmpty()) return shape::MaskSource{shape::MaskSource::Kind::Picture, file.toStdString()};
    const QString text = settings.value(QLatin1String(kMaskTextKey)).toString();
    if (!text.isEmpty()) return shape::MaskSource{shape::MaskSource::Kind::Text, text.toStdString()};
    return std::nullopt;
}

void WriteMaskChoice(const std::optional<shape::MaskSource>& mask) {
    QSettings settings;
    settings.remove(QLatin1String(kMaskFileKey));
    settings.remove(QLatin1String(kMaskTextKey));
    if (!mask) return;
    const bool picture = mask->kind == shape::MaskSource::Kind::Picture;
    settings.setValue(QLatin1String(picture ? kMaskFileKey : kMaskTextKey), QString::fromStdString(mask->value));
}

int ReadWallWidth() {
    bool isNumber = false;
    const int width = QSettings().value(QLatin1String(kWallWidthKey)).toString().toInt(&isNumber);
    return isNumber && width >= 1 && width <= kMaxWallWidth ? width : 1;
}

void WriteWallWidth(int width) { QSettings().setValue(QLatin1String(kWallWidthKey), width); }

} // namespace docview
