#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

#include "docview/maze_origin.h"
#include "docview/shaped_picture.h"
#include "maze/maze_stats.h"
#include "shape/graph_stats.h"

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
    CStatisticsDlg(const maze::MazeStats& stats, const docview::MazeOrigin& origin, QWidget* parent = nullptr);
    explicit CStatisticsDlg(const std::vector<std::pair<QString, QString>>& rows, QWidget* parent = nullptr);
};
