/*
 * Holds a card table against a text of rules and gathers failures, report lines, errors and a
 * pending count in one result. The text is read line by line; the first word of a line picks the
 * rule method, which parses conditions and card lists, collects the cards concerned and records
 * what it found. Field names in the rules lead through one table of getters to the values of a
 * record. The scope carries over from line to line, so a scope line must stand before the rules it
 * governs. A rule that cannot be read throws and becomes an error with its line, while rules that
 * need unnamed cards are put off as pending.
 */
#include "cards/checker/card_checker.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace morvask::cards::checker {

namespace {

// ---------------------------------------------------------------- values

struct Value {
  // Tells which of the two members below counts. Num leaves str empty and Txt leaves number at 0,
  // so the comparison of all three members never trips over a leftover value.
  bool text = false;
  long number = 0;
  std::string str;
  std::string Show() const { return text ? "\"" + str + "\"" : std::to_string(number); }
  bool operator==(const Value& o) const { return text == o.text && number == o.number && str == o.str; }
  // Numbers sort before texts, and within a kind the member in use decides. Distinct and Shared
  // need this order because they use Value as a map key.
  bool operator<(const Value& o) const {
    if (text != o.text) return text < o.text;
    return text ? str < o.str : number < o.number;
  }
};

Value Num(long n) { return Value{false, n, {}}; }
Value Txt(const std::string& s) { return Value{true, 0, s}; }

using Getter = std::function<Value(const CardRecord&, int card)>;

// Declared ahead of its body because the PasswordPrefix getter below calls it.
bool HasForm(const std::string& s, const std::string& form);

// The names a rule may use for a field, each with a function that reads its value. The map is
// built on the first call and shared after that. A name that is not in it is refused by the
// parsers as an unknown field.
const std::map<std::string, Getter>& Fields() {
  static const std::map<std::string, Getter> fields = [] {
    std::map<std::string, Getter> f;
// The member's own name becomes the key, so a rule spells a field as the record does. A new member
// can be used in rules once it is added to the list below.
#define NUMBER_FIELD(name) f[#name] = [](const CardRecord& r, int) { return Num(r.name); };
#define TEXT_FIELD(name) f[#name] = [](const CardRecord& r, int) { return Txt(r.name); };
    TEXT_FIELD(Name) NUMBER_FIELD(Kind) NUMBER_FIELD(SubKind) NUMBER_FIELD(MainType) NUMBER_FIELD(SubType)
    NUMBER_FIELD(Level) NUMBER_FIELD(Attack) NUMBER_FIELD(Defense) TEXT_FIELD(Password) NUMBER_FIELD(EffectCode)
    NUMBER_FIELD(EffectParam1) NUMBER_FIELD(EffectParam2) NUMBER_FIELD(EffectParam3) NUMBER_FIELD(EffectParam4)
    TEXT_FIELD(EffectTextParam) NUMBER_FIELD(FusionResult1) NUMBER_FIELD(FusionResult2) NUMBER_FIELD(FusionPartner1)
    NUMBER_FIELD(FusionPartner2) TEXT_FIELD(AttackName) TEXT_FIELD(AbilityName) TEXT_FIELD(PictureFile)
    TEXT_FIELD(SmallPictureFile) NUMBER_FIELD(SetNumber) NUMBER_FIELD(Rarity) NUMBER_FIELD(NameAlias)
    NUMBER_FIELD(Origin) NUMBER_FIELD(MaterialCount) NUMBER_FIELD(Material1) NUMBER_FIELD(Material2)
    NUMBER_FIELD(Material3)
#undef NUMBER_FIELD
#undef TEXT_FIELD
    f["Card"] = [](const CardRecord&, int card) { return Num(card); };
    // From here on the values are computed from the record. Lengths count bytes.
    f["NameLength"] = [](const CardRecord& r, int) { return Num(static_cast<long>(r.Name.size())); };
    // "HERO.JPG" gives 4. A name without the capital ending ".JPG", or with nothing before it,
    // gives 0.
    f["StemLength"] = [](const CardRecord& r, int) {
      const std::string& p = r.PictureFile;
      return Num(p.size() > 4 && p.compare(p.size() - 4, 4, ".JPG") == 0 ? static_cast<long>(p.size() - 4) : 0);
    };
    // For "HERO.JPG" the small picture must be "HERO_S.JPG" to give 1. A record without a proper
    // picture name gives 0, even when both names are empty.
    f["SmallIsDerived"] = [](const CardRecord& r, int) {
      const std::string& p = r.PictureFile;
      if (p.size() < 5 || p.compare(p.size() - 4, 4, ".JPG") != 0) return Num(0);
      return Num(r.SmallPictureFile == p.substr(0, p.size() - 4) + "_S.JPG" ? 1 : 0);
    };
    f["PictureLength"] = [](const CardRecord& r, int) { return Num(static_cast<long>(r.PictureFile.size())); };
    f["SmallPictureLength"] = [](const CardRecord& r, int) { return Num(static_cast<long>(r.SmallPictureFile.size())); };
    // "ABC_1234" gives "ABC_", underscore included. A password of another form gives an empty
    // text, so such cards fall into one group when cards are grouped by this field.
    f["PasswordPrefix"] = [](const CardRecord& r, int) {
      return Txt(HasForm(r.Password, "prefix") ? r.Password.substr(0, 4) : std::string());
    };
    f["PasswordLength"] = [](const CardRecord& r, int) { return Num(static_cast<long>(r.Password.size())); };
    f["AttackNameLength"] = [](const CardRecord& r, int) { return Num(static_cast<long>(r.AttackName.size())); };
    f["AbilityNameLength"] = [](const CardRecord& r, int) { return Num(static_cast<long>(r.AbilityName.size())); };
    f["EffectTextLength"] = [](const CardRecord& r, int) { return Num(static_cast<long>(r.EffectTextParam.size())); };
    // Adds three comparisons, giving 0 to 3. It does not see a gap between the materials; the
    // materials check looks for that.
    f["FilledMaterials"] = [](const CardRecord& r, int) {
      return Num((r.Material1 != 0) + (r.Material2 != 0) + (r.Material3 != 0));
    };
    return f;
  }();
  return fields;
}

// An empty text fails, so a caller that cuts out a part need not test whether anything is left.
// The cast matters because the ctype functions are undefined for negative char values.
bool AllOf(const std::string& s, int (*pred)(int)) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

bool Digits(const std::string& s) { return AllOf(s, isdigit); }
bool Capitals(const std::string& s) { return AllOf(s, isupper); }

// The stem of a picture name (without ".JPG"), or "" when it has no such end.
std::string Stem(const std::string& p) {
  if (p.size() < 5 || p.compare(p.size() - 4, 4, ".JPG") != 0) return "";
  std::string stem = p.substr(0, p.size() - 4);
  // A small picture shares the stem of its large one: "HERO_S.JPG" gives "HERO". The size test
  // keeps a stem that is just "_S" from being cut down to nothing.
  if (stem.size() > 2 && stem.compare(stem.size() - 2, 2, "_S") == 0) stem.resize(stem.size() - 2);
  return stem;
}

// Tests a text against a named form. An empty text fits none of them, and an unknown name throws;
// ParseCondition uses this by asking about an empty text just to have the name checked.
bool HasForm(const std::string& s, const std::string& form) {
  if (form == "digits8") return s.size() == 8 && Digits(s);
  if (form == "digits9") return s.size() == 9 && Digits(s);
  if (form == "qel") return s.size() == 8 && s.compare(0, 4, "QEL_") == 0 && Digits(s.substr(4));
  if (form == "prefix")
    return s.size() == 8 && Capitals(s.substr(0, 3)) && s[3] == '_' && Digits(s.substr(4));
  // Fits "A123_456": one capital, three digits, an underscore, three digits.
  if (form == "letter3_3")
    return s.size() == 8 && isupper(static_cast<unsigned char>(s[0])) && Digits(s.substr(1, 3)) && s[4] == '_' &&
           Digits(s.substr(5));
  // Exactly one blank between two lower-case words. A blank at the front or back fails too,
  // because one of the parts is then empty and AllOf refuses it.
  if (form == "words2") {
    size_t blank = s.find(' ');
    return blank != std::string::npos && s.find(' ', blank + 1) == std::string::npos &&
           AllOf(s.substr(0, blank), islower) && AllOf(s.substr(blank + 1), islower);
  }
  if (form == "lead0") return !s.empty() && s[0] == '0';
  if (form == "namechars")
    return !s.empty() && s.front() != ' ' && s.back() != ' ' && std::all_of(s.begin(), s.end(), [](char c) {
      return isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '#' || c == '\'' || c == ',' || c == '-';
    });
  if (form == "word") return AllOf(s, isalpha);
  // Picture stems: capital letters only, or capitals and digits, or ending in a digit.
  if (form == "letters") return Capitals(Stem(s));
  // Underscores are refused here, but Stem has already taken off a closing "_S", so "HERO2_S.JPG"
  // passes by its stem "HERO2".
  if (form == "alnum") {
    std::string stem = Stem(s);
    return !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) {
      return isupper(static_cast<unsigned char>(c)) || isdigit(static_cast<unsigned char>(c));
    });
  }
  if (form == "digitend") {
    std::string stem = Stem(s);
    return !stem.empty() && isdigit(static_cast<unsigned char>(stem.back()));
  }
  if (form == "picname") {
    // capitals, digits and underscore with one point, ending ".JPG"
    if (s.size() < 5 || s.compare(s.size() - 4, 4, ".JPG") != 0) return false;
    // Cut by hand and not with Stem, so a "_S" stays in and is tested like the rest. A second
    // point fails because the characters allowed below do not include it.
    std::string stem = s.substr(0, s.size() - 4);
    return !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) {
      return isupper(static_cast<unsigned char>(c)) || isdigit(static_cast<unsigned char>(c)) || c == '_';
    });
  }
  throw std::runtime_error("unknown form '" + form + "'");
}

