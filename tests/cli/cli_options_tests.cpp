/*
 * Feeds whole command lines to cli::ParseOptions and checks what comes back: the options, the one
 * error or the warnings. Tables drive the larger tests: Split turns a row into words, the parser
 * reads them, and the result is held against the row's expectation. Accepted lines are compared
 * through Describe, which flattens options to text, while refusals and warnings are matched word
 * for word. The last tests ask the helpers around the parser for the output's name, path and
 * format, the help and the version. The tests share no state, so their order does not matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "platform/os/replacing_file.h"

namespace {

using cli::CliOptions;
using cli::OutputFormat;

// Breaks at white space only, with none of the shell's quoting: an argument can neither hold a
// space nor be empty, and an empty line gives no words at all. Control bytes such as \x01 or \x1b
// are not white space, so they reach the parser inside their word.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string DoorText(const std::optional<maze::Door>& door) {
    return door ? std::string(maze::NameOf(door->side)) + ":" + std::to_string(door->index) : "-";
}

// Every field, so two sets of options compare whole and a failure shows both.
std::string Describe(const CliOptions& o) {
    // Equality in ReadsGoodLines is equality of this text, so a field not printed here goes
    // unchecked there. Unset values get words of their own, which keeps an absent seed ('clock')
    // apart from seed 0.
    std::ostringstream out;
    const auto& p = o.parameters;
    // std::hex stays on until std::dec; without the latter the format's number after the colours
    // would print in hex too, -1 as ffffffff. The braid keeps its sign even at zero: -0.0 prints
    // as '-0', so the row '--braid -0' demands a plain 0 from the parser.
    out << "size " << p.m_nWidth << "x" << p.m_nHeight << " cells " << p.m_nCols << "x" << p.m_nRows << " seed "
        << (o.seed ? std::to_string(*o.seed) : "clock") << " algorithm " << maze::InfoOf(o.algorithm).name
        << " depth " << o.depth << " window " << std::hex << o.windowColor << " solution-color "
        << o.solutionColor << std::dec << " output " << o.output.value_or("none") << " format "
        << (o.format ? static_cast<int>(*o.format) : -1) << " doors " << DoorText(o.doors.entrance) << " "
        << DoorText(o.doors.exit) << " braid " << o.braid << " flags" << (o.solution ? " solution" : "")
        << (o.openings ? " openings" : "") << (o.stats ? " stats" : "") << (o.longestDoors ? " longest" : "")
        << (o.quiet ? " quiet" : "") << (o.help ? " help" : "") << (o.version ? " version" : "");
    return out.str();
}

// The function edits a fresh CliOptions, so a row also demands that whatever it does not touch
// keeps its default.
struct Good {
    std::string arguments;
    std::function<void(CliOptions&)> expect;  // applied to the defaults
};

} // namespace

// Both spellings of a value, the short forms, and every option of today.
TEST(CliParser, ReadsGoodLines) {
    using maze::Door;
    using maze::Side;
    // Rows with an empty function, such as --algorithm=backtracker and --depth=32, pin the
    // defaults by naming them. Others settle a reading: --seed=012 is decimal 12, not octal 10;
    // --output=a=b.bmp splits at the first equals sign; -o -x.bmp takes a file name that starts
    // with a dash; -qs 4 joins a flag with an option that takes the next word. The row ending in
    // -h expects the default columns although the line says --cols 0.
    const Good rows[] = {
        {"", [](CliOptions&) {}},
        {"--width 300 --height 200", [](CliOptions& o) { o.parameters.m_nWidth = 300, o.parameters.m_nHeight = 200; }},
        {"--width=300 --height=0", [](CliOptions& o) { o.parameters.m_nWidth = 300, o.parameters.m_nHeight = 0; }},
        {"--width 2147483617", [](CliOptions& o) { o.parameters.m_nWidth = 2147483617; }},
        {"--cols 1 --rows=2147483647", [](CliOptions& o) { o.parameters.m_nCols = 1, o.parameters.m_nRows = INT32_MAX; }},
        {"--seed 4294967295", [](CliOptions& o) { o.seed = 4294967295u; }},
        {"-s 0", [](CliOptions& o) { o.seed = 0; }},
        {"-s7", [](CliOptions& o) { o.seed = 7; }},
        {"--seed=012", [](CliOptions& o) { o.seed = 12; }},
        {"--algorithm eller", [](CliOptions& o) { o.algorithm = maze::Algorithm::Eller; }},
        {"--algorithm=backtracker", [](CliOptions&) {}},
        {"--depth 1", [](CliOptions& o) { o.depth = 1; }},
        {"--depth=32", [](CliOptions&) {}},
        {"--window-color 3366cc", [](CliOptions& o) { o.windowColor = platform::Rgb(0x33, 0x66, 0xCC); }},
        {"--solution-color=1E90FF", [](CliOptions& o) { o.solutionColor = platform::Rgb(0x1E, 0x90, 0xFF); }},
        {"--output m.png", [](CliOptions& o) { o.output = "m.png"; }},
        {"-o m.png", [](CliOptions& o) { o.output = "m.png"; }},
        {"--output=a=b.bmp", [](CliOptions& o) { o.output = "a=b.bmp"; }},
        {"-o -", [](CliOptions& o) { o.output = "-"; }},
        {"--output=- --format png", [](CliOptions& o) { o.output = "-", o.format = OutputFormat::Png; }},
        {"-o -x.bmp", [](CliOptions& o) { o.output = "-x.bmp"; }},
        {"--format json", [](CliOptions& o) { o.format = OutputFormat::Json; }},
        {"--format=txt", [](CliOptions& o) { o.format = OutputFormat::Text; }},
        {"--entrance top:0 --exit=right:99",
         [](CliOptions& o) { o.doors = {Door{Side::Top, 0}, Door{Side::Right, 99}}; }},
        {"--exit left:2 --rows 3", [](CliOptions& o) { o.doors.exit = Door{Side::Left, 2}, o.parameters.m_nRows = 3; }},
        {"--doors longest", [](CliOptions& o) { o.longestDoors = true; }},
        {"--braid 0.5", [](CliOptions& o) { o.braid = 0.5; }},
        {"--braid=.25", [](CliOptions& o) { o.braid = 0.25; }},
        {"--braid 1", [](CliOptions& o) { o.braid = 1; }},
        {"--braid -0", [](CliOptions& o) { o.braid = 0; }},
        {"--solution --openings --stats --quiet",
         [](CliOptions& o) { o.solution = o.openings = o.stats = o.quiet = true; }},
        {"-q", [](CliOptions& o) { o.quiet = true; }},
        {"-qs 4", [](CliOptions& o) { o.quiet = true, o.seed = 4; }},
        {"--help", [](CliOptions& o) { o.help = true; }},
        {"-h", [](CliOptions& o) { o.help = true; }},
        {"-V", [](CliOptions& o) { o.version = true; }},
        {"--version", [](CliOptions& o) { o.version = true; }},
        // Help and the version are answered whatever else the line holds.
        {"--cols 0 --frobnicate -h", [](CliOptions& o) { o.help = true; }},
        {"--width 5 --width 7", [](CliOptions& o) { o.parameters.m_nWidth = 7; }},
        {"--quiet --quiet", [](CliOptions& o) { o.quiet = true; }},
        {"--seed 3 --", [](CliOptions& o) { o.seed = 3; }},
    };
    for (const Good& row : rows) {
        const cli::ParseResult parsed = cli::ParseOptions(Split(row.arguments));
        // Has to be an ASSERT: the options are dereferenced below, and a refused line has none. It
        // ends the whole test, so rows after the first refused one are not tried.
        ASSERT_TRUE(parsed.options.has_value()) << row.arguments << ": " << parsed.error;
        EXPECT_EQ(parsed.error, "") << row.arguments;
        CliOptions expected;
        row.expect(expected);
        EXPECT_EQ(Describe(*parsed.options), Describe(expected)) << row.arguments;
    }
}

// Each bad line gets one message naming the option, and no options.
TEST(CliParser, RefusesBadLinesNamingTheOption) {
    // Several rows sit one step past a limit: 2147483618 is one more than the greatest width, and
    // 65536 x 32768 is 2147483648 cells, one too many although each factor is allowed alone.
    // '--exit right:5 --rows 5' would fit the default grid, so doors must be checked after the
    // whole line is read. The short -s and -o are reported under their long names. The literal
    // "a\x01" "b" is in two pieces because the hex escape would otherwise swallow the b as another
    // digit.
    const std::pair<std::string, std::string> rows[] = {
        {"--cols 0", "--cols must be a whole number from 1 to 2147483647, not '0'"},
        {"--rows -1", "--rows must be a whole number from 1 to 2147483647, not '-1'"},
        {"--rows=-1", "--rows must be a whole number from 1 to 2147483647, not '-1'"},
        {"--width 2147483618", "--width must be a whole number from 0 to 2147483617, not '2147483618'"},
        {"--height 12abc", "--height must be a whole number from 0 to 2147483617, not '12abc'"},
        {"--width 1e3", "--width must be a whole number from 0 to 2147483617, not '1e3'"},
        {"--seed +5", "--seed must be a whole number from 0 to 4294967295, not '+5'"},
        {"--seed 0x10", "--seed must be a whole number from 0 to 4294967295, not '0x10'"},
        {"--seed 4294967296", "--seed must be a whole number from 0 to 4294967295, not '4294967296'"},
        {"--depth 0", "--depth must be a whole number from 1 to 32, not '0'"},
        {"--depth 33", "--depth must be a whole number from 1 to 32, not '33'"},
        {"--window-color FFF", "--window-color must be six hexadecimal digits RRGGBB, not 'FFF'"},
        {"--window-color +12345", "--window-color must be six hexadecimal digits RRGGBB, not '+12345'"},
        {"--solution-color red", "--solution-color must be six hexadecimal digits RRGGBB, not 'red'"},
        {"--braid 2", "--braid must be a number from 0 to 1, not '2'"},
        {"--braid -0.1", "--braid must be a number from 0 to 1, not '-0.1'"},
        {"--braid nan", "--braid must be a number from 0 to 1, not 'nan'"},
        {"--braid 1e-1", "--braid must be a number from 0 to 1, not '1e-1'"},
        {"--braid +0.5", "--braid must be a number from 0 to 1, not '+0.5'"},
        {"--braid inf", "--braid must be a number from 0 to 1, not 'inf'"},
        {"--format gif", "--format must be bmp, png, svg, pdf, json or txt, not 'gif'"},
        {"--doors shortest", "--doors must be longest, not 'shortest'"},
        {"--algorithm labyrinth", "--algorithm must be one of " + maze::AlgorithmNames() + ", not 'labyrinth'"},
        {"--entrance top", "--entrance must be SIDE:INDEX, SIDE top, bottom, left or right and INDEX a whole number "
                           "from 0, or outer:INDEX, or centre, not 'top'"},
        {"--entrance top:100", "--entrance: 'top:100' is outside the grid: the column must be from 0 to 99"},
        {"--exit right:5 --rows 5", "--exit: 'right:5' is outside the grid: the row must be from 0 to 4"},
        {"--cols 65536 --rows 32768", "--cols and --rows: columns times rows must be at most 2147483647 cells"},
        {"--doors longest --entrance top:0",
         "--doors longest chooses both doors and cannot go with --entrance or --exit"},
        // A value left out before another option, long or short, with a
        // value or not, is named as missing, not the word left over.
        {"--height --openings", "--height needs a value"},
        {"--seed --cols 5", "--seed needs a value"},
        {"--width --output x.bmp", "--width needs a value"},
        {"-s --cols 5", "--seed needs a value"},
        {"-o -q", "--output needs a value"},
        {"--cols 5 --title --output=x.pdf", "--title needs a value"},
        {"--mask-text -s 3", "--mask-text needs a value"},
        {"--seed --help", "--seed needs a value"},
        {"--seed -V", "--seed needs a value"},
        // A word that only looks like an option is a value.
        {"--height -5", "--height must be a whole number from 0 to 2147483617, not '-5'"},
        {"--seed --colsx", "--seed must be a whole number from 0 to 4294967295, not '--colsx'"},
        // The first bad value in the line is the one named.
        {"--width x --cols 0", "--width must be a whole number from 0 to 2147483617, not 'x'"},
        {"--width 5 --width x", "--width must be a whole number from 0 to 2147483617, not 'x'"},
        // A text that cannot be drawn is a bad value, shown printable.
        {"--mask-text a\x01" "b", "--mask-text must be one line of UTF-8 text without control characters, not 'a\\x01b'"},
        {"--mask-text \x7f", "--mask-text must be one line of UTF-8 text without control characters, not '\\x7F'"},
        {"--mask-text \xff", "--mask-text must be one line of UTF-8 text without control characters, not '\\xFF'"},
        {"--mask-text \xe5\x8f\xa3\xc0\xaf",
         "--mask-text must be one line of UTF-8 text without control characters, not '\\xE5\\x8F\\xA3\\xC0\\xAF'"},
        {"--seed 1\x1b[2J", "--seed must be a whole number from 0 to 4294967295, not '1\\x1B[2J'"},
        {"--height", "--height needs a value"},
        {"-o", "--output needs a value"},
        {"--seed 1 -s", "--seed needs a value"},
        {"--output=", "--output needs a value"},
        {"--quiet=yes", "--quiet takes no value"},
        {"--frobnicate", "--frobnicate is not an option (see --help)"},
        {"-x", "-x is not an option (see --help)"},
        {"-q=1", "-q=1 is not understood (see --help)"},
        {"maze.bmp", "'maze.bmp' is not an option: halvek-cli takes options only (see --help)"},
        {"-", "'-' is not an option: halvek-cli takes options only (see --help)"},
        {"-- --width 5", "'--width' is not an option: halvek-cli takes options only (see --help)"},
        {"-o - --openings", "--output - puts the file on standard output, where --openings would print too"},
        {"--stats --output -", "--output - puts the file on standard output, where --stats would print too"},
    };
    for (const auto& [arguments, error] : rows) {
        // Only a word that names a known option counts as the next option: after --height,
        // --openings means a missing value, whereas -5 is taken as the value and refused for what
        // it is. A missing value also outranks help standing in its place, so '--seed --help' is
        // an error, though '--cols 0 --frobnicate -h' is answered with help.
        const cli::ParseResult parsed = cli::ParseOptions(Split(arguments));
        EXPECT_FALSE(parsed.options.has_value()) << arguments;
        // Unprintable bytes have to appear as \xNN. In the --mask-text row of five bytes the first
        // three form a valid UTF-8 character, yet they are escaped too, because the text as a
        // whole is bad.
        EXPECT_EQ(parsed.error, error) << arguments;
        EXPECT_TRUE(parsed.warnings.empty()) << arguments;
    }
}

// A choice made for the user is said once; a plain line says nothing.
TEST(CliParser, WarnsOfSilentChoices) {
    // An empty list demands silence. A repeated option warns when the values differ (500 then 700,
    // but not 700 twice), and -s and --seed count as one option. Cell sizes are the picture
    // divided by the grid: 30 pixels over 30 columns is 1, and the default 1000 over 100 rows is
    // 10, hence '1 x 10'; 60 over 30 is 2 each way, which just passes.
    const std::pair<std::string, std::vector<std::string>> rows[] = {
        {"--width 300 --output m.png --format png --solution --solution-color 00FF00 --depth 8", {}},
        {"--width 500 --width 700", {"--width is given 2 times; the last, '700', counts"}},
        {"--width 700 --width=700", {}},
        {"-s 1 --seed 2 -s 3", {"--seed is given 3 times; the last, '3', counts"}},
        {"--format png -o m.svg", {"--format png wins over the name 'm.svg': the file is png"}},
        {"--format txt --output M.BMP", {"--format txt wins over the name 'M.BMP': the file is txt"}},
        {"--format png -o m.text", {}},
        {"--solution --openings", {"--solution draws on the file, and none is written without --output"}},
        {"--solution --stats", {"--solution draws on the file, and none is written without --output"}},
        {"--solution --stats -o m.json", {}},
        {"--solution --width 30 --cols 30 -o m.png",
         {"--solution is not drawn: cells of 1 x 10 pixels leave no room inside their walls (2 x 2 at least)"}},
        {"--solution --height 100 --rows 100 -o m.svg",
         {"--solution is not drawn: cells of 10 x 1 pixels leave no room inside their walls (2 x 2 at least)"}},
        {"--solution --width 60 --height 60 --cols 30 --rows 30 -o m.png", {}},
        {"--solution --width 30 --cols 30 -o m.txt", {}},
        {"--solution-color 00FF00", {"--solution-color is unused without --solution"}},
        {"--depth 8 --format svg", {"--depth applies to bmp and png files only, and none is written"}},
        {"--depth 8 --openings", {"--depth applies to bmp and png files only, and none is written"}},
        {"--window-color 000000 -o m.txt", {"--window-color applies to pictures only, and none is written"}},
        {"--window-color 000000 -o m.pdf", {}},
    };
    for (const auto& [arguments, warnings] : rows) {
        const cli::ParseResult parsed = cli::ParseOptions(Split(arguments));
        ASSERT_TRUE(parsed.options.has_value()) << arguments << ": " << parsed.error;
        // The whole vector is compared, so an extra warning or another order fails as surely as a
        // missing one.
        EXPECT_EQ(parsed.warnings, warnings) << arguments;
    }
}

// Cells under a pixel make a picture with no wall at all: said before any
// carving, whenever a picture is drawn, whatever its shape.
TEST(CliParser, WarnsOfAPictureTooSmallForItsCells) {
    const std::string blank = "the cells are smaller than a pixel in a 1000 x 1000 picture, which shows no maze: give "
                              "--width and --height more pixels than cells";
    // In the default shape the limit is exactly one pixel: 1000 pixels over 2000 columns is half a
    // pixel and warns, 1000 over 1000 is one and does not. One narrow direction is enough, as
    // --cols 2000 --rows 10 shows. The same grids stay silent when --openings, --stats or a json
    // file means that no picture is drawn.
    const std::pair<std::string, bool> rows[] = {
        {"--cols 2000 --rows 2000", true},
        {"--cols 2000 --rows 10 -o m.svg", true},
        {"--cols 10 --rows 2000 --poster 2x2", true},
        {"--cols 2000 --rows 2000 --wall 3 -o m.png", true},
        {"--shape hex --cols 1 --rows 100000000", true},
        {"--cols 1000 --rows 1000", false},
        {"--shape hex --cols 100 --rows 100", false},
        {"--cols 2000 --rows 2000 --openings", false},
        {"--cols 2000 --rows 2000 -o m.json", false},
        {"--shape hex --cols 1 --rows 100000000 --stats", false},
    };
    for (const auto& [arguments, warns] : rows) {
        const cli::ParseResult parsed = cli::ParseOptions(Split(arguments));
        ASSERT_TRUE(parsed.options.has_value()) << arguments << ": " << parsed.error;
        EXPECT_EQ(parsed.warnings, warns ? std::vector<std::string>{blank} : std::vector<std::string>{}) << arguments;
    }
}

// Walls that meet across the narrowest opening leave a picture of wall
// alone: said before any carving, in the picture's size.
TEST(CliParser, WarnsOfWallsThatLeaveNoWay) {
    const std::string meet = " leaves no way between the walls in a 1000 x 1000 picture, which shows no maze: give a "
                             "thinner --wall, or --width and --height more pixels";
    // Rows come in pairs around a limit that depends on shape and grid. In the default shape, 1000
    // pixels over 100 columns make cells of 10, so a wall of 9 leaves one pixel and a wall of 10
    // none. The last two rows repeat a bad wall where no picture is drawn, and expect silence.
    const std::pair<std::string, std::string> rows[] = {
        {"--shape hex --wall 4", ""},
        {"--shape hex --wall 5", "--wall 5" + meet},
        {"--wall 9", ""},
        {"--wall 10", "--wall 10" + meet},
        {"--shape triangle --wall 6", ""},
        {"--shape triangle --wall 7", "--wall 7" + meet},
        {"--shape circle --cols 20 --rows 20 --wall 20", ""},
        {"--shape circle --cols 20 --rows 20 --wall 24", "--wall 24" + meet},
        {"--shape circle --wall 3", ""},
        {"--shape circle --wall 4", "--wall 4" + meet},
        {"--shape hex --wall 5 -o m.svg", "--wall 5" + meet},
        {"--shape hex --wall 5 -o m.json", ""},
        {"--shape hex --wall 5 --openings", ""},
    };
    for (const auto& [arguments, warning] : rows) {
        const cli::ParseResult parsed = cli::ParseOptions(Split(arguments));
        ASSERT_TRUE(parsed.options.has_value()) << arguments << ": " << parsed.error;
        // An empty string in the row stands for no warnings at all, not for one blank warning.
        EXPECT_EQ(parsed.warnings, warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{warning})
            << arguments;
    }
}

// A book's footer remakes each maze with the options that counted: of an
// option given twice, the last, as for a single maze.
TEST(CliParser, BookFooterRemakesWithTheOptionsThatCount) {
    // --book itself is left out of the text, which is about a single maze. The order is not simply
    // that of the line: --algorithm ends behind --width, where its last use stands, while --shape
    // stays ahead of --braid, where its first use stands. A change to how the text is built must
    // keep both.
    const std::pair<std::string, std::string> rows[] = {
        {"--book 2 --cols 5 --cols 12", "--cols 12"},
        {"--book 2 --cols 5 --rows 7 --cols 12 --rows 9", "--cols 12 --rows 9"},
        {"--book 2 --algorithm prim --width 300 --algorithm kruskal", "--width 300 --algorithm kruskal"},
        {"--book 2 --entrance top:1 --entrance left:2", "--entrance left:2"},
        {"--book 2 --shape hex --braid 0.5 --shape circle", "--shape circle --braid 0.5"},
    };
    for (const auto& [arguments, remake] : rows) {
        const cli::ParseResult parsed = cli::ParseOptions(Split(arguments));
        ASSERT_TRUE(parsed.options.has_value()) << arguments << ": " << parsed.error;
        EXPECT_EQ(parsed.options->bookRecipe.remakeArguments, remake) << arguments;
    }
}

TEST(CliParser, StandardOutputIsNamedAsSuch) {
    const cli::ParseResult parsed = cli::ParseOptions({"-o", "-"});
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_TRUE(cli::WritesToStandardOutput(*parsed.options));
    EXPECT_EQ(cli::OutputPath(*parsed.options), platform::kStandardOutputPath);
    // The name is worded for messages: bare words here, while a real file's name comes in single
    // quotes, as the second parse below shows.
    EXPECT_EQ(cli::OutputName(*parsed.options), "standard output");
    // A dash has no extension to choose a format by, so without --format the result is Bitmap.
    EXPECT_EQ(cli::FormatOf(*parsed.options), OutputFormat::Bitmap);
    const cli::ParseResult file = cli::ParseOptions({"-o", "m.png"});
    EXPECT_EQ(cli::OutputName(*file.options), "'m.png'");
    EXPECT_FALSE(cli::WritesToStandardOutput(*file.options));
}

// The help groups the options by topic and shows the short forms.
TEST(CliParser, HelpIsGroupedByTopic) {
    const std::string help = cli::Usage();
    std::size_t at = 0;
    for (const char* group : {"Size:", "Carving:", "Marks:", "Output:", "Program:"}) {
        const std::size_t found = help.find(group, at);
        EXPECT_NE(found, std::string::npos) << group;
        // Each search starts where the last heading was found, so the headings must come in this
        // order. After a miss the position stays put; starting from npos would make the later
        // headings fail as well.
        at = found == std::string::npos ? at : found;
    }
    for (const char* names : {"-o,--output FILE", "-s,--seed S", "-q,--quiet", "-h,--help", "-V,--version"})
        EXPECT_THAT(help, testing::HasSubstr(names));
    EXPECT_THAT(help, testing::HasSubstr("(default 1000)"));
    EXPECT_EQ(cli::VersionLine(), std::string("halvek-cli ") + HALVEK_VERSION);
}

// Every row of the formats' table: --format takes its name, and so do the
// help and the refusal of another; an output named with any of its
// extensions, in any case, asks for it; without --output the file is maze
// with its first extension.
TEST(CliParser, FormatsAreThoseOfTheTable) {
    const std::string help = cli::Usage();
    const cli::ParseResult refused = cli::ParseOptions({"--format", "gif"});
    for (const formats::FormatInfo& info : formats::kOutputFormats) {
        const std::string name(info.name);
        EXPECT_THAT(help, testing::HasSubstr(name)) << name;
        EXPECT_THAT(refused.error, testing::HasSubstr(name)) << name;

        const cli::ParseResult byName = cli::ParseOptions({"--format", name});
        ASSERT_TRUE(byName.options.has_value()) << name << ": " << byName.error;
        EXPECT_EQ(byName.options->format, info.format) << name;
        EXPECT_EQ(cli::FormatOf(*byName.options), info.format) << name;
        // The first extension of a row makes the default name, so reordering a row's extensions
        // renames the file written without --output.
        EXPECT_EQ(cli::OutputPath(*byName.options), "maze." + std::string(info.extensions.front())) << name;

        for (std::string_view extension : info.extensions) {
            std::string upper(extension);
            // Raises only a to z by ASCII arithmetic, so digits stay as they are: 'p' - 'a' + 'A'
            // is 'P'. The cast is needed because the sum is an int.
            for (char& c : upper)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            // The second name adds a folder, which must not disturb the choice. An extension
            // listed under two formats would fail here for one of them.
            for (const std::string& file : {"m." + std::string(extension), "dir/M." + upper}) {
                const cli::ParseResult byFile = cli::ParseOptions({"--output", file});
                ASSERT_TRUE(byFile.options.has_value()) << file << ": " << byFile.error;
                // The file's name does not fill in the format field; FormatOf works it out when
                // asked. That keeps an explicit --format apart from one implied by the name.
                EXPECT_FALSE(byFile.options->format) << file;
                EXPECT_EQ(cli::FormatOf(*byFile.options), info.format) << file;
            }
        }
    }
}
