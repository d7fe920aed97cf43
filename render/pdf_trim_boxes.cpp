#include "render/pdf_trim_boxes.h"

#include <QFile>
#include <QIODevice>

#include <cstdio>
#include <memory>
#include <ostream>
#include <streambuf>

#include <podofo/podofo.h>

namespace render {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// PoDoFo reads a document from a file by name or from memory; this reads
// it from an open stdio file, so that the scratch file needs no name.
class ScratchInput : public PoDoFo::PdfInputDevice {
public:
    explicit ScratchInput(std::FILE* file) : file_(file) { SetSeekable(true); }

    void Close() override {}
    std::streamoff Tell() const override { return std::ftell(file_); }
    int GetChar() const override { return std::fgetc(file_); }
    int Look() const override {
        const int c = std::fgetc(file_);
        if (c != EOF) std::ungetc(c, file_);
        return c;
    }
    void Seek(std::streamoff off, std::ios_base::seekdir dir) override {
        const int whence = dir == std::ios_base::beg ? SEEK_SET : dir == std::ios_base::cur ? SEEK_CUR : SEEK_END;
        if (std::fseek(file_, long(off), whence) != 0) PODOFO_RAISE_ERROR(PoDoFo::ePdfError_InvalidDeviceOperation);
    }
    std::streamoff Read(char* buffer, std::streamsize length) override {
        return std::streamoff(std::fread(buffer, 1, std::size_t(length), file_));
    }
    bool Eof() const override { return std::feof(file_) != 0; }
    bool Bad() const override { return std::ferror(file_) != 0; }
    void Clear(std::ios_base::iostate) const override { std::clearerr(file_); }

private:
    std::FILE* file_;
};

// Hands what PoDoFo writes to a Qt device; a refused write fails the stream.
class DeviceBuffer : public std::streambuf {
public:
    explicit DeviceBuffer(QIODevice& device) : device_(device) {}

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        return device_.write(bytes, count) == count ? count : 0;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return device_.write(&byte, 1) == 1 ? c : traits_type::eof();
    }

private:
    QIODevice& device_;
};

// The box `rect` (points from the page's top-left corner) in the PDF's
// space, whose origin is the page's bottom-left corner.
PoDoFo::PdfVariant BoxOf(const QRectF& rect, const PoDoFo::PdfRect& media) {
    const double height = media.GetBottom() + media.GetHeight();
    PoDoFo::PdfVariant box;
    PoDoFo::PdfRect(media.GetLeft() + rect.left(), height - rect.bottom(), rect.width(), rect.height()).ToVariant(box);
    return box;
}

void SetBoxes(const platform::PageSource& source, PoDoFo::PdfMemDocument& document) {
    for (int index = 0; index < document.GetPageCount(); ++index) {
        const std::optional<QRectF> trim = source.TrimBox(index);
        if (!trim) continue;
        PoDoFo::PdfPage* page = document.GetPage(index);
        const PoDoFo::PdfRect media = page->GetMediaBox();
        PoDoFo::PdfVariant bleed;
        media.ToVariant(bleed);
        PoDoFo::PdfDictionary& dictionary = page->GetObject()->GetDictionary();
        dictionary.AddKey(PoDoFo::PdfName("TrimBox"), BoxOf(*trim, media));
        dictionary.AddKey(PoDoFo::PdfName("BleedBox"), bleed);
    }
}

} // namespace

bool WriteTrimmedPagesPdf(const platform::PageSource& source, QIODevice& device, const QString& title,
                          const platform::PagesProgress& progress) {
    const File scratch(std::tmpfile());
    if (!scratch) return false;
    {
        QFile written;
        if (!written.open(scratch.get(), QIODevice::WriteOnly)) return false;
        if (!platform::WritePagesPdf(source, written, title, progress)) return false;
    }
    // PoDoFo prints what it reads on standard error unless told not to,
    // where halvek-cli says only what went wrong, in one line.
    PoDoFo::PdfError::EnableDebug(false);
    PoDoFo::PdfError::EnableLogging(false);
    try {
        std::rewind(scratch.get());
        PoDoFo::PdfMemDocument document;
        document.LoadFromDevice(PoDoFo::PdfRefCountedInputDevice(new ScratchInput(scratch.get())), true);
        SetBoxes(source, document);
        DeviceBuffer buffer(device);
        std::ostream stream(&buffer);
        PoDoFo::PdfOutputDevice output(&stream);
        document.WriteUpdate(&output, true);
        output.Flush();
        return stream.good();
    } catch (const PoDoFo::PdfError&) {
        return false;
    }
}

} // namespace render
