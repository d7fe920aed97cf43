#pragma once

#include <optional>

#include "maze/carve/algorithm.h"
#include "platform/framework/command_target.h"

namespace docview {

// The algorithm the next maze is carved with, kept in the settings as
// "Maze/Algorithm", the name halvek-cli takes. Nothing stored, or a name no
// algorithm of this build answers to, reads as the recursive backtracker;
// such a value stays stored until the user chooses.
maze::Algorithm ReadAlgorithmChoice();
void WriteAlgorithmChoice(maze::Algorithm algorithm);

// The 迷宫 > 算法 item of `algorithm`, and the algorithm of such an item.
platform::CommandId AlgorithmCommand(maze::Algorithm algorithm);
std::optional<maze::Algorithm> AlgorithmOfCommand(platform::CommandId id);

// Whether this build can carve with `algorithm`, i.e. maze::Algorithms() holds it.
bool CanCarveWith(maze::Algorithm algorithm);

} // namespace docview
