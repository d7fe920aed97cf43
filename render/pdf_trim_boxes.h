#pragma once

#include <QString>

#include "platform/pages/page_source.h"
#include "platform/pages/write_pages_pdf.h"

class QIODevice;

namespace render {

// Writes every page of `source` to `device` as platform::WritePagesPdf
// does, and gives each page the source trims its TrimBox and a BleedBox of
// the whole page, as printers on demand ask. Qt's PDF writer writes no such
// boxes: its document goes to an unnamed scratch file (gone with the
// process, however it ends), PoDoFo appends the boxes to it as an update
// that leaves Qt's bytes as they are, and the whole is copied to `device`.
// False when stopped, when the scratch file or the device failed, or when
// the document could not be read back.
bool WriteTrimmedPagesPdf(const platform::PageSource& source, QIODevice& device, const QString& title,
                          const platform::PagesProgress& progress = {});

} // namespace render
