/*
 * Keeps the user's carving algorithm in the settings and maps it to and from its menu item.
 * Reading, writing and both command mappings go through kChoice, so they share one key, one id
 * range and one fallback; CanCarveWith looks in the algorithm table instead.
 */
#include "docview/algorithm_choice.h"

#include <algorithm>

#include "docview/named_choice.h"
#include "res/resource_ids.h"

namespace docview {
namespace {

constexpr NamedChoice<maze::Algorithm> kChoice{
    "Maze/Algorithm", res::kIdMazeAlgorithmFirst, res::kIdMazeAlgorithmLast, maze::Algorithm::Backtracker,
    maze::AlgorithmNamed, [](maze::Algorithm algorithm) { return maze::InfoOf(algorithm).name; }};

// Division's value must equal the distance from the first id to the last, so ids added or dropped
// alone stop the build.
static_assert(res::kIdMazeAlgorithmLast - res::kIdMazeAlgorithmFirst == static_cast<int>(maze::Algorithm::Division),
              "one 迷宫 > 算法 item for each algorithm");

} // namespace

maze::Algorithm ReadAlgorithmChoice() { return kChoice.Read(); }

void WriteAlgorithmChoice(maze::Algorithm algorithm) { kChoice.Write(algorithm); }

platform::CommandId AlgorithmCommand(maze::Algorithm algorithm) { return kChoice.Command(algorithm); }

std::optional<maze::Algorithm> AlgorithmOfCommand(platform::CommandId id) { return kChoice.OfCommand(id); }

bool CanCarveWith(maze::Algorithm algorithm) {
    const auto table = maze::Algorithms();
    return std::any_of(table.begin(), table.end(),
                       [algorithm](const maze::AlgorithmInfo& info) { return info.algorithm == algorithm; });
}

} // namespace docview
