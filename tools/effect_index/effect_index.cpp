#include "effect_index/effect_index.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace morvask::tools {

namespace {

// ---- Tokens ----

enum class Kind { Ident, Number, String, Char, Punct };

struct Token {
  Kind kind;
  std::string text;
  long value = -1;  // a decimal integer's value, else -1
};

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

long DecimalValue(const std::string& text) {
  std::string digits;
  size_t i = 0;
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X' || text[1] == 'b' || text[1] == 'B'))
    return -1;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])))
      digits += text[i];
    else if (text[i] != '\'')
      break;
  }
  for (size_t j = i; j < text.size(); ++j)
    if (text[j] != 'u' && text[j] != 'U' && text[j] != 'l' && text[j] != 'L') return -1;
  if (digits.empty() || digits.size() > 9) return -1;
  return std::stol(digits);
}

// Comments and preprocessor lines are dropped; string and character
// literals keep their contents (escapes as written).
std::vector<Token> Tokenize(const std::string& s) {
  std::vector<Token> out;
  size_t i = 0;
  bool lineStart = true;
  const size_t n = s.size();
  while (i < n) {
    const char c = s[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '/') {
      while (i < n && s[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? n : end + 2;
      continue;
    }
    if (c == '#' && lineStart) {
      while (i < n && s[i] != '\n') {
        if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') ++i;
        ++i;
      }
      continue;
    }
    lineStart = false;
    if (IsIdentStart(c)) {
      size_t j = i;
      while (j < n && IsIdentChar(s[j])) ++j;
      std::string word = s.substr(i, j - i);
      if (j < n && s[j] == '"' && (word == "R" || word == "u8R" || word == "LR" || word == "uR" || word == "UR")) {
        const size_t open = s.find('(', j);
        const std::string delimiter = ")" + s.substr(j + 1, open - j - 1) + "\"";
        const size_t close = s.find(delimiter, open);
        const size_t end = close == std::string::npos ? n : close;
        out.push_back({Kind::String, s.substr(open + 1, end - open - 1)});
        i = close == std::string::npos ? n : close + delimiter.size();
        continue;
      }
      if (j < n && (s[j] == '"' || s[j] == '\'') && (word == "u8" || word == "L" || word == "u" || word == "U")) {
        i = j;  // an encoding prefix: the literal follows
        continue;
      }
      out.push_back({Kind::Ident, std::move(word)});
      i = j;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      size_t j = i;
      while (j < n && (IsIdentChar(s[j]) || s[j] == '.' || (s[j] == '\'' && j + 1 < n && IsIdentChar(s[j + 1])))) ++j;
      std::string number = s.substr(i, j - i);
      const long value = DecimalValue(number);
      out.push_back({Kind::Number, std::move(number), value});
      i = j;
      continue;
    }
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < n && s[j] != c) {
        if (s[j] == '\\') ++j;
        ++j;
      }
      out.push_back({c == '"' ? Kind::String : Kind::Char, s.substr(i + 1, j - i - 1)});
      i = j + 1;
      continue;
    }
    static const char* kLong[] = {"...", "::", "->", "==", "!=", "<=", ">=", "&&", "||", "++", "--",
                                  "+=",  "-=", "*=", "/=", "|=", "&=", "^=", "%=", "<<"};
    bool matched = false;
    for (const char* p : kLong) {
      const size_t len = std::char_traits<char>::length(p);
      if (s.compare(i, len, p) == 0) {
        out.push_back({Kind::Punct, p});
        i += len;
        matched = true;
        break;
      }
    }
    if (matched) continue;
    out.push_back({Kind::Punct, std::string(1, c)});
    ++i;
  }
  return out;
}

// ---- What holds an effect code ----

// The fields that hold an effect code, on any record.
bool IsEffectField(const std::string& name) {
  return name == "EffectCode" || name == "PendingEffect" || name == "code" || name == "Code";
}

// A variable named as an effect code.
bool IsCodeName(const std::string& name) {
  if (name == "keyCode") return false;
  auto endsWith = [&](const char* tail) {
    const std::string t = tail;
    return name.size() >= t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
  };
  return name == "code" || name == "codes" || endsWith("Code") || endsWith("Codes");
}

// The functions whose parameter named `code` holds something else: a type
// number, a character's code word, a key.
bool CodeParameterIsNoEffect(const std::string& function) {
  static const std::set<std::string> kOthers = {"MainTypeName", "SubTypeName", "AttributeOrTypeName",
                                                "CharacterNumberFromCode", "LoadCharacterData",
                                                "ReadCharacterData", "ShowCharacter", "QtKeyOf"};
  const size_t colon = function.rfind("::");
  return kOthers.count(colon == std::string::npos ? function : function.substr(colon + 2)) > 0;
}

bool IsIntegerType(const std::vector<Token>& type) {
  for (const Token& t : type)
    if (t.text == "int16_t" || t.text == "int" || t.text == "int32_t" || t.text == "short" || t.text == "long")
      return true;
  return false;
}

bool IsCodeListType(const std::vector<Token>& type) {
  for (const Token& t : type)
    if (t.text == "initializer_list" || t.text == "span" || t.text == "vector") return true;
  return false;
}

struct Parameter {
  std::vector<Token> type;
  std::string name;
};

// The parameter places of every function that take effect codes, by name.
using CodeParameters = std::map<std::string, std::set<size_t>>;

// What the first pass learns from all files.
struct Knowledge {
  CodeParameters parameters;  // the parameter places that take codes, by function name
  std::map<std::string, size_t> rowStructs;  // structs with a field `code`: its place; their arrays are code tables
  std::map<std::string, std::string> aliases;  // `using Rules = std::initializer_list<MarkRule>`
  std::set<std::string> codeFields;  // fields named as codes (`defenderCode`)
  std::set<std::string> codeFunctions;  // functions that return a code (`RecordCode`)
  CodeParameters memberships;  // list places that follow the value they test (`OneOf(value, codes)`)
  // The files that define each function or namespace-level object by name,
  // so that a table row naming one leads to where it is written.
  std::map<std::string, std::set<std::string>> definitions;
};

