#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

#include "docview/maze_origin.h"
#include "maze/maze_stats.h"

namespace docview {

// The figures of a maze as the statistics dialog shows them: a label and a
// value a row, in Chinese. `stats` must have been found.
std::vector<std::pair<QString, QString>> StatisticsRows(const maze::MazeStats& stats, const MazeOrigin& origin);

} // namespace docview

// The dialog of 统计信息: the rows above and a close button.
class CStatisticsDlg : public QDialog {
public:
    CStatisticsDlg(const maze::MazeStats& stats, const docview::MazeOrigin& origin, QWidget* parent = nullptr);
};
