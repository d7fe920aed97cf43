/*
 * Checks what bmp::WriteBitmapFile leaves on disk: header bytes, pixels at seven depths, and the
 * old file when a write fails. Each test builds a MazeSource, which carves a maze and offers it in
 * bands, asks for it to be written into a temporary folder, then looks at the returned status, the
 * raw bytes, Qt's reading of the file or the folder listing. The pixel test also draws the maze
 * whole with MazeRaster as the expected picture. Both routes use seed 31 and must keep the same
 * seed to be comparable.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bmpfile/bitmap_layout.h"
#include "bmpfile/write_bitmap_file.h"
#include "maze/carve_maze.h"
#include "maze/maze_bands.h"
#include "maze/maze_picture.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Stream-buffer iterators take the raw bytes, where `>>` would skip white space. A file that
// cannot be opened gives an empty vector, so check the size before indexing.
std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Least significant byte first: C6 C0 40 00 reads as 0x0040C0C6, or 4243654. The top byte is
// widened to unsigned first, because 128 or more shifted by 24 does not fit an int. The index is
// unchecked, so `at + 3` must lie inside the vector.
std::uint32_t Le32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t(bytes[at + 3]) << 24);
}
std::uint16_t Le16(const std::vector<unsigned char>& bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

// The picture drawn the long way, to hold what is read back against.
platform::Raster MazeRaster(const maze::MazeParameters& p, int depth, platform::ColorRef window) {
    return *maze::MakeMazePicture(p, depth, window, [] { return 31u; }).raster;
}

// The same maze as a picture made a band at a time, which is what is written.
struct MazeSource {
    MazeSource(const maze::MazeParameters& p, int depth, platform::ColorRef window)
        : carved(std::move(*maze::Carve(p.m_nCols, p.m_nRows, 31).maze)), bands(carved, p, window, depth) {}
    // Must stay declared before `bands`: members are initialised in declaration order, and `bands`
    // is built from `carved`.
    maze::CarvedMaze carved;
    maze::MazeBands bands;
};

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
}

} // namespace

TEST(WriteBitmapFile, DefaultPictureHasTheExpectedHeaders) {
    testing_support::TempFolder folder;
    const MazeSource source({}, 32, platform::kWhite);
    const std::string path = folder.File("maze.bmp");
    ASSERT_TRUE(bmp::WriteBitmapFile(source.bands, 32, path).ok());
    const auto bytes = ReadAll(path);
    // 54 header bytes and 1030 × 1030 pixels of 4 bytes. This has to stop the test on a mismatch,
    // as the lines below index without a check.
    ASSERT_EQ(bytes.size(), 4243654u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Le32(bytes, 2), 4243654u);
    EXPECT_EQ(Le32(bytes, 6), 0u) << "both reserved fields";
    EXPECT_EQ(Le32(bytes, 10), 54u);
    EXPECT_EQ(Le32(bytes, 14), 40u);
    EXPECT_EQ(Le32(bytes, 18), 1030u);
    EXPECT_EQ(Le32(bytes, 22), 1030u) << "positive: bottom row first";
    EXPECT_EQ(Le16(bytes, 26), 1);
    EXPECT_EQ(Le16(bytes, 28), 32);
    // Six fields, from 30 to 50. The first is the compression, where 0 means uncompressed pixels;
    // the image size after it may then be 0 too.
    for (std::size_t at = 30; at < 54; at += 4) EXPECT_EQ(Le32(bytes, at), 0u) << "offset " << at;
}

// Every depth, read back by an independent reader and compared pixel by pixel.
class WriteAtDepth : public testing::TestWithParam<int> {};

TEST_P(WriteAtDepth, ReadsBackAsTheRaster) {
    const int depth = GetParam();
    testing_support::TempFolder folder;
    const auto raster = MazeRaster({170, 90, 17, 9}, depth, platform::Rgb(0x33, 0x99, 0xCC));
    const MazeSource source({170, 90, 17, 9}, depth, platform::Rgb(0x33, 0x99, 0xCC));
    const std::string path = folder.File("depth.bmp");
    ASSERT_TRUE(bmp::WriteBitmapFile(source.bands, depth, path).ok());

    const auto layout = *bmp::LayoutFor(200, 120, depth);
    EXPECT_EQ(fs::file_size(path), static_cast<std::uintmax_t>(layout.FileBytes()));
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull()) << "depth " << depth;
    ASSERT_EQ(image.width(), 200);
    ASSERT_EQ(image.height(), 120);
    // QImage::pixel puts alpha in the top byte, so the mask leaves only the colour to compare.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, raster.At(x, y)) << "depth " << depth << " at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Depths, WriteAtDepth, testing::Values(1, 4, 8, 15, 16, 24, 32));

TEST(WriteBitmapFile, ReplacesALongerFileWholeAndRepeatsItself) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("again.bmp");
    // The unnamed stream closes at the end of this statement, so the old bytes are on disk before
    // the write. They outnumber the 51014 expected, so a leftover tail would show in the size.
    std::ofstream(path, std::ios::binary) << std::string(100000, 'x');
    const MazeSource source({100, 100, 10, 10}, 24, platform::kWhite);
    ASSERT_TRUE(bmp::WriteBitmapFile(source.bands, 24, path).ok());
    const auto first = ReadAll(path);
    EXPECT_EQ(first.size(), 54u + 392u * 130) << "130 pixels of 3 bytes padded to 392 a row";
    ASSERT_TRUE(bmp::WriteBitmapFile(source.bands, 24, path).ok());
    EXPECT_EQ(ReadAll(path), first);
    EXPECT_EQ(FilesIn(folder.path()), std::vector<fs::path>{"again.bmp"}) << "no temporary file is left";
}

TEST(WriteBitmapFile, AFileThatCannotBeCreatedIsReported) {
    testing_support::TempFolder folder;
    std::ofstream(folder.File("plain")) << "not a folder";
    const MazeSource source({10, 10, 1, 1}, 32, platform::kWhite);
    for (const std::string& path : {folder.File("missing/maze.bmp"), folder.File("plain/maze.bmp")}) {
        const auto result = bmp::WriteBitmapFile(source.bands, 32, path);
        EXPECT_EQ(result.status, bmp::WriteResult::Status::FileError) << path;
        EXPECT_FALSE(result.reason.empty());
    }
    fs::create_directory(folder.File("taken.bmp"));
    EXPECT_EQ(bmp::WriteBitmapFile(source.bands, 32, folder.File("taken.bmp")).status, bmp::WriteResult::Status::FileError)
        << "a folder of that name is not replaced";
    EXPECT_TRUE(fs::is_directory(folder.File("taken.bmp")));
}

// A write cut short (here by a file-size limit, as a full disk would) leaves
// the old file exactly as it was and no temporary file behind.
TEST(WriteBitmapFile, AShortWriteKeepsTheExistingFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("kept.bmp");
    std::ofstream(path, std::ios::binary) << "the old picture";
    const MazeSource source({}, 32, platform::kWhite);

    // The limit is set in a child process because it would otherwise hold for every later test,
    // and a lowered hard limit cannot be raised again without privileges.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default this signal kills a process that writes past the limit. Ignored, it lets the
        // write fail with an error that WriteBitmapFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto result = bmp::WriteBitmapFile(source.bands, 32, path);
        // The verdict travels as the exit status, since a failed expectation in the child would
        // not reach the parent. `_exit` skips destructors and exit handlers, which belong to the
        // parent's run.
        _exit(result.status == bmp::WriteResult::Status::FileError && !result.reason.empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the short write was not reported";
    const auto bytes = ReadAll(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "the old picture");
    EXPECT_EQ(FilesIn(folder.path()), std::vector<fs::path>{"kept.bmp"});
}

TEST(WriteBitmapFile, PicturesTooLargeForTheFormatAreRefusedUntouched) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("huge.bmp");
    std::ofstream(path) << "old";
    // One cell keeps the carving trivial while the pixels alone need 23171 × 23171 × 4 =
    // 2147580964 bytes, just over the largest signed 32-bit number, 2147483647. A side of 23170
    // would still fit below it.
    const MazeSource source({23141, 23141, 1, 1}, 32, platform::kWhite);  // a 23171 × 23171 picture
    EXPECT_EQ(bmp::WriteBitmapFile(source.bands, 32, path).status, bmp::WriteResult::Status::TooLarge);
    EXPECT_EQ(fs::file_size(path), 3u);
}