// ---------------------------------------------------------------- parsing

struct Condition {
  std::string field;
  std::string op;  // = != < > <= >= ~ !~ : !: %=, %!=
  Value value;
  // The upper end of a range, with the lower end in value.number. Both ends belong to the range,
  // and high has a meaning only when isRange is set.
  long high = 0;
  bool isRange = false;
  std::vector<long> anyOf;  // Field=1|2|5
  // Zero means that this is no test for multiples; Meets and Text both look at this first or by
  // its truth value.
  long modulus = 0;
  // Builds the condition again from its parsed parts for use in messages: a range reads
  // "Level=1..4", a test for multiples "Attack%100=0".
  std::string Text() const {
    std::string v = isRange ? std::to_string(value.number) + ".." + std::to_string(high) : value.Show();
    if (!anyOf.empty()) {
      v.clear();
      for (long n : anyOf) v += (v.empty() ? "" : "|") + std::to_string(n);
    }
    // The name of a form is kept as a text, and Show would put quotes around it that the rule does
    // not have.
    if (op == ":" || op == "!:") v = value.str;
    if (modulus) return field + "%" + std::to_string(modulus) + (op == "%=" ? "=" : "!=") + "0";
    return field + op + v;
  }
};

// Splits a line into words, keeping a double-quoted text (blanks included)
// inside its word.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  bool quoted = false;
  for (char c : line) {
    // The quote itself stays in the word, since ParseCondition tells a text from a number by it.
    // There is no escape, so a text cannot hold a double quote.
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ' ' || c == '\t')) {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (quoted) throw std::runtime_error("a text is not closed");
  if (!cur.empty()) words.push_back(cur);
  return words;
}

// std::stol stops at the first character it cannot use, so "12x" would pass as 12; comparing the
// characters used with the length refuses it. With no digits at all, or a number too large for
// long, stol throws by itself, and Run catches that as well.
long ParseLong(const std::string& s) {
  size_t used = 0;
  long v = std::stol(s, &used);
  if (used != s.size()) throw std::runtime_error("'" + s + "' is not a number");
  return v;
}

