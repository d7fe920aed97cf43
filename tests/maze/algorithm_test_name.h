#pragma once

#include <string>

#include "maze/carve/algorithm.h"

// An algorithm's command-line name as a test name can carry it.
inline std::string AlgorithmTestName(maze::Algorithm algorithm) {
    std::string name(maze::InfoOf(algorithm).name);
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}
