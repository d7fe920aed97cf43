#pragma once

#include "platform/pages/page_source.h"

class QPrinter;

namespace platform {

class ScrollView;

// Prints one page of `view` on `printer`: the view draws into the page's
// printable area. False when the printer cannot be started.
bool PrintOnePage(ScrollView& view, QPrinter& printer);

// Prints the pages of `source` that the printer's page range asks for (all
// when none is set), each on paper of its own layout; the printer's layout
// and full-page setting are as before afterwards. False when the printer
// cannot be started, a page cannot be begun, or `keepGoing` said stop.
bool PrintPages(const PageSource& source, QPrinter& printer, const KeepGoing& keepGoing = {});

} // namespace platform