Condition ParseCondition(const std::string& word) {
  // The two-character operators stand first so that "Level<=5" is taken as "<=" before "<" is
  // tried at the same place.
  static const char* ops[] = {"!=", "<=", ">=", "!~", "!:", "=", "<", ">", "~", ":"};
  for (const char* op : ops) {
    size_t at = word.find(op);
    // An operator at the very start would leave the field name empty, so it is passed over and the
    // word ends up refused.
    if (at == std::string::npos || at == 0) continue;
    // take the leftmost operator
    bool earlier = false;
    // In Name="A<B" the "<" is part of the text. The "=" stands further left, so "<" is dropped
    // and "=" is taken.
    for (const char* other : ops) {
      size_t o = word.find(other);
      if (o != std::string::npos && o < at) earlier = true;
    }
    if (earlier) continue;
    Condition c;
    c.field = word.substr(0, at);
    c.op = op;
    std::string v = word.substr(at + std::string(op).size());
    // "Attack%100=0" becomes field Attack, modulus 100 and operator "%=". Just the comparison with
    // 0 is allowed, by = or !=, because Meets tests for multiples and not for other remainders.
    size_t pct = c.field.find('%');
    if (pct != std::string::npos) {
      c.modulus = ParseLong(c.field.substr(pct + 1));
      c.field = c.field.substr(0, pct);
      if (v != "0" || (c.op != "=" && c.op != "!=")) throw std::runtime_error("bad multiple test '" + word + "'");
      c.op = c.op == "=" ? "%=" : "%!=";
    }
    if (!Fields().count(c.field)) throw std::runtime_error("unknown field '" + c.field + "'");
    if (c.op == ":" || c.op == "!:") {
      c.value = Txt(v);
      HasForm("", v);  // rejects an unknown form now
    } else if (!v.empty() && v.front() == '"') {
      // Quoted texts are dealt with before the tests for "|" and "..", so a text may contain
      // either. The size test refuses a lone quote, which would count as both the opening and the
      // closing one.
      if (v.size() < 2 || v.back() != '"') throw std::runtime_error("bad text in '" + word + "'");
      c.value = Txt(v.substr(1, v.size() - 2));
    } else if (v.find('|') != std::string::npos) {
      std::stringstream parts(v);
      std::string part;
      while (std::getline(parts, part, '|')) c.anyOf.push_back(ParseLong(part));
      // Meets knows a choice just as being in the list or not, so an order such as < has no
      // meaning for it.
      if (c.op != "=" && c.op != "!=") throw std::runtime_error("a choice of values takes = or !=");
    } else if (size_t dots = v.find(".."); dots != std::string::npos) {
      // "Level=1..4" holds for 1, 2, 3 and 4; with != it holds for values outside them.
      c.isRange = true;
      c.value = Num(ParseLong(v.substr(0, dots)));
      c.high = ParseLong(v.substr(dots + 2));
    } else {
      c.value = Num(ParseLong(v));
    }
    return c;
  }
  throw std::runtime_error("'" + word + "' is not a condition");
}

// Reads the words from "from" up to but not including "to". No words give an empty list, which
// MeetsAll takes as matching every row.
std::vector<Condition> ParseConditions(const std::vector<std::string>& words, size_t from, size_t to) {
  std::vector<Condition> out;
  for (size_t i = from; i < to; ++i) out.push_back(ParseCondition(words[i]));
  return out;
}

// "701, 704-706 710" -> cards
std::vector<int> ParseList(const std::vector<std::string>& words, size_t from, size_t to) {
  // Blanks and commas both separate entries. Order and repeats are kept as written: FirstUse
  // compares the order, while Rows and Shared turn the list into sets.
  std::vector<int> out;
  for (size_t i = from; i < to; ++i) {
    std::string w = words[i];
    std::stringstream parts(w);
    std::string part;
    while (std::getline(parts, part, ',')) {
      if (part.empty()) continue;
      // The search starts at the second character so that a leading minus is read as a sign.
      // "704-706" splits at its dash and gives 704, 705 and 706.
      size_t dash = part.find('-', 1);
      if (dash != std::string::npos) {
        long a = ParseLong(part.substr(0, dash)), b = ParseLong(part.substr(dash + 1));
        if (b < a) throw std::runtime_error("bad range '" + part + "'");
        for (long c = a; c <= b; ++c) out.push_back(static_cast<int>(c));
      } else {
        out.push_back(static_cast<int>(ParseLong(part)));
      }
    }
  }
  return out;
}

// Works on its own sorted copy, so the caller's order is untouched. Cards 701, 702, 704, 705, 706
// read "701, 702, 704-706": two neighbours are written out, three or more become a range.
std::string ShowList(std::vector<int> cards, size_t most = 40) {
  std::sort(cards.begin(), cards.end());
  std::string s;
  size_t i = 0;
  // The limit is tested between runs, so a run once begun is shown whole even if it goes past the
  // limit. The total is added when cards are left over.
  while (i < cards.size() && i < most) {
    size_t j = i;
    while (j + 1 < cards.size() && cards[j + 1] == cards[j] + 1) ++j;
    if (!s.empty()) s += ", ";
    s += std::to_string(cards[i]);
    if (j > i) s += (j == i + 1 ? ", " : "-") + std::to_string(cards[j]);
    i = j + 1;
  }
  if (i < cards.size()) s += ", ... (" + std::to_string(cards.size()) + " in all)";
  return s.empty() ? "none" : s;
}

// ---------------------------------------------------------------- the run

class Checker {
 public:
  // Keeps a reference to the table, which must outlive the checker, but its own copy of the source
  // name.
  Checker(const CardTable& t, std::string source) : table_(t), source_(std::move(source)) {}

