#pragma once
// The index of the effect codes (docs/effect_codes.md): for each code, every
// function and table of the sources that handles it, sorted by the moment of
// the duel it belongs to, the cards that carry it and its text row.
//
// The sources are read as C++ tokens, not as text: a code counts where the
// code says it is an effect code. That is
//   - a row of a table whose rows hold a code (`{437, ...}` in an array, list
//     or span of a struct with a field `code` or `codes`), also one kept
//     inside a function;
//   - a `case` label of a switch over an effect code;
//   - a comparison of an effect code with a number (`==`, `!=`, a range
//     `>= a && <= b`), or a number stored into one;
//   - a row of such a struct written inside a function, handed on or kept in
//     a local (`RunHandPass(g, HandPass{93, ...})`): it counts for the function;
//   - a number or a list of numbers handed to a function in the place of a
//     parameter that holds effect codes, or listed after an effect code
//     (`IsOneOf(code, {...})`), or walked by a loop variable named as a code.
// An effect code is a field `EffectCode`, `PendingEffect`, `code` or `Code`,
// a parameter named `code`, `codes` or ending in `Code` (but for the few
// functions where such a name holds something else), or a local variable
// set from an effect code. Any other number, such as a card number in a shop
// row, is not a code.

#include <map>
#include <string>
#include <vector>

namespace morvask::tools {

struct SourceFile {
  std::string path;  // relative to the source root, with '/' ("src/core/coin_and_die.cpp")
  std::string text;
};

// One place that handles a code.
struct CodeMention {
  int code = 0;
  std::string file;
  std::string where;  // the function, or "table kRows: FunctionA, FunctionB"
  std::string text;   // the text of a card text row, else empty
  bool operator==(const CodeMention&) const = default;
};

// Every .cpp and .h file under ROOT/src, sorted by path.
std::vector<SourceFile> ReadSourceTree(const std::string& root);

// Every mention of an effect code in the sources. All files are needed at
// once: the parameters that hold codes and the row structs are found in all
// of them, then each file is searched.
std::vector<CodeMention> FindCodeMentions(const std::vector<SourceFile>& sources);

// A card row of data/cards: its number, name and effect code (0 when none).
struct CardRow {
  int number = 0;
  std::string name;
  int code = 0;
};
std::vector<CardRow> ReadCardRows(const std::string& text);

// The moment a file or a function of it belongs to ("played", "at standby").
std::string MomentOf(const std::string& file, const std::string& where);

// The whole index as Markdown.
std::string WriteEffectIndex(const std::vector<SourceFile>& sources, const std::vector<CardRow>& cards);

}  // namespace morvask::tools
