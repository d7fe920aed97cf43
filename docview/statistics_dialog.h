#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

#include "docview/chosen_doors.h"
#include "docview/maze_origin.h"
#include "maze/maze_stats.h"
#include "shape/graph_stats.h"
#include "shape/make_shape.h"

namespace docview {

// The figures of a maze as the statistics dialog shows them: a label and a
// value a row, in Chinese. `stats` must have been found.
std::vector<std::pair<QString, QString>> StatisticsRows(const maze::MazeStats& stats, const MazeOrigin& origin);
// The same for a maze of any shape with the doors the user chose; `stats`
// must have been found.
std::vector<std::pair<QString, QString>> ShapeStatisticsRows(const shape::GraphStats& stats, const MazeOrigin& origin,
                                                             shape::ShapeKind kind, const ShapeDoors& doors);

} // namespace docview

// The dialog of 统计信息: the rows above and a close button.
class CStatisticsDlg : public QDialog {
public:
    explicit CStatisticsDlg(const std::vector<std::pair<QString, QString>>& rows, QWidget* parent = nullptr);
};