bool Is(const std::vector<Token>& t, size_t i, const char* text) { return i < t.size() && t[i].text == text; }

size_t MatchingClose(const std::vector<Token>& t, size_t open) {
  const std::string o = t[open].text;
  const std::string c = o == "(" ? ")" : o == "[" ? "]" : "}";
  int depth = 0;
  for (size_t i = open; i < t.size(); ++i) {
    if (t[i].text == "(" || t[i].text == "[" || t[i].text == "{") ++depth;
    if (t[i].text == ")" || t[i].text == "]" || t[i].text == "}") {
      if (--depth == 0) return i;
    }
  }
  return t.size();
}

size_t MatchingOpen(const std::vector<Token>& t, size_t close) {
  int depth = 0;
  for (size_t i = close + 1; i-- > 0;) {
    if (t[i].text == ")" || t[i].text == "]" || t[i].text == "}") ++depth;
    if (t[i].text == "(" || t[i].text == "[" || t[i].text == "{") {
      if (--depth == 0) return i;
    }
  }
  return 0;
}

// The elements of a bracketed list from `open`, split at its own commas.
std::vector<std::pair<size_t, size_t>> SplitList(const std::vector<Token>& t, size_t open) {
  std::vector<std::pair<size_t, size_t>> parts;
  const size_t close = MatchingClose(t, open);
  size_t start = open + 1;
  int depth = 0;
  for (size_t i = open + 1; i < close; ++i) {
    const std::string& x = t[i].text;
    if (x == "(" || x == "[" || x == "{") ++depth;
    if (x == ")" || x == "]" || x == "}") --depth;
    if (depth == 0 && x == ",") {
      parts.push_back({start, i});
      start = i + 1;
    }
  }
  if (start < close) parts.push_back({start, close});
  return parts;
}

std::vector<Parameter> ParseParameters(const std::vector<Token>& t, size_t open) {
  std::vector<Parameter> out;
  for (auto [a, b] : SplitList(t, open)) {
    size_t end = b;
    for (size_t i = a; i < b; ++i)
      if (t[i].text == "=") {
        end = i;
        break;
      }
    Parameter p;
    for (size_t i = end; i-- > a;)
      if (t[i].kind == Kind::Ident) {
        p.name = t[i].text;
        p.type.assign(t.begin() + static_cast<long>(a), t.begin() + static_cast<long>(i));
        break;
      }
    out.push_back(std::move(p));
  }
  return out;
}

bool HoldsCodes(const std::string& function, const Parameter& p) {
  if (!IsCodeName(p.name) || CodeParameterIsNoEffect(function)) return false;
  for (const Token& t : p.type)
    if (t.text == "string" || t.text == "string_view" || t.text == "char" || t.text == "bool") return false;
  if (p.name == "codes" || p.name.ends_with("Codes")) return true;
  return IsIntegerType(p.type);
}

std::string BaseName(const std::string& function) {
  const size_t colon = function.rfind("::");
  return colon == std::string::npos ? function : function.substr(colon + 2);
}

// ---- One file ----

enum class Scope { Namespace, Class, Function, Initializer, Block };

struct Frame {
  Scope scope;
  std::string name;      // the function, class or table
  size_t open = 0;       // the index of its brace
  bool codeSwitch = false;
  std::string rowType;   // an initializer's element type
};

class FileReader {
 public:
  explicit FileReader(const SourceFile& file) : file_(file), t_(Tokenize(file.text)) {}

  // The first pass: the functions' parameters that hold codes, the row structs...
  void Collect(Knowledge& k) {
    collecting_ = true;
    learn_ = &k;
    known_ = &k;
    Walk();
  }

  std::vector<CodeMention> Mentions(const Knowledge& k) {
    collecting_ = false;
    learn_ = nullptr;
    known_ = &k;
    Walk();
    return std::move(mentions_);
  }

 private:
  const Token& At(size_t i) const {
    static const Token kNone{Kind::Punct, ""};
    return i < t_.size() ? t_[i] : kNone;
  }

  bool InFunction() const {
    return std::any_of(stack_.begin(), stack_.end(), [](const Frame& f) { return f.scope == Scope::Function; });
  }

  // The function or table a mention belongs to.
  std::string Where() const {
    for (size_t i = stack_.size(); i-- > 0;)
      if (stack_[i].scope == Scope::Function) return stack_[i].name;
    for (size_t i = stack_.size(); i-- > 0;)
      if (stack_[i].scope == Scope::Initializer) return stack_[i].name;
    return "";
  }

  void Add(long code, const std::string& where, const std::string& text = "") {
    if (collecting_ || code <= 0 || code > 32767) return;
    mentions_.push_back({static_cast<int>(code), file_.path, where, text});
  }

  // A function or object named by a row of this file, where it is defined:
  // only a name defined once in all the sources, in another file, leads there.
  void AddDefinition(long code, const std::string& name) {
    auto it = known_->definitions.find(name);
    if (it == known_->definitions.end() || it->second.size() != 1 || *it->second.begin() == file_.path) return;
    mentions_.push_back({static_cast<int>(code), *it->second.begin(), name, ""});
  }

  // A definition outside any class: a function with its body, or an object.
  void LearnDefinition(const Frame& f) {
    if (!collecting_ || f.name.empty() || f.name.find("::") != std::string::npos) return;
    if (std::any_of(stack_.begin(), stack_.end(), [](const Frame& o) { return o.scope != Scope::Namespace; })) return;
    learn_->definitions[f.name].insert(file_.path);
  }

