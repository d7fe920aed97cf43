#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "bmpfile/bitmap_stream.h"
#include "maze/maze_stats.h"
#include "mazedata/json_members.h"
#include "mazedata/maze_rows.h"

namespace mazedata {

// What a maze was made with and the figures read from it.
struct MazeFacts {
    std::string_view algorithm;
    std::uint32_t seed = 0;
    double braid = 0;
    maze::MazeStats stats;  // with the doors the maze is shown with
};

// The facts as JSON members, in the order algorithm, seed, cols, rows,
// braid, cells, openings, dead_ends, junctions, solution_length, entrance,
// exit (each "SIDE:INDEX" or null), solution_turns, decisions,
// longest_false_branch.
JsonMembers MembersOf(const MazeFacts& facts);

// The facts as one JSON object on lines of their own (ObjectJson).
std::string StatsJson(const MazeFacts& facts);

// The maze as a JSON document: the members of StatsJson but "cells", which
// here is the maze itself: one string a row, from the top, one lower-case
// hexadecimal digit a cell, the sum of its open sides (1 up, 2 right, 4
// down, 8 left, doors included). With a solution, "solution" then lists
// its cell numbers from the entrance. Written to `sink` row by row from
// `rows`, which must hold the grid of the facts; SinkFailed when the sink
// refuses a piece, OutOfMemory when a row's buffers cannot be had.
bmp::StreamResult StreamJson(const MazeFacts& facts, maze::CellRowSource& rows,
                             std::optional<std::span<const std::int32_t>> solution, const bmp::ByteSink& sink);

} // namespace mazedata
