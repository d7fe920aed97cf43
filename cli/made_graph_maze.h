#pragma once

#include <cstdint>

#include "cli/made_maze.h"
#include "shape/shaped_maze.h"

namespace cli {

// A maze over a graph of cells as halvek-cli makes it: another shape, a
// mask, thick walls or doors named as shapes name them.
class MadeGraphMaze : public MadeMaze {
public:
    // Makes the maze as MakeShapedMaze does, its solution found with it
    // when the request says it will be asked for.
    static Making Make(const MakingRequest& request);

    MadeGraphMaze(const CliOptions& options, std::uint32_t seed, shape::ShapedMaze made);
    MadeGraphMaze(const MadeGraphMaze&) = delete;
    MadeGraphMaze& operator=(const MadeGraphMaze&) = delete;

    // The solution was found as the maze was made.
    bool Solve() override { return true; }
    bool Figure() override;
    mazedata::JsonMembers Facts() const override { return facts_; }
    bool ShowsSolution() const override;
    bmp::StreamResult StreamData(OutputFormat format, const bmp::ByteSink& sink) const override;
    PictureScene Scene() const override;
    std::unique_ptr<platform::BandSource> Bands() const override;

private:
    const CliOptions& options_;
    std::uint32_t seed_;
    shape::ShapedMaze made_;
    shape::ShapeScene scene_;  // over made_, which stays where it is
    mazedata::JsonMembers facts_;
};

// The maze `options` ask for as MakeShapedMaze takes it, with `seed`, its
// solution found when `findsSolution`.
shape::ShapedMazeRequest ShapedRequestOf(const CliOptions& options, std::uint32_t seed, bool findsSolution);

} // namespace cli
