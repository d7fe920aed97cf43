/*
 * Adapts a byte sink to Qt's device interface and remembers the first refusal, after which the
 * sink is not called again.
 */
#include "render/sink_device.h"

#include <utility>

namespace render {

SinkDevice::SinkDevice(bmp::ByteSink sink) : sink_(std::move(sink)) { open(QIODevice::WriteOnly); }

qint64 SinkDevice::readData(char*, qint64) { return -1; }

qint64 SinkDevice::writeData(const char* data, qint64 size) {
    if (!failed_) failed_ = !sink_({reinterpret_cast<const std::byte*>(data), static_cast<std::size_t>(size)});
    return failed_ ? -1 : size;
}

} // namespace render
