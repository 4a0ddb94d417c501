/*
 * Turns a script into the flat list of lines that will be run, with each include replaced by the
 * named file's lines and each repeat block written out once per pass. ExpandScript seeds an
 * Expander with the script's own key and hands it the text. File splits a text and Lines walks it,
 * calling Include and Repeat, which call back into File and Lines, so the two nest freely. Lines
 * land in one shared output in running order, each with its source file, line number and route.
 * Any error throws HeadlessFailure and no partial list comes back.
 */
#include "script/script_text.h"

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "forms/headless_ui.h"
#include "script/runner.h"

namespace morvask::script {

namespace fs = std::filesystem;

namespace {

size_t IndentOf(const std::string& line) {
  size_t n = 0;
  while (n < line.size() && (line[n] == ' ' || line[n] == '\t')) ++n;
  return n;
}

// The same file however its name was written, for finding include cycles.
std::string SameFileKey(const fs::path& path) {
  // With an error code the call reports trouble instead of throwing; the key then falls back to
  // tidying the path as text, which does not follow links.
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(path, ec);
  return (ec ? path.lexically_normal() : canonical).string();
}

// Puts the innermost step first, as in "repeat 2 of 3, included from a.txt:5", and adds no comma
// when either side is empty.
std::string Joined(const std::string& inner, const std::string& outer) {
  if (inner.empty()) return outer;
  if (outer.empty()) return inner;
  return inner + ", " + outer;
}

class Expander {
 public:
  explicit Expander(ReadScriptFile read) : read_(read) {}

  void File(const std::string& text, const std::string& name, const std::string& route, const std::string& prefix) {
    Source source{base::SplitLines(text), name, prefix};
    Lines(source, 0, source.lines.size(), route, 0);
  }

  // Empties the expander, so it is called once, after File has returned.
  std::vector<ScriptLine> Take() { return std::move(out_); }

  std::vector<std::string> includes;  // the files being read, outermost first

 private:
  struct Source {
    std::vector<std::string> lines;
    std::string name;
    std::string prefix;  // the indentation of the include line that brought it in
  };

  [[noreturn]] void Fail(const Source& s, size_t i, const std::string& route, const std::string& what) {
    ScriptLine at{s.lines[i], s.name, i + 1, route};
    throw forms::HeadlessFailure(Where(at) + ": " + what);
  }

  // Writes out lines [first, last) of `s`; `dedent` blanks are taken off the
  // front of each (a repeat block's indentation under its repeat line).
  void Lines(const Source& s, size_t first, size_t last, const std::string& route, size_t dedent) {
    for (size_t i = first; i < last; ++i) {
      const std::string& line = s.lines[i];
      const Args args = SplitWords(line);
      const std::string word = args.empty() ? "" : args[0];
      if (word == "include") {
        Include(s, i, args, route, dedent);
      } else if (word == "repeat") {
        // Repeat answers the index of the end word, and the loop's own ++i then steps past it.
        i = Repeat(s, i, last, args, route, dedent);
      } else if (word == "end") {
        Fail(s, i, route, "end without a repeat above it");
      } else {
        // A line indented less than the block loses only the blanks it has, never text.
        const size_t cut = std::min(dedent, IndentOf(line));
        out_.push_back(ScriptLine{s.prefix + line.substr(cut), s.name, i + 1, route});
        if (out_.size() > MaxScriptLines)
          Fail(s, i, route, "the script grows past " + std::to_string(MaxScriptLines) + " lines");
      }
    }
  }