  // Works through the rules in order and hands the result out by moving it, so a Checker serves
  // for one run.
  CheckResult Run(const std::string& rules) {
    std::stringstream in(rules);
    std::string line, pendingLine;
    int lineNumber = 0;
    while (std::getline(in, line)) {
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // A closing backslash joins the next line to this one with a blank between them. An error in
      // a joined rule carries the number of its last line, where the rule is finally run.
      if (!line.empty() && line.back() == '\\') {
        pendingLine += line.substr(0, line.size() - 1) + " ";
        continue;
      }
      line = pendingLine + line;
      pendingLine.clear();
      size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line[first] == '#') continue;
      // Catching here, inside the loop, confines a bad rule to one error and lets the lines after
      // it run. What the rule had already recorded stays in the result.
      try {
        RunLine(Words(line));
      } catch (const std::exception& e) {
        result_.errors.push_back(source_ + ":" + std::to_string(lineNumber) + ": " + e.what());
      }
    }
    return std::move(result_);
  }

 private:
  const CardTable& table_;
  std::string source_;
  CheckResult result_;
  // Both ends belong to the scope. Until a scope line changes them, rules cover the whole table.
  int scopeFirst_ = 1, scopeLast_ = CardCount;
  std::string scopeName_ = "all cards";

  // Card numbers are used as the index directly, so card 701 is entry 701 and entry 0 is no card.
  const CardRecord& R(int card) const { return table_[static_cast<size_t>(card)]; }
  // A card counts as authored once it has a name. Numbers outside 1 to CardCount are never
  // authored, and the range test comes first so that R is not called with them.
  bool Authored(int card) const { return card >= 1 && card <= CardCount && !R(card).Name.empty(); }
  // An unknown field would throw here with a library message, which is why the rules test their
  // field names beforehand.
  static Value Get(const CardRecord& r, int card, const std::string& field) { return Fields().at(field)(r, card); }

  // Tests one condition on one card. The value read is also handed back through found, if given,
  // so that a caller can show it in a failure without reading it again.
  bool Meets(int card, const Condition& c, Value* found = nullptr) const {
    Value v = Get(R(card), card, c.field);
    if (found) *found = v;
    // The two truth values must agree: Attack 1550 with modulus 100 is no multiple, so it fails
    // "%=" and meets "%!=". Zero is a multiple of any modulus.
    if (c.modulus) return (v.number % c.modulus == 0) == (c.op == "%=");
    if (c.op == ":") return HasForm(v.str, c.value.str);
    if (c.op == "!:") return !HasForm(v.str, c.value.str);
    if (c.op == "~") return v.str.find(c.value.str) != std::string::npos;
    if (c.op == "!~") return v.str.find(c.value.str) == std::string::npos;
    if (!c.anyOf.empty()) {
      bool in = std::find(c.anyOf.begin(), c.anyOf.end(), v.number) != c.anyOf.end();
      return c.op == "=" ? in : !in;
    }
    if (c.isRange) {
      bool in = v.number >= c.value.number && v.number <= c.high;
      return c.op == "=" ? in : !in;
    }
    // Comparing a text with a number is a fault of the rule and not of the card, so it throws and
    // ends up among the errors. It shows when a card is tested, not while the rule is parsed.
    if (v.text != c.value.text) throw std::runtime_error("condition " + c.Text() + " compares a text with a number");
    if (c.op == "=") return v == c.value;
    if (c.op == "!=") return !(v == c.value);
    if (c.op == "<") return v.number < c.value.number;
    if (c.op == ">") return v.number > c.value.number;
    if (c.op == "<=") return v.number <= c.value.number;
    if (c.op == ">=") return v.number >= c.value.number;
    throw std::runtime_error("bad operator");
  }
  bool MeetsAll(int card, const std::vector<Condition>& cs) const {
    for (const Condition& c : cs)
      if (!Meets(card, c)) return false;
    return true;
  }
  static std::string ShowConditions(const std::vector<Condition>& cs) {
    std::string s;
    for (const Condition& c : cs) s += (s.empty() ? "" : " ") + c.Text();
    return s.empty() ? "every row" : s;
  }

  // The rows in scope that match; the rule waits while any row of the scope
  // is not yet authored.
  std::optional<std::vector<int>> Matching(const std::vector<Condition>& filter, const std::string& rule) {
    // No value at all means that the rule was put off, and callers return at once. An empty list
    // is a real answer, with no matching row, and is judged like any other.
    std::vector<int> missing = CardsNotYetAuthored(table_, scopeFirst_, scopeLast_);
    if (!missing.empty()) {
      Pending(rule, "cards not yet authored: " + ShowList(missing, 8));
      return std::nullopt;
    }
    std::vector<int> out;
    for (int card = scopeFirst_; card <= scopeLast_; ++card)
      if (MeetsAll(card, filter)) out.push_back(card);
    return out;
  }
  // Returns true when the rule must be put off, having already noted it as pending. Numbers
  // outside the table are passed over, since no later authoring could fill them.
  bool WaitFor(const std::vector<int>& cards, const std::string& rule) {
    std::vector<int> missing;
    for (int c : cards)
      if (c >= 1 && c <= CardCount && !Authored(c)) missing.push_back(c);
    if (missing.empty()) return false;
    Pending(rule, "cards not yet authored: " + ShowList(missing, 8));
    return true;
  }
  // A rule put off appears in the report and the pending count but adds no failure, so a table
  // still being written can pass.
  void Pending(const std::string& rule, const std::string& why) {
    ++result_.pending;
    result_.report.push_back({rule, why, "", ReportLine::Pending});
  }
  void Report(const std::string& rule, const std::string& found, const std::string& expected, bool ok) {
    result_.report.push_back({rule, found, expected, ok ? ReportLine::Ok : ReportLine::Failed});
  }
  // Card 0 stands for a finding about a whole group of rows, and Finding::Text then leaves out the
  // card. The line in the report is a separate call, so a rule makes both.
  void Fail(int card, const std::string& rule, const std::string& found, const std::string& expected) {
    result_.failures.push_back({card, rule, found, expected});
  }
  std::string Where() const { return scopeName_; }

  // Splits "KEYWORD head... [where filter...] : tail..." at the colon.
  static size_t Colon(const std::vector<std::string>& w) {
    // Looks for a word that is just ":". The colon inside "Password:prefix" or in a histogram
    // entry such as "4:30" is part of a longer word and does not count.
    for (size_t i = 0; i < w.size(); ++i)
      if (w[i] == ":") return i;
    throw std::runtime_error("missing ' : '");
  }

  // Run skips blank lines and comments, so there is at least one word here.
  void RunLine(const std::vector<std::string>& w) {
    const std::string& kw = w[0];
    if (kw == "scope") {
      if (w.size() != 2) throw std::runtime_error("scope takes one range");
      if (w[1] == "all") {
        scopeFirst_ = 1, scopeLast_ = CardCount, scopeName_ = "all cards";
      } else {
        std::vector<int> r = ParseList(w, 1, 2);
        // The range has been spread out into single cards, so its ends are the first and last of
        // them.
        scopeFirst_ = r.front(), scopeLast_ = r.back();
        scopeName_ = "rows " + std::to_string(scopeFirst_) + "-" + std::to_string(scopeLast_);
      }
      return;
    }
    if (kw == "count") return Count(w);
    if (kw == "rows") return Rows(w);
    if (kw == "hist") return Hist(w);
    if (kw == "all") return All(w);
    if (kw == "card") return CardRule(w);
    if (kw == "distinct" || kw == "maxshare") return Distinct(w);
    if (kw == "shared") return Shared(w);
    if (kw == "same") return Same(w);
    if (kw == "points") return Points(w);
    if (kw == "fusion") return Fusion(w);
    if (kw == "ritual") return Ritual(w);
    if (kw == "family") return Family(w);
    if (kw == "notaname") return NotAName(w);
    if (kw == "check") return Check(w);
    if (kw == "firstuse") return FirstUse(w);
    if (kw == "equal") return Equal(w);
    throw std::runtime_error("unknown rule '" + kw + "'");
  }

  void Count(const std::vector<std::string>& w) {
    // In "count Kind=1 : 68" the words before the colon are the filter and the one after it is the
    // number wanted. If that word is absent, at throws and the line becomes an error.
    size_t colon = Colon(w);
    auto filter = ParseConditions(w, 1, colon);
    long expected = ParseLong(w.at(colon + 1));
    std::string rule = Where() + ": count " + ShowConditions(filter);
    auto rows = Matching(filter, rule);
    if (!rows) return;
    bool ok = static_cast<long>(rows->size()) == expected;
    Report(rule, std::to_string(rows->size()), std::to_string(expected), ok);
    if (!ok)
      Fail(0, rule, std::to_string(rows->size()) + " found (" + ShowList(*rows, 25) + ")",
           std::to_string(expected) + " expected");
  }

  void Rows(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    auto filter = ParseConditions(w, 1, colon);
    std::vector<int> expected = ParseList(w, colon + 1, w.size());
    std::string rule = Where() + ": rows " + ShowConditions(filter);
    auto rows = Matching(filter, rule);
    if (!rows) return;
    // Sets make order and repeats in the list irrelevant. The two loops below then report both
    // directions: cards that match but are not listed, and cards listed that do not match.
    std::set<int> want(expected.begin(), expected.end()), got(rows->begin(), rows->end());
    Report(rule, std::to_string(got.size()) + " rows", std::to_string(want.size()) + " rows", got == want);
    for (int c : got)
      if (!want.count(c)) Fail(c, rule, "the card matches", "not among the listed rows");
    for (int c : want)
      if (!got.count(c)) {
        std::string why;
        // Goes through all the conditions rather than stopping at the first, so the message names
        // each one the card misses with the value it holds, such as "Kind 2".
        for (const Condition& cond : filter) {
          Value v;
          if (!Meets(c, cond, &v)) why += (why.empty() ? "" : ", ") + cond.field + " " + v.Show();
        }
        Fail(c, rule, "the card does not match (" + why + ")", "listed");
      }
  }

  // hist FIELD [where FILTER] : v:n ...
  void Hist(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    std::string field = w.at(1);
    if (!Fields().count(field)) throw std::runtime_error("unknown field '" + field + "'");
    std::vector<Condition> filter;
    // The colon is word 2 when nothing follows the field, so a larger position means that a filter
    // is given.
    if (colon > 2) {
      if (w[2] != "where") throw std::runtime_error("expected 'where'");
      filter = ParseConditions(w, 3, colon);
    }
    std::map<long, long> want;
    for (size_t i = colon + 1; i < w.size(); ++i) {
      size_t c = w[i].find(':');
      if (c == std::string::npos) throw std::runtime_error("histogram entry '" + w[i] + "' is not value:count");
      want[ParseLong(w[i].substr(0, c))] = ParseLong(w[i].substr(c + 1));
    }
    std::string rule = Where() + ": " + field + " where " + ShowConditions(filter);
    auto rows = Matching(filter, rule);
    if (!rows) return;
    std::map<long, std::vector<int>> got;
    for (int card : *rows) got[Get(R(card), card, field).number].push_back(card);
    // Joins the values listed with those found. A value found but not listed is expected 0 times,
    // and a listed one that no row holds counts as 0, so the histogram has to be complete.
    std::set<long> values;
    for (auto& [v, n] : want) values.insert(v);
    for (auto& [v, cs] : got) values.insert(v);
    bool ok = true;
    std::string found, expected;
    for (long v : values) {
      long n = want.count(v) ? want[v] : 0;
      long g = got.count(v) ? static_cast<long>(got[v].size()) : 0;
      found += std::to_string(v) + ":" + std::to_string(g) + " ";
      expected += std::to_string(v) + ":" + std::to_string(n) + " ";
      if (g != n) {
        ok = false;
        // For a value that no row holds, got[v] adds an empty list, which ShowList writes as
        // "none". The loop runs over values, so the new entry does not disturb it.
        Fail(0, rule + " = " + std::to_string(v), std::to_string(g) + " found (" + ShowList(got[v], 25) + ")",
             std::to_string(n) + " expected");
      }
    }
    Report(rule, found, expected, ok);
  }

  // all FILTER : CONDITIONS
  void All(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    auto filter = ParseConditions(w, 1, colon);
    auto conditions = ParseConditions(w, colon + 1, w.size());
    std::string rule = Where() + ": every " + ShowConditions(filter) + " has " + ShowConditions(conditions);
    auto rows = Matching(filter, rule);
    if (!rows) return;
    // Counts failed conditions, so a card that misses two of them adds 2.
    int bad = 0;
    for (int card : *rows)
      for (const Condition& c : conditions) {
        Value v;
        if (!Meets(card, c, &v)) {
          ++bad;
          Fail(card, rule, c.field + " " + v.Show(), c.Text());
        }
      }
    Report(rule, std::to_string(bad) + " rows off", "0", bad == 0);
  }

  // card LIST : CONDITIONS
  void CardRule(const std::vector<std::string>& w) {
    // The scope plays no part here; the rule waits just for the cards it lists.
    size_t colon = Colon(w);
    std::vector<int> cards = ParseList(w, 1, colon);
    auto conditions = ParseConditions(w, colon + 1, w.size());
    std::string rule = "card " + ShowList(cards, 12) + ": " + ShowConditions(conditions);
    if (WaitFor(cards, rule)) return;
    int bad = 0;
    for (int card : cards)
      for (const Condition& c : conditions) {
        Value v;
        if (!Meets(card, c, &v)) {
          ++bad;
          // The finding carries the failed condition as its rule and not the whole list, which
          // keeps the message to the one value that is off.
          Fail(card, c.Text(), c.field + " " + v.Show(), c.Text());
        }
      }
    Report(rule, std::to_string(bad) + " values off", "0", bad == 0);
  }

  // Serves two rules that group rows by a field's value. For the values 3, 3, 3, 5, distinct finds
  // 2 groups, while maxshare finds 3, the size of the largest group.
  void Distinct(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    std::string field = w.at(1);
    if (!Fields().count(field)) throw std::runtime_error("unknown field '" + field + "'");
    std::vector<Condition> filter;
    if (colon > 2) filter = ParseConditions(w, 3, colon);
    long expected = ParseLong(w.at(colon + 1));
    std::string rule = Where() + ": " + w[0] + " " + field + " where " + ShowConditions(filter);
    auto rows = Matching(filter, rule);
    if (!rows) return;
    std::map<Value, std::vector<int>> groups;
    for (int card : *rows) groups[Get(R(card), card, field)].push_back(card);
    long found = static_cast<long>(groups.size());
    std::string detail;
    if (w[0] == "maxshare") {
      found = 0;
      // A later group must be strictly larger to take over, so among equal groups the message
      // shows the value that sorts first.
      for (auto& [v, cs] : groups)
        if (static_cast<long>(cs.size()) > found) found = static_cast<long>(cs.size()), detail = v.Show();
    }
    Report(rule, std::to_string(found), std::to_string(expected), found == expected);
    if (found != expected)
      Fail(0, rule, std::to_string(found) + " found" + (detail.empty() ? "" : " (" + detail + ")"),
           std::to_string(expected) + " expected");
  }

  // shared FIELD [where FILTER] : LIST | LIST
  void Shared(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    std::string field = w.at(1);
    if (!Fields().count(field)) throw std::runtime_error("unknown field '" + field + "'");
    std::vector<Condition> filter;
    if (colon > 2) filter = ParseConditions(w, 3, colon);
    // Sets of sets, so neither the order of the groups nor that of the cards within them matters.
    // With nothing after the colon, the rule says that no two rows share a value.
    std::set<std::set<int>> want;
    std::vector<std::string> group;
    // Runs one step past the last word so that the final group is closed without a "|" after it.
    // The size test comes first in the condition and keeps w[i] from being read there.
    for (size_t i = colon + 1; i <= w.size(); ++i) {
      if (i == w.size() || w[i] == "|") {
        if (!group.empty()) {
          std::vector<int> cs = ParseList(group, 0, group.size());
          want.insert(std::set<int>(cs.begin(), cs.end()));
        }
        group.clear();
      } else {
        group.push_back(w[i]);
      }
    }
    std::string rule = Where() + ": rows sharing one " + field + " where " + ShowConditions(filter);
    auto rows = Matching(filter, rule);
    if (!rows) return;
    std::map<Value, std::set<int>> groups;
    for (int card : *rows) groups[Get(R(card), card, field)].insert(card);
    // A value held by a single row is no sharing, so just groups of two or more are compared with
    // the rule.
    std::set<std::set<int>> got;
    for (auto& [v, cs] : groups)
      if (cs.size() > 1) got.insert(cs);
    Report(rule, std::to_string(got.size()) + " groups", std::to_string(want.size()) + " groups", got == want);
    for (auto& [v, cs] : groups)
      if (cs.size() > 1 && !want.count(cs))
        Fail(*cs.begin(), rule, ShowList(std::vector<int>(cs.begin(), cs.end())) + " share " + v.Show(),
             "no such group");
    for (const auto& g : want)
      if (!got.count(g)) Fail(*g.begin(), rule, "not one shared value", ShowList(std::vector<int>(g.begin(), g.end())) + " to share one");
  }

  // same LIST : FIELDS
  void Same(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    std::vector<int> cards = ParseList(w, 1, colon);
    std::string rule = "cards " + ShowList(cards) + " agree in";
    for (size_t i = colon + 1; i < w.size(); ++i) rule += " " + w[i];
    if (WaitFor(cards, rule)) return;
    bool ok = true;
    for (size_t i = colon + 1; i < w.size(); ++i) {
      if (!Fields().count(w[i])) throw std::runtime_error("unknown field '" + w[i] + "'");
      // The first card listed is the measure for the others, so a wrong value there shows up as
      // findings on the cards that differ from it.
      Value first = Get(R(cards[0]), cards[0], w[i]);
      for (int c : cards) {
        Value v = Get(R(c), c, w[i]);
        if (!(v == first)) {
          ok = false;
          Fail(c, rule, w[i] + " " + v.Show(), w[i] + " " + first.Show() + " as card " + std::to_string(cards[0]));
        }
      }
    }
    Report(rule, ok ? "agree" : "differ", "agree", ok);
  }

  // points LIST FIELD : FILTER
  void Points(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    // The field is the last word before the colon, and what stands between the keyword and the
    // field is the card list.
    std::string field = w.at(colon - 1);
    if (!Fields().count(field)) throw std::runtime_error("unknown field '" + field + "'");
    std::vector<int> cards = ParseList(w, 1, colon - 1);
    auto filter = ParseConditions(w, colon + 1, w.size());
    std::string rule = "the card named in " + field + " of " + ShowList(cards, 12) + " is " + ShowConditions(filter);
    if (WaitFor(cards, rule)) return;
    // Waits twice: first for the cards listed, whose field cannot be read before they are
    // authored, then for the cards they name.
    std::vector<int> targets;
    for (int c : cards) targets.push_back(static_cast<int>(Get(R(c), c, field).number));
    if (WaitFor(targets, rule)) return;
    bool ok = true;
    for (int c : cards) {
      int t = static_cast<int>(Get(R(c), c, field).number);
      // WaitFor lets a number outside the table through, so it is caught here before the record is
      // read. The finding goes to the card that holds the number.
      if (t < 1 || t > CardCount) {
        ok = false;
        Fail(c, rule, field + " " + std::to_string(t) + " names no card", "a card number 1-" + std::to_string(CardCount));
        continue;
      }
      for (const Condition& cond : filter) {
        Value v;
        if (!Meets(t, cond, &v)) {
          ok = false;
          Fail(c, rule, field + " names card " + std::to_string(t) + " with " + cond.field + " " + v.Show(),
               cond.Text());
        }
      }
    }
    Report(rule, ok ? "all right" : "wrong targets", "all right", ok);
  }

  // fusion A SLOT B SLOT RESULT
  void Fusion(const std::vector<std::string>& w) {
    if (w.size() != 6) throw std::runtime_error("fusion takes A SLOT B SLOT RESULT");
    int a = static_cast<int>(ParseLong(w[1])), sa = static_cast<int>(ParseLong(w[2]));
    int b = static_cast<int>(ParseLong(w[3])), sb = static_cast<int>(ParseLong(w[4]));
    int result = static_cast<int>(ParseLong(w[5]));
    std::string rule = "fusion " + std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(result);
    if (WaitFor({a, b, result}, rule)) return;
    bool ok = true;
    // Compares one stored pair of a card with the partner and result the rule gives. SLOT 1 picks
    // the first partner and result; any other number picks the second.
    auto slot = [&](int card, int s, int partner) {
      const CardRecord& r = R(card);
      int p = s == 1 ? r.FusionPartner1 : r.FusionPartner2;
      int res = s == 1 ? r.FusionResult1 : r.FusionResult2;
      if (p != partner || res != result) {
        ok = false;
        Fail(card, rule, "pair " + std::to_string(s) + " holds partner " + std::to_string(p) + ", result " +
                             std::to_string(res),
             "partner " + std::to_string(partner) + ", result " + std::to_string(result));
      }
    };
    slot(a, sa, b);
    // When a card fuses with itself through one and the same pair, a second look would report the
    // same fault twice.
    if (a != b || sa != sb) slot(b, sb, a);
    const CardRecord& r = R(result);
    if (r.Kind != 1 || (r.SubKind != 2 && r.SubKind != 12)) {
      ok = false;
      Fail(result, rule, "Kind " + std::to_string(r.Kind) + " SubKind " + std::to_string(r.SubKind),
           "a fusion monster (SubKind 2 or 12)");
    }
    Report(rule, ok ? "stored on both" : "wrong", "stored on both", ok);
  }

  // ritual MAGIC MONSTER [oneway]
  void Ritual(const std::vector<std::string>& w) {
    if (w.size() != 3 && w.size() != 4) throw std::runtime_error("ritual takes MAGIC MONSTER [oneway]");
    int m = static_cast<int>(ParseLong(w[1])), mon = static_cast<int>(ParseLong(w[2]));
    // A fourth word, whatever it says, makes the rule one-way: the monster then need not be a
    // ritual monster nor point back to the magic card.
    bool back = w.size() == 3;
    std::string rule = "ritual " + std::to_string(m) + " summons " + std::to_string(mon);
    if (WaitFor({m, mon}, rule)) return;
    bool ok = true;
    const CardRecord& magic = R(m);
    const CardRecord& monster = R(mon);
    auto expect = [&](int card, bool cond, const std::string& found, const std::string& expected) {
      if (!cond) ok = false, Fail(card, rule, found, expected);
    };
    expect(m, magic.Kind == 2 && magic.EffectCode == 29, "Kind " + std::to_string(magic.Kind) + " code " + std::to_string(magic.EffectCode),
           "a magic card of code 29");
    expect(m, magic.EffectParam2 == mon, "EffectParam2 " + std::to_string(magic.EffectParam2), "EffectParam2 " + std::to_string(mon));
    // For a Level 7 monster the magic card must hold 7 here. EffectParam1 of the monster has
    // another use: it holds the number of the magic card.
    expect(m, magic.EffectParam1 == monster.Level, "EffectParam1 " + std::to_string(magic.EffectParam1),
           "the monster's Level " + std::to_string(monster.Level));
    expect(mon, (monster.Kind == 1 && (monster.SubKind == 3 || monster.SubKind == 10)) || !back,
           "SubKind " + std::to_string(monster.SubKind), "a ritual monster");
    if (back)
      expect(mon, monster.EffectParam1 == m, "EffectParam1 " + std::to_string(monster.EffectParam1),
             "EffectParam1 " + std::to_string(m) + " (its ritual card)");
    Report(rule, ok ? "both ends agree" : "wrong", "both ends agree", ok);
  }

  // family LIST [: ROWS]
  void Family(const std::vector<std::string>& w) {
    // The colon may be left out in this rule, so it is looked for here and not with Colon, which
    // would throw.
    size_t colon = w.size();
    for (size_t i = 0; i < w.size(); ++i)
      if (w[i] == ":") colon = i;
    std::vector<int> cards = ParseList(w, 1, colon);
    std::vector<int> rows = colon < w.size() ? ParseList(w, colon + 1, w.size()) : std::vector<int>{};
    std::string rule = "family name part of " + ShowList(cards, 12) + (rows.empty() ? "" : " in the names of " + ShowList(rows));
    std::vector<int> wait = cards;
    wait.insert(wait.end(), rows.begin(), rows.end());
    if (WaitFor(wait, rule)) return;
    bool ok = true;
    for (int c : cards) {
      const std::string& part = R(c).EffectTextParam;
      if (part.empty()) {
        ok = false, Fail(c, rule, "EffectTextParam empty", "a name part");
        // An empty text is found in any name, so going on would count as a match; the card is
        // reported and passed over.
        continue;
      }
      for (int r : rows)
        if (R(r).Name.find(part) == std::string::npos)
          ok = false, Fail(r, rule, "name \"" + R(r).Name + "\"", "to contain \"" + part + "\" (card " + std::to_string(c) + ")");
      // With no rows listed, the rule asks for one other card anywhere in the table whose name
      // holds the part. The card itself is left out, as its own name would prove nothing.
      if (rows.empty()) {
        bool any = false;
        for (int o = 1; o <= CardCount; ++o)
          if (o != c && R(o).Name.find(part) != std::string::npos) any = true;
        if (!any) ok = false, Fail(c, rule, "no other card's name contains \"" + part + "\"", "at least one");
      }
    }
    Report(rule, ok ? "found" : "missing", "found", ok);
  }

  // firstuse : CODES -- the codes that rows of the scope carry first in the
  // table, in the order of the first row carrying each
  void FirstUse(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    std::vector<int> want = ParseList(w, colon + 1, w.size());
    std::string rule = Where() + ": effect codes first carried here, in card order";
    // Waits for all rows from card 1 to the end of the scope, because an earlier card still to be
    // written could be the first to carry a code.
    std::vector<int> missing = CardsNotYetAuthored(table_, 1, scopeLast_);
    if (!missing.empty()) return Pending(rule, "cards not yet authored: " + ShowList(missing, 8));
    std::set<int> earlier;
    for (int c = 1; c < scopeFirst_; ++c) earlier.insert(R(c).EffectCode);
    std::vector<int> got;
    std::set<int> seen;
    for (int c = scopeFirst_; c <= scopeLast_; ++c) {
      int code = R(c).EffectCode;
      // Codes 0 and 9999 are left out of the list. If earlier rows carry 5 and the scope holds 7,
      // 0, 5, 9, 7, the codes first carried here are 7 and 9.
      if (code == 0 || code == 9999 || earlier.count(code) || seen.count(code)) continue;
      seen.insert(code);
      got.push_back(code);
    }
    bool ok = got == want;
    auto show = [](const std::vector<int>& v) {
      std::string s;
      for (int x : v) s += (s.empty() ? "" : " ") + std::to_string(x);
      return s;
    };
    Report(rule, std::to_string(got.size()) + " codes", std::to_string(want.size()) + " codes", ok);
    if (!ok) {
      // Skips the part on which both lists agree so that the message begins at the first
      // difference. Found 7 9 12 against 7 10 12 gives "from the 2. on: 9 12" and expects "10 12".
      size_t i = 0;
      while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
      Fail(0, rule, "from the " + std::to_string(i + 1) + ". on: " + show(std::vector<int>(got.begin() + i, got.end())),
           show(std::vector<int>(want.begin() + i, want.end())));
    }
  }

  // equal FILTER : A=B ... -- every matching row holds the same value in A and B
  void Equal(const std::vector<std::string>& w) {
    size_t colon = Colon(w);
    auto filter = ParseConditions(w, 1, colon);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = colon + 1; i < w.size(); ++i) {
      // Both sides are field names, which is why the words are split here and not by
      // ParseCondition, which wants a number or a quoted text on the right.
      size_t eq = w[i].find('=');
      if (eq == std::string::npos) throw std::runtime_error("'" + w[i] + "' is not A=B");
      pairs.push_back({w[i].substr(0, eq), w[i].substr(eq + 1)});
      if (!Fields().count(pairs.back().first) || !Fields().count(pairs.back().second))
        throw std::runtime_error("unknown field in '" + w[i] + "'");
    }
    std::string rule = Where() + ": every " + ShowConditions(filter) + " has";
    for (auto& [a, b] : pairs) rule += " " + a + " equal to " + b;
    auto rows = Matching(filter, rule);
    if (!rows) return;
    int bad = 0;
    for (int card : *rows)
      for (auto& [a, b] : pairs) {
        Value va = Get(R(card), card, a), vb = Get(R(card), card, b);
        // Value compares the kind as well, so a text field never equals a number field.
        if (!(va == vb)) ++bad, Fail(card, rule, a + " " + va.Show() + ", " + b + " " + vb.Show(), "the same value");
      }
    Report(rule, std::to_string(bad) + " rows off", "0", bad == 0);
  }

  void NotAName(const std::vector<std::string>& w) {
    std::vector<int> cards = ParseList(w, 1, w.size());
    std::string rule = "the text parameter of " + ShowList(cards) + " is no card's name";
    // The whole table must be authored, since a card without a name yet could still be given the
    // one that the rule forbids.
    std::vector<int> missing = CardsNotYetAuthored(table_, 1, CardCount);
    if (WaitFor(cards, rule)) return;
    if (!missing.empty()) return Pending(rule, "cards not yet authored: " + ShowList(missing, 8));
    bool ok = true;
    for (int c : cards)
      for (int o = 1; o <= CardCount; ++o)
        if (R(o).Name == R(c).EffectTextParam)
          ok = false, Fail(c, rule, "card " + std::to_string(o) + " bears \"" + R(o).Name + "\"", "no card of that name");
    Report(rule, ok ? "none" : "named", "none", ok);
  }

  // Runs a built-in test by name over the scope. It does not wait for the whole scope as the
  // filter rules do: cards not yet authored are passed over, and the others are tested right away.
  void Check(const std::vector<std::string>& w) {
    if (w.size() != 2) throw std::runtime_error("check takes one name");
    const std::string& name = w[1];
    std::string rule = Where() + ": " + name;
    int bad = 0;
    auto fail = [&](int c, const std::string& found, const std::string& expected) { ++bad, Fail(c, rule, found, expected); };
    // Zero stands for no card in these fields, so it is valid beside the real card numbers.
    auto valid = [](int n) { return n == 0 || (n >= 1 && n <= CardCount); };
    for (int c = scopeFirst_; c <= scopeLast_; ++c) {
      if (!Authored(c)) continue;
      const CardRecord& r = R(c);
      if (name == "card-fields") {
        const std::pair<const char*, int> fields[] = {
            {"FusionResult1", r.FusionResult1}, {"FusionResult2", r.FusionResult2}, {"FusionPartner1", r.FusionPartner1},
            {"FusionPartner2", r.FusionPartner2}, {"NameAlias", r.NameAlias}, {"Material1", r.Material1},
            {"Material2", r.Material2}, {"Material3", r.Material3}};
        // A number in range whose card is not yet authored is no fault; it raises the pending
        // count without a line in the report.
        for (auto [f, v] : fields) {
          if (!valid(v)) fail(c, std::string(f) + " " + std::to_string(v), "0 or a card 1-1434");
          else if (v != 0 && !Authored(v)) ++result_.pending;
        }
      } else if (name == "fusion-pairs") {
        for (int s = 1; s <= 2; ++s) {
          int p = s == 1 ? r.FusionPartner1 : r.FusionPartner2;
          int res = s == 1 ? r.FusionResult1 : r.FusionResult2;
          if ((p == 0) != (res == 0)) fail(c, "pair " + std::to_string(s) + ": partner " + std::to_string(p) + ", result " + std::to_string(res), "both set or both 0");
          // Past this point both records are read, so pairs that are empty, out of range or not
          // yet authored stop here. Numbers out of range are left to card-fields to report.
          if (p == 0 || res == 0 || !valid(p) || !valid(res) || !Authored(p) || !Authored(res)) continue;
          const CardRecord& pr = R(p);
          // The partner may keep the pair in either of its two places, but partner and result must
          // stand together in the same one.
          bool back = (pr.FusionPartner1 == c && pr.FusionResult1 == res) || (pr.FusionPartner2 == c && pr.FusionResult2 == res);
          if (!back) fail(c, "partner " + std::to_string(p) + " does not name this card with result " + std::to_string(res), "the pair on both partners");
          const CardRecord& rr = R(res);
          if (rr.Kind != 1 || (rr.SubKind != 2 && rr.SubKind != 12))
            fail(c, "result " + std::to_string(res) + " has SubKind " + std::to_string(rr.SubKind), "a fusion monster");
          // A pair accounts for two materials, so a result made from three is not compared.
          // Multisets ignore the order yet keep repeats, so a card fused with itself needs itself
          // twice.
          if (rr.MaterialCount == 2) {
            std::multiset<int> mats{rr.Material1, rr.Material2}, pair{c, p};
            if (mats != pair) fail(res, "materials " + std::to_string(rr.Material1) + ", " + std::to_string(rr.Material2), "the pair " + std::to_string(c) + ", " + std::to_string(p));
          }
        }
      } else if (name == "materials") {
        int filled = (r.Material1 != 0) + (r.Material2 != 0) + (r.Material3 != 0);
        // False for materials such as 5, 0, 7 or 0, 5, 0: one is set while one before it is empty.
        bool fromFirst = (r.Material1 != 0 || filled == 0) && (r.Material2 != 0 || r.Material3 == 0);
        bool fusion = r.Kind == 1 && (r.SubKind == 2 || r.SubKind == 12);
        // A stored count of 3 on a card with two materials gives "MaterialCount 3 with 2
        // materials".
        if (r.MaterialCount != filled) fail(c, "MaterialCount " + std::to_string(r.MaterialCount) + " with " + std::to_string(filled) + " materials", "the count of its materials");
        if (!fromFirst) fail(c, "materials with a gap", "filled from Material1 upward");
        if (r.MaterialCount != 0 && !fusion) fail(c, "MaterialCount on SubKind " + std::to_string(r.SubKind), "only on fusion monsters");
        if (r.MaterialCount != 0 && r.MaterialCount != 2 && r.MaterialCount != 3) fail(c, "MaterialCount " + std::to_string(r.MaterialCount), "2 or 3");
      } else {
        throw std::runtime_error("unknown check '" + name + "'");
      }
    }
    Report(rule, std::to_string(bad) + " faults", "0", bad == 0);
  }
};

}  // namespace

// Joins the finding into one line. Card 0 leaves out the leading "card N: ", since such a finding
// belongs to a whole rule.
std::string Finding::Text() const {
  std::string s = card ? "card " + std::to_string(card) + ": " : "";
  return s + rule + ": " + found + ", " + expected;
}

// Lists the cards without a name in rising order. The range is cut to 1 to CardCount, so a caller
// may pass wider bounds, and a range that ends before it begins gives an empty list.
std::vector<int> CardsNotYetAuthored(const CardTable& table, int first, int last) {
  std::vector<int> out;
  for (int c = std::max(first, 1); c <= std::min(last, static_cast<int>(CardCount)); ++c)
    if (table[static_cast<size_t>(c)].Name.empty()) out.push_back(c);
  return out;
}

// A new Checker for each call means that the scope starts at all cards again and nothing carries
// over from another rule text. The source name is used just to label errors.
CheckResult CheckCardTable(const CardTable& table, const std::string& rules, const std::string& source) {
  return Checker(table, source).Run(rules);
}

}  // namespace morvask::cards::checker
