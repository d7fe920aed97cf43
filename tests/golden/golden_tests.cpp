/*
 * Guards the command-line maze program against drift: each pin is run twice in the suite's shared
 * temporary folder, once for the list of openings and once for the bitmap, and the FNV-1a hash of
 * each output must equal the pinned number. The suite's set-up writes the mask image into that
 * folder before the first pin runs, because some pins read it. Each table row becomes its own test
 * with a name made from its options, so one changed maze is reported by itself and the rest still
 * run.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <string>

#include "tests/cli/cli_run.h"
#include "tests/golden/golden_mask.h"

namespace {

// A maze pinned as halvek-cli made it when the pin was written: the hash of
// its openings in carving order (braid openings after) and of its bitmap,
// with the solution where asked. No change to the program may alter one; a
// new pin is added, never an old one edited.
struct Pinned {
    // Options common to both runs; the test appends the ones that choose the output. Some pins
    // leave out --algorithm or the picture size, so they also hold the program's defaults in
    // place: changing a default changes those mazes. The -s values 3000000000 and 4000000000 lie
    // above 2147483647, the largest signed 32-bit integer, so they also catch a number read into
    // too narrow a type. A plain pointer to a literal keeps the struct usable in a constexpr
    // table, and the text lives as long as the program.
    const char* arguments;
    // Hash of the text printed with --openings. It depends on the order of carving as well as on
    // the result, which the picture cannot show: the seven hex pins with one column and nine rows
    // share a single picture hash, yet their openings give six different hashes.
    std::uint64_t openings;
    // Hash of the bitmap bytes. It covers what the openings do not tell, such as the doors and the
    // drawn solution: the two circle pins with seven rows and -s 21 have the same openings hash,
    // but their pictures differ because they ask for different entrances and exits and only one
    // asks for the solution.
    std::uint64_t picture;
};

// clang-format off
constexpr Pinned kPinned[] = {
    {"--algorithm backtracker --cols 12 --rows 9 --width 120 --height 90 -s 1", 0x6bb5ee6e02d71f7aull, 0x3c2cc2e8169e4038ull},
    {"--algorithm backtracker --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0x7813141521af80e3ull, 0xa8bddb95ea066c15ull},
    {"--algorithm backtracker --cols 1 --rows 7 --width 10 --height 70 -s 5", 0xe7b8f5ab09cf4a46ull, 0xfcc62304a40dbad2ull},
    {"--algorithm backtracker --cols 200 --rows 200 -s 9", 0x76ebe616c60d4778ull, 0x32cc48f98e20c1e9ull},
    {"--algorithm prim --cols 12 --rows 9 --width 120 --height 90 -s 1", 0xdfece6806ee46b4bull, 0x9a84a75860500928ull},
    {"--algorithm prim --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0x727a27e0f62c4593ull, 0x64e3299489b55a45ull},
    {"--algorithm prim --cols 1 --rows 7 --width 10 --height 70 -s 5", 0x2711dde8f43d03e0ull, 0xd1b5ecff171051d2ull},
    {"--algorithm prim --cols 200 --rows 200 -s 9", 0x0a8a465a925aa67eull, 0x25a9a1b6153d6e98ull},
    {"--algorithm kruskal --cols 12 --rows 9 --width 120 --height 90 -s 1", 0xa8a0c1ca984faf27ull, 0x70635727fcae3ad8ull},
    {"--algorithm kruskal --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0xec067c63020a189full, 0xed821bccea8a660cull},
    {"--algorithm kruskal --cols 1 --rows 7 --width 10 --height 70 -s 5", 0x39c82ffb75065feeull, 0xfcc62304a40dbad2ull},
    {"--algorithm kruskal --cols 200 --rows 200 -s 9", 0x23e88d0e6fa0c002ull, 0x4b4734c1fcb80d69ull},
    {"--algorithm wilson --cols 12 --rows 9 --width 120 --height 90 -s 1", 0x5f88bf189cd259e6ull, 0x288508d6da14d298ull},
    {"--algorithm wilson --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0x48789de2c5676f44ull, 0x3e0a75a4d9591c95ull},
    {"--algorithm wilson --cols 1 --rows 7 --width 10 --height 70 -s 5", 0xe6f018981e62e518ull, 0x5b127a02d5e7bdd2ull},
    {"--algorithm wilson --cols 200 --rows 200 -s 9", 0x8b5b68d610d76251ull, 0x1f36f1d364a53ba8ull},
    {"--algorithm aldous-broder --cols 12 --rows 9 --width 120 --height 90 -s 1", 0x3f21a916bdb69239ull, 0xc40f4fc3471fc0b9ull},
    {"--algorithm aldous-broder --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0xf605c39796b9a5f0ull, 0x2fa942ecac6b0a25ull},
    {"--algorithm aldous-broder --cols 1 --rows 7 --width 10 --height 70 -s 5", 0x2711dde8f43d03e0ull, 0xd1b5ecff171051d2ull},
    {"--algorithm aldous-broder --cols 200 --rows 200 -s 9", 0x95aa552db980bf1full, 0x76322fb0baa81f18ull},
    {"--algorithm hunt-and-kill --cols 12 --rows 9 --width 120 --height 90 -s 1", 0x7d70c62478541aadull, 0xb9eea1b8e46032a8ull},
    {"--algorithm hunt-and-kill --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0x3e9f7484c0ab1236ull, 0xa0897913c22949b5ull},
    {"--algorithm hunt-and-kill --cols 1 --rows 7 --width 10 --height 70 -s 5", 0xe7b8f5ab09cf4a46ull, 0xfcc62304a40dbad2ull},
    {"--algorithm hunt-and-kill --cols 200 --rows 200 -s 9", 0x76ffa920fce8358full, 0x2def17a266f82ed9ull},
    {"--algorithm growing-tree --cols 12 --rows 9 --width 120 --height 90 -s 1", 0x2db4065455e80ce1ull, 0xe7af4ad5d4f74039ull},
    {"--algorithm growing-tree --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0x8b1880b50bb441b8ull, 0x636ce2e13d4985bcull},
    {"--algorithm growing-tree --cols 1 --rows 7 --width 10 --height 70 -s 5", 0x2711dde8f43d03e0ull, 0xd1b5ecff171051d2ull},
    {"--algorithm growing-tree --cols 200 --rows 200 -s 9", 0x0358ba188bb8094dull, 0xb14eb0fef26d50b9ull},
    {"--algorithm binary-tree --cols 12 --rows 9 --width 120 --height 90 -s 1", 0xab5c4246b7269bf3ull, 0xab6168e7de1272c9ull},
    {"--algorithm binary-tree --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0x1aa43bb1106bc9b1ull, 0xaf021a05c9c396b5ull},
    {"--algorithm binary-tree --cols 1 --rows 7 --width 10 --height 70 -s 5", 0x7e5350402191c1d0ull, 0x300243fd48ea54d2ull},
    {"--algorithm binary-tree --cols 200 --rows 200 -s 9", 0xce912d2411f8d0e8ull, 0xb2c9a5ebb86cb7c9ull},
    {"--algorithm sidewinder --cols 12 --rows 9 --width 120 --height 90 -s 1", 0x29c3834b4a3694c0ull, 0x3a3c8dc6c03b7db8ull},
    {"--algorithm sidewinder --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0xb6a2ff4af6f4664dull, 0x4fbf1c87359aefdcull},
    {"--algorithm sidewinder --cols 1 --rows 7 --width 10 --height 70 -s 5", 0x7e5350402191c1d0ull, 0x300243fd48ea54d2ull},
    {"--algorithm sidewinder --cols 200 --rows 200 -s 9", 0xc8279b631bdc2938ull, 0xf4fd3c24e7194228ull},
    {"--algorithm eller --cols 12 --rows 9 --width 120 --height 90 -s 1", 0xcbf332b177553ad5ull, 0x206770a3e514b198ull},
    {"--algorithm eller --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0x77b6976a89c82eebull, 0xac4b4808e026bf35ull},
    {"--algorithm eller --cols 1 --rows 7 --width 10 --height 70 -s 5", 0xe7b8f5ab09cf4a46ull, 0xfcc62304a40dbad2ull},
    {"--algorithm eller --cols 200 --rows 200 -s 9", 0x570150769b4866b2ull, 0xd3feca3abd5c4839ull},
    {"--algorithm division --cols 12 --rows 9 --width 120 --height 90 -s 1", 0x66dfbc07ef453789ull, 0xe741a0aef16b3f99ull},
    {"--algorithm division --cols 31 --rows 17 --width 310 --height 170 -s 4000000000", 0x92190b1759797ad2ull, 0x074aeb726ac3d725ull},
    {"--algorithm division --cols 1 --rows 7 --width 10 --height 70 -s 5", 0xe7b8f5ab09cf4a46ull, 0xfcc62304a40dbad2ull},
    {"--algorithm division --cols 200 --rows 200 -s 9", 0x1dd2b348f7c1412full, 0xbbd022b5c1fc8b08ull},
    {"--shape hex --algorithm backtracker --cols 9 --rows 7 --width 180 --height 140 -s 2", 0xd18de4f31cb4a568ull, 0xea13c872a2ff7e49ull},
    {"--shape hex --algorithm backtracker --cols 60 --rows 40 -s 3000000000", 0x0cd88053ace72519ull, 0x5bdd2b786f725348ull},
    {"--shape hex --algorithm backtracker --cols 1 --rows 9 --width 20 --height 160 -s 6", 0xb72b7a6f946f62a5ull, 0x4709e0626d714929ull},
    {"--shape hex --algorithm prim --cols 9 --rows 7 --width 180 --height 140 -s 2", 0x3a62c7c99457c803ull, 0xec0678a2a4d100f9ull},
    {"--shape hex --algorithm prim --cols 60 --rows 40 -s 3000000000", 0x7cace8a1871b6235ull, 0x859132d0815cecc9ull},
    {"--shape hex --algorithm prim --cols 1 --rows 9 --width 20 --height 160 -s 6", 0xf65f5b144cf8cd11ull, 0x4709e0626d714929ull},
    {"--shape hex --algorithm kruskal --cols 9 --rows 7 --width 180 --height 140 -s 2", 0xcb72c3ff69c0221full, 0x0cfe23150d840e68ull},
    {"--shape hex --algorithm kruskal --cols 60 --rows 40 -s 3000000000", 0x59faa72a1d5dd863ull, 0x9463c5606fd85cd9ull},
    {"--shape hex --algorithm kruskal --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x56e16d382289c4b5ull, 0x4709e0626d714929ull},
    {"--shape hex --algorithm wilson --cols 9 --rows 7 --width 180 --height 140 -s 2", 0x83af2065824c5019ull, 0x9d72f4853098bab9ull},
    {"--shape hex --algorithm wilson --cols 60 --rows 40 -s 3000000000", 0x8803ff8567fa2cb6ull, 0x02a3e13bf663ae99ull},
    {"--shape hex --algorithm wilson --cols 1 --rows 9 --width 20 --height 160 -s 6", 0xc34238951d846ba9ull, 0x4709e0626d714929ull},
    {"--shape hex --algorithm aldous-broder --cols 9 --rows 7 --width 180 --height 140 -s 2", 0x41f407264ac1c31aull, 0x613d422662f55f39ull},
    {"--shape hex --algorithm aldous-broder --cols 60 --rows 40 -s 3000000000", 0x99ad313e55bc043full, 0x576c71eaba73c4b8ull},
    {"--shape hex --algorithm aldous-broder --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x6e08184e47c37e21ull, 0x4709e0626d714929ull},
    {"--shape hex --algorithm hunt-and-kill --cols 9 --rows 7 --width 180 --height 140 -s 2", 0x86c9c05c0a713334ull, 0xf23432394f878b49ull},
    {"--shape hex --algorithm hunt-and-kill --cols 60 --rows 40 -s 3000000000", 0xdd909a704fb8ec21ull, 0xe7356636a648af78ull},
    {"--shape hex --algorithm hunt-and-kill --cols 1 --rows 9 --width 20 --height 160 -s 6", 0xb72b7a6f946f62a5ull, 0x4709e0626d714929ull},
    {"--shape hex --algorithm growing-tree --cols 9 --rows 7 --width 180 --height 140 -s 2", 0x6ea3f27718e79bb4ull, 0x6ada260343adf9a9ull},
    {"--shape hex --algorithm growing-tree --cols 60 --rows 40 -s 3000000000", 0xe1d39349bd266998ull, 0x64b3ecf3d7a65ba9ull},
    {"--shape hex --algorithm growing-tree --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x80976b8471119d81ull, 0x4709e0626d714929ull},
    {"--shape triangle --algorithm backtracker --cols 9 --rows 7 --width 180 --height 140 -s 2", 0xee11be1b4fbb90d3ull, 0xdf1117b1537a8349ull},
    {"--shape triangle --algorithm backtracker --cols 60 --rows 40 -s 3000000000", 0x017c3f1ee3865ac3ull, 0x98eb30c9647177d9ull},
    {"--shape triangle --algorithm backtracker --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x2bf4a4550d488335ull, 0xec1925ed9fef0f99ull},
    {"--shape triangle --algorithm prim --cols 9 --rows 7 --width 180 --height 140 -s 2", 0xe1c7ab3eed4f504bull, 0x7b6217afc44e94f8ull},
    {"--shape triangle --algorithm prim --cols 60 --rows 40 -s 3000000000", 0xc266185aed1e769dull, 0xe7a8134689248759ull},
    {"--shape triangle --algorithm prim --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x36f9afe2d16ed355ull, 0xec1925ed9fef0f99ull},
    {"--shape triangle --algorithm kruskal --cols 9 --rows 7 --width 180 --height 140 -s 2", 0x6f6f3f3eb4cf5283ull, 0x46d2610b78721858ull},
    {"--shape triangle --algorithm kruskal --cols 60 --rows 40 -s 3000000000", 0xfdb61c717ff28195ull, 0x26631f397458b919ull},
    {"--shape triangle --algorithm kruskal --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x91d04e7683c260f5ull, 0xec1925ed9fef0f99ull},
    {"--shape triangle --algorithm wilson --cols 9 --rows 7 --width 180 --height 140 -s 2", 0xbc0febf59cde2e25ull, 0x5d07bc81eb331219ull},
    {"--shape triangle --algorithm wilson --cols 60 --rows 40 -s 3000000000", 0x8e51860f93a3590dull, 0x2619510bbb243959ull},
    {"--shape triangle --algorithm wilson --cols 1 --rows 9 --width 20 --height 160 -s 6", 0xd83c066bd92ea56dull, 0xec1925ed9fef0f99ull},
    {"--shape triangle --algorithm aldous-broder --cols 9 --rows 7 --width 180 --height 140 -s 2", 0xcb7fa2e1e9290d14ull, 0x7e3eb5f15b3917c8ull},
    {"--shape triangle --algorithm aldous-broder --cols 60 --rows 40 -s 3000000000", 0x858c124a4129f03aull, 0x84a8a96a012b16c8ull},
    {"--shape triangle --algorithm aldous-broder --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x36f9afe2d16ed355ull, 0xec1925ed9fef0f99ull},
    {"--shape triangle --algorithm hunt-and-kill --cols 9 --rows 7 --width 180 --height 140 -s 2", 0x3bd4f05c3fcda829ull, 0xf9539d5b0b2e8209ull},
    {"--shape triangle --algorithm hunt-and-kill --cols 60 --rows 40 -s 3000000000", 0x8ef87ecc761bfe21ull, 0xdee778d98d005859ull},
    {"--shape triangle --algorithm hunt-and-kill --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x2bf4a4550d488335ull, 0xec1925ed9fef0f99ull},
    {"--shape triangle --algorithm growing-tree --cols 9 --rows 7 --width 180 --height 140 -s 2", 0xba7b8bd089a302f9ull, 0xcb90542e1731b5a8ull},
    {"--shape triangle --algorithm growing-tree --cols 60 --rows 40 -s 3000000000", 0xc8df46f36871a131ull, 0xf055438b257eac89ull},
    {"--shape triangle --algorithm growing-tree --cols 1 --rows 9 --width 20 --height 160 -s 6", 0x36f9afe2d16ed355ull, 0xec1925ed9fef0f99ull},
    {"--shape circle --algorithm backtracker --rows 3 --width 120 --height 120 -s 2", 0xdcca9c64d1bdf4b5ull, 0xc8a80ed4c0e688d0ull},
    {"--shape circle --algorithm backtracker --rows 12 -s 3000000000", 0x2adbf2d6c2e40cfcull, 0x3200083245496dd8ull},
    {"--shape circle --algorithm backtracker --rows 1 --width 40 --height 40 -s 6", 0x746cc7afb1da3211ull, 0xdb814da95afd2d24ull},
    {"--shape circle --algorithm prim --rows 3 --width 120 --height 120 -s 2", 0x3b7d32cb2c4f2251ull, 0xe7172ce5a70a14a1ull},
    {"--shape circle --algorithm prim --rows 12 -s 3000000000", 0x1fbe598f63391157ull, 0x51a8744f2a4e22a9ull},
    {"--shape circle --algorithm prim --rows 1 --width 40 --height 40 -s 6", 0xb2b04d5cece88d5eull, 0xc96fe6eb63b6fa94ull},
    {"--shape circle --algorithm kruskal --rows 3 --width 120 --height 120 -s 2", 0x021f86f6f39576f9ull, 0x75efbcacf1a95a20ull},
    {"--shape circle --algorithm kruskal --rows 12 -s 3000000000", 0xb5362d27e1be17caull, 0x139acbd889125d88ull},
    {"--shape circle --algorithm kruskal --rows 1 --width 40 --height 40 -s 6", 0xf32b8abdb269c2a8ull, 0x74b6290553c6eb44ull},
    {"--shape circle --algorithm wilson --rows 3 --width 120 --height 120 -s 2", 0x5efc79d22a0570e1ull, 0x337cadbb9e4b87d0ull},
    {"--shape circle --algorithm wilson --rows 12 -s 3000000000", 0x5a83c71dc8a137d2ull, 0x4fd2a5dac15e77b9ull},
    {"--shape circle --algorithm wilson --rows 1 --width 40 --height 40 -s 6", 0x5586433b759f3844ull, 0x75bca0d3ceb83e94ull},
    {"--shape circle --algorithm aldous-broder --rows 3 --width 120 --height 120 -s 2", 0x2caba0d65ff8cd61ull, 0x24b4d949483e39a0ull},
    {"--shape circle --algorithm aldous-broder --rows 12 -s 3000000000", 0x20e0d9ff39c256b5ull, 0x3dbdb11f5e5811a9ull},
    {"--shape circle --algorithm aldous-broder --rows 1 --width 40 --height 40 -s 6", 0xd4ccfe99f1e55b14ull, 0x948e8b5f03d4480dull},
    {"--shape circle --algorithm hunt-and-kill --rows 3 --width 120 --height 120 -s 2", 0x6d7fbca3c7059fceull, 0x11426b45132ec6a1ull},
    {"--shape circle --algorithm hunt-and-kill --rows 12 -s 3000000000", 0x2f7289d00763664bull, 0x36c3b3e00e4d2599ull},
    {"--shape circle --algorithm hunt-and-kill --rows 1 --width 40 --height 40 -s 6", 0x746cc7afb1da3211ull, 0xdb814da95afd2d24ull},
    {"--shape circle --algorithm growing-tree --rows 3 --width 120 --height 120 -s 2", 0x8038890af6ea6b6cull, 0x6cd82315bac55d71ull},
    {"--shape circle --algorithm growing-tree --rows 12 -s 3000000000", 0x3521f110070e4927ull, 0x222264bd20e28ec9ull},
    {"--shape circle --algorithm growing-tree --rows 1 --width 40 --height 40 -s 6", 0x4a447141dc36884aull, 0xded831799c1f3dadull},
    {"--shape hex --algorithm backtracker --cols 200 --rows 180 -s 11", 0x76e6a71796e320c0ull, 0x027daf9fe9b752c9ull},
    {"--shape hex --algorithm wilson --cols 200 --rows 180 -s 11", 0x696269902bd64037ull, 0x2ce20585ed22c8f8ull},
    {"--shape hex --algorithm prim --cols 200 --rows 180 -s 11", 0xa732f96308b8f81bull, 0x81346a4720fb8c98ull},
    {"--mask mask.bmp --cols 24 --rows 18 --width 240 --height 180 -s 3", 0x8bd03c9e63074199ull, 0xb08e581f2ec5ab2aull},
    {"--mask mask.bmp --algorithm prim --cols 24 --rows 18 --width 240 --height 180 -s 3 --braid 0.5 --solution", 0x5fa4c359cc712c7dull, 0x115bf4d191bc9e91ull},
    {"--mask mask.bmp --shape hex --algorithm kruskal --cols 20 --rows 16 -s 4", 0xb57bdb1617659befull, 0x1aeb36058b588bd9ull},
    {"--mask mask.bmp --shape triangle --algorithm wilson --cols 20 --rows 16 -s 4 --solution", 0xe1db2b27ddba15f5ull, 0x3e0127be4b444ca6ull},
    {"--mask mask.bmp --shape circle --algorithm hunt-and-kill --rows 9 -s 4 --solution", 0x586b5544b304af75ull, 0xd7c2e0f355b675c5ull},
    {"--mask-text 迷 --cols 30 --rows 30 --width 300 --height 300 -s 7 --solution", 0x0205589fcb67bfa4ull, 0xfad3187d10bbfd26ull},
    {"--mask-text AB --shape hex --algorithm growing-tree --cols 40 --rows 20 -s 8", 0x9d2f472fed9f5176ull, 0xe0390710deeca409ull},
    {"--cols 20 --rows 15 --width 200 --height 150 -s 12 --braid 0.5", 0x661f14efbc80b2e6ull, 0xdce6e59441b088d1ull},
    {"--cols 20 --rows 15 --width 200 --height 150 -s 12 --braid 0.4 --solution", 0xc3e6f40117980843ull, 0x930c26d5902ce6faull},
    {"--algorithm kruskal --cols 20 --rows 15 --width 200 --height 150 -s 13 --braid 1 --solution", 0xf219dbfce7dbc5acull, 0x9134c615d2a5c4aaull},
    {"--algorithm eller --cols 20 --rows 15 --width 200 --height 150 -s 13 --braid 0.3 --entrance top:0 --exit bottom:19 --solution", 0x75d40a8663bb8db3ull, 0x5b4b8d259653517bull},
    {"--shape hex --algorithm prim --cols 15 --rows 12 -s 14 --braid 0.3 --solution", 0xc83e330b04377fafull, 0x56295eb62b35d975ull},
    {"--shape triangle --cols 15 --rows 12 -s 15 --braid 0.5 --solution", 0x164ca2c2e1e6f4ebull, 0x2231dbcc2a73ebbbull},
    {"--shape circle --algorithm wilson --rows 8 -s 16 --braid 0.6 --solution", 0xc059e7b9e4cd1c22ull, 0x85d7231cad1bdbb3ull},
    {"--cols 16 --rows 12 --width 160 --height 120 -s 17 --entrance top:3 --exit right:5 --solution", 0x92038f2d29fbe003ull, 0x3cea759e07ac4cc8ull},
    {"--cols 16 --rows 12 --width 160 --height 120 -s 18 --entrance left:0 --exit bottom:11", 0x6370f9856fe038f3ull, 0xb3081ea583b329d3ull},
    {"--cols 16 --rows 12 --width 160 --height 120 -s 18 --entrance outer:7 --exit outer:40 --solution", 0xb10369918cc50cedull, 0x2a394f91a781b4edull},
    {"--shape hex --cols 12 --rows 10 -s 19 --entrance outer:0 --exit outer:10 --solution", 0x0ba19c7f3918b089ull, 0x507d4e3abe83618bull},
    {"--shape triangle --cols 12 --rows 10 -s 20 --entrance outer:2 --exit outer:17 --solution", 0xa8127eb1a248c9ccull, 0xfa2850c164128f58ull},
    {"--shape circle --rows 7 -s 21 --entrance centre --exit outer:3 --solution", 0xff7bc23ba94345d0ull, 0xaf7b05d5f1c5f52full},
    {"--shape circle --rows 7 -s 21 --entrance outer:1 --exit outer:20", 0xff7bc23ba94345d0ull, 0x4f0857d71cff6989ull},
    {"--cols 25 --rows 20 --width 250 --height 200 -s 22 --doors longest --solution", 0xb9ce82f1b8147c12ull, 0x48d46db9d951e58bull},
    {"--algorithm prim --cols 25 --rows 20 --width 250 --height 200 -s 23 --doors longest", 0xad5b64a37e689452ull, 0xf133cc4ec2a2f560ull},
    {"--algorithm sidewinder --cols 30 --rows 1 --width 300 --height 10 -s 24 --doors longest --solution", 0x2cb4352feb1a0ca7ull, 0x488082f24ee29781ull},
    {"--cols 10 --rows 8 --width 300 --height 240 -s 25 --wall 3 --solution", 0xea8b2fb89ad98056ull, 0x2cc8c3a9cb350ef2ull},
    {"--shape hex --cols 10 --rows 8 --width 300 --height 240 -s 26 --wall 4 --entrance outer:0 --exit outer:20 --solution", 0xbebeacd40cf5be1bull, 0x9e30c0ccf0459902ull},
    {"--cols 10 --rows 8 --width 300 --height 240 -s 27 --wall 3 --braid 0.5 --solution", 0x719ce301106bac4eull, 0x383d417d37f538caull},
};
// clang-format on

// FNV-1a, 64 bits: enough to tell two mazes apart, and simple enough to
// recompute anywhere.
std::uint64_t Hash(const std::string& bytes) {
    // The standard 64-bit offset basis. Starting from a value other than zero matters, because
    // from zero any leading zero bytes would leave the hash at zero and go unnoticed. Empty input
    // returns this basis unchanged; no pin holds that number, so a run that succeeds but prints
    // nothing still fails.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes) {
        // The cast keeps the result the same on every platform. Where char is signed, a byte of
        // 0xFF would otherwise widen to 64 one-bits and flip the whole hash instead of its lowest
        // eight bits. Bitmaps are full of such bytes, so without the cast the pins would hold only
        // for one signedness of char.
        hash ^= static_cast<unsigned char>(byte);
        // The multiplication comes after the exclusive or; the other order is FNV-1, which gives
        // different numbers and would break every pin. The prime is 2 to the power 40 plus 435, so
        // each byte reaches the high bits as well as the low ones. Overflow is intended and well
        // defined, since unsigned arithmetic wraps modulo 2 to the power 64. As a check, the
        // single letter "a" hashes to 0xaf63dc4c8601ec8c.
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// One fixture object is made for each pin, but the folder is static and shared by them all, so the
// mask is written once and not once for each row of the table. The tests only pass the folder on
// to the program and keep no state of their own, so they may run in any order or be filtered down
// to one.
class GoldenMazes : public ::testing::TestWithParam<Pinned> {
protected:
    // gtest calls this once before the first test of the suite, and before any fixture object
    // exists, which is why it has to be static and can reach only static members.
    static void SetUpTestSuite() {
        folder_ = new testing_support::TempFolder;
        // The pins that pass --mask name this file as mask.bmp, so the name here must match the
        // table. Binary mode keeps the bytes exact on systems that would expand a 0x0A byte into
        // two in text mode. The stream is a temporary, so it is flushed and closed at the end of
        // this statement, before any run can open the file.
        std::ofstream(folder_->File("mask.bmp"), std::ios::binary) << golden::MaskBitmap();
    }
    static void TearDownTestSuite() {
        // Runs once after the last test of the suite, when no pin needs the folder any longer.
        // Clearing the pointer afterwards leaves no dangling address behind; when gtest repeats
        // the suite in the same process, the set-up makes a new folder and writes the mask again.
        delete folder_;
        folder_ = nullptr;
    }
    // Owned by the suite: created in the set-up, deleted in the tear-down, and valid for every
    // test body in between, which dereferences it without a check.
    static testing_support::TempFolder* folder_;
};

// The definition that the static member needs outside the class. It stays null until the set-up
// runs, so nothing may use it during static initialisation.
testing_support::TempFolder* GoldenMazes::folder_ = nullptr;

// The two outputs come from two separate runs with the same options, so the test also relies on
// the program making the same maze each time it is started.
TEST_P(GoldenMazes, KeepTheirOpeningsAndPicture) {
    const Pinned& pin = GetParam();
    // The space that opens the suffix is needed, because the pinned options end without one: "-s
    // 1" joined straight to "--openings" would be read as a single word. Everything in the
    // captured output goes into the hash, so even one extra message there would count as a change.
    const cli_test::CliRun openings = cli_test::RunCli(*folder_, std::string(pin.arguments) + " --openings -q");
    // Stops this pin when the program fails and shows its error text. Going on would compare the
    // hash of some partial or empty output and report a changed maze where the real trouble is a
    // failed run, for example a mask that could not be read.
    ASSERT_EQ(openings.status, 0) << openings.err;
    // An EXPECT and not an ASSERT, so the picture is still checked when the openings differ. The
    // pair of results helps to place a change: if only the picture fails, the carving is as it was
    // and the difference lies in the doors, the solution or the drawing.
    EXPECT_EQ(Hash(openings.out), pin.openings) << "the openings changed";
    // The bitmap is taken from the program's output and not from a file, so no pin leaves a
    // picture in the shared folder for another to pick up. The output holds zero bytes, which is
    // harmless here: Hash walks the string by its length and does not stop at a zero.
    const cli_test::CliRun picture = cli_test::RunCli(*folder_, std::string(pin.arguments) + " -o - -q");
    ASSERT_EQ(picture.status, 0) << picture.err;
    EXPECT_EQ(Hash(picture.out), pin.picture) << "the picture changed";
}

std::string PinName(const ::testing::TestParamInfo<Pinned>& info) {
    // gtest demands a unique name for each parameter. The options alone might not give one, since
    // different signs all turn into the same underscore, so the row's index comes first. The index
    // is the position in the table: a pin added at the end leaves the other names alone, while one
    // put in the middle renumbers all that follow and so breaks test filters that use those names.
    std::string name = std::to_string(info.index) + "_";
    // Test names may hold only letters, digits and underscores, so anything else becomes an
    // underscore. The first row starts "--algorithm backtracker --cols 12" and gives
    // "0___algorithm_backtracker___cols_12". The cast is needed because isalnum accepts only
    // values of an unsigned char or EOF, and the bytes of the character in the --mask-text pin may
    // be negative as plain char. Such a character gives one underscore for each of its bytes.
    for (const char c : std::string(info.param.arguments))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Without this line the parameterised test would have no cases to run. ValuesIn copies the rows,
// so a new pin needs only a new line in the table and no other change here. PinName puts the
// options into the test's name, so a failure report shows at once which command to repeat by hand;
// by default gtest would show only the index.
INSTANTIATE_TEST_SUITE_P(AllShapesAndAlgorithms, GoldenMazes, ::testing::ValuesIn(kPinned), PinName);

} // namespace
