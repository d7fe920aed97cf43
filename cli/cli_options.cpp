#include "cli/cli_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <string_view>

namespace cli {

namespace {

constexpr const char* kUsageText =
    "Usage: halvek-cli [options]\n"
    "Generates a random perfect maze and saves its picture as an uncompressed .bmp file,\n"
    "or as a PNG, SVG or PDF file, or the maze as JSON or text.\n"
    "\n"
    "  --width W            maze width in pixels, without the margins (default 1000)\n"
    "  --height H           maze height in pixels, without the margins (default 1000)\n"
    "  --cols C             cells across (default 100)\n"
    "  --rows R             cells down (default 100)\n"
    "  --seed S             seed, 0 to 4294967295 (default: the clock's seconds)\n"
    "  --algorithm NAME     how the maze is carved (default backtracker); one of\n"
    "                       %ALGORITHMS%\n"
    "  --depth D            display depth the picture follows, 1 to 32 (default 32)\n"
    "  --window-color HEX   background colour as RRGGBB (default FFFFFF)\n"
    "  --output FILE        write the picture to FILE\n"
    "  --format F           bmp, png, svg, pdf, json or txt (default: from FILE's extension,\n"
    "                       else bmp); json holds the figures of --stats and each cell's open\n"
    "                       sides as a hexadecimal digit (1 up, 2 right, 4 down, 8 left),\n"
    "                       txt draws the maze with + -- | for a terminal\n"
    "  --entrance SIDE:I    an opening in the outer wall; SIDE is top, bottom, left or right,\n"
    "                       I the column (top, bottom) or row (left, right) from 0\n"
    "  --exit SIDE:I        a second opening, as --entrance\n"
    "  --doors longest      the entrance and the exit at the ends of the longest path\n"
    "                       between two border cells (not with --entrance or --exit)\n"
    "  --braid F            open one more wall at a share F (0 to 1) of the dead ends,\n"
    "                       which makes loops (default 0: a perfect maze)\n"
    "  --solution           draw the path from the entrance to the exit (without them,\n"
    "                       from the top-left cell to the bottom-right one)\n"
    "  --solution-color HEX colour of the solution as RRGGBB (default FF0000)\n"
    "  --openings           print the opened walls in carving order: <cell> <Up|Down|Left|Right>\n"
    "                       (with --braid, its openings follow the carved ones)\n"
    "  --stats              print the maze's figures as one JSON object: dead ends,\n"
    "                       junctions, the solution's length, turns and decisions, ...\n"
    "  --quiet              no progress line on a terminal\n"
    "  --help               show this text\n"
    "\n"
    "Without --output, --openings and --stats the picture goes to maze.bmp in the current\n"
    "folder (maze.png, maze.svg, maze.pdf, maze.json or maze.txt with --format). --depth\n"
    "applies to bmp and png;\n"
    "a PDF is one A4 page with the maze fitted to it.\n";

} // namespace

std::string Usage() {
    std::string usage = kUsageText;
    const std::string placeholder = "%ALGORITHMS%";
    usage.replace(usage.find(placeholder), placeholder.size(), maze::AlgorithmNames());
    return usage;
}

namespace {

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Written so that a NaN, which compares false with everything, is refused.
    if (text.empty() || error != std::errc{} || stop != end || !(value >= lowest && value <= highest))
        return std::nullopt;
    return value;
}

std::optional<platform::ColorRef> ParseColor(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    std::uint32_t rgb = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
    if (error != std::errc{} || stop != text.data() + 6) return std::nullopt;
    return platform::Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

struct FormatName {
    std::string_view name;
    OutputFormat format;
};
constexpr FormatName kFormats[] = {
    {"bmp", OutputFormat::Bitmap},
    {"png", OutputFormat::Png},
    {"svg", OutputFormat::Svg},
    {"pdf", OutputFormat::Pdf},
    {"json", OutputFormat::Json},
    {"txt", OutputFormat::Text},
};

std::optional<OutputFormat> FormatNamed(std::string_view name) {
    for (const FormatName& entry : kFormats)
        if (entry.name == name) return entry.format;
    return std::nullopt;
}

std::string_view NameOf(OutputFormat format) {
    for (const FormatName& entry : kFormats)
        if (entry.format == format) return entry.name;
    return "bmp";
}

std::function<bool(std::string_view, CliOptions&)> StoreDoor(std::optional<maze::Door> maze::Doors::*door) {
    return [door](std::string_view text, CliOptions& options) {
        const maze::DoorParse parsed = maze::ParseDoor(text);
        if (parsed.door) options.doors.*door = parsed.door;
        return parsed.door.has_value();
    };
}

// How each option that takes a value reads it: it stores the value and says
// whether the text was acceptable, and what it accepts for the message.
struct ValueOption {
    std::string_view name;
    std::string accepts;
    std::function<bool(std::string_view, CliOptions&)> read;
};

template <class Number>
std::function<bool(std::string_view, CliOptions&)> Store(Number lowest, Number highest,
                                                         std::function<void(CliOptions&, Number)> set) {
    return [=](std::string_view text, CliOptions& options) {
        const auto value = ParseDecimal<Number>(text, lowest, highest);
        if (value) set(options, *value);
        return value.has_value();
    };
}

const std::vector<ValueOption>& ValueOptions() {
    static const std::vector<ValueOption> table = {
        {"--width", "a whole number from 0 to 2147483617",
         Store<std::int32_t>(0, maze::kMaxSize, [](CliOptions& o, std::int32_t v) { o.parameters.m_nWidth = v; })},
        {"--height", "a whole number from 0 to 2147483617",
         Store<std::int32_t>(0, maze::kMaxSize, [](CliOptions& o, std::int32_t v) { o.parameters.m_nHeight = v; })},
        {"--cols", "a whole number from 1 to 2147483647",
         Store<std::int32_t>(1, INT32_MAX, [](CliOptions& o, std::int32_t v) { o.parameters.m_nCols = v; })},
        {"--rows", "a whole number from 1 to 2147483647",
         Store<std::int32_t>(1, INT32_MAX, [](CliOptions& o, std::int32_t v) { o.parameters.m_nRows = v; })},
        {"--seed", "a whole number from 0 to 4294967295",
         Store<std::uint32_t>(0, UINT32_MAX, [](CliOptions& o, std::uint32_t v) { o.seed = v; })},
        {"--algorithm", "one of " + maze::AlgorithmNames(),
         [](std::string_view text, CliOptions& o) {
             const auto algorithm = maze::AlgorithmNamed(text);
             if (algorithm) o.algorithm = *algorithm;
             return algorithm.has_value();
         }},
        {"--depth", "a whole number from 1 to 32",
         Store<int>(1, 32, [](CliOptions& o, int v) { o.depth = v; })},
        {"--window-color", "six hexadecimal digits RRGGBB",
         [](std::string_view text, CliOptions& o) {
             const auto color = ParseColor(text);
             if (color) o.windowColor = *color;
             return color.has_value();
         }},
        {"--output", "a file name",
         [](std::string_view text, CliOptions& o) {
             o.output = std::string(text);
             return !text.empty();
         }},
        {"--format", "bmp, png, svg, pdf, json or txt",
         [](std::string_view text, CliOptions& o) {
             o.format = FormatNamed(text);
             return o.format.has_value();
         }},
        {"--entrance", "SIDE:INDEX, SIDE top, bottom, left or right and INDEX a whole number from 0",
         StoreDoor(&maze::Doors::entrance)},
        {"--exit", "SIDE:INDEX, SIDE top, bottom, left or right and INDEX a whole number from 0",
         StoreDoor(&maze::Doors::exit)},
        {"--braid", "a number from 0 to 1",
         [](std::string_view text, CliOptions& o) {
             const auto share = ParseDecimal<double>(text, 0.0, 1.0);
             // -0 is taken as 0, which the figures then show.
             if (share) o.braid = *share == 0.0 ? 0.0 : *share;
             return share.has_value();
         }},
        {"--doors", "longest",
         [](std::string_view text, CliOptions& o) {
             o.longestDoors = text == "longest";
             return o.longestDoors;
         }},
        {"--solution-color", "six hexadecimal digits RRGGBB",
         [](std::string_view text, CliOptions& o) {
             const auto color = ParseColor(text);
             if (color) o.solutionColor = *color;
             return color.has_value();
         }},
    };
    return table;
}

// Options that take no value and switch something on.
struct Flag {
    std::string_view name;
    bool CliOptions::*member;
};
constexpr Flag kFlags[] = {
    {"--help", &CliOptions::help},
    {"--openings", &CliOptions::openings},
    {"--quiet", &CliOptions::quiet},
    {"--solution", &CliOptions::solution},
    {"--stats", &CliOptions::stats},
};

ParseResult Fail(std::string message) { return {std::nullopt, std::move(message)}; }

// The first door that does not fit the grid, as "--entrance: why" or
// "--exit: why"; empty when both fit.
std::string DoorOutsideGrid(const CliOptions& options) {
    const auto& p = options.parameters;
    const std::pair<const char*, const std::optional<maze::Door>*> doors[] = {
        {"--entrance", &options.doors.entrance}, {"--exit", &options.doors.exit}};
    for (const auto& [name, door] : doors) {
        if (!*door) continue;
        const maze::DoorError error = maze::CheckDoor(**door, p.m_nCols, p.m_nRows);
        if (error == maze::DoorError::None) continue;
        const std::string text = std::string(maze::NameOf((*door)->side)) + ":" + std::to_string((*door)->index);
        return std::string(name) + ": " + maze::DescribeDoorError(error, text, p.m_nCols, p.m_nRows);
    }
    return {};
}

} // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    CliOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags), [&](const Flag& f) { return f.name == argument; });
        if (flag != std::end(kFlags)) {
            options.*(flag->member) = true;
            continue;
        }
        const auto& table = ValueOptions();
        const auto option = std::find_if(table.begin(), table.end(), [&](const ValueOption& o) { return o.name == argument; });
        if (option == table.end()) return Fail(argument + " is not an option (see --help)");
        if (i + 1 == arguments.size()) return Fail(std::string(option->name) + " needs a value");
        const std::string& value = arguments[++i];
        if (!option->read(value, options)) {
            return Fail(std::string(option->name) + " must be " + std::string(option->accepts) + ", not '" + value + "'");
        }
    }
    if (maze::CheckParameters(options.parameters) == maze::ParameterError::TooManyCells) {
        return Fail("--cols and --rows: " + maze::DescribeError(maze::ParameterError::TooManyCells));
    }
    if (options.longestDoors && options.doors.any())
        return Fail("--doors longest chooses both doors and cannot go with --entrance or --exit");
    if (std::string outside = DoorOutsideGrid(options); !outside.empty()) return Fail(std::move(outside));
    return {std::move(options), {}};
}

std::string OutputPath(const CliOptions& options) {
    if (options.output) return *options.output;
    return "maze." + std::string(NameOf(options.format.value_or(OutputFormat::Bitmap)));
}

OutputFormat FormatOf(const CliOptions& options) {
    if (options.format) return *options.format;
    const std::string path = OutputPath(options);
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') return OutputFormat::Bitmap;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return FormatNamed(extension).value_or(OutputFormat::Bitmap);
}

} // namespace cli
