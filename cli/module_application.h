#pragma once

namespace cli {

// Text on a page (a book's words, a poster's labels) needs a
// QGuiApplication, and halvek-cli has none and may have no display: one is
// made on the offscreen platform, whatever the environment names, and kept
// until the process ends (destroyed at exit it would outlive Qt's statics).
// Qt's own notes (a runtime folder it would like, a font it substitutes) are
// not halvek-cli's to print: from then on only its critical messages reach
// the terminal.
void EnsureOffscreenApplication();

} // namespace cli