  void Include(const Source& s, size_t i, const Args& args, const std::string& route, size_t dedent) {
    if (args.size() != 2) Fail(s, i, route, "include takes one file name");
    const fs::path named(args[1]);
    if (named.empty() || named.is_absolute()) Fail(s, i, route, "include takes a file name relative to this script");
    // Names resolve from the including file's folder, and the joined path becomes the new source's
    // name, so deeper includes resolve from there in turn.
    const fs::path path = fs::path(s.name).parent_path() / named;
    const std::string key = SameFileKey(path);
    if (std::find(includes.begin(), includes.end(), key) != includes.end()) {
      std::string chain;
      for (const std::string& f : includes) chain += fs::path(f).filename().string() + " -> ";
      Fail(s, i, route, "include cycle: " + chain + path.filename().string());
    }
    // The starting script counts as one of these files.
    if (includes.size() >= MaxIncludeDepth)
      Fail(s, i, route, "includes nest deeper than " + std::to_string(MaxIncludeDepth) + " files");
    std::string text;
    if (!read_(path.string(), &text)) Fail(s, i, route, "include: " + path.string() + " cannot be read");
    // The included lines stand as far in as the include line does.
    const std::string& line = s.lines[i];
    // An include indented 4 inside a block with dedent 2 keeps 2 blanks, and the last 2 of its own
    // 4 go into the prefix.
    const size_t indent = IndentOf(line) - std::min(dedent, IndentOf(line));
    includes.push_back(key);
    File(text, path.string(), Joined("included from " + s.name + ":" + std::to_string(i + 1), route),
         s.prefix + line.substr(IndentOf(line) - indent, indent));
    includes.pop_back();
  }

  // Writes out the block from the repeat line at `i` to its end word and
  // answers the end word's index.
  size_t Repeat(const Source& s, size_t i, size_t last, const Args& args, const std::string& route, size_t dedent) {
    if (args.size() != 2) Fail(s, i, route, "repeat takes a count");
    int count = 0;
    try {
      count = Runner::ParseInt(args[1]);
    } catch (const forms::HeadlessFailure&) {
      Fail(s, i, route, "repeat takes a count, not " + forms::Quoted(args[1]));
    }
    if (count < 1 || count > MaxRepeat)
      Fail(s, i, route, "repeat takes a count from 1 to " + std::to_string(MaxRepeat) + ", not " + args[1]);
    // The matching end: repeats inside the block nest.
    size_t depth = 1, end = i + 1;
    for (; end < last; ++end) {
      const Args words = SplitWords(s.lines[end]);
      if (words.empty()) continue;
      if (words[0] == "repeat") ++depth;
      if (words[0] == "end" && --depth == 0) break;
    }
    if (end >= last) Fail(s, i, route, "repeat without its end");
    if (SplitWords(s.lines[end]).size() != 1) Fail(s, end, route, "end takes nothing after it");
    // The block's lines sit where the repeat line stands, however far they
    // are indented under it.
    size_t inner = dedent;
    for (size_t k = i + 1; k < end; ++k) {
      const std::string& body = s.lines[k];
      if (IndentOf(body) == body.size()) continue;
      // The first line that isn't blank sets the depth for the block. With a repeat at 2 under
      // dedent 2 and its body at 4, inner is 2 + 4 - 2 = 4, which brings the body to column 0.
      if (IndentOf(body) > IndentOf(s.lines[i])) inner = dedent + IndentOf(body) - IndentOf(s.lines[i]);
      break;
    }
    // Each pass expands the block afresh, reading its includes again, so every written line's
    // route names its pass.
    for (int pass = 1; pass <= count; ++pass)
      Lines(s, i + 1, end, Joined("repeat " + std::to_string(pass) + " of " + std::to_string(count), route), inner);
    return end;
  }

  ReadScriptFile read_;
  std::vector<ScriptLine> out_;
};

}  // namespace

bool ReadScriptFileFromDisk(const std::string& path, std::string* text) {
  std::error_code ec;
  // False for a missing path or a folder; `text` is left untouched on failure.
  if (!fs::is_regular_file(path, ec)) return false;
  auto bytes = base::ReadWholeFile(path);
  if (!bytes) return false;
  *text = std::move(*bytes);
  return true;
}

std::vector<ScriptLine> ExpandScript(const std::string& text, const std::string& sourceName, ReadScriptFile read) {
  Expander expander(read);
  // Without this entry, a script that includes itself would be expanded a second time before the
  // cycle was noticed.
  expander.includes.push_back(SameFileKey(sourceName));
  expander.File(text, sourceName, "", "");
  return expander.Take();
}

std::string Where(const ScriptLine& line) {
  std::string where = line.file + ":" + std::to_string(line.line);
  if (!line.route.empty()) where += " (" + line.route + ")";
  return where;
}

}  // namespace morvask::script