  // Whether token j ends an expression that is an effect code.
  bool EndsEffectCode(size_t j) const {
    if (j < t_.size() && t_[j].text == ")") {
      // A call of a function that returns a code.
      const size_t open = MatchingOpen(t_, j);
      return open > 0 && t_[open - 1].kind == Kind::Ident && known_->codeFunctions.count(t_[open - 1].text) > 0;
    }
    if (j >= t_.size() || t_[j].kind != Kind::Ident) return false;
    const bool member = j > 0 && (t_[j - 1].text == "." || t_[j - 1].text == "->");
    if (member) return IsEffectField(t_[j].text) || known_->codeFields.count(t_[j].text) > 0;
    if (j > 0 && t_[j - 1].text == "::") return false;
    return codeVariables_.count(t_[j].text) > 0 || known_->codeFields.count(t_[j].text) > 0;
  }

  // The end of the postfix expression that starts at token j, or npos.
  size_t PostfixEnd(size_t j) const {
    if (At(j).kind != Kind::Ident) return std::string::npos;
    size_t end = j;
    size_t i = j + 1;
    for (;;) {
      if ((Is(t_, i, ".") || Is(t_, i, "->") || Is(t_, i, "::")) && At(i + 1).kind == Kind::Ident) {
        end = i + 1;
        i += 2;
      } else if (Is(t_, i, "(") || Is(t_, i, "[")) {
        end = MatchingClose(t_, i);
        i = end + 1;
      } else {
        break;
      }
    }
    return end;
  }

  // The start of the postfix expression that ends at token j.
  size_t PostfixStart(size_t j) const {
    size_t i = j;
    for (;;) {
      if (At(i).text == ")" || At(i).text == "]") {
        i = MatchingOpen(t_, i);
        if (i == 0) return 0;
        --i;
        continue;
      }
      if (At(i).kind != Kind::Ident) return i + 1;
      if (i >= 1 && (t_[i - 1].text == "." || t_[i - 1].text == "->" || t_[i - 1].text == "::")) {
        i -= 2;
        continue;
      }
      return i;
    }
  }

  // Whether tokens [a, b) are just an effect code.
  bool IsEffectCodeSpan(size_t a, size_t b) const {
    if (b <= a) return false;
    return EndsEffectCode(b - 1) && PostfixStart(b - 1) == a;
  }

  bool SameTokens(size_t a, size_t b, size_t c) const {
    for (size_t i = 0; i < b - a; ++i)
      if (At(a + i).text != At(c + i).text) return false;
    return true;
  }

  // A number standing alone as an operand: not part of a sum or a product.
  bool LoneNumberAt(size_t i) const {
    if (At(i).kind != Kind::Number || At(i).value < 0) return false;
    static const std::set<std::string> kJoins = {"+", "-", "*", "/", "%", "<<", ".", "[", "("};
    return kJoins.count(At(i + 1).text) == 0 && kJoins.count(At(i - 1).text) == 0;
  }

  // The numbers of a braced list of numbers from `open`; empty when any
  // element is something else.
  std::vector<long> NumberList(size_t open) const {
    std::vector<long> out;
    if (!Is(t_, open, "{")) return out;
    for (auto [a, b] : SplitList(t_, open)) {
      if (b != a + 1 || t_[a].kind != Kind::Number || t_[a].value < 0) return {};
      out.push_back(t_[a].value);
    }
    return out;
  }

  void Walk() {
    stack_.clear();
    codeVariables_.clear();
    size_t statement = 0;  // the first token of the statement being read
    for (size_t i = 0; i < t_.size(); ++i) {
      const std::string& x = t_[i].text;
      if (t_[i].kind == Kind::Punct && x == "{") {
        Open(statement, i);
        statement = i + 1;
      } else if (t_[i].kind == Kind::Punct && x == "}") {
        Close();
        statement = i + 1;
      } else if (t_[i].kind == Kind::Punct && x == ";") {
        if (!InFunction() && (stack_.empty() || stack_.back().scope != Scope::Initializer)) Declaration(statement, i);
        statement = i + 1;
      } else if (InFunction() || (!stack_.empty() && stack_.back().scope == Scope::Initializer)) {
        Look(i);
      }
    }
  }

  // The start of a brace: what it opens is read from the statement before it.
  void Open(size_t head, size_t brace) {
    Frame f;
    f.scope = Scope::Block;
    f.open = brace;
    const bool inFunction = InFunction();
    const bool inTable = !stack_.empty() && stack_.back().scope == Scope::Initializer;
    if (inTable) {
      f.scope = Scope::Block;
    } else if (inFunction && brace > 0 && At(brace - 1).text == "=") {
      // A table kept inside a function: `static const Rules kRules = {...}`.
      TableHead(head, brace, f);
      if (RowCodePlace(f.rowType) != std::string::npos) {
        f.scope = Scope::Initializer;
      } else {
        f.name.clear();
      }
    } else if (inFunction) {
      InlineRow(brace);
      // A switch over an effect code; a lambda's parameters named as codes.
      if (brace > 0 && At(brace - 1).text == ")") {
        const size_t open = MatchingOpen(t_, brace - 1);
        if (open > 0 && At(open - 1).text == "switch") f.codeSwitch = IsEffectCodeSpan(open + 1, brace - 1);
        if (open > 0 && At(open - 1).text == "]")
          for (const Parameter& p : ParseParameters(t_, open))
            if (HoldsCodes("", p)) codeVariables_.insert(p.name);
      }
    } else {
      bool hasEquals = false, hasParen = false, isNamespace = false, isClass = false;
      int depth = 0;
      size_t firstParen = 0;
      for (size_t i = head; i < brace; ++i) {
        const std::string& x = t_[i].text;
        if (x == "(" || x == "[") {
          if (depth == 0 && x == "(" && !hasParen) {
            hasParen = true;
            firstParen = i;
          }
          ++depth;
        } else if (x == ")" || x == "]") {
          --depth;
        } else if (depth == 0 && x == "=") {
          hasEquals = true;
        } else if (depth == 0 && (x == "namespace" || x == "extern")) {
          isNamespace = true;
        } else if (depth == 0 && (x == "struct" || x == "class" || x == "union" || x == "enum")) {
          isClass = true;
        }
      }
      if (isNamespace && !hasEquals) {
        f.scope = Scope::Namespace;
      } else if (hasEquals || (!hasParen && !isClass && brace > head)) {
        f.scope = Scope::Initializer;
        TableHead(head, brace, f);
        LearnDefinition(f);
      } else if (isClass && !hasParen) {
        f.scope = Scope::Class;
        for (size_t i = head; i + 1 < brace; ++i)
          if (t_[i].text == "struct" || t_[i].text == "class") {
            f.name = t_[i + 1].text;
            break;
          }
        firstField_[f.name + "@" + std::to_string(brace)] = 0;
      } else if (hasParen) {
        f.scope = Scope::Function;
        f.name = FunctionName(head, firstParen);
        if (collecting_) LearnFunction(head, firstParen, f.name);
        LearnDefinition(f);
        codeVariables_.clear();
        for (const Parameter& p : ParseParameters(t_, firstParen))
          if (HoldsCodes(f.name, p)) codeVariables_.insert(p.name);
      }
    }
    stack_.push_back(f);
  }

