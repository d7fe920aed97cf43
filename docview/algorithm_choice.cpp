#include "docview/algorithm_choice.h"

#include <QSettings>
#include <algorithm>
#include <string>

#include "res/resource_ids.h"

namespace docview {
namespace {

constexpr const char* kKey = "Maze/Algorithm";

static_assert(res::kIdMazeAlgorithmLast - res::kIdMazeAlgorithmFirst == static_cast<int>(maze::Algorithm::Division),
              "one 迷宫 > 算法 item for each algorithm");

} // namespace

maze::Algorithm ReadAlgorithmChoice() {
    const QString name = QSettings().value(QLatin1String(kKey)).toString();
    return maze::AlgorithmNamed(name.toStdString()).value_or(maze::Algorithm::Backtracker);
}

void WriteAlgorithmChoice(maze::Algorithm algorithm) {
    const std::string_view name = maze::InfoOf(algorithm).name;
    QSettings().setValue(QLatin1String(kKey), QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

platform::CommandId AlgorithmCommand(maze::Algorithm algorithm) {
    return static_cast<platform::CommandId>(res::kIdMazeAlgorithmFirst + static_cast<int>(algorithm));
}

std::optional<maze::Algorithm> AlgorithmOfCommand(platform::CommandId id) {
    if (id < res::kIdMazeAlgorithmFirst || id > res::kIdMazeAlgorithmLast) return std::nullopt;
    return static_cast<maze::Algorithm>(id - res::kIdMazeAlgorithmFirst);
}

bool CanCarveWith(maze::Algorithm algorithm) {
    const auto table = maze::Algorithms();
    return std::any_of(table.begin(), table.end(),
                       [algorithm](const maze::AlgorithmInfo& info) { return info.algorithm == algorithm; });
}

} // namespace docview
