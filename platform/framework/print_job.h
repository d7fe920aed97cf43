#pragma once

class QPrinter;

namespace platform {

class ScrollView;

// Prints one page of `view` on `printer`: the view draws into the page's
// printable area. False when the printer cannot be started.
bool PrintOnePage(ScrollView& view, QPrinter& printer);

} // namespace platform