  // A function's parameters that take codes, and whether it returns one.
  void LearnFunction(size_t head, size_t paren, const std::string& name) {
    const std::vector<Parameter> params = ParseParameters(t_, paren);
    for (size_t k = 0; k < params.size(); ++k) {
      if (!HoldsCodes(name, params[k])) continue;
      learn_->parameters[BaseName(name)].insert(k);
      if (k > 0 && (params[k].name == "codes" || params[k].name.ends_with("Codes")) && IsIntegerType(params[k - 1].type) &&
          !IsCodeListType(params[k - 1].type))
        learn_->memberships[BaseName(name)].insert(k);
    }
    const std::string base = BaseName(name);
    std::vector<Token> result(t_.begin() + static_cast<long>(head), t_.begin() + static_cast<long>(paren));
    if (base.ends_with("Code") && IsIntegerType(result) && !CodeParameterIsNoEffect(base))
      learn_->codeFunctions.insert(base);
  }

  std::string FunctionName(size_t head, size_t paren) const {
    std::string name;
    size_t i = paren;
    if (i > head && t_[i - 1].kind == Kind::Ident) {
      name = t_[i - 1].text;
      i -= 1;
      while (i >= head + 2 && t_[i - 1].text == "::" && t_[i - 2].kind == Kind::Ident) {
        name = t_[i - 2].text + "::" + name;
        i -= 2;
      }
    }
    return name;
  }

  // `const Type kName[] = {`: the table's name and its element type.
  void TableHead(size_t head, size_t brace, Frame& f) const {
    size_t end = brace;
    for (size_t i = head; i < brace; ++i)
      if (t_[i].text == "=") {
        end = i;
        break;
      }
    size_t nameAt = end;
    for (size_t i = end; i-- > head;) {
      if (t_[i].text == "]") {
        i = MatchingOpen(t_, i);
        continue;
      }
      if (t_[i].kind == Kind::Ident) {
        nameAt = i;
        break;
      }
    }
    if (nameAt == end) return;
    f.name = t_[nameAt].text;
    static const std::set<std::string> kWords = {"const", "constexpr", "static", "inline", "std", "array"};
    for (size_t i = nameAt; i-- > head;) {
      if (t_[i].kind == Kind::Ident && kWords.count(t_[i].text) == 0 && t_[i].text != "size_t") {
        f.rowType = t_[i].text;
        break;
      }
    }
    // std::array<Row, N>: the element type is the first one in the brackets.
    for (size_t i = head; i < nameAt; ++i)
      if (t_[i].text == "<" && At(i + 1).kind == Kind::Ident) {
        size_t k = i + 1;
        while (At(k + 1).text == "::") k += 2;
        f.rowType = t_[k].text;
        break;
      }
  }

  void Close() {
    if (stack_.empty()) return;
    const Frame f = stack_.back();
    stack_.pop_back();
    if (f.scope == Scope::Initializer) Rows(f);
  }

  // A statement outside any function: a function's declaration or a field.
  void Declaration(size_t head, size_t end) {
    if (head >= end || !collecting_) return;
    if (t_[head].text == "using" && At(head + 1).kind == Kind::Ident && Is(t_, head + 2, "=")) {
      // A name for a list or span of rows is a table type of its own.
      for (size_t i = head + 3; i + 1 < end; ++i)
        if (t_[i].text == "<") {
          size_t k = i + 1;
          while (At(k).text == "const" || At(k + 1).text == "::") k += At(k).text == "const" ? 1 : 2;
          if (At(k).kind == Kind::Ident) learn_->aliases[t_[head + 1].text] = t_[k].text;
          break;
        }
      return;
    }
    if (t_[head].text == "using" || t_[head].text == "typedef" || t_[head].text == "friend" ||
        t_[head].text == "return")
      return;
    size_t firstParen = end;
    for (size_t i = head; i < end; ++i) {
      if (t_[i].text == "=") break;
      if (t_[i].text == "(") {
        firstParen = i;
        break;
      }
    }
    if (firstParen < end) {
      const std::string name = FunctionName(head, firstParen);
      if (!name.empty()) LearnFunction(head, firstParen, name);
      return;
    }
    // A field of a struct: the first one decides whether its arrays are code tables.
    if (stack_.empty() || stack_.back().scope != Scope::Class) return;
    const std::string key = stack_.back().name + "@" + std::to_string(stack_.back().open);
    auto it = firstField_.find(key);
    if (it == firstField_.end()) return;
    size_t nameEnd = end;
    for (size_t i = head; i < end; ++i)
      if (t_[i].text == "=" || t_[i].text == "{" || t_[i].text == "[") {
        nameEnd = i;
        break;
      }
    for (size_t i = nameEnd; i-- > head;)
      if (t_[i].kind == Kind::Ident) {
        const std::vector<Token> type(t_.begin() + static_cast<long>(head), t_.begin() + static_cast<long>(i));
        const std::string& field = t_[i].text;
        if (IsCodeName(field) && IsIntegerType(type) && !IsEffectField(field)) learn_->codeFields.insert(field);
        if (field == "code" || field == "codes" || field == "effectCode")
          learn_->rowStructs.emplace(stack_.back().name, it->second);
        ++it->second;
        break;
      }
  }

