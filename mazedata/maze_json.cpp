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

// The members of StatsJson, each on its line; in a document, where the
// maze's rows follow, without the cell count and with a comma after the last.
void WriteMembers(TextSink& out, const MazeFacts& facts, bool document) {
    const bool cellCount = !document;
    const maze::MazeStats& s = facts.stats;
    const auto member = [&out](std::string_view key, const std::string& value, bool more = true) {
        out << "  \"" << key << "\": " << value << (more ? ",\n" : "\n");
    };
    member("algorithm", std::string(1, '"').append(facts.algorithm).append(1, '"'));
    member("seed", std::to_string(facts.seed));
    member("cols", std::to_string(s.cols));
    member("rows", std::to_string(s.rows));
    member("braid", NumberJson(facts.braid));
    if (cellCount) member("cells", std::to_string(s.cells));
    member("openings", std::to_string(s.openings));
    member("dead_ends", std::to_string(s.deadEnds));
    member("junctions", std::to_string(s.junctions));
    member("solution_length", std::to_string(s.solutionLength));
    member("entrance", DoorJson(s.doors.entrance));
    member("exit", DoorJson(s.doors.exit));
    member("solution_turns", std::to_string(s.solutionTurns));
    member("decisions", std::to_string(s.decisions));
    member("longest_false_branch", std::to_string(s.longestFalseBranch), document);
}

bool WriteCells(TextSink& out, maze::CellRowSource& rows, const maze::Doors& doors) {
    constexpr char kHex[] = "0123456789abcdef";
    OpenSideRows sides(rows, doors);
    out << "  \"cells\": [\n";
    for (std::int32_t r = 0; r < rows.rows(); ++r) {
        out << "    \"";
        for (const std::uint8_t open : sides.Next()) out << kHex[open];
        out << (r + 1 < rows.rows() ? "\",\n" : "\"\n");
        if (!out.FlushIfFull()) return false;
    }
    out << "  ]";
    return true;
}

bool WriteSolution(TextSink& out, std::span<const std::int32_t> solution) {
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

std::string StatsJson(const MazeFacts& facts) {
    std::string text;
    const bmp::ByteSink gather = [&text](std::span<const std::byte> piece) {
        text.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        return true;
    };
    TextSink out(gather);
    out << "{\n";
    WriteMembers(out, facts, false);
    out << "}\n";
    out.Flush();
    return text;
}

bmp::StreamResult StreamJson(const MazeFacts& facts, maze::CellRowSource& rows,
                             std::optional<std::span<const std::int32_t>> solution, const bmp::ByteSink& sink) {
    try {
        TextSink out(sink);
        out << "{\n";
        WriteMembers(out, facts, true);
        if (!WriteCells(out, rows, facts.stats.doors)) return bmp::StreamResult::SinkFailed;
        if (solution && !WriteSolution(out, *solution)) return bmp::StreamResult::SinkFailed;
        out << "\n}\n";
        return out.Flush() ? bmp::StreamResult::Written : bmp::StreamResult::SinkFailed;
    } catch (const std::bad_alloc&) {
        return bmp::StreamResult::OutOfMemory;
    }
}

} // namespace mazedata
