/*
 * Carves rows strictly forward and only as far as a caller asks, each into slot row % 3, so the
 * sink hears each opening once however often a row is read.
 */
#include "maze/carve/eller_window.h"

#include <cstring>
#include <new>

namespace maze {

EllerWindow::EllerWindow(EllerRows carving, std::unique_ptr<std::uint8_t[]> window, OpeningSink sink)
    : carving_(std::move(carving)), window_(std::move(window)), sink_(std::move(sink)) {}

std::optional<EllerWindow> EllerWindow::Create(std::int32_t cols, std::int32_t rows, std::uint32_t seed,
                                               OpeningSink sink) {
    std::optional<EllerRows> carving = EllerRows::Create(cols, rows, seed);
    if (!carving) return std::nullopt;
    // The zero fill matters for row 0, whose slot is not cleared before it is carved.
    std::unique_ptr<std::uint8_t[]> window(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(cols) * 3]());
    if (!window) return std::nullopt;
    return EllerWindow(std::move(*carving), std::move(window), std::move(sink));
}

// Asking first for row 5 of a taller maze carves rows 0 to 5; row 4 is still held then, but row
// 3's slot has been cleared for row 6.
const std::uint8_t* EllerWindow::Row(std::int32_t row) {
    while (carving_.nextRow() <= row) CarveNextRow();
    return Slot(row);
}

void EllerWindow::Finish() {
    while (carving_.nextRow() < rows()) CarveNextRow();
}

// The next row's slot held the row two above this one, which may no longer be read.
void EllerWindow::CarveNextRow() {
    const std::int32_t row = carving_.nextRow();
    std::uint8_t* below = nullptr;
    if (row + 1 < rows()) {
        below = Slot(row + 1);
        // Must come before the carving, which only ORs bits into this row, so old codes would stay
        // mixed in.
        std::memset(below, 0, static_cast<std::size_t>(cols()));
    }
    carving_.CarveRow(Slot(row), below, sink_);
}

} // namespace maze
