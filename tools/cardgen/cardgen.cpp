// Build-time tool: turns one card table file of data/cards (such as
// "0701_0800.cards") into C++: a table of the card field assignments that one
// fill procedure of the card table build applies, in card order.
//
//   cardgen FIRST LAST SYMBOL OUTPUT.cpp [INPUT.cards]
//
// Without an input file the block is empty: its cards are not yet authored.
// Any malformed line stops the build with "file:line: message".
//
// The file form: '#' starts a comment line, blank lines are ignored, and
// every other line is one card: its number, then TAB-separated assignments
// "Field=value" in the card's own order, the first always Name. Texts are in
// double quotes and kept verbatim; numbers are signed 16-bit decimals. The
// first card line is the block's first card and each next line the next card.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FieldInfo {
  const char* name;
  bool text;
};

// The 31 fields of a card record, in record order.
const FieldInfo kFields[] = {
    {"Name", true},           {"Kind", false},          {"SubKind", false},        {"MainType", false},
    {"SubType", false},       {"Level", false},         {"Attack", false},         {"Defense", false},
    {"Password", true},       {"EffectCode", false},    {"EffectParam1", false},   {"EffectParam2", false},
    {"EffectParam3", false},  {"EffectParam4", false},  {"EffectTextParam", true}, {"FusionResult1", false},
    {"FusionResult2", false}, {"FusionPartner1", false}, {"FusionPartner2", false}, {"AttackName", true},
    {"AbilityName", true},    {"PictureFile", true},    {"SmallPictureFile", true}, {"SetNumber", false},
    {"Rarity", false},        {"NameAlias", false},     {"Origin", false},         {"MaterialCount", false},
    {"Material1", false},     {"Material2", false},     {"Material3", false},
};

struct Assignment {
  int card;
  int field;
  long number;
  std::string text;
};

struct Failure {
  std::string message;
};

bool ParseNumber(const std::string& s, long& value) {
  if (s.empty()) return false;
  size_t i = 0;
  if (s[0] == '-' || s[0] == '+') i = 1;
  if (i == s.size() || s.size() - i > 6) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  value = std::stol(s);
  return true;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

std::string CppString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c >= 32 && c < 127) {
      out += c;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", static_cast<unsigned char>(c));
      out += buf;
    }
  }
  return out + "\"";
}

// Reads one card line into its assignments; throws Failure on a fault.
void ParseCardLine(const std::string& line, int expectedCard, int first, int last, std::vector<Assignment>& out) {
  std::vector<std::string> cells = SplitTabs(line);
  long card = 0;
  if (!ParseNumber(cells[0], card)) throw Failure{"the line does not begin with a card number: '" + cells[0] + "'"};
  if (card < first || card > last)
    throw Failure{"card " + std::to_string(card) + " is outside this file's range " + std::to_string(first) + " to " +
                  std::to_string(last)};
  if (card != expectedCard)
    throw Failure{"card " + std::to_string(card) + " is out of order: expected card " + std::to_string(expectedCard)};
  if (cells.size() < 2) throw Failure{"card " + std::to_string(card) + " has no assignments (Name must come first)"};
  for (size_t i = 1; i < cells.size(); ++i) {
    const std::string& cell = cells[i];
    size_t eq = cell.find('=');
    if (eq == std::string::npos)
      throw Failure{"card " + std::to_string(card) + ": '" + cell + "' is not of the form Field=value"};
    std::string name = cell.substr(0, eq);
    std::string value = cell.substr(eq + 1);
    int field = -1;
    for (int f = 0; f < static_cast<int>(std::size(kFields)); ++f)
      if (name == kFields[f].name) field = f;
    if (field < 0) throw Failure{"card " + std::to_string(card) + ": unknown field '" + name + "'"};
    if (i == 1 && field != 0)
      throw Failure{"card " + std::to_string(card) + ": the first assignment must be Name, not " + name};
    Assignment a{static_cast<int>(card), field, 0, {}};
    if (kFields[field].text) {
      if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        throw Failure{"card " + std::to_string(card) + ": " + name + " needs a text in double quotes, found '" +
                      value + "'"};
      a.text = value.substr(1, value.size() - 2);
      if (a.text.find('"') != std::string::npos)
        throw Failure{"card " + std::to_string(card) + ": " + name + " contains a double quote inside its text"};
      for (char c : a.text)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
          throw Failure{"card " + std::to_string(card) + ": " + name + " holds a character that is not printable ASCII"};
    } else {
      if (!ParseNumber(value, a.number))
        throw Failure{"card " + std::to_string(card) + ": " + name + " needs a whole number, found '" + value + "'"};
      if (a.number < -32768 || a.number > 32767)
        throw Failure{"card " + std::to_string(card) + ": " + name + " value " + value +
                      " does not fit a signed 16-bit number"};
    }
    out.push_back(std::move(a));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: cardgen FIRST LAST SYMBOL OUTPUT.cpp [INPUT.cards]\n";
    return 2;
  }
  const int first = std::atoi(argv[1]);
  const int last = std::atoi(argv[2]);
  const std::string symbol = argv[3];
  const std::string output = argv[4];
  std::vector<Assignment> assignments;
  std::string source = "(no file: not yet authored)";

  if (argc == 6) {
    source = argv[5];
    std::ifstream in(argv[5], std::ios::binary);
    if (!in) {
      std::cerr << source << ": cannot be read\n";
      return 1;
    }
    std::string line;
    int lineNumber = 0;
    int expectedCard = first;
    while (std::getline(in, line)) {
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      if (line.find_first_not_of(" \t") == std::string::npos) continue;
      try {
        ParseCardLine(line, expectedCard, first, last, assignments);
      } catch (const Failure& f) {
        std::cerr << source << ":" << lineNumber << ": " << f.message << "\n";
        return 1;
      }
      ++expectedCard;
    }
  }

  std::ostringstream out;
  out << "// Generated by cardgen from " << std::filesystem::path(source).filename().string()
      << "; do not edit.\n#include \"cards/card_data.h\"\n\nnamespace morvask::cards::data {\nnamespace {\n\n";
  if (!assignments.empty()) {
    out << "const CardAssignment kAssignments[] = {\n";
    for (const Assignment& a : assignments) {
      out << "    {" << a.card << ", CardField::" << kFields[a.field].name << ", ";
      if (kFields[a.field].text)
        out << "0, " << CppString(a.text) << ", " << a.text.size();
      else
        out << a.number << ", \"\", 0";
      out << "},\n";
    }
    out << "};\n\n";
  }
  out << "}  // namespace\n\nextern const CardDataBlock " << symbol << ";\nconst CardDataBlock " << symbol << "{"
      << first << ", " << last << ", " << (assignments.empty() ? "nullptr" : "kAssignments") << ", "
      << assignments.size() << "};\n\n}  // namespace morvask::cards::data\n";

  std::string text = out.str();
  std::ifstream old(output, std::ios::binary);
  std::ostringstream oldText;
  oldText << old.rdbuf();
  if (old && oldText.str() == text) return 0;
  std::filesystem::create_directories(std::filesystem::path(output).parent_path());
  std::ofstream file(output, std::ios::binary);
  file << text;
  return file ? 0 : 1;
}
