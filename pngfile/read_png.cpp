#include "pngfile/read_png.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

namespace png {

namespace {

// The chunks read are the header, the palette, the transparency table and
// the image data; none of them needs more, so a larger claim is damage.
constexpr png_alloc_size_t kMaxChunkBytes = 1 << 20;
constexpr png_uint_32 kMaxCachedChunks = 16;
constexpr int kBytesPerPixel = 4;
// Before the last row is read, what is left of the image data is that row
// (at most 8 bytes a pixel and its filter byte, with deflate's and the
// chunks' framing) and the stream's end. Much more is data past the
// picture, which libpng would inflate to its end with the last row before
// calling it too much: a file of 1 MB can hold a gigabyte of it.
long MaxLastRowData(png_uint_32 width) { return 2 * (8 * long(width) + 1) + (64 << 10); }

// What the callbacks share with the reader. libpng reports errors by
// longjmp, so this holds no owner of memory.
struct Reading {
    std::FILE* file = nullptr;
    char error[200] = {};
    int readErrno = 0;
};

void ReadData(png_structp png, png_bytep data, std::size_t length) {
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (std::fread(data, 1, length, reading->file) == length) return;
    if (std::ferror(reading->file)) {
        reading->readErrno = errno ? errno : EIO;
        png_error(png, "read failed");
    }
    png_error(png, "the file ends early");
}

// libpng's own handlers print to standard error; the core prints nothing.
[[noreturn]] void RecordError(png_structp png, png_const_charp message) {
    auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
    std::snprintf(reading->error, sizeof reading->error, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ReadStructs(const ReadStructs&) = delete;
    ReadStructs& operator=(const ReadStructs&) = delete;
    ReadStructs() = default;
    ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

bmp::PictureRead Failure(const Reading& reading) {
    if (reading.readErrno) return {bmp::PictureError::ReadFailed, std::strerror(reading.readErrno)};
    return {bmp::PictureError::Damaged, bmp::PrintableText(reading.error)};
}

// The size the header chunk declares, read before libpng is given the file
// so that a picture too large is refused by its size, whatever follows.
bool DeclaresTooMany(std::FILE* file, std::int64_t maxPixels, bmp::PictureRead& read) {
    std::uint8_t head[24];
    const bool whole = std::fread(head, 1, sizeof head, file) == sizeof head && std::memcmp(head + 12, "IHDR", 4) == 0;
    std::rewind(file);
    if (!whole) return false;
    const auto be = [&](int at) { return std::uint32_t(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    const std::int64_t width = be(16), height = be(20);
    if (width == 0 || height == 0 || width <= maxPixels / height) return false;
    read = {bmp::PictureError::TooLarge, {}, static_cast<std::int32_t>(std::min<std::int64_t>(width, INT32_MAX)),
            static_cast<std::int32_t>(std::min<std::int64_t>(height, INT32_MAX))};
    return true;
}

// Where the image data ends in the file: the end of the first run of IDAT
// chunks, found by walking the chunks' headers only. -1 when there is none.
long ImageDataEnd(std::FILE* file) {
    long end = -1;
    std::uint8_t header[8];
    bool inRun = false;
    std::fseek(file, 8, SEEK_SET);
    while (std::fread(header, 1, sizeof header, file) == sizeof header) {
        const std::uint32_t length = std::uint32_t(header[0]) << 24 | header[1] << 16 | header[2] << 8 | header[3];
        const bool idat = std::memcmp(header + 4, "IDAT", 4) == 0;
        if (inRun && !idat) break;
        if (length > PNG_UINT_31_MAX || std::fseek(file, long(length) + 4, SEEK_CUR) != 0) break;
        inRun = idat;
        if (idat) end = std::ftell(file);
    }
    std::rewind(file);
    return end;
}

void Guard(png_structp png, std::int64_t maxPixels) {
    const auto side = static_cast<png_uint_32>(std::clamp<std::int64_t>(maxPixels, 1, PNG_UINT_31_MAX));
    png_set_user_limits(png, side, side);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_chunk_cache_max(png, kMaxCachedChunks);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // Image data that goes on past the picture, or ends in a bad checksum,
    // is damage, not a warning.
    png_set_benign_errors(png, 0);
}

// Reads up to the image data and asks for RGBA of 8 bits a sample.
bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

// Every row of every pass, then the chunks after the image data, so that
// data left over or cut short is seen; image data that goes on well past
// the picture (ending at `imageDataEnd`) is refused before it is inflated.
bool ReadRows(png_structp png, png_infop info, std::uint8_t* row, bmp::RgbaRows& rows, long imageDataEnd) {
    if (setjmp(png_jmpbuf(png))) return false;
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    const auto* reading = static_cast<const Reading*>(png_get_io_ptr(png));
    const auto passRowsOf = [&](int pass) { return interlaced ? PNG_PASS_ROWS(height, pass) : height; };
    const auto columnsOf = [&](int pass) { return interlaced ? PNG_PASS_COLS(width, pass) : width; };
    int lastPass = interlaced ? PNG_INTERLACE_ADAM7_PASSES - 1 : 0;
    while (lastPass > 0 && (columnsOf(lastPass) == 0 || passRowsOf(lastPass) == 0)) --lastPass;
    for (int pass = 0; pass <= lastPass; ++pass) {
        const png_uint_32 columns = columnsOf(pass), passRows = passRowsOf(pass);
        if (columns == 0 || passRows == 0) continue;
        for (png_uint_32 k = 0; k < passRows; ++k) {
            if (pass == lastPass && k + 1 == passRows &&
                imageDataEnd - std::ftell(reading->file) > MaxLastRowData(width))
                png_error(png, "the image data goes on past the picture");
            png_read_row(png, row, nullptr);
            const png_uint_32 y = interlaced ? PNG_ROW_FROM_PASS_ROW(k, pass) : k;
            const png_uint_32 firstX = interlaced ? PNG_PASS_START_COL(pass) : 0;
            const png_uint_32 stepX = interlaced ? PNG_PASS_COL_OFFSET(pass) : 1;
            rows.Take({std::int32_t(y), std::int32_t(firstX), std::int32_t(stepX), std::int32_t(columns), row});
        }
    }
    png_read_end(png, nullptr);
    return true;
}

} // namespace

bmp::PictureRead ReadPng(std::FILE* file, std::int64_t maxPixels, bmp::RgbaRows& rows) {
    bmp::PictureRead read;
    if (DeclaresTooMany(file, maxPixels, read)) return read;
    const long imageDataEnd = ImageDataEnd(file);
    Reading reading{file};
    try {
        ReadStructs structs;
        structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, RecordError, IgnoreWarning);
        structs.info = structs.png ? png_create_info_struct(structs.png) : nullptr;
        if (!structs.info) return {bmp::PictureError::OutOfMemory, {}};
        png_set_read_fn(structs.png, &reading, ReadData);
        Guard(structs.png, maxPixels);
        if (!ReadHeader(structs.png, structs.info)) return Failure(reading);
        read.width = static_cast<std::int32_t>(png_get_image_width(structs.png, structs.info));
        read.height = static_cast<std::int32_t>(png_get_image_height(structs.png, structs.info));
        if (std::int64_t{read.width} * read.height > maxPixels) return {bmp::PictureError::TooLarge, {}, read.width, read.height};
        if (png_get_rowbytes(structs.png, structs.info) != std::size_t(read.width) * kBytesPerPixel)
            return {bmp::PictureError::Unsupported, "a colour layout that does not expand to RGBA", read.width, read.height};
        rows.Begin(read.width, read.height);
        std::vector<std::uint8_t> row(std::size_t(read.width) * kBytesPerPixel);
        if (!ReadRows(structs.png, structs.info, row.data(), rows, imageDataEnd)) return Failure(reading);
    } catch (const std::bad_alloc&) {
        return {bmp::PictureError::OutOfMemory, {}, read.width, read.height};
    }
    return read;
}

} // namespace png
