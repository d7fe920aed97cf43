#pragma once

#include <QString>
#include <functional>

#include "platform/pages/page_source.h"

class QIODevice;

namespace platform {

// Hears how many pages are written of how many; false stops the writing.
using PagesProgress = std::function<bool(int written, int total)>;

// Writes every page of `source` to `device` (open for writing) as one PDF
// document, a page at a time so that memory does not grow with the pages,
// its fonts embedded, with `title` as the document's title and Halvek as
// its creator. False when stopped or the device failed.
bool WritePagesPdf(const PageSource& source, QIODevice& device, const QString& title,
                   const PagesProgress& progress = {});

} // namespace platform
