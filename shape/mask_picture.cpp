/*
 * Reads a PNG or BMP file into a mask. The file is opened and checked to be regular, its first
 * bytes choose the decoder, and the decoder hands its pixels to a row sink that sets the dark bits
 * as they arrive, so no full colour picture is kept here. Every failure is turned into a MaskError
 * with a one-line message naming the path.
 */
#include "shape/mask_picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "bmpfile/read_bitmap.h"
#include "pngfile/read_png.h"

namespace shape {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

MaskResult Failure(MaskError error, std::string message) { return {std::nullopt, error, std::move(message)}; }

// Opens `path` for reading only when it is a regular file. The open itself
// does not wait (a FIFO with no writer would block it for ever), and the
// kind is read from what was opened, so nothing can swap the file between.
MaskResult OpenRegular(const std::string& path, File& file) {
    const auto cannot = [&](int error) {
        return Failure(MaskError::CannotOpen, "cannot open " + path + ": " + std::strerror(error));
    };
    // O_NOCTTY keeps a terminal opened by mistake from becoming the process's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return cannot(errno);
    struct stat status {};
    // A directory can be opened for reading, so it is caught here and reported as CannotOpen with
    // the system's own wording, not as NotAFile.
    int error = ::fstat(fd, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
    if (error == 0 && !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Failure(MaskError::NotAFile, path + " is not a regular file; a mask must be a PNG or BMP file");
    }
    // Once fdopen succeeds the stream owns the descriptor and File closes both; if it fails the
    // descriptor is still ours. errno is saved before close, which may change it.
    if (error == 0) file.reset(::fdopen(fd, "rb"));
    if (error == 0 && file) return {};
    if (error == 0) error = errno;
    ::close(fd);
    return cannot(error);
}

enum class Kind { Png, Bmp, Other };

// Looks at up to eight bytes, then rewinds so the decoder meets the signature again. A file
// shorter than that can still pass as BMP, which needs just two.
Kind KindOf(std::FILE* file) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[8];
    const std::size_t length = std::fread(head, 1, sizeof head, file);
    std::rewind(file);
    if (length >= sizeof kPng && std::memcmp(head, kPng, sizeof kPng) == 0) return Kind::Png;
    if (length >= 2 && head[0] == 'B' && head[1] == 'M') return Kind::Bmp;
    return Kind::Other;
}

// Dark: at least half opaque, and darker than half grey by Rec. 601
// luminance in the integer weights 77, 150 and 29 of 256.
class MaskRows final : public bmp::RgbaRows {
public:
    // Must run before Take, which writes into the mask made here.
    void Begin(std::int32_t width, std::int32_t height) override { mask_.emplace(width, height); }
    void Take(const bmp::RgbaRun& run) noexcept override {
        for (std::int32_t k = 0; k < run.count; ++k) {
            const std::uint8_t* p = run.pixels + 4 * std::size_t(k);
            // The weights add up to 256, so a grey keeps its value: 127 is dark, 128 is not. Full
            // red gives 76 and is dark, full green gives 149 and is light.
            if ((77 * p[0] + 150 * p[1] + 29 * p[2]) >> 8 < 128 && p[3] >= 128) {
                // A run's pixels may lie apart: with firstX 4 and stepX 8, pixel 2 lands in column
                // 20.
                mask_->SetDark(run.firstX + k * run.stepX, run.y);
                anyDark_ = true;
            }
        }
    }
    bool anyDark() const { return anyDark_; }
    // Moves the mask out, so call it once and only after Begin.
    Mask Release() { return std::move(*mask_); }

private:
    std::optional<Mask> mask_;
    bool anyDark_ = false;
};

MaskResult ReadFailure(const bmp::PictureRead& read, const std::string& path) {
    switch (read.error) {
    case bmp::PictureError::Unsupported:
        return Failure(MaskError::NotAPicture, path + " is a damaged or unsupported picture (" + read.reason + ")");
    case bmp::PictureError::Damaged:
        return Failure(MaskError::Damaged, path + " is a damaged picture: " + read.reason);
    case bmp::PictureError::TooLarge:
        return Failure(MaskError::TooLarge, path + " has " + std::to_string(read.width) + " x " +
                                                std::to_string(read.height) + " pixels; a mask picture may have at most " +
                                                std::to_string(kMaxMaskPixels));
    case bmp::PictureError::ReadFailed: return Failure(MaskError::CannotOpen, "cannot read " + path + ": " + read.reason);
    case bmp::PictureError::OutOfMemory:
    // None is listed only to complete the switch; the caller comes here after a failed read.
    case bmp::PictureError::None: break;
    }
    return Failure(MaskError::OutOfMemory, "not enough memory to read " + path);
}

} // namespace

MaskResult ReadMaskPicture(const std::string& path) {
    File file;
    if (MaskResult opened = OpenRegular(path, file); !opened.ok()) return opened;
    const Kind kind = KindOf(file.get());
    if (kind == Kind::Other) return Failure(MaskError::NotAPicture, path + " is not a PNG or BMP picture");
    MaskRows rows;
    const bmp::PictureRead read = kind == Kind::Png ? png::ReadPng(file.get(), kMaxMaskPixels, rows)
                                                    : bmp::ReadBitmap(file.get(), kMaxMaskPixels, rows);
    // Checked before the ink, so what a broken file had already drawn is dropped with the sink.
    if (!read.ok()) return ReadFailure(read, path);
    // Past this line a pixel was set, so Begin has run and Release has a mask to give.
    if (!rows.anyDark()) return Failure(MaskError::NoInk, path + " has no dark pixel to shape a maze");
    return {rows.Release(), MaskError::None, {}};
}

} // namespace shape
