#include "shape/mask_picture.h"

#include <stb/stb_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace shape {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
struct PixelsFreer {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

MaskResult Failure(MaskError error, std::string message) { return {std::nullopt, error, std::move(message)}; }

std::string TooLargeMessage(const std::string& path) {
    return path + " is too large: a mask picture may have at most " + std::to_string(kMaxMaskPixels) + " pixels";
}

// stb_image reads more formats than these two, some of them (TGA) with so
// little of a signature that any file could pass; only these are asked of it.
bool IsPngOrBmp(const unsigned char* head, std::size_t length) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (length >= sizeof kPng && std::memcmp(head, kPng, sizeof kPng) == 0) return true;
    return length >= 2 && head[0] == 'B' && head[1] == 'M';
}

// What stb_image's short reason for a failed decode says about it.
MaskResult DecodeFailure(const std::string& path) {
    const char* reason = stbi_failure_reason();
    const std::string said = reason ? reason : "unknown";
    if (said == "outofmem") return Failure(MaskError::OutOfMemory, "not enough memory to read " + path);
    if (said == "too large") return Failure(MaskError::TooLarge, TooLargeMessage(path));
    return Failure(MaskError::NotAPicture, path + " is a damaged or unsupported picture (" + said + ")");
}

// Dark: at least half opaque, and darker than half grey.
MaskResult MaskOfGreyAlpha(const stbi_uc* pixels, int width, int height, const std::string& path) {
    Mask mask(width, height);
    bool anyDark = false;
    for (int y = 0; y < height; ++y) {
        const stbi_uc* row = pixels + std::size_t(y) * std::size_t(width) * 2;
        for (int x = 0; x < width; ++x) {
            if (row[2 * x] < 128 && row[2 * x + 1] >= 128) {
                mask.SetDark(x, y);
                anyDark = true;
            }
        }
    }
    if (!anyDark) return Failure(MaskError::NoInk, path + " has no dark pixel to shape a maze");
    return {std::move(mask), MaskError::None, {}};
}

} // namespace

MaskResult ReadMaskPicture(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return Failure(MaskError::CannotOpen, "cannot open " + path + ": " + std::strerror(errno));
    unsigned char head[8];
    const std::size_t length = std::fread(head, 1, sizeof head, file.get());
    if (std::ferror(file.get())) return Failure(MaskError::CannotOpen, "cannot read " + path + ": " + std::strerror(errno));
    if (!IsPngOrBmp(head, length)) return Failure(MaskError::NotAPicture, path + " is not a PNG or BMP picture");
    if (std::fseek(file.get(), 0, SEEK_SET) != 0)
        return Failure(MaskError::CannotOpen, "cannot read " + path + ": " + std::strerror(errno));

    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_file(file.get(), &width, &height, &channels)) return DecodeFailure(path);
    if (std::int64_t(width) * height > kMaxMaskPixels)
        return Failure(MaskError::TooLarge, path + " has " + std::to_string(width) + " x " + std::to_string(height) +
                                                " pixels; a mask picture may have at most " +
                                                std::to_string(kMaxMaskPixels));
    // Two channels: stb_image turns colour into Rec. 601 luminance and
    // palettes and transparency keys into alpha on the way.
    const std::unique_ptr<stbi_uc, PixelsFreer> pixels(stbi_load_from_file(file.get(), &width, &height, &channels, 2));
    if (!pixels) return DecodeFailure(path);
    try {
        return MaskOfGreyAlpha(pixels.get(), width, height, path);
    } catch (const std::bad_alloc&) {
        return Failure(MaskError::OutOfMemory, "not enough memory for the mask of " + path);
    }
}

} // namespace shape
