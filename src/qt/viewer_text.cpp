#include "qt/viewer_text.h"

#include <string>

namespace morvask::qt {

namespace {

bool EndsLine(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the piece of a long line that starts at `start` ends: after the last
// blank of its second half, else at the limit.
size_t PieceEnd(std::string_view line, size_t start) {
  const size_t limit = start + ViewerLineLimit;
  for (size_t i = limit; i > start + ViewerLineLimit / 2; --i)
    if (IsBlank(line[i - 1])) return i;
  return limit;
}

}  // namespace

QString ViewerText(std::string_view document) {
  std::string shown;
  shown.reserve(document.size() + document.size() / (ViewerLineLimit / 2) + 1);
  // A line, broken into pieces when it is long.
  auto appendLine = [&shown](std::string_view line) {
    size_t start = 0;
    while (line.size() - start > ViewerLineLimit) {
      const size_t pieceEnd = PieceEnd(line, start);
      shown.append(line.substr(start, pieceEnd - start));
      shown += '\n';
      start = pieceEnd;
    }
    shown.append(line.substr(start));
  };
  size_t pos = 0;
  size_t lines = 0;
  while (pos < document.size() && lines < ViewerLineCountLimit) {
    size_t end = pos;
    while (end < document.size() && !EndsLine(document[end])) ++end;
    appendLine(document.substr(pos, end - pos));
    // The line's own break (one "\r\n" counts as one).
    if (end < document.size()) {
      shown += document[end];
      if (document[end] == '\r' && end + 1 < document.size() && document[end + 1] == '\n') shown += document[++end];
      ++end;
    }
    pos = end;
    ++lines;
  }
  if (pos < document.size()) {
    // Past the line count bound the rest is one line, a blank for each break.
    std::string rest;
    rest.reserve(document.size() - pos);
    for (size_t i = pos; i < document.size(); ++i) {
      if (!EndsLine(document[i])) {
        rest += document[i];
        continue;
      }
      rest += ' ';
      if (document[i] == '\r' && i + 1 < document.size() && document[i + 1] == '\n') ++i;
    }
    appendLine(rest);
  }
  return QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace morvask::qt
