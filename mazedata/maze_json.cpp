/*
 * Writes a maze's figures, cells and solution as JSON. MembersOf builds the one ordered list of
 * figures that StatsJson and StreamJson both start from. StreamJson then sends everything through
 * a single TextSink in a fixed order, and the first piece the sink refuses ends the document
 * there.
 */
#include "mazedata/maze_json.h"

#include <new>

#include "mazedata/text_sink.h"

namespace mazedata {

namespace {

std::string DoorJson(const std::optional<maze::Door>& door) {
    if (!door) return "null";
    std::string text(1, '"');
    text.append(maze::NameOf(door->side)).append(1, ':').append(std::to_string(door->index)).append(1, '"');
    return text;
}

// Reads the source through to its last row, so it can run once for a given `rows`. It leaves the
// line after the closing bracket open, for WriteSolution or the final brace to go on from.
bool WriteCells(TextSink& out, maze::CellRowSource& rows, const maze::Doors& doors) {
    constexpr char kHex[] = "0123456789abcdef";
    OpenSideRows sides(rows, doors);
    out << "  \"cells\": [\n";
    for (std::int32_t r = 0; r < rows.rows(); ++r) {
        out << "    \"";
        // The four side bits sum to at most 15, so one digit holds a cell: open down and left is 4
        // + 8 = 12, written 'c'.
        for (const std::uint8_t open : sides.Next()) out << kHex[open];
        out << (r + 1 < rows.rows() ? "\",\n" : "\"\n");
        if (!out.FlushIfFull()) return false;
    }
    out << "  ]";
    return true;
}

bool WriteSolution(TextSink& out, std::span<const std::int32_t> solution) {
    // The comma comes first because the member before ended without one.
    out << ",\n  \"solution\": [";
    for (std::size_t i = 0; i < solution.size(); ++i) {
        // Sixteen numbers a line keeps a long path readable.
        out << (i == 0 ? "\n    " : i % 16 == 0 ? ",\n    " : ", ");
        out.Number(solution[i]);
        if (!out.FlushIfFull()) return false;
    }
    out << (solution.empty() ? "]" : "\n  ]");
    return true;
}

} // namespace

// The algorithm's name is quoted as it stands, so it must need no JSON escapes.
JsonMembers MembersOf(const MazeFacts& facts) {
    const maze::MazeStats& s = facts.stats;
    return {
        {"algorithm", std::string(1, '"').append(facts.algorithm).append(1, '"')},
        {"seed", std::to_string(facts.seed)},
        {"cols", std::to_string(s.cols)},
        {"rows", std::to_string(s.rows)},
        {"braid", NumberJson(facts.braid)},
        {"cells", std::to_string(s.cells)},
        {"openings", std::to_string(s.openings)},
        {"dead_ends", std::to_string(s.deadEnds)},
        {"junctions", std::to_string(s.junctions)},
        {"solution_length", std::to_string(s.solutionLength)},
        {"entrance", DoorJson(s.doors.entrance)},
        {"exit", DoorJson(s.doors.exit)},
        {"solution_turns", std::to_string(s.solutionTurns)},
        {"decisions", std::to_string(s.decisions)},
        {"longest_false_branch", std::to_string(s.longestFalseBranch)},
    };
}

std::string StatsJson(const MazeFacts& facts) { return ObjectJson(MembersOf(facts)); }

bmp::StreamResult StreamJson(const MazeFacts& facts, maze::CellRowSource& rows,
                             std::optional<std::span<const std::int32_t>> solution, const bmp::ByteSink& sink) {
    try {
        TextSink out(sink);
        // Here "cells" is the maze itself, not its count.
        JsonMembers members = MembersOf(facts);
        // Leaving the count in would give the object two members with the same key.
        std::erase_if(members, [](const auto& member) { return member.first == "cells"; });
        out << "{\n";
        WriteLeadingMembers(out, members);
        if (!WriteCells(out, rows, facts.stats.doors)) return bmp::StreamResult::SinkFailed;
        // No solution leaves the member out, while an empty one is written as an empty list.
        if (solution && !WriteSolution(out, *solution)) return bmp::StreamResult::SinkFailed;
        out << "\n}\n";
        return out.Flush() ? bmp::StreamResult::Written : bmp::StreamResult::SinkFailed;
    } catch (const std::bad_alloc&) {
        // The sink may already hold the first part of the document by now.
        return bmp::StreamResult::OutOfMemory;
    }
}

} // namespace mazedata