  // The place of the code in the rows of a type, npos when its arrays are no code tables.
  size_t RowCodePlace(const std::string& type) const {
    auto alias = known_->aliases.find(type);
    auto it = known_->rowStructs.find(alias == known_->aliases.end() ? type : alias->second);
    return it == known_->rowStructs.end() ? std::string::npos : it->second;
  }

  // A row written inside a function, as a value handed on (`RunHandPass(g,
  // HandPass{93, ...})`) or as a local (`const HandPass pass{539, ...};`):
  // its code counts for the function.
  void InlineRow(size_t brace) {
    if (collecting_ || brace < 2) return;
    size_t typeAt = brace - 1;
    if (At(typeAt).kind != Kind::Ident) return;
    if (RowCodePlace(At(typeAt).text) == std::string::npos && At(typeAt - 1).kind == Kind::Ident) --typeAt;
    if (At(typeAt).kind != Kind::Ident) return;
    const size_t place = RowCodePlace(At(typeAt).text);
    if (place == std::string::npos) return;
    const auto elements = SplitList(t_, brace);
    // Designated (`ControlChange{.code = 93, ...}`): the code field by name.
    for (auto [a, b] : elements) {
      if (!Is(t_, a, ".") || !Is(t_, a + 2, "=")) continue;
      const std::string& field = At(a + 1).text;
      if (field != "code" && field != "codes" && field != "effectCode") continue;
      if (b == a + 4 && t_[a + 3].kind == Kind::Number) Add(t_[a + 3].value, Where());
      for (long c : NumberList(a + 3)) Add(c, Where());
      return;
    }
    if (elements.size() <= place) return;
    const auto [ca, cb] = elements[place];
    if (cb == ca + 1 && t_[ca].kind == Kind::Number) Add(t_[ca].value, Where());
    for (long c : NumberList(ca)) Add(c, Where());
  }

  // The rows of a code table: each row holds a code or a list of codes in its place.
  void Rows(const Frame& f) {
    const size_t place = RowCodePlace(f.rowType);
    if (collecting_ || place == std::string::npos) return;
    // One row on its own (`const Placement kUnionSummon{560, ...}`) or an array of rows.
    const auto outer = SplitList(t_, f.open);
    const bool single = outer.size() > place && ((outer[place].second == outer[place].first + 1 &&
                                                  t_[outer[place].first].kind == Kind::Number) ||
                                                 !NumberList(outer[place].first).empty());
    std::vector<size_t> rows;
    if (single) rows.push_back(f.open);
    for (auto [a, b] : single ? std::vector<std::pair<size_t, size_t>>{} : outer)
      if (Is(t_, a, "{") && MatchingClose(t_, a) + 1 == b) rows.push_back(a);
    for (size_t a : rows) {
      const auto elements = SplitList(t_, a);
      if (elements.size() <= place) continue;
      std::vector<long> codes;
      const auto [ca, cb] = elements[place];
      if (cb == ca + 1 && t_[ca].kind == Kind::Number)
        codes.push_back(t_[ca].value);
      else
        codes = NumberList(ca);
      std::vector<std::string> handlers;
      std::string text;
      for (size_t e = 0; e < elements.size(); ++e) {
        if (e == place) continue;
        auto [ea, eb] = elements[e];
        if (Is(t_, ea, "&")) ++ea;
        if (eb == ea + 1 && t_[ea].kind == Kind::Ident && t_[ea].text != "nullptr" && t_[ea].text != "true" &&
            t_[ea].text != "false")
          handlers.push_back(t_[ea].text);
        if (t_[ea].kind == Kind::String)
          for (size_t k = ea; k < eb; ++k) text += t_[k].text;
      }
      std::string where = "table " + f.name;
      for (size_t h = 0; h < handlers.size(); ++h) where += (h == 0 ? ": " : ", ") + handlers[h];
      for (long code : codes) {
        Add(code, where, text);
        for (const std::string& handler : handlers) AddDefinition(code, handler);
      }
    }
  }

