/*
 * Turns the command line into a CliOptions value or a one-line error. Two static tables, one of
 * options with a value and one of flags, drive the registration with CLI11, the help and the
 * reading of values, so an option is described in one place. ParseOptions lets CLI11 split the
 * arguments into raw strings, then sets the flags, looks for missing values and leftovers, reads
 * the values, checks how they combine and collects the warnings, in that order. The functions at
 * the end derive the output's path, name and format from the finished options.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <type_traits>
#include <string_view>

#include <CLI/CLI.hpp>

#include "bmpfile/rgba_rows.h"
#include "cli/option_checks.h"
#include "shape/mask_text.h"
#include "shape/shape_doors.h"
#include "shape/shell_word.h"
#include "platform/os/replacing_file.h"

namespace cli {

namespace {

// Accepts the text only when the whole of it is one number within lowest and highest, both
// included. from_chars reports overflow instead of wrapping, so "4294967296" for a 32-bit unsigned
// number gives nullopt, and "12x" fails because the reading stops before the end. A signed type
// does read a leading minus, so it is the range that refuses "-5".
template <class Number>
std::optional<Number> ParseDecimal(std::string_view text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    // Plain decimals only: no exponent, as no sign, base prefix or space.
    const auto [stop, error] = [&] {
        // The choice has to be made at compile time: the integer overload takes a base where the
        // floating-point one takes a format, so neither call would compile for the other kind of
        // number.
        if constexpr (std::is_floating_point_v<Number>)
            return std::from_chars(text.data(), end, value, std::chars_format::fixed);
        else
            return std::from_chars(text.data(), end, value);
    }();
    // Written so that a NaN, which compares false with everything, is refused.
    if (text.empty() || error != std::errc{} || stop != end || !(value >= lowest && value <= highest))
        return std::nullopt;
    return value;
}

std::optional<platform::ColorRef> ParseColor(std::string_view text) {
    // Checked first, as it refuses short forms such as "F00" and makes data() + 6 a valid end for
    // the reading below.
    if (text.size() != 6) return std::nullopt;
    std::uint32_t rgb = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
    // An "0x" prefix is refused here, since the reading stops at the x. A minus sign fails too,
    // because the number is unsigned.
    if (error != std::errc{} || stop != text.data() + 6) return std::nullopt;
    // "FF8000" is read as 0xFF8000, which the shifts split into red 255, green 128 and blue 0.
    return platform::Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A door: the square grid's SIDE:INDEX, or a shape's outer:INDEX or centre,
// which are placed once the shape is made.
std::function<bool(std::string_view, CliOptions&)> StoreDoor(std::optional<maze::Door> maze::Doors::*door,
                                                             std::optional<std::string> CliOptions::*written) {
    // The text is accepted when either parser takes it. Only the SIDE:INDEX form fills
    // options.doors; for a form that ParseShapeDoor alone takes, the door becomes empty and the
    // stored text is all that tells it was asked for. Both members are written even when the text
    // is refused, but ReadValues then fails and the options are dropped.
    return [=](std::string_view text, CliOptions& options) {
        const maze::DoorParse parsed = maze::ParseDoor(text);
        options.doors.*door = parsed.door;
        options.*written = std::string(text);
        return parsed.door.has_value() || shape::ParseShapeDoor(text).door.has_value();
    };
}

// How each option that takes a value reads it: it stores the value and says
// whether the text was acceptable, and what it accepts for the message. The
// help shows it under `group`, with its short form (as "-o") when it has one.
struct ValueOption {
    // Also the key of Parser::options. The views in this struct do not own their text, so they
    // need strings that live as long as the table, such as literals.
    std::string_view name;
    // Completes the sentence "NAME must be ..., not 'VALUE'" in ReadValues, so it has to read as a
    // phrase. It is a std::string because some entries are put together at run time from lists of
    // names.
    std::string accepts;
    std::function<bool(std::string_view, CliOptions&)> read;
    std::string_view shortName;
    std::string_view group;
    std::string_view value;  // the value's placeholder in the help
    std::string help;
};

// Makes the reader of a numeric option. The setter runs only for a number within the bounds, so a
// refused text leaves the options as they were. Bounds and setter are copied into the closure,
// which outlives this call in the static table.
template <class Number>
std::function<bool(std::string_view, CliOptions&)> Store(Number lowest, Number highest,
                                                         std::function<void(CliOptions&, Number)> set) {
    return [=](std::string_view text, CliOptions& options) {
        const auto value = ParseDecimal<Number>(text, lowest, highest);
        if (value) set(options, *value);
        return value.has_value();
    };
}

// "CxR": columns and rows of pages, each 1 .. 50, as in 3x2.
std::optional<PosterGrid> ParsePosterGrid(std::string_view text) {
    // The first x splits the text, so "3x2" gives "3" and "2". "3x2x1" leaves "2x1" for the rows,
    // which is no whole number, and "x2" leaves the columns empty; both are refused.
    const std::size_t by = text.find_first_of("xX");
    if (by == std::string_view::npos) return std::nullopt;
    const auto columns = ParseDecimal<int>(text.substr(0, by), 1, 50);
    const auto rows = ParseDecimal<int>(text.substr(by + 1), 1, 50);
    if (!columns || !rows) return std::nullopt;
    return PosterGrid{*columns, *rows};
}

constexpr const char* kDoorAccepts =
    "SIDE:INDEX, SIDE top, bottom, left or right and INDEX a whole number from 0, or outer:INDEX, or centre";

// The headings of the help, which also tie a table row to its group. A new group has to be listed
// in Parser's constructor as well: a row whose group is not in that list is never registered, and
// looking its name up with at() would throw.
constexpr std::string_view kSize = "Size";
constexpr std::string_view kShape = "Shape";
constexpr std::string_view kCarving = "Carving";
constexpr std::string_view kMarks = "Marks";
constexpr std::string_view kOutput = "Output";
constexpr std::string_view kBook = "Book";
constexpr std::string_view kProgram = "Program";

// The algorithms' names for the help, in lines as wide as its others.
std::string NamesInLines() {
    constexpr std::size_t kWidth = 64;
    std::string lines, line;
    for (const maze::AlgorithmInfo& info : maze::Algorithms()) {
        const std::string next = std::string(info.name) + ",";
        // The 1 is the space before the name, and `next` already counts its comma. A line of 58
        // characters and a next name of 6 with its comma would make 65, more than 64, so the name
        // starts a new line.
        if (!line.empty() && line.size() + 1 + next.size() > kWidth) {
            lines += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + next;
    }
    // Needs at least one algorithm in the list, as pop_back on an empty string is undefined.
    line.pop_back();  // the last name's comma
    return lines + line;
}

const std::vector<ValueOption>& ValueOptions() {
    // Built at the first call and kept until the program ends, so the pointers ValueOptionOf
    // returns into it stay valid. The order of the rows is that of the help within each group, and
    // that of the warnings about repeated options.
    static const std::vector<ValueOption> table = {
        {"--width", "a whole number from 0 to 2147483617",
         Store<std::int32_t>(0, maze::kMaxSize, [](CliOptions& o, std::int32_t v) { o.parameters.m_nWidth = v; }),
         "", kSize, "W", "maze width in pixels, without the margins (default 1000)"},
        {"--height", "a whole number from 0 to 2147483617",
         Store<std::int32_t>(0, maze::kMaxSize, [](CliOptions& o, std::int32_t v) { o.parameters.m_nHeight = v; }),
         "", kSize, "H", "maze height in pixels, without the margins (default 1000)"},
        {"--cols", "a whole number from 1 to 2147483647",
         Store<std::int32_t>(1, INT32_MAX, [](CliOptions& o, std::int32_t v) { o.parameters.m_nCols = v; }),
         "", kSize, "C", "cells across (default 100)"},
        {"--rows", "a whole number from 1 to 2147483647",
         Store<std::int32_t>(1, INT32_MAX, [](CliOptions& o, std::int32_t v) { o.parameters.m_nRows = v; }),
         "", kSize, "R", "cells down (default 100)"},
        {"--shape", "one of " + shape::ShapeNames(),
         [](std::string_view text, CliOptions& o) {
             const auto kind = shape::ShapeNamed(text);
             if (kind) o.shape = *kind;
             return kind.has_value();
         },
         "", kShape, "NAME",
         "the cells' shape (default rect): " + shape::ShapeNames() +
             ";\nhex and triangle in --cols x --rows cells, circle in --rows rings"},
        {"--mask", "a PNG or BMP file",
         [](std::string_view text, CliOptions& o) {
             // Only an empty name is refused here; the file is not opened while the options are
             // read.
             o.maskFile = std::string(text);
             return !text.empty();
         },
         "", kShape, "FILE", "keep only the cells over the picture's dark pixels, the picture\nfitted to the maze"},
        {"--mask-text", "one line of UTF-8 text without control characters",
         [](std::string_view text, CliOptions& o) {
             // The text is stored before it is checked. An empty fault means that it is accepted.
             o.maskText = std::string(text);
             return shape::MaskTextFault(text).empty();
         },
         "", kShape, "TEXT", "keep only the cells over the text's letters, drawn in bold"},
        {"--wall", "a whole number from 1 to 1000",
         Store<std::int32_t>(1, 1000, [](CliOptions& o, std::int32_t v) { o.wallWidth = v; }), "", kShape, "W",
         "walls W pixels thick with closed corners (default 1: thin lines)"},
        {"--seed", "a whole number from 0 to 4294967295",
         Store<std::uint32_t>(0, UINT32_MAX, [](CliOptions& o, std::uint32_t v) { o.seed = v; }),
         "-s", kCarving, "S", "seed, 0 to 4294967295 (default: the clock's seconds)"},
        {"--algorithm", "one of " + maze::AlgorithmNames(),
         [](std::string_view text, CliOptions& o) {
             const auto algorithm = maze::AlgorithmNamed(text);
             if (algorithm) o.algorithm = *algorithm;
             return algorithm.has_value();
         },
         "", kCarving, "NAME", "how the maze is carved (default backtracker); one of\n" + NamesInLines()},
        {"--braid", "a number from 0 to 1",
         [](std::string_view text, CliOptions& o) {
             const auto share = ParseDecimal<double>(text, 0.0, 1.0);
             // -0 is taken as 0, which the figures then show.
             if (share) o.braid = *share == 0.0 ? 0.0 : *share;
             return share.has_value();
         },
         "", kCarving, "F",
         "open one more wall at a share F (0 to 1) of the dead ends,\nwhich makes loops (default 0: a perfect maze)"},
        {"--entrance", kDoorAccepts, StoreDoor(&maze::Doors::entrance, &CliOptions::entranceText), "", kMarks,
         "SIDE:I",
         "an opening in the outer wall; SIDE is top, bottom, left or right,\nI the column (top, bottom) or row "
         "(left, right) from 0;\nouter:I, the I-th outer side clockwise from the top left, on\nevery shape; centre, "
         "a circle's middle (default: none)"},
        {"--exit", kDoorAccepts, StoreDoor(&maze::Doors::exit, &CliOptions::exitText), "", kMarks, "SIDE:I",
         "a second opening, as --entrance (default: none)"},
        {"--doors", "longest",
         [](std::string_view text, CliOptions& o) {
             o.longestDoors = text == "longest";
             return o.longestDoors;
         },
         "", kMarks, "longest",
         "the entrance and the exit at the ends of the longest path\nbetween two cells of the outline, on every shape "
         "(not with\n--entrance or --exit)"},
        {"--solution-color", "six hexadecimal digits RRGGBB",
         [](std::string_view text, CliOptions& o) {
             const auto color = ParseColor(text);
             if (color) o.solutionColor = *color;
             return color.has_value();
         },
         "", kMarks, "HEX", "colour of the solution as RRGGBB (default FF0000)"},
        {"--output", "a file name",
         [](std::string_view text, CliOptions& o) {
             o.output = std::string(text);
             return !text.empty();
         },
         "-o", kOutput, "FILE", "write the picture to FILE; - is standard output"},
        {"--format", formats::NamesInWords(),
         [](std::string_view text, CliOptions& o) {
             const formats::FormatInfo* named = formats::FormatNamed(text);
             if (named) o.format = named->format;
             return named != nullptr;
         },
         "", kOutput, "F",
         formats::NamesInWords() + " (default: from FILE's extension,\nelse bmp); json holds the figures of --stats "
         "and each cell's open\nsides as a hexadecimal digit (1 up, 2 right, 4 down, 8 left),\ntxt draws the maze with "
         "+ -- | for a terminal"},
        {"--poster", "CxR, C columns and R rows of pages, each a whole number from 1 to 50",
         [](std::string_view text, CliOptions& o) {
             o.poster = ParsePosterGrid(text);
             return o.poster.has_value();
         },
         "", kOutput, "CxR",
         "the maze as a poster across C x R pages of one PDF, the pages\noverlapping by 10 mm, with cut marks "
         "(default file\nmaze-poster.pdf)"},
        {"--depth", "a whole number from 1 to 32", Store<int>(1, 32, [](CliOptions& o, int v) { o.depth = v; }),
         "", kOutput, "D", "display depth the picture follows, 1 to 32 (default 32);\nbmp and png only"},
        {"--window-color", "six hexadecimal digits RRGGBB",
         [](std::string_view text, CliOptions& o) {
             const auto color = ParseColor(text);
             if (color) o.windowColor = *color;
             return color.has_value();
         },
         "", kOutput, "HEX", "background colour as RRGGBB (default FFFFFF); pictures only"},
        {"--book", "a whole number from 1 to " + std::to_string(book::kMostMazes),
         Store<std::int32_t>(1, book::kMostMazes,
                             [](CliOptions& o, std::int32_t v) {
                                 // A separate switch is needed because the recipe's count is 1 by
                                 // default, which could not tell "--book 1" from no book at all.
                                 o.book = true;
                                 o.bookRecipe.count = v;
                             }),
         "", kBook, "N",
         "write a PDF book of N mazes, seeds S, S+1, ... (S: --seed),\nwith a name line and each maze's number; "
         "default file\nmaze-book.pdf"},
        {"--per-page", "1, 2, 4 or 6",
         [](std::string_view text, CliOptions& o) {
             const auto count = ParseDecimal<int>(text, 1, 6);
             // The range 1 to 6 still lets 3 and 5 through, and HoldsPerPage refuses them. `count`
             // is tested first, so it is not dereferenced when the text was no number.
             const bool held = count && book::HoldsPerPage(*count);
             if (held) o.bookRecipe.perPage = *count;
             return held;
         },
         "", kBook, "K", "mazes on a page: 1, 2, 4 or 6 (default 1)"},
        {"--paper", book::PaperNames(),
         [](std::string_view text, CliOptions& o) {
             const auto paper = book::PaperNamed(text);
             if (paper) o.bookRecipe.paper = *paper;
             return paper.has_value();
         },
         "", kBook, "P",
         book::PaperNames() + " (default a4);\nbook: 8.5 x 11 in pages with a 0.125 in bleed and a wider\nmargin "
         "on the binding side; 6x9, 8x10 and 8.5x11: trimmed\npages for printing on demand, no bleed, the "
         "binding margin,\ntheir trim and bleed boxes set in the PDF"},
        {"--title", "a text",
         [](std::string_view text, CliOptions& o) {
             // Any text is taken, even an empty one, which means no title, just as when the option
             // is left out.
             o.bookRecipe.title = std::string(text);
             return true;
         },
         "", kBook, "TEXT", "the title at the top of every page (default: none)"},
        {"--cell-mm", "a number of millimetres from 1 to 100",
         [](std::string_view text, CliOptions& o) {
             // Fractions such as "7.5" are accepted. The bounds are narrower than CheckRecipe's,
             // which asks only for a finite width above 0.
             const auto width = ParseDecimal<double>(text, 1.0, 100.0);
             if (width) o.bookRecipe.cellMillimetres = *width;
             return width.has_value();
         },
         "", kBook, "X",
         "print the corridors X mm wide instead of filling the page\n(12 or more for young children)"},
    };
    return table;
}

// Options that take no value and switch something on.
struct Flag {
    std::string_view name;
    // A function instead of a pointer to member, because --answers sets a field of the nested
    // bookRecipe, which no pointer to a member of CliOptions can reach. The lambdas in the table
    // capture nothing, so they convert to this type.
    bool& (*member)(CliOptions&);
    std::string_view shortName;
    std::string_view group;
    std::string_view help;
};
constexpr Flag kFlags[] = {
    {"--solution", [](CliOptions& o) -> bool& { return o.solution; }, "", kMarks,
     "draw the path from the entrance to the exit (without them,\nfrom the top-left cell to the bottom-right one)"},
    {"--openings", [](CliOptions& o) -> bool& { return o.openings; }, "", kOutput,
     "print the opened walls in carving order: <cell> <Up|Down|Left|Right>\n(<cell> <side> with the shape options; "
     "with --braid, its openings\nfollow the carved ones)"},
    {"--stats", [](CliOptions& o) -> bool& { return o.stats; }, "", kOutput,
     "print the maze's figures as one JSON object: dead ends,\njunctions, the solution's length, turns and decisions, "
     "..."},
    {"--answers", [](CliOptions& o) -> bool& { return o.bookRecipe.answers; }, "", kBook,
     "after the mazes, pages of the same mazes with their solutions,\nfour to a page"},
    {"--quiet", [](CliOptions& o) -> bool& { return o.quiet; }, "-q", kOutput, "no progress line on a terminal"},
    {"--help", [](CliOptions& o) -> bool& { return o.help; }, "-h", kProgram, "show this text"},
    {"--version", [](CliOptions& o) -> bool& { return o.version; }, "-V", kProgram, "show halvek-cli's version"},
};

constexpr const char* kDescription =
    "Generates a random perfect maze and saves its picture as an uncompressed .bmp file,\n"
    "or as a PNG, SVG or PDF file, or the maze as JSON or text.";

constexpr const char* kFooter =
    "Without --output, --openings and --stats the picture goes to maze.bmp in the current\n"
    "folder (maze.png, maze.svg, maze.pdf, maze.json or maze.txt with --format). With\n"
    "--output -, the file goes to standard output and nothing else does: --format names\n"
    "its format (default bmp), and --openings and --stats cannot go with it.\n"
    "A PDF is one A4 page with the maze fitted to it; with --poster, C x R A4 pages. A\n"
    "book (--book) is always a PDF; its footer prints the options that make each maze\n"
    "again.\n"
    "\n"
    "An option given again with another value counts the last time, with a warning. A\n"
    "warning also says when --format overrides the file name's extension, and when\n"
    "--solution, --solution-color, --depth or --window-color have nothing to apply to.\n"
    "Warnings change no exit status.\n"
    "\n"
    "Exit status: 0 done, 1 the maze could not be made or written, 2 a bad option.";

// CLI11's help, with one blank line between the groups and the usage line first.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_group(std::string group, bool positional, std::vector<const CLI::Option*> opts) const override {
        // CLI11 opens a group's text with a line break of its own; cutting that one character
        // leaves a single blank line between groups. substr(1) throws on an empty string, so the
        // base class must return at least one character.
        return CLI::Formatter::make_group(std::move(group), positional, std::move(opts)).substr(1);
    }
    // Empty because make_usage prints the description below the usage line; returned here too, it
    // would appear twice.
    std::string make_description(const CLI::App*) const override { return {}; }
    std::string make_usage(const CLI::App*, std::string) const override {
        return std::string("Usage: halvek-cli [options]\n") + kDescription + "\n\n";
    }
};

// An option's names as CLI11 takes them: "-o,--output", or "--width".
std::string NamesOf(std::string_view shortName, std::string_view name) {
    return shortName.empty() ? std::string(name) : std::string(shortName) + "," + std::string(name);
}

// The command line as CLI11 reads it; the options keep every value given
// (in order) and are read through the tables above.
struct Parser {
    CLI::App app{kDescription, "halvek-cli"};
    // The constructor enters every name of both tables, so at() succeeds for each of them and
    // throws std::out_of_range for a misspelt one.
    std::map<std::string_view, CLI::Option*> options;  // by the long name

    Parser() {
        // Called without a name, this removes CLI11's built-in help flag. Otherwise it would clash
        // with the --help of kFlags, which ParseOptions handles itself.
        app.set_help_flag();
        // Unknown arguments are kept for remaining() instead of raising an error inside CLI11, so
        // that MissingValue can speak first and DescribeExtra can word the message.
        app.allow_extras();
        app.footer(kFooter);
        auto formatter = std::make_shared<HelpFormatter>();
        formatter->column_width(28);
        app.formatter(formatter);
        // CLI11 prints the groups in the order in which they first appear among the options, so
        // the options are registered group by group. Within a group, those with a value come
        // before the flags.
        for (const std::string_view group : {kSize, kShape, kCarving, kMarks, kOutput, kBook, kProgram}) {
            for (const ValueOption& option : ValueOptions()) {
                if (option.group != group) continue;
                // TakeAll keeps all the values of a repeated option in order. CLI11's default
                // policy would refuse the second one, while here the last is meant to count and
                // WarnOfRepeats needs to see them all.
                options[option.name] = app.add_option(NamesOf(option.shortName, option.name), option.help)
                                           ->group(std::string(group))
                                           ->type_name(std::string(option.value))
                                           ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
            }
            for (const Flag& flag : kFlags) {
                if (flag.group != group) continue;
                // Without disable_flag_override, CLI11 would take "--quiet=1" as a value for the
                // flag. With it, that is a parse error, which DescribeParseError turns into "takes
                // no value".
                options[flag.name] = app.add_flag(NamesOf(flag.shortName, flag.name))
                                         ->description(std::string(flag.help))
                                         ->group(std::string(group))
                                         ->disable_flag_override();
            }
        }
    }
};

// Whether an option was on the command line, by its long name.
GivenOption GivenIn(const Parser& parser) {
    // Holds a reference to the parser, so the function returned must not outlive it. A name that
    // is in neither table makes at() throw.
    return [&parser](std::string_view name) { return parser.options.at(name)->count() > 0; };
}

// A failed result has no options and no warnings; the absent options are what tells it from a
// success.
ParseResult Fail(std::string message) { return {std::nullopt, std::move(message), {}}; }

std::string NeedsValue(std::string_view name) { return std::string(name) + " needs a value"; }

// CLI11's own refusals, as one line naming the option: its messages start
// with the option's name, a flag's without its dashes.
std::string DescribeParseError(const CLI::ParseError& error) {
    const std::string what = error.what();
    // Cuts at the first colon or space: "--seed: 1 required S missing" leaves "--seed". With
    // neither in the text, find_first_of gives npos and the whole message becomes the name.
    std::string name = what.substr(0, what.find_first_of(": "));
    if (!name.starts_with("-")) name = "--" + name;
    // The cases are told apart by words in CLI11's own messages. Should a message be worded
    // otherwise, it matches neither test and is passed on unchanged by the last line.
    if (what.find("required") != std::string::npos && what.find("missing") != std::string::npos)
        return NeedsValue(name);
    if (what.find("flag override") != std::string::npos) return name + " takes no value";
    return what;
}

// The first argument that is neither an option nor its value. CLI11 hands
// back what follows --, and the rest of a cluster of short flags ("-q=1"
// leaves "-=1"), which is named by the argument it came from.
std::string DescribeExtra(const std::vector<std::string>& extras, const std::vector<std::string>& arguments) {
    // CLI11 leaves the "--" mark itself among the extras. It is skipped, so a line that ends in a
    // bare "--" is no error.
    const auto first = std::find_if(extras.begin(), extras.end(), [](const std::string& e) { return e != "--"; });
    if (first == extras.end()) return {};
    const std::string& extra = *first;
    // Only "--" can stand before the first other extra, so a position past the beginning means
    // that the text followed the mark. It is then called no option even when it looks like one, as
    // in "-- --seed".
    const bool afterMark = first != extras.begin();
    if (afterMark || extra.size() < 2 || extra.front() != '-')
        return "'" + extra + "' is not an option: halvek-cli takes options only (see --help)";
    // An extra found word for word among the arguments is named as it stands. Otherwise it is
    // traced back: "-=1" is not an argument, but "-q=1" is longer, starts with a dash and ends in
    // "=1", so the message names "-q=1". If no argument fits, the extra itself is named.
    if (std::find(arguments.begin(), arguments.end(), extra) == arguments.end()) {
        const auto cluster = std::find_if(arguments.begin(), arguments.end(), [&](const std::string& a) {
            return a.size() > extra.size() && a.starts_with("-") && a.ends_with(extra.substr(1));
        });
        if (cluster != arguments.end()) return *cluster + " is not understood (see --help)";
    }
    return extra + " is not an option (see --help)";
}

// The value option CLI11 read as `given`; nullptr for a flag.
const ValueOption* ValueOptionOf(const Parser& parser, const CLI::Option* given) {
    // Compared by address, as CLI11 hands back the same option objects that Parser's constructor
    // stored in the map.
    const auto option = std::find_if(ValueOptions().begin(), ValueOptions().end(), [&](const ValueOption& o) {
        return parser.options.at(o.name) == given;
    });
    return option == ValueOptions().end() ? nullptr : &*option;
}

// Whether `argument` is one of ours: a name, long or short, or a long
// name with its value attached ("--output=x.bmp").
bool NamesAnOption(std::string_view argument) {
    // After a long name the rest has to start with "=", so "--cols=5" counts as --cols but
    // "--colsize" does not. A short name counts only when it is the whole argument.
    const auto names = [argument](std::string_view name, std::string_view shortName) {
        return argument == name || (!shortName.empty() && argument == shortName) ||
               (argument.starts_with(name) && argument.substr(name.size()).starts_with("="));
    };
    return std::any_of(ValueOptions().begin(), ValueOptions().end(),
                       [&](const ValueOption& o) { return names(o.name, o.shortName); }) ||
           std::any_of(std::begin(kFlags), std::end(kFlags), [&](const Flag& f) { return names(f.name, f.shortName); });
}

// CLI11 takes the argument after an option as its value whatever it is, so
// "--seed --cols 5" gives --seed the value "--cols" and leaves "5" over.
// A value that is another option means the value was left out: the first
// such option is named, before anything left over is.
std::string MissingValue(const Parser& parser) {
    // Counts the values already looked at for each option. parse_order lists a repeated option
    // once for each time it was given, so its n-th visit belongs to its n-th value. With "--seed 1
    // --seed --cols", the second visit finds "--cols" and reports --seed. Free text is treated
    // alike: "--title --quiet" counts as a missing title.
    std::map<const CLI::Option*, std::size_t> taken;
    for (const CLI::Option* given : parser.app.parse_order()) {
        const ValueOption* option = ValueOptionOf(parser, given);
        if (option && NamesAnOption(given->results().at(taken[given]++))) return NeedsValue(option->name);
    }
    return {};
}

// `value` as a message can show it on a terminal: control characters, and
// every byte past ASCII unless the whole is UTF-8, as \xNN.
std::string Printable(std::string_view value) {
    // The function passed along tells which bytes stay as they are. In valid UTF-8 the bytes from
    // 0x80 up stay, so accented letters remain readable; one stray byte such as 0xE9 makes the
    // whole text invalid, and then every byte above 0x7e is escaped.
    if (shape::IsUtf8(value))
        return bmp::EscapedText(value, [](unsigned char byte) { return byte >= 0x20 && byte != 0x7f; });
    return bmp::EscapedText(value, [](unsigned char byte) { return byte >= 0x20 && byte < 0x7f; });
}

// Reads the values in the order given, so the first bad one is the one named.
std::string ReadValues(const Parser& parser, CliOptions& options) {
    std::map<const CLI::Option*, std::size_t> taken;
    for (const CLI::Option* given : parser.app.parse_order()) {
        const ValueOption* option = ValueOptionOf(parser, given);
        // Flags have no value to read; ParseOptions has already set them from their counts.
        if (!option) continue;
        const std::string& value = given->results().at(taken[given]++);
        // Each value of a repeated option is read, not just the last. "--cols 0 --cols 5"
        // therefore fails on the 0, while "--cols 10 --cols 5" stores 10 and then overwrites it
        // with 5.
        if (!option->read(value, options))
            return std::string(option->name) + " must be " + option->accepts + ", not '" + Printable(value) + "'";
    }
    return {};
}

// The options given that decide the maze and its picture, with the value
// that counts, in the order of the help: a book's footer prints them so
// that any of its mazes can be made again.
std::string RemakeArguments(const Parser& parser) {
    // Leaves out --seed, as each maze of a book has its own. The order here is the order printed,
    // and every name has to be in the tables, since at() throws otherwise.
    constexpr std::string_view kMakers[] = {"--width", "--height", "--cols",  "--rows",      "--shape",
                                            "--mask",  "--mask-text", "--wall", "--algorithm", "--braid",
                                            "--entrance", "--exit"};
    std::string arguments;
    for (const std::string_view name : kMakers) {
        // These are the texts as typed, not the parsed numbers, so "--braid 0.10" is handed to
        // ShellWord as "0.10". Options that were not given are left out, and their defaults apply
        // again when the maze is remade.
        const CLI::results_t& values = parser.options.at(name)->results();
        if (values.empty()) continue;
        if (!arguments.empty()) arguments += ' ';
        arguments += std::string(name) + " " + shape::ShellWord(values.back());
    }
    return arguments;
}

// Options given more than once: the last counts, as it always has.
void WarnOfRepeats(const Parser& parser, std::vector<std::string>& warnings) {
    for (const ValueOption& option : ValueOptions()) {
        const CLI::results_t& values = parser.options.at(option.name)->results();
        // True for an option that was not given or was given once, and for one repeated with the
        // same text, so none of these warns. The texts are compared, not the numbers: "--seed 7
        // --seed 07" does warn.
        if (std::all_of(values.begin(), values.end(), [&](const std::string& v) { return v == values.front(); }))
            continue;
        warnings.push_back(std::string(option.name) + " is given " + std::to_string(values.size()) +
                           " times; the last, '" + values.back() + "', counts");
    }
}

} // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    Parser parser;
    try {
        // CLI11's parse for a vector takes the arguments from the back, so they are handed over in
        // reverse. In plain order the last argument would be read first and values would be
        // separated from their options.
        parser.app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::ParseError& error) {
        return Fail(DescribeParseError(error));
    }
    CliOptions options;
    // Set before anything else is checked, as the next step already depends on --help and
    // --version. A flag given twice is the same as once.
    for (const Flag& flag : kFlags) flag.member(options) = parser.options.at(flag.name)->count() > 0;
    // Answered whatever else the line holds, as is the custom.
    if (options.help || options.version) return {std::move(options), {}, {}};
    if (std::string missing = MissingValue(parser); !missing.empty()) return Fail(std::move(missing));
    if (std::string extra = DescribeExtra(parser.app.remaining(), arguments); !extra.empty())
        return Fail(std::move(extra));
    if (std::string error = ReadValues(parser, options); !error.empty()) return Fail(std::move(error));
    // Has to follow ReadValues, as it judges how the options go together and needs the values
    // stored.
    if (std::string error = CheckTogether(options, GivenIn(parser)); !error.empty()) return Fail(std::move(error));
    // Uses the raw texts without checking them, so it waits until all the values are accepted. It
    // must also come before the options are moved into the result.
    if (options.book) options.bookRecipe.remakeArguments = RemakeArguments(parser);
    ParseResult result{std::move(options), {}, {}};
    WarnOfRepeats(parser, result.warnings);
    // Reads the options from the result, because the local ones were moved from two steps above.
    WarnOfChoices(*result.options, GivenIn(parser), result.warnings);
    return result;
}

// The help comes from the registered options alone, so a fresh Parser that has read no command
// line is enough.
std::string Usage() {
    Parser parser;
    return parser.app.help();
}

std::string VersionLine() { return std::string("halvek-cli ") + HALVEK_VERSION; }

// An unset output compares unequal to any value, so it needs no test of its own.
bool WritesToStandardOutput(const CliOptions& options) { return options.output == kStandardOutput; }

std::string OutputPath(const CliOptions& options) {
    // Comes before the next test, as the mark for standard output is itself a value of --output
    // and would otherwise be returned as a file name.
    if (WritesToStandardOutput(options)) return platform::kStandardOutputPath;
    if (options.output) return *options.output;
    if (options.book) return "maze-book.pdf";
    if (options.poster) return "maze-poster.pdf";
    // Looks at options.format directly. Calling FormatOf here would never end, as FormatOf calls
    // this function when no format is given. The first extension of the format's entry is used,
    // and Bitmap's when --format is absent.
    return "maze." + std::string(formats::InfoOf(options.format.value_or(OutputFormat::Bitmap)).extensions.front());
}

std::string OutputName(const CliOptions& options) {
    if (WritesToStandardOutput(options)) return "standard output";
    return "'" + OutputPath(options) + "'";
}

// --format wins over the extension of the path. When neither names a format, a book or a poster is
// a PDF and everything else a bitmap, so a path with an unknown extension still gets a format.
OutputFormat FormatOf(const CliOptions& options) {
    if (options.format) return *options.format;
    const formats::FormatInfo* named = formats::FormatOfPath(OutputPath(options));
    if (named) return named->format;
    return options.book || options.poster ? OutputFormat::Pdf : OutputFormat::Bitmap;
}

} // namespace cli
