/*
 * Times four maze algorithms twice over, once through the library's CarveWith and once as plain C
 * loops. One table pairs each algorithm with its plain function, and the index into it is the
 * benchmark argument, so both benchmarks run the same cases in the same order. In the plain
 * versions a bit is stored in the cell an opening leads into and names the direction of travel:
 * going up from a cell sets kUp in the cell above it.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_pictures.h"
#include "maze/carve/algorithm.h"
#include "maze/carved_maze.h"

// The algorithms that carve row by row against the yardstick of each
// written as plain C, on the same kind of table (one byte a cell, a bit for
// the side an opening entered by) with the same generator, side by side in
// one run: "halvek" rows through CarveWith as halvek-cli calls it without
// --openings, "plain" rows the C. Both carve 4096 × 4096 cells into fresh
// memory each time.

namespace {

constexpr int kSide = 4096;
enum : unsigned char { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

// The state wraps modulo 2^32 and Next returns its bits 16 to 30, a value from 0 to 32767. From
// state 1 the new state is 2745024 and the result 41.
struct Lcg {
    unsigned state;
    int Next() {
        state = state * 214013u + 2531011u;
        return (int)((state >> 16) & 0x7FFF);
    }
    int Half() { return Next() & 1; }
    // n must be above zero. The carvers pass at most 4096 here, well within the 32768 values Next
    // can give.
    int Below(int n) { return Next() % n; }
};

// The coin is drawn only where both ways are possible: the top row can only go right, the last
// column only up, and the top right corner opens nothing. That leaves cols × rows - 1 openings,
// one for each other cell.
void PlainBinaryTree(unsigned char* t, int cols, int rows, unsigned seed) {
    Lcg r{seed};
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const long p = (long)row * cols + col;
            const int canUp = row > 0, canRight = col < cols - 1;
            if (!canUp && !canRight) continue;
            if (canUp && (!canRight || r.Half())) t[p - cols] |= kUp;
            else t[p + 1] |= kRight;
        }
}

// Row 0 becomes one corridor, since nothing lies above it. In the later rows cells are joined into
// runs, and each run gets a single opening up, so no loop can form.
void PlainSidewinder(unsigned char* t, int cols, int rows, unsigned seed) {
    Lcg r{seed};
    for (int col = 0; col + 1 < cols; ++col) t[col + 1] |= kRight;
    for (int row = 1; row < rows; ++row) {
        unsigned char* line = t + (long)row * cols;
        int start = 0;
        for (int col = 0; col < cols; ++col) {
            // The last column ends the run without drawing a coin, because there is no cell to its
            // right.
            if (col == cols - 1 || r.Half()) {
                // With start 2 and col 5, Below(4) gives 0 to 3, so the opening is in one of
                // columns 2 to 5.
                const int up = start + r.Below(col - start + 1);
                line[up - cols] |= kUp;
                start = col + 1;
            } else {
                line[col + 1] |= kRight;
            }
        }
    }
}

// Eller's in two arrays: each cell of the row is in a ring of the cells of
// its set, in order from the left, so that two neighbours are of one set
// when the right one follows the left in its ring, and joining or leaving a
// set is a splice.
void PlainEller(unsigned char* t, int cols, int rows, unsigned seed) {
    Lcg r{seed};
    std::vector<int> left(cols), right(cols);
    for (int c = 0; c < cols; ++c) left[c] = right[c] = c;
    for (int row = 0; row < rows; ++row) {
        unsigned char* line = t + (long)row * cols;
        const int last = row == rows - 1;
        for (int c = 0; c < cols; ++c) {
            // Neighbours already in one set are left closed, as joining them would make a loop.
            // The last row joins all sets that still differ, without a draw, because no later row
            // could connect them.
            if (c + 1 < cols && right[c] != c + 1 && (last || r.Half())) {
                // Puts the ring of c + 1 between c and its old follower; the old links must be
                // read before the last two lines overwrite them. If 0 and 1 are both alone, the
                // result is the ring 0, 1, 0.
                left[right[c]] = left[c + 1];
                right[left[c + 1]] = right[c];
                right[c] = c + 1;
                left[c + 1] = c;
                line[c + 1] |= kRight;
            }
            if (last) continue;
            // A cell alone in its ring must open down, or its set would be cut off from the rows
            // below. A cell that stays closed leaves the ring and begins a new set, since nothing
            // has reached the cell under it yet.
            if (left[c] != c && r.Half()) {
                left[right[c]] = left[c];
                right[left[c]] = right[c];
                left[c] = right[c] = c;
            } else {
                line[c + cols] |= kDown;
            }
        }
    }
}

struct Chamber {
    int col, row, width, height;
};

// Starts from an open field and adds walls, using a stack in place of recursion. A bit in `walls`
// closes that side of the cell, the reverse of its meaning in `t`, so the openings are written
// only once all walls stand.
void PlainDivision(unsigned char* t, int cols, int rows, unsigned seed) {
    Lcg r{seed};
    std::vector<unsigned char> walls((size_t)cols * rows, 0);
    std::vector<Chamber> stack{{0, 0, cols, rows}};
    while (!stack.empty()) {
        const Chamber ch = stack.back();
        stack.pop_back();
        if (ch.width < 2 || ch.height < 2) continue;
        const int across = ch.width != ch.height ? ch.width > ch.height : r.Half();
        const int span = across ? ch.width : ch.height, length = across ? ch.height : ch.width;
        // A span of 5 gives `before` 1 to 4, so neither part is empty. The one gap at `passage`
        // keeps the two parts connected by a single way.
        const int before = 1 + r.Below(span - 1), passage = r.Below(length);
        for (int k = 0; k < length; ++k) {
            if (k == passage) continue;
            if (across) walls[(size_t)(ch.row + k) * cols + ch.col + before - 1] |= kRight;
            else walls[(size_t)(ch.row + before - 1) * cols + ch.col + k] |= kDown;
        }
        // The left or upper part is pushed last and so divided first; this order decides which
        // random numbers each chamber gets.
        if (across) {
            stack.push_back({ch.col + before, ch.row, ch.width - before, ch.height});
            stack.push_back({ch.col, ch.row, before, ch.height});
        } else {
            stack.push_back({ch.col, ch.row + before, ch.width, ch.height - before});
            stack.push_back({ch.col, ch.row, ch.width, before});
        }
    }
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const size_t p = (size_t)row * cols + col;
            if (col + 1 < cols && !(walls[p] & kRight)) t[p + 1] |= kRight;
            if (row + 1 < rows && !(walls[p] & kDown)) t[p + cols] |= kDown;
        }
}

using PlainCarver = void (*)(unsigned char*, int, int, unsigned);

struct RowAlgorithm {
    maze::Algorithm algorithm;
    PlainCarver plain;
};

const RowAlgorithm kRowAlgorithms[] = {
    {maze::Algorithm::BinaryTree, PlainBinaryTree},
    {maze::Algorithm::Sidewinder, PlainSidewinder},
    {maze::Algorithm::Eller, PlainEller},
    {maze::Algorithm::Division, PlainDivision},
};

void BM_RowHalvek(benchmark::State& state) {
    const maze::Algorithm algorithm = kRowAlgorithms[state.range(0)].algorithm;
    state.SetLabel(std::string(maze::InfoOf(algorithm).name));
    for (auto _ : state) {
        // Allocation and release are timed along with the carving, as calloc and free are in
        // BM_RowPlain.
        std::optional<maze::CarvedMaze> carved = maze::CarvedMaze::Allocate(kSide, kSide);
        if (!carved || maze::CarveWith(algorithm, *carved, bench::kBenchSeed, {}) != maze::CarveResult::Done) {
            state.SkipWithError("carving failed");
            break;
        }
        benchmark::DoNotOptimize(carved->codes()[kSide * 7 + 3]);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t{kSide} * kSide);
}

void BM_RowPlain(benchmark::State& state) {
    const RowAlgorithm& row = kRowAlgorithms[state.range(0)];
    state.SetLabel(std::string(maze::InfoOf(row.algorithm).name));
    for (auto _ : state) {
        // The memory must be zeroed: the carvers only set bits, so a leftover one would count as
        // an opening.
        auto* table = static_cast<unsigned char*>(std::calloc(std::size_t{kSide} * kSide, 1));
        if (table == nullptr) {
            state.SkipWithError("no memory");
            break;
        }
        row.plain(table, kSide, kSide, bench::kBenchSeed);
        benchmark::DoNotOptimize(table[kSide * 7 + 3]);
        std::free(table);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t{kSide} * kSide);
}

void EveryRowAlgorithm(benchmark::internal::Benchmark* benchmark) {
    for (std::int64_t k = 0; k < std::int64_t(std::size(kRowAlgorithms)); ++k) benchmark->Arg(k);
}

BENCHMARK(BM_RowHalvek)->Apply(EveryRowAlgorithm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RowPlain)->Apply(EveryRowAlgorithm)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