  // One token inside a function or a table's lambda.
  void Look(size_t i) {
    if (collecting_) return;
    const Token& tok = t_[i];
    const std::string& x = tok.text;
    const std::string where = Where();
    if (tok.kind == Kind::Punct && (x == "==" || x == "!=")) {
      if (EndsEffectCode(i - 1) && LoneNumberAt(i + 1)) Add(t_[i + 1].value, where);
      if (LoneNumberAt(i - 1)) {
        const size_t end = PostfixEnd(i + 1);
        if (end != std::string::npos && EndsEffectCode(end)) Add(t_[i - 1].value, where);
      }
      return;
    }
    if (tok.kind == Kind::Punct && (x == ">=" || x == "<") && i > 0 && EndsEffectCode(i - 1) && LoneNumberAt(i + 1)) {
      // A range of codes: `code >= a && code <= b`, or outside it: `code < a || code > b`.
      const size_t start = PostfixStart(i - 1);
      const size_t len = i - start;
      const size_t join = i + 2;
      const char* andOr = x == ">=" ? "&&" : "||";
      const char* upper = x == ">=" ? "<=" : ">";
      if (Is(t_, join, andOr) && SameTokens(start, i, join + 1) && Is(t_, join + 1 + len, upper) &&
          LoneNumberAt(join + 2 + len)) {
        const long from = t_[i + 1].value;
        const long to = t_[join + 2 + len].value;
        if (to >= from && to - from <= 60)
          for (long c = from; c <= to; ++c) Add(c, where);
      }
      return;
    }
    if (tok.kind == Kind::Punct && x == "=" && i > 0) {
      // A code stored into an effect field.
      if (EndsEffectCode(i - 1) && (t_[i - 2].text == "." || t_[i - 2].text == "->") && LoneNumberAt(i + 1) &&
          Is(t_, i + 2, ";"))
        Add(t_[i + 1].value, where);
      // A local set from an effect code holds one too, whatever its name
      // (`const int16_t pending = t.PendingEffect;`).
      if (t_[i - 1].kind == Kind::Ident && i >= 2 && t_[i - 2].text != "." && t_[i - 2].text != "->" &&
          t_[i - 2].text != "bool") {
        size_t end = i + 1;
        int depth = 0;
        for (; end < t_.size(); ++end) {
          const std::string& y = t_[end].text;
          if (y == "(" || y == "[" || y == "{") ++depth;
          if (y == ")" || y == "]" || y == "}") {
            if (depth == 0) break;
            --depth;
          }
          if (depth == 0 && (y == ";" || y == ",")) break;
        }
        if (IsEffectCodeSpan(i + 1, end) || EffectTernary(i + 1, end)) codeVariables_.insert(t_[i - 1].text);
      }
      return;
    }
    if (tok.kind == Kind::Ident && x == "case") {
      for (size_t k = stack_.size(); k-- > 0;) {
        if (stack_[k].scope != Scope::Block) break;
        if (!IsSwitchFrame(k)) continue;
        if (stack_[k].codeSwitch && At(i + 1).kind == Kind::Number && Is(t_, i + 2, ":")) Add(t_[i + 1].value, where);
        if (stack_[k].codeSwitch && At(i + 1).kind == Kind::Number && Is(t_, i + 2, "...") &&
            At(i + 3).kind == Kind::Number)
          for (long c = t_[i + 1].value; c <= t_[i + 3].value; ++c) Add(c, where);
        break;
      }
      return;
    }
    if (tok.kind == Kind::Ident && x == "for" && Is(t_, i + 1, "(")) {
      // for (int16_t code : {39, 81, 162})
      const size_t close = MatchingClose(t_, i + 1);
      for (size_t k = i + 2; k + 1 < close; ++k)
        if (t_[k].text == ":" && At(k - 1).kind == Kind::Ident && IsCodeName(t_[k - 1].text) && Is(t_, k + 1, "{"))
          for (long c : NumberList(k + 1)) Add(c, where);
      return;
    }
    if (tok.kind == Kind::Punct && x == "(" && i > 0 && t_[i - 1].kind == Kind::Ident) Call(i, where);
  }

  bool IsSwitchFrame(size_t k) const {
    const size_t brace = stack_[k].open;
    if (brace == 0 || At(brace - 1).text != ")") return false;
    const size_t open = MatchingOpen(t_, brace - 1);
    return open > 0 && At(open - 1).text == "switch";
  }

  // `cond ? a.EffectCode : b.EffectCode`
  bool EffectTernary(size_t a, size_t b) const {
    size_t question = b, colon = b;
    int depth = 0;
    for (size_t i = a; i < b; ++i) {
      const std::string& y = t_[i].text;
      if (y == "(" || y == "[") ++depth;
      if (y == ")" || y == "]") --depth;
      if (depth == 0 && y == "?" && question == b) question = i;
      if (depth == 0 && y == ":" && question < b && colon == b) colon = i;
    }
    return colon < b && IsEffectCodeSpan(question + 1, colon) && IsEffectCodeSpan(colon + 1, b);
  }

  // A call: numbers in the places of code parameters, and a list after an effect code.
  void Call(size_t open, const std::string& where) {
    static const std::set<std::string> kNotCalls = {"if", "while", "for", "switch", "return", "sizeof", "catch"};
    const std::string& name = t_[open - 1].text;
    if (kNotCalls.count(name) > 0) return;
    const auto args = SplitList(t_, open);
    auto it = known_->parameters.find(name);
    auto tests = known_->memberships.find(name);
    for (size_t k = 0; k < args.size(); ++k) {
      const auto [a, b] = args[k];
      const bool codePlace = it != known_->parameters.end() && it->second.count(k) > 0;
      // A local handed to a code parameter (often by reference) holds a code.
      if (codePlace && b == a + 1 && t_[a].kind == Kind::Ident && IsCodeName(t_[a].text))
        codeVariables_.insert(t_[a].text);
      if (codePlace && b == a + 1 && t_[a].kind == Kind::Number) Add(t_[a].value, where);
      // A membership test (`OneOf(value, {...})`) lists codes only when the
      // value it tests is one: the last rule below.
      const bool membership = tests != known_->memberships.end() && tests->second.count(k) > 0;
      if (codePlace && !membership && Is(t_, a, "{") && MatchingClose(t_, a) + 1 == b)
        for (long c : NumberList(a)) Add(c, where);
      if (k + 1 < args.size() && IsEffectCodeSpan(a, b)) {
        const auto [na, nb] = args[k + 1];
        if (Is(t_, na, "{") && MatchingClose(t_, na) + 1 == nb)
          for (long c : NumberList(na)) Add(c, where);
      }
    }
  }

