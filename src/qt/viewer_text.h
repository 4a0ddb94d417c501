#pragma once
// The text the document viewer hands its widget. The plain-text widget lays
// out a whole line (a paragraph) at once when it first shows any of it, at a
// cost that grows with the square of a line that holds no blank: a document
// of one 4 MiB line froze the window for minutes, where the same bytes in
// short lines open at once, since only the lines in view are laid out.
// So a line longer than ViewerLineLimit is shown as lines of at most that
// length, each ending at a blank where the line has one in the second half
// of the piece; every shorter line (any ordinary document) is shown as it is,
// wrapped by the window.
//
// Each line also costs the widget a block of its own, whatever its length:
// 4 MiB of line breaks made four million blocks, 20 seconds and 1.8 GB. So
// only the first ViewerLineCountLimit lines are shown line for line (a
// document of that many lines averaging 42 bytes fills the reading bound);
// past them every line break is shown as a blank, and the rest reads as long
// lines, broken into pieces as any long line is.

#include <QString>

#include <string_view>

namespace morvask::qt {

inline constexpr size_t ViewerLineLimit = 4096;
inline constexpr size_t ViewerLineCountLimit = 100000;

// The document's bytes (Latin-1) with every line past ViewerLineLimit broken
// into pieces by line breaks ("\n"), and the line breaks past the first
// ViewerLineCountLimit lines shown as blanks; nothing else changes.
QString ViewerText(std::string_view document);

}  // namespace morvask::qt
