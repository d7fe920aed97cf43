/*
 * Streams a maze on any graph of cells as one JSON object: the given members, the shape and cell
 * count, then lists of neighbours, openings, centres and, if asked for, the solution. Each list
 * opens with the comma that parts it from the member before and leaves its last line unfinished,
 * so lists can follow one another or the closing brace. A refusal by the sink stops the lists
 * after it too.
 */
#include "mazedata/shape_json.h"

#include <new>

#include "mazedata/text_sink.h"

namespace mazedata {

namespace {

// Lists one item a cell, `perLine` to a line, each written by `item`;
// false once the sink has refused a piece.
template <class Item>
bool WriteList(TextSink& out, std::string_view key, std::int64_t count, int perLine, Item&& item) {
    out << ",\n  \"" << key << "\": [";
    for (std::int64_t i = 0; i < count; ++i) {
        // With 4 to a line, items 0, 4 and 8 start new lines, and the comma goes before an item so
        // that none trails the last.
        out << (i == 0 ? "\n    " : i % perLine == 0 ? ",\n    " : ", ");
        item(i);
        if (!out.FlushIfFull()) return false;
    }
    out << (count == 0 ? "]" : "\n  ]");
    return true;
}

// Neighbours are written in side order, outer sides included, so a place in a cell's list is the
// side's number.
bool WriteNeighbours(TextSink& out, const shape::MazeGraph& graph) {
    return WriteList(out, "neighbours", graph.cellCount(), 4, [&](std::int64_t i) {
        const auto cell = static_cast<std::int32_t>(i);
        out << '[';
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            if (side > 0) out << ", ";
            out.Number(graph.Neighbour(cell, side));
        }
        out << ']';
    });
}

// The open walls in cell order, each once: from its lower cell, or from its
// cell alone for a door.
bool WriteOpenings(TextSink& out, const shape::MazeGraph& graph, const shape::GraphMaze& maze) {
    out << ",\n  \"openings\": [";
    std::int64_t written = 0;
    for (std::int32_t cell = 0; cell < graph.cellCount(); ++cell) {
        // A cell with no open side has nothing to list, so its sides need not be walked.
        if (maze.OpenSides(cell) == 0) continue;
        for (int side = 0; side < graph.SideCount(cell); ++side) {
            if (!maze.IsOpen(cell, side)) continue;
            const std::int32_t other = graph.Neighbour(cell, side);
            // An opening between cells 3 and 7 is written as [3, 7] on reaching 3 and skipped on
            // reaching 7. A door has no second cell to list it, so kOutside is tested apart from
            // the order.
            if (other != shape::MazeGraph::kOutside && other < cell) continue;
            // Breaks lines by the openings written, not by cells, since a cell may add several or
            // none.
            out << (written == 0 ? "\n    " : written % 8 == 0 ? ",\n    " : ", ") << '[';
            out.Number(cell) << ", ";
            out.Number(other) << ']';
            ++written;
        }
        if (!out.FlushIfFull()) return false;
    }
    out << (written == 0 ? "]" : "\n  ]");
    return true;
}

} // namespace

bmp::StreamResult StreamShapeJson(const JsonMembers& members, const shape::MazeGraph& graph, const shape::GraphMaze& maze,
                                  std::optional<std::span<const std::int32_t>> solution, const bmp::ByteSink& sink) {
    try {
        TextSink out(sink);
        out << "{\n";
        WriteLeadingMembers(out, members);
        out << "  \"shape\": \"" << graph.name() << "\",\n  \"cells\": ";
        out.Number(graph.cellCount());
        // The && keeps later lists from being started once one has failed.
        bool written = WriteNeighbours(out, graph) && WriteOpenings(out, graph, maze);
        written = written && WriteList(out, "centres", graph.cellCount(), 4, [&](std::int64_t i) {
            const shape::Point centre = graph.Centre(static_cast<std::int32_t>(i));
            out << '[' << NumberJson(centre.x) << ", " << NumberJson(centre.y) << ']';
        });
        if (written && solution)
            written = WriteList(out, "solution", std::ssize(*solution), 16,
                                [&](std::int64_t i) { out.Number((*solution)[static_cast<std::size_t>(i)]); });
        if (!written) return bmp::StreamResult::SinkFailed;
        out << "\n}\n";
        // The last flush can be refused as well, so the document counts as written only after it.
        return out.Flush() ? bmp::StreamResult::Written : bmp::StreamResult::SinkFailed;
    } catch (const std::bad_alloc&) {
        return bmp::StreamResult::OutOfMemory;
    }
}

} // namespace mazedata