  const SourceFile& file_;
  std::vector<Token> t_;
  bool collecting_ = false;
  const Knowledge* known_ = nullptr;
  Knowledge* learn_ = nullptr;  // the same knowledge, while the first pass fills it
  std::vector<Frame> stack_;
  std::set<std::string> codeVariables_;
  std::map<std::string, size_t> firstField_;  // the fields read so far of each struct
  std::vector<CodeMention> mentions_;
};

}  // namespace

std::vector<SourceFile> ReadSourceTree(const std::string& root) {
  namespace fs = std::filesystem;
  std::vector<SourceFile> sources;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / "src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    sources.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
  }
  std::sort(sources.begin(), sources.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return sources;
}

std::vector<CodeMention> FindCodeMentions(const std::vector<SourceFile>& sources) {
  Knowledge known;
  for (const SourceFile& f : sources) FileReader(f).Collect(known);
  std::vector<CodeMention> out;
  for (const SourceFile& f : sources) {
    std::vector<CodeMention> m = FileReader(f).Mentions(known);
    out.insert(out.end(), m.begin(), m.end());
  }
  return out;
}

std::vector<CardRow> ReadCardRows(const std::string& text) {
  std::vector<CardRow> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    CardRow row;
    row.number = std::atoi(line.c_str());
    const size_t name = line.find("\tName=\"");
    if (name != std::string::npos) {
      const size_t start = name + 7;
      row.name = line.substr(start, line.find('"', start) - start);
    }
    const size_t code = line.find("\tEffectCode=");
    if (code != std::string::npos) row.code = std::atoi(line.c_str() + code + 12);
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace morvask::tools

namespace morvask::tools {

namespace {

// The moments, in the order the index lists them.
const char* const kMomentOrder[] = {
    "played or activated", "completed by a click", "picked in a chooser", "monster effect", "reverse effect",
    "summoned",            "answered",             "at standby",          "at the end of turn", "at the change of turn",
    "continuous",          "in battle",            "on destruction or removal", "computer opponent", "coin and die",
    "drawing",             "life points",          "end of the duel",     "card display", "saved games",
    "text",                "price",                "parameters",          "elsewhere"};

// Which moment a file, or one function of it, belongs to. A path ending in
// '/' is a folder; the first rule that matches decides.
struct MomentRule {
  const char* path;
  const char* function;  // empty: every function of the file
  const char* moment;
};
const MomentRule kMomentRules[] = {
    {"src/", "kCompletions", "completed by a click"},
    {"src/duel/effects/played_effects.cpp", "FinishDeckPick", "picked in a chooser"},
    {"src/duel/effects/cemetery_picks.cpp", "", "picked in a chooser"},
    {"src/duel/effects/played_", "", "played or activated"},
    {"src/duel/effects/effect_helpers.cpp", "", "played or activated"},
    {"src/duel/actions/play_commands.cpp", "", "played or activated"},
    {"src/duel/actions/placed_card_activation.cpp", "", "played or activated"},
    {"src/duel/actions/magic_trap_placement.cpp", "", "played or activated"},
    {"src/duel/actions/own_magic_trap_click.cpp", "", "played or activated"},
    {"src/duel/actions/opponent_magic_trap_click.cpp", "", "completed by a click"},
    {"src/duel/actions/own_monster_click.cpp", "", "completed by a click"},
    {"src/duel/actions/opponent_monster_click.cpp", "", "completed by a click"},
    {"src/duel/actions/tribute_selection.cpp", "", "completed by a click"},
    {"src/duel/actions/listed_sacrifices.cpp", "", "completed by a click"},
    {"src/duel/actions/targeting.cpp", "", "completed by a click"},
    {"src/duel/screen/battle_form.cpp", "", "completed by a click"},
    {"src/duel/effects/revive_and_search.cpp", "", "picked in a chooser"},
    {"src/duel/screen/display_form.cpp", "", "card display"},
    {"src/duel/screen/", "", "picked in a chooser"},
    {"src/duel/effects/monster_", "", "monster effect"},
    {"src/duel/actions/own_monster_abilities.cpp", "", "monster effect"},
    {"src/duel/effects/reverse_", "", "reverse effect"},
    {"src/duel/reactions/answers_to_", "", "answered"},
    {"src/duel/reactions/on_summon_", "", "summoned"},
    {"src/duel/reactions/summon_", "", "summoned"},
    {"src/duel/actions/normal_summon.cpp", "", "summoned"},
    {"src/duel/actions/special_summon_conditions.cpp", "", "summoned"},
    {"src/core/entering_play.cpp", "", "summoned"},
    {"src/core/control_change.cpp", "", "summoned"},
    {"src/duel/reactions/battle_", "", "in battle"},
    {"src/duel/reactions/", "", "answered"},
    {"src/duel/effects/standby_", "", "at standby"},
    {"src/duel/effects/end_of_turn.cpp", "", "at the end of turn"},
    {"src/duel/effects/turn_change.cpp", "", "at the change of turn"},
    {"src/core/turn_flow.cpp", "", "at the change of turn"},
    {"src/duel/effects/continuous_", "", "continuous"},
    {"src/core/activation_locks.cpp", "", "continuous"},
    {"src/core/zone_searches.cpp", "", "continuous"},
    {"src/duel/removal/may_affect_monster.cpp", "", "continuous"},
    {"src/duel/actions/change_mode.cpp", "", "continuous"},
    {"src/duel/battle/", "", "in battle"},
    {"src/duel/removal/", "", "on destruction or removal"},
    {"src/core/returns.cpp", "", "on destruction or removal"},
    {"src/duel/opponent/", "", "computer opponent"},
    {"src/core/coin_and_die.cpp", "", "coin and die"},
    {"src/core/drawing.cpp", "", "drawing"},
    {"src/core/life_points.cpp", "", "life points"},
    {"src/core/duel_end.cpp", "", "end of the duel"},
    {"src/collection/save_game.cpp", "", "saved games"},
    {"src/cards/card_text", "", "text"},
    {"src/cards/card_value", "", "price"},
    {"src/cards/card_parameters", "", "parameters"},
};

size_t MomentRank(const std::string& moment) {
  for (size_t i = 0; i < std::size(kMomentOrder); ++i)
    if (moment == kMomentOrder[i]) return i;
  return std::size(kMomentOrder);
}

// A function or table as the index shows it: `Name`, or table `kRows` (`A`, `B`).
std::string ShowWhere(const std::string& where) {
  if (!where.starts_with("table ")) return "`" + where + "`";
  const std::string rest = where.substr(6);
  const size_t colon = rest.find(": ");
  if (colon == std::string::npos) return "table `" + rest + "`";
  std::string out = "table `" + rest.substr(0, colon) + "` (";
  std::istringstream names(rest.substr(colon + 2));
  std::string name;
  bool first = true;
  while (std::getline(names, name, ',')) {
    if (!name.empty() && name[0] == ' ') name.erase(0, 1);
    out += (first ? "`" : ", `") + name + "`";
    first = false;
  }
  return out + ")";
}

std::string CodeSpan(const std::string& text) {
  const std::string fence = text.find('`') == std::string::npos ? "`" : "``";
  const std::string pad = fence.size() > 1 ? " " : "";
  return fence + pad + text + pad + fence;
}

}  // namespace

std::string MomentOf(const std::string& file, const std::string& where) {
  // A table answers to its name: `table kCompletions: A, B` to `kCompletions`.
  const std::string function =
      where.starts_with("table ") ? where.substr(6, where.find(':') - 6) : BaseName(where);
  for (const MomentRule& rule : kMomentRules) {
    const std::string path = rule.path;
    const bool wholeFile = path.ends_with(".cpp") || path.ends_with(".h");
    const bool fileMatches = wholeFile ? file == path : file.starts_with(path);
    if (fileMatches && (rule.function[0] == '\0' || function == rule.function)) return rule.moment;
  }
  return "elsewhere";
}

std::string WriteEffectIndex(const std::vector<SourceFile>& sources, const std::vector<CardRow>& cards) {
  const std::vector<CodeMention> mentions = FindCodeMentions(sources);
  struct Entry {
    std::vector<const CardRow*> cards;
    std::vector<std::pair<std::string, std::string>> texts;  // file, text
    // moment rank -> file -> places
    std::map<size_t, std::map<std::string, std::vector<std::string>>> places;
    std::map<size_t, std::string> momentNames;
  };
  std::map<int, Entry> codes;
  for (const CardRow& c : cards)
    if (c.code > 0) codes[c.code].cards.push_back(&c);
  // A function a completion row names is a second stage wherever it is
  // defined: its mentions of other codes belong to that click as well.
  std::set<std::string> finishes;
  for (const CodeMention& m : mentions) {
    if (!m.where.starts_with("table kCompletions: ")) continue;
    std::istringstream names(m.where.substr(20));
    for (std::string name; std::getline(names, name, ',');) {
      if (!name.empty() && name[0] == ' ') name.erase(0, 1);
      finishes.insert(name);
    }
  }
  std::set<std::tuple<int, std::string, std::string>> seen;
  for (const CodeMention& m : mentions) {
    Entry& e = codes[m.code];
    if (!m.text.empty()) e.texts.push_back({m.file, m.text});
    if (!seen.insert({m.code, m.file, m.where}).second) continue;
    const bool finish = !m.where.starts_with("table ") && finishes.contains(BaseName(m.where));
    const std::string moment = finish ? "completed by a click" : MomentOf(m.file, m.where);
    const size_t rank = MomentRank(moment);
    e.momentNames[rank] = moment;
    e.places[rank][m.file].push_back(m.where);
  }

  std::ostringstream out;
  out << "# Effect codes\n\n"
         "Written by `effect-index` (tools/effect_index_main.cpp) from the sources and the card\n"
         "rows; do not edit it by hand. After changing the sources or the card rows,\n"
         "write it again and commit it (ctest's `docs.effect_codes` fails while it is stale):\n\n"
         "    cmake --build build/test --target effect_codes_index\n\n"
         "For each effect code: the cards that carry it (data/cards), its text row\n"
         "(src/cards/card_text_templates_*.cpp), and every function or table of `src/`\n"
         "that handles it, by the moment it belongs to. A function is listed where it\n"
         "compares an effect code with the number, switches over one, stores one, or\n"
         "hands the number to a parameter that takes codes, or writes a row with the\n"
         "code in it (the computer's hand passes); a table where one of its\n"
         "rows starts with the code, with the functions the row names, and each\n"
         "function or object the row names where it is defined (when the sources\n"
         "define that name once, in another file). See\n"
         "docs/architecture.md, \"Effects by code\", for the tables.\n";
  for (const auto& [code, e] : codes) {
    out << "\n## " << code << "\n\n";
    if (!e.cards.empty()) {
      out << "Cards:";
      for (size_t i = 0; i < e.cards.size(); ++i)
        out << (i == 0 ? " " : ", ") << e.cards[i]->number << " " << e.cards[i]->name;
      out << ".\n";
    } else {
      out << "Cards: none.\n";
    }
    for (const auto& [file, text] : e.texts) out << "Text (" << file << "): " << CodeSpan(text) << "\n";
    out << "\n";
    if (e.places.empty()) out << "- no function or table of the sources names it\n";
    for (const auto& [rank, files] : e.places) {
      out << "- " << e.momentNames.at(rank) << ":";
      bool firstFile = true;
      for (const auto& [file, wheres] : files) {
        out << (firstFile ? " " : "; ") << "`" << file << "`";
        for (size_t i = 0; i < wheres.size(); ++i) out << (i == 0 ? " " : ", ") << ShowWhere(wheres[i]);
        firstFile = false;
      }
      out << "\n";
    }
  }
  return out.str();
}

}  // namespace morvask::tools
