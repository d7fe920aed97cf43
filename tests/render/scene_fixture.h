/*
 * Turns a short description of a maze into a carved, solved and drawable one for the tests.
 * SceneFixture carves first, then solves between the doors, then builds a scene that points at its
 * own maze.
 */
#pragma once

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "maze/carve_maze.h"
#include "maze/solution_path.h"
#include "render/maze_scene.h"

namespace testing_support {

struct SceneCase {
    maze::MazeParameters parameters;
    std::uint32_t seed;
    maze::Doors doors;
    bool solution;
};

inline std::ostream& operator<<(std::ostream& out, const SceneCase& c) {
    // The test framework prints a failing case through this, for example "1000x1000 px, 100x100
    // cells, seed 3". Doors that are not set are left out.
    out << c.parameters.m_nWidth << "x" << c.parameters.m_nHeight << " px, " << c.parameters.m_nCols << "x"
        << c.parameters.m_nRows << " cells, seed " << c.seed;
    if (c.doors.entrance) out << ", from " << maze::NameOf(c.doors.entrance->side) << ":" << c.doors.entrance->index;
    if (c.doors.exit) out << ", to " << maze::NameOf(c.doors.exit->side) << ":" << c.doors.exit->index;
    return out << (c.solution ? ", solution" : "");
}

// A carved maze, its solution and the scene made of them, kept together.
struct SceneFixture {
    explicit SceneFixture(const SceneCase& c) {
        const auto& p = c.parameters;
        maze::CarveOutcome outcome = maze::Carve(p.m_nCols, p.m_nRows, c.seed);
        EXPECT_EQ(outcome.result, maze::CarveResult::Done);
        carved.emplace(std::move(*outcome.maze));
        solution = maze::Solve(*carved, c.doors);
        // The scene holds a pointer to the maze inside this object, so the fixture must outlive it
        // and stay where it was built.
        scene = {&*carved, p, {c.doors, {}}};
        // The path is solved in every case but drawn only on request.
        if (c.solution) scene.marks.solution = solution.cells;
    }

    std::optional<maze::CarvedMaze> carved;
    maze::Solution solution;
    render::MazeScene scene;
};

} // namespace testing_support
