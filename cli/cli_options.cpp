#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

namespace cli {

const char* const kUsage =
    "Usage: halvek-cli [options]\n"
    "Generates a random perfect maze and saves its picture as an uncompressed .bmp file.\n"
    "\n"
    "  --width W            maze width in pixels, without the margins (default 1000)\n"
    "  --height H           maze height in pixels, without the margins (default 1000)\n"
    "  --cols C             cells across (default 100)\n"
    "  --rows R             cells down (default 100)\n"
    "  --seed S             seed, 0 to 4294967295 (default: the clock's seconds)\n"
    "  --depth D            display depth the picture follows, 1 to 32 (default 32)\n"
    "  --window-color HEX   background colour as RRGGBB (default FFFFFF)\n"
    "  --output FILE        write the picture to FILE\n"
    "  --openings           print the opened walls in carving order: <cell> <Up|Down|Left|Right>\n"
    "  --quiet              no progress line on a terminal\n"
    "  --help               show this text\n"
    "\n"
    "Without --output and --openings the picture goes to maze.bmp in the current folder.\n";

namespace {

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < lowest || value > highest) return std::nullopt;
    return value;
}

std::optional<platform::ColorRef> ParseColor(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    std::uint32_t rgb = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
    if (error != std::errc{} || stop != text.data() + 6) return std::nullopt;
    return platform::Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// How each option that takes a value reads it: it stores the value and says
// whether the text was acceptable, and what it accepts for the message.
struct ValueOption {
    std::string_view name;
    std::string_view accepts;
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
};

ParseResult Fail(std::string message) { return {std::nullopt, std::move(message)}; }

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
    return {std::move(options), {}};
}

} // namespace cli
