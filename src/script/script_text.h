#pragma once
// A scenario script's text as the runner plays it: "include FILE" lines
// replaced by the lines of the file they name, and "repeat N" ... "end"
// blocks written out N times. Each line keeps where it was written, so that a
// failure names the file and line the author wrote.

#include <cstddef>
#include <string>
#include <vector>

namespace morvask::script {

struct ScriptLine {
  std::string text;
  std::string file;   // the file it was written in
  size_t line = 0;    // 1-based, in that file
  std::string route;  // how it was reached: "included from a.mvs:3", "repeat 2 of 5", or ""
};

// The bounds that keep a script from growing without end.
inline constexpr int MaxRepeat = 1000;
inline constexpr size_t MaxScriptLines = 100000;
inline constexpr size_t MaxIncludeDepth = 16;

// Reads included files from the disk; a test may give its own reader.
// Answers false when the file cannot be read.
using ReadScriptFile = bool (*)(const std::string& path, std::string* text);
bool ReadScriptFileFromDisk(const std::string& path, std::string* text);

// The whole script written out. `sourceName` is the script's own file: an
// included file's name is taken relative to the folder of the file that
// includes it. Throws forms::HeadlessFailure with "file:line: what" for a
// missing or unreadable file, an include cycle, a repeat without its end (or
// an end without its repeat), and a count outside 1 to MaxRepeat.
std::vector<ScriptLine> ExpandScript(const std::string& text, const std::string& sourceName,
                                     ReadScriptFile read = ReadScriptFileFromDisk);

// "file:line" of a line, with its route when it has one.
std::string Where(const ScriptLine& line);

}  // namespace morvask::script
