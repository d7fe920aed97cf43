/*
 * Turns a maze's figures into label and value rows, and shows such rows in a dialog.
 * StatisticsRows and ShapeStatisticsRows each supply the rows and door texts peculiar to their
 * grid, and FigureRows wraps the common rows round them. The dialog takes finished text and knows
 * nothing of mazes, so a new figure is added on the row side alone.
 */
#include "docview/statistics_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

#include "docview/algorithm_choice.h"
#include "docview/shape_choice.h"
#include "res/string_table.h"
#include "res/window_texts.h"

namespace docview {
namespace {

using res::texts::Text;

// A count with its share of the cells, to one decimal.
QString Share(std::int64_t count, std::int64_t cells) {
    // No cells gives 0.0 instead of a division by zero. For example, 30 of 400 cells gives 7.5.
    const double percent = cells > 0 ? 100.0 * static_cast<double>(count) / static_cast<double>(cells) : 0.0;
    return Text(res::texts::kStatisticsShare).arg(count).arg(percent, 0, 'f', 1);
}

// The caller supplies the text for a missing door, since entrance and exit word it differently.
QString DoorText(const std::optional<maze::Door>& door, const char* none) {
    if (!door) return Text(none);
    const bool across = door->side == maze::Side::Top || door->side == maze::Side::Bottom;
    // The table of side names has an entry ahead of the sides, hence the + 1 on the side. The + 1
    // on the index turns counting from 0 into counting from 1, so index 0 on the top reads as
    // column 1. Both texts go into one arg call, which does not search the inserted text for
    // further markers.
    return Text(res::texts::kStatisticsDoor)
        .arg(Text(res::texts::kDoorSides[static_cast<int>(door->side) + 1]),
             Text(across ? res::texts::kDoorColumn : res::texts::kDoorRow).arg(door->index + 1));
}

// The name of an item as its tool-tip gives it.
QString ItemName(platform::CommandId id) { return res::TableString(id).section(QLatin1Char('\n'), 1, 1); }

// Taken from the string of the command that chooses the algorithm, after its first line break; a
// string without one gives an empty name.
QString AlgorithmName(maze::Algorithm algorithm) { return ItemName(AlgorithmCommand(algorithm)); }

// On a shape a missing door means the default place, and a door at the centre has no index to
// show. Other doors are counted from 1, as in DoorText.
QString ShapeDoorText(const std::optional<shape::ShapeDoor>& door) {
    if (!door) return Text(res::texts::kStatisticsDefaultDoor);
    if (door->kind == shape::ShapeDoor::Kind::Centre) return Text(res::texts::kDoorCentre);
    return Text(res::texts::kStatisticsDoor)
        .arg(Text(res::texts::kOuterSide), Text(res::texts::kOuterSideIndex).arg(door->index + 1));
}

// The figures' rows, alike on every shape: the grid's own rows go before
// them, the doors' in the middle.
std::vector<std::pair<QString, QString>> FigureRows(const maze::MazeFigures& figures, const MazeOrigin& origin,
                                                    std::vector<std::pair<QString, QString>> rows,
                                                    std::pair<QString, QString> entrance,
                                                    std::pair<QString, QString> exit) {
    using namespace res::texts;
    // Inserted at the front of the grid's rows, so the algorithm and the seed lead the list.
    rows.insert(rows.begin(), {{Text(kStatisticsAlgorithm), AlgorithmName(origin.algorithm)},
                               {Text(kStatisticsSeed), QString::number(origin.seed)}});
    // The loops row shows the percentage asked for, not a measured count; the last % of the
    // pattern is literal, so 25 reads as 25%. These ten rows and the two above make 13 with the
    // square grid's one row, and 15 with a shape's three.
    rows.insert(rows.end(), {
        {Text(kStatisticsLoops), QStringLiteral("%1%").arg(origin.braidPercent)},
        {Text(kStatisticsOpenings), QString::number(figures.openings)},
        {Text(kStatisticsDeadEnds), Share(figures.deadEnds, figures.cells)},
        {Text(kStatisticsJunctions), Share(figures.junctions, figures.cells)},
        std::move(entrance),
        std::move(exit),
        {Text(kStatisticsSolutionLength), QString::number(figures.solutionLength)},
        {Text(kStatisticsTurns), QString::number(figures.solutionTurns)},
        {Text(kStatisticsDecisions), QString::number(figures.decisions)},
        {Text(kStatisticsFalseBranch), QString::number(figures.longestFalseBranch)},
    });
    return rows;
}

} // namespace

std::vector<std::pair<QString, QString>> StatisticsRows(const maze::MazeStats& stats, const MazeOrigin& origin) {
    using namespace res::texts;
    // The doors come from the figures themselves, so the rows name those that were measured.
    return FigureRows(stats, origin,
                      {{Text(kStatisticsGrid), Text(kStatisticsGridValue).arg(stats.cols).arg(stats.rows).arg(stats.cells)}},
                      {Text(kStatisticsEntrance), DoorText(stats.doors.entrance, kStatisticsNoDoor)},
                      {Text(kStatisticsExit), DoorText(stats.doors.exit, kStatisticsNoExit)});
}

std::vector<std::pair<QString, QString>> ShapeStatisticsRows(const shape::GraphStats& stats, const MazeOrigin& origin,
                                                             shape::ShapeKind kind, const ShapeDoors& doors) {
    using namespace res::texts;
    // Unlike the square grid's, these doors are the user's choice: doors[0] is the entrance and
    // doors[1] the exit.
    return FigureRows(stats, origin,
                      {{Text(kStatisticsShape), ItemName(ShapeCommand(kind))},
                       {Text(kStatisticsCells), QString::number(stats.cells)},
                       {Text(kStatisticsParts), QString::number(stats.parts)}},
                      {Text(kStatisticsEntrance), ShapeDoorText(doors[0])},
                      {Text(kStatisticsExit), ShapeDoorText(doors[1])});
}

} // namespace docview

CStatisticsDlg::CStatisticsDlg(const std::vector<std::pair<QString, QString>>& rows, QWidget* parent) : QDialog(parent) {
    setWindowTitle(res::texts::Text(res::texts::kStatisticsTitle));
    auto* form = new QFormLayout(this);
    for (const auto& [label, value] : rows) {
        auto* shown = new QLabel(value, this);
        // Lets a value such as the seed be selected and copied.
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label, shown);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so rejected is the signal its click gives.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}
