#pragma once

#include <QIODevice>

#include "bmpfile/bitmap_stream.h"

namespace render {

// A write-only device that hands every write to a byte sink, so Qt's
// painters can write where the core's writers write. Open from the start.
class SinkDevice : public QIODevice {
public:
    explicit SinkDevice(bmp::ByteSink sink);

    // Whether the sink refused a piece; every write after that fails too.
    bool failed() const { return failed_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bmp::ByteSink sink_;
    bool failed_ = false;
};

} // namespace render
