#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/write_vector_file.h"
#include "tests/render/scene_fixture.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

using testing_support::SceneFixture;

namespace {

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// The writer draws lines only; the table's other families are refused
// before the path is touched.
TEST(VectorDispatch, OtherFamiliesAreRefusedWithoutTouchingThePath) {
    const SceneFixture fixture({{40, 30, 4, 3}, 1, {}, false});
    for (const formats::FormatInfo& info : formats::kOutputFormats) {
        const testing_support::TempFolder folder;
        const render::VectorWriteResult written =
            render::WriteVectorFile(info.format, fixture.scene, platform::kWhite, folder.File("m"));
        const std::string name(info.name);
        if (info.family == formats::Family::Vector) {
            EXPECT_TRUE(written.ok) << name << ": " << written.reason;
            EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"m"}) << name;
            EXPECT_EQ(Slurp(folder.File("m")).substr(0, 5), info.format == formats::Format::Svg ? "<?xml" : "%PDF-");
        } else {
            EXPECT_FALSE(written.ok) << name;
            EXPECT_EQ(written.reason, "a " + std::string(info.document) + " is not drawn as lines") << name;
            EXPECT_TRUE(FilesIn(folder.path()).empty()) << name;
        }
    }
}

} // namespace
