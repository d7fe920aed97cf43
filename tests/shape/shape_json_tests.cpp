/*
 * Streams a small maze as JSON into a string, parses the text back and compares it with values
 * worked out by hand. The fixture opens the same few sides before each test, and WriteJson passes
 * graph and maze to the streaming call with a sink that collects the pieces or refuses them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "mazedata/shape_json.h"
#include "shape/rect_graph.h"

namespace shape {
namespace {

struct Written {
    bmp::StreamResult result;
    std::string text;
};

Written WriteJson(const MazeGraph& graph, const GraphMaze& maze, std::optional<std::span<const std::int32_t>> solution,
                  std::size_t refuseAfter = SIZE_MAX) {
    Written written{bmp::StreamResult::Written, {}};
    std::size_t pieces = 0;
    const bmp::ByteSink sink = [&](std::span<const std::byte> piece) {
        // The count before this piece is compared, so refuseAfter is how many pieces are accepted:
        // 0 refuses the very first.
        if (pieces++ >= refuseAfter) return false;
        written.text.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        return true;
    };
    // Member values go in as ready JSON text: the inner quotes make prim a string, the bare 7 a
    // number.
    written.result = mazedata::StreamShapeJson({{"algorithm", "\"prim\""}, {"seed", "7"}}, graph, maze, solution, sink);
    return written;
}

// A 3 × 2 grid of 10-pixel cells with the top row opened along, the middle
// column opened down and a door in the top of the first cell.
class ShapeJson : public ::testing::Test {
protected:
    RectGraph graph{maze::MazeParameters{30, 20, 3, 2}};
    GraphMaze maze = *GraphMaze::Allocate(graph);
    void SetUp() override {
        maze.Open(graph, 0, RectGraph::kRight);
        maze.Open(graph, 1, RectGraph::kRight);
        maze.Open(graph, 1, RectGraph::kDown);
        maze.Open(graph, 0, RectGraph::kUp);
    }
};

TEST_F(ShapeJson, HoldsTheGraphTheOpeningsAndTheCentres) {
    const std::int32_t path[] = {0, 1, 4};
    const Written written = WriteJson(graph, maze, std::span<const std::int32_t>(path));
    ASSERT_EQ(written.result, bmp::StreamResult::Written);
    const nlohmann::json json = nlohmann::json::parse(written.text);
    EXPECT_EQ(json["algorithm"], "prim");
    EXPECT_EQ(json["seed"], 7);
    EXPECT_EQ(json["shape"], "rect");
    EXPECT_EQ(json["cells"], 6);
    // Sides run up, right, down, left: cell 0 has 1 to its right and 3 below.
    EXPECT_EQ(json["neighbours"][0], nlohmann::json({-1, 1, 3, -1}));
    EXPECT_EQ(json["neighbours"][4], nlohmann::json({1, 5, -1, 3}));
    // Each opening appears once, from its lower-numbered cell, so {1, 4} has no twin {4, 1}.
    EXPECT_EQ(json["openings"], nlohmann::json({{0, -1}, {0, 1}, {1, 2}, {1, 4}}));
    // Cell 4 is column 1, row 1: 10 + 5 pixels into the grid, plus a margin of 15.
    EXPECT_EQ(json["centres"][4], nlohmann::json({30, 30}));
    EXPECT_EQ(json["solution"], nlohmann::json({0, 1, 4}));
    // The members come first, in the order given.
    EXPECT_LT(written.text.find("\"algorithm\""), written.text.find("\"seed\""));
    EXPECT_LT(written.text.find("\"seed\""), written.text.find("\"shape\""));
}

TEST_F(ShapeJson, LeavesOutTheSolutionWhenNoneIsAskedFor) {
    const nlohmann::json json = nlohmann::json::parse(WriteJson(graph, maze, std::nullopt).text);
    EXPECT_FALSE(json.contains("solution"));
}

TEST_F(ShapeJson, ReportsASinkThatRefuses) {
    EXPECT_EQ(WriteJson(graph, maze, std::nullopt, 0).result, bmp::StreamResult::SinkFailed);
}

} // namespace
} // namespace shape
