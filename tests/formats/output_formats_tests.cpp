/*
 * Checks the table of output formats and the lookups built on it, by name, extension and path.
 * Lookups return pointers into the table, or null when nothing matches, so results are compared by
 * address. The last test holds the shell completion script to the same table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "formats/output_formats.h"

namespace {

using formats::Format;
using formats::FormatInfo;

// The table holds each format once, and its columns agree with each other:
// names and extensions are unique and in lower case, and every exported
// format offers both file types, each naming the format's first extension.
TEST(OutputFormats, TheTableAgreesWithItself) {
    // Kept across all formats, so an extension shared by two of them fails as well.
    std::set<std::string_view> names, extensions;
    for (const FormatInfo& info : formats::kOutputFormats) {
        const std::string name(info.name);
        // Comparing addresses also catches a format listed twice, since InfoOf can give back only
        // one of the two rows.
        EXPECT_EQ(&formats::InfoOf(info.format), &info) << name;
        EXPECT_TRUE(names.insert(info.name).second) << name;
        EXPECT_FALSE(info.document.empty()) << name;
        ASSERT_FALSE(info.extensions.empty()) << name;
        for (std::string_view extension : info.extensions) {
            EXPECT_TRUE(extensions.insert(extension).second) << extension;
            EXPECT_EQ(extension.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string_view::npos)
                << extension;
        }
        EXPECT_EQ(info.filter == nullptr, info.filterWithSolution == nullptr) << name;
        // A null filter marks a format the export dialog doesn't offer, so it has no pattern to
        // check.
        if (info.filter == nullptr) continue;
        // For png both filters must end in "(*.png)".
        const std::string pattern = "(*." + std::string(info.extensions.front()) + ")";
        EXPECT_TRUE(std::string_view(info.filter).ends_with(pattern)) << info.filter;
        EXPECT_TRUE(std::string_view(info.filterWithSolution).ends_with(pattern)) << info.filterWithSolution;
    }
}

struct FamilyRow {
    Format format;
    std::string_view name;
    formats::Family family;
    bool exported;  // offered by the window's export dialog
};

TEST(OutputFormats, NamesFamiliesAndWhatTheWindowExports) {
    const FamilyRow rows[] = {
        {Format::Bitmap, "bmp", formats::Family::Raster, false}, {Format::Png, "png", formats::Family::Raster, true},
        {Format::Svg, "svg", formats::Family::Vector, true},     {Format::Pdf, "pdf", formats::Family::Vector, true},
        {Format::Json, "json", formats::Family::Data, false},    {Format::Text, "txt", formats::Family::Data, false},
    };
    // With equal sizes, a format added to the table fails here until it gets a row of its own.
    ASSERT_EQ(std::size(rows), std::size(formats::kOutputFormats));
    for (const FamilyRow& row : rows) {
        const FormatInfo& info = formats::InfoOf(row.format);
        EXPECT_EQ(info.name, row.name);
        EXPECT_EQ(info.family, row.family) << row.name;
        EXPECT_EQ(info.filter != nullptr, row.exported) << row.name;
        EXPECT_EQ(formats::FormatNamed(row.name), &info) << row.name;
    }
    // The words follow the table's order, with "or" before the last name.
    EXPECT_EQ(formats::NamesInWords(), "bmp, png, svg, pdf, json or txt");
}

struct LookupRow {
    std::string_view text;
    const FormatInfo* format;
};

// --format names are exact; extensions count in any case, and a path's
// extension is the one after the last dot of its last part.
TEST(OutputFormats, LookUpByNameExtensionAndPath) {
    const FormatInfo* png = &formats::InfoOf(Format::Png);
    const FormatInfo* text = &formats::InfoOf(Format::Text);
    // Neither another case nor a stray space is forgiven, and "text" fails because that format's
    // name is "txt".
    const LookupRow named[] = {{"png", png}, {"PNG", nullptr}, {"text", nullptr}, {"", nullptr}, {" png", nullptr}};
    for (const LookupRow& row : named) EXPECT_EQ(formats::FormatNamed(row.text), row.format) << row.text;

    const LookupRow extensions[] = {{"png", png}, {"PnG", png}, {"TXT", text}, {"", nullptr}, {"pn", nullptr},
                                    {"pngx", nullptr}};
    for (const LookupRow& row : extensions) EXPECT_EQ(formats::FormatWithExtension(row.text), row.format) << row.text;

    // A dot in a directory name doesn't count, so "dir.png/m" has no format, while ".png" counts
    // as an extension with nothing before it. "m.png.bak" is judged by "bak" alone.
    const LookupRow paths[] = {
        {"m.png", png},          {"M.PNG", png},   {"a.b.txt", text},    {"dir.png/m", nullptr},
        {"dir.png/m.txt", text}, {"png", nullptr}, {"m.", nullptr},      {".png", png},
        {"m.png.bak", nullptr},  {"", nullptr},    {"/x/y.Txt", text},   {"m.text", nullptr},
    };
    for (const LookupRow& row : paths) EXPECT_EQ(formats::FormatOfPath(row.text), row.format) << row.text;
}

// halvek-cli's bash completion offers --format the names of the table.
TEST(OutputFormats, TheCompletionOffersTheTablesNames) {
    // The script's path is a macro that must be defined when this is compiled.
    std::ifstream file(HALVEK_COMPLETION);
    ASSERT_TRUE(file) << HALVEK_COMPLETION;
    const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::string words = "compgen -W '";
    const std::size_t option = script.find("--format)");
    ASSERT_NE(option, std::string::npos);
    // Searching from the --format case onwards skips word lists that belong to options before it.
    const std::size_t from = script.find(words, option);
    ASSERT_NE(from, std::string::npos);
    const std::size_t start = from + words.size();
    // Takes the text between the quotes; the stream then splits it at white space into names.
    std::istringstream offered(script.substr(start, script.find('\'', start) - start));
    std::vector<std::string> names, expected;
    for (std::string name; offered >> name;) names.push_back(name);
    for (const FormatInfo& info : formats::kOutputFormats) expected.emplace_back(info.name);
    // Comparing vectors means the script must list the names in the table's order, with none
    // missing or extra.
    EXPECT_EQ(names, expected);
}

} // namespace
