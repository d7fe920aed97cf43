#include "docview/statistics_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

#include "docview/algorithm_choice.h"
#include "res/string_table.h"
#include "res/window_texts.h"

namespace docview {
namespace {

using res::texts::Text;

// A count with its share of the cells, to one decimal.
QString Share(std::int64_t count, std::int64_t cells) {
    const double percent = cells > 0 ? 100.0 * static_cast<double>(count) / static_cast<double>(cells) : 0.0;
    return Text(res::texts::kStatisticsShare).arg(count).arg(percent, 0, 'f', 1);
}

QString DoorText(const std::optional<maze::Door>& door, const char* none) {
    if (!door) return Text(none);
    const bool across = door->side == maze::Side::Top || door->side == maze::Side::Bottom;
    return Text(res::texts::kStatisticsDoor)
        .arg(Text(res::texts::kDoorSides[static_cast<int>(door->side) + 1]),
             Text(across ? res::texts::kDoorColumn : res::texts::kDoorRow).arg(door->index + 1));
}

// The algorithm's name as its 迷宫 > 算法 item's tool-tip gives it.
QString AlgorithmName(maze::Algorithm algorithm) {
    return res::TableString(AlgorithmCommand(algorithm)).section(QLatin1Char('\n'), 1, 1);
}

} // namespace

std::vector<std::pair<QString, QString>> StatisticsRows(const maze::MazeStats& stats, const MazeOrigin& origin) {
    using namespace res::texts;
    return {
        {Text(kStatisticsAlgorithm), AlgorithmName(origin.algorithm)},
        {Text(kStatisticsSeed), QString::number(origin.seed)},
        {Text(kStatisticsGrid), Text(kStatisticsGridValue).arg(stats.cols).arg(stats.rows).arg(stats.cells)},
        {Text(kStatisticsLoops), QStringLiteral("%1%").arg(origin.braidPercent)},
        {Text(kStatisticsOpenings), QString::number(stats.openings)},
        {Text(kStatisticsDeadEnds), Share(stats.deadEnds, stats.cells)},
        {Text(kStatisticsJunctions), Share(stats.junctions, stats.cells)},
        {Text(kStatisticsEntrance), DoorText(stats.doors.entrance, kStatisticsNoDoor)},
        {Text(kStatisticsExit), DoorText(stats.doors.exit, kStatisticsNoExit)},
        {Text(kStatisticsSolutionLength), QString::number(stats.solutionLength)},
        {Text(kStatisticsTurns), QString::number(stats.solutionTurns)},
        {Text(kStatisticsDecisions), QString::number(stats.decisions)},
        {Text(kStatisticsFalseBranch), QString::number(stats.longestFalseBranch)},
    };
}

} // namespace docview

CStatisticsDlg::CStatisticsDlg(const maze::MazeStats& stats, const docview::MazeOrigin& origin, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(res::texts::Text(res::texts::kStatisticsTitle));
    auto* form = new QFormLayout(this);
    for (const auto& [label, value] : docview::StatisticsRows(stats, origin)) {
        auto* shown = new QLabel(value, this);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label, shown);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}
